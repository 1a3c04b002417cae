#pragma once
// Picture references made safe to put into url('...') or a quoted attribute: those from outside
// the writer (the document's link factory, the caller's provider) and those made of file names.
#include <optional>
#include <string>
#include <string_view>

namespace tabra::html {

// The reference percent-encoded (UTF-8) where a character could end the url() or the quote, or is
// no plain printable ASCII; none unless it is relative, http(s) or a data:image reference.
std::optional<std::u16string> safeUrl(std::u16string_view reference);

}  // namespace tabra::html

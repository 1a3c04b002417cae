#pragma once
// URLs that a page refers to. A reference that comes from outside the writer (the document's
// link factory, a caller's picture URL provider, a file name) is written only when it is
// relative, http(s) or a data URL of a picture, and then percent-encoded, so that it can neither
// run script nor leave its attribute.
#include <optional>
#include <string>
#include <string_view>

namespace tabra {

// The reference as it may be written into an attribute, or nothing when its scheme is not one of
// http, https and data:image/ (compared without regard to case). Characters outside the URL
// characters, quotes, angle brackets, spaces and backslashes among them, are percent-encoded as
// UTF-8; an escape already there is kept. The result still needs attribute escaping ("&").
std::optional<std::u16string> writableUrl(std::u16string_view reference);

// A relative path of the writer's own (a page's "<name>_files/<file>"), percent-encoded the same
// way, its scheme never taken from a colon in a file name.
std::u16string encodedRelativePath(std::u16string_view path);

}  // namespace tabra

#pragma once
// The resource dictionary of an object an update adds (a form XObject's fonts, images, patterns
// and colour spaces), written as one entry under the resources of its kind.
#include <string_view>
#include <vector>

#include "core/Stream.h"
#include "pdf/PdfFormFields.h"

namespace tabra::pdf {

// "/kind <<", a line "/name N G R" per entry (the name escaped) and ">>", each line ended by a
// line feed, in one write. kind is "Font", "XObject", "Pattern" or "ColorSpace".
void writeResourceDictionary(core::IByteStream* stream, std::string_view kind,
                             const std::vector<FormResourceEntry>& entries);

}  // namespace tabra::pdf

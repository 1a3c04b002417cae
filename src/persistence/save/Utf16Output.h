#pragma once
// Text written as its UTF-16 code units, two bytes each, low byte first, without a byte-order
// mark and without conversion.
#include <cstddef>
#include <string_view>

#include "core/Stream.h"

namespace tabra {

// Answers what the stream's write answers; nothing is written for the empty text.
size_t writeUtf16Units(core::IFile& stream, std::u16string_view text);

}  // namespace tabra

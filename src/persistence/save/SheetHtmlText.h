#pragma once
// The HTML that an exporter wrote for one sheet, read back as one line: UTF-8 with or without a
// signature, its line breaks (LF, CR LF or CR) dropped so that the lines join without separators.
#include <cstdint>
#include <string>

#include "core/Stream.h"

namespace tabra {

// A sheet's HTML longer than this is refused before it is read.
inline constexpr uint64_t kMaxSheetHtmlBytes = uint64_t{1} << 28;

// Reads the stream from its current position to its end.
std::u16string readSheetHtmlAsOneLine(core::IFile& stream);

}  // namespace tabra

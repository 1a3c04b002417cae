#pragma once
// The wrong-format error of the OpenDocument readers: core::FileException code 8 with the source
// "ImportODS", the line that tells the situation apart and a text that says what is wrong; the
// importer gives it the package's URL.
#include <string>

namespace tabra::ods {

inline constexpr int kLineCellStyleKind = 30101;   // a value cell's style names no cell style
inline constexpr int kLineNestingDepth = 30102;    // groups or spans nested deeper than their limit

[[noreturn]] void raiseOdsFormatError(int line, std::u16string text);

}  // namespace tabra::ods

#pragma once
// The errors of the part readers: core::FileException code 8 (wrong or unreadable format) with
// the source "ImportXlsX" and the line that tells the situation apart; the importer replaces it
// by the wrong-format exception naming the package.
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

inline constexpr int kLineZipError = 17392;
inline constexpr int kLineFileError = 17396;
inline constexpr int kLineNoWorkbook = 19037;
inline constexpr int kLineWorkbookRoot = 19110;
inline constexpr int kLineNoWorkbookRelationships = 19167;
inline constexpr int kLineNoStyles = 19300;
inline constexpr int kLinePartNameClash = 19400;
inline constexpr int kLineXmlError = 19401;
inline constexpr int kLineTooManyRecords = 19402;
inline constexpr int kLineTableStyleFormat = 19403;  // a table-style element names no differential format
inline constexpr int kLineSheetPart = 19404;         // a sheet of the workbook has no worksheet part
inline constexpr int kLineGroupDepth = 19405;        // drawing groups nested deeper than their limit

[[noreturn]] void raiseWrongFormat(int line);
// The same with a text that says what is wrong.
[[noreturn]] void raiseWrongFormat(int line, std::u16string text);
// A list of the part that is longer than its limit: "PART: more than LIMIT "ELEMENT" elements".
[[noreturn]] void raiseTooMany(const excel::XmlPartReader& part, std::u16string_view element, uint64_t limit);

}  // namespace tabra::xlsx

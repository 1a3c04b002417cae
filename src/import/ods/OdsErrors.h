#pragma once
// The errors of the ODS part readers: core::FileException code 8 (wrong or unreadable format)
// with the source "ImportODS" and the line that tells the situation apart; the importer replaces
// it by the wrong-format exception naming the package.
#include <string>

namespace tabra::ods {

inline constexpr int kLineZipError = 2101;
inline constexpr int kLineFileError = 2102;
inline constexpr int kLineXmlError = 2103;
inline constexpr int kLineNoPart = 2104;          // content.xml or styles.xml is missing
inline constexpr int kLineWrongRoot = 2105;       // a part's first element is not its root
inline constexpr int kLineTableStyle = 2106;      // a table names a style without table properties
inline constexpr int kLineTooDeep = 2107;         // text or groups nested past their limit
inline constexpr int kLineTooManyCells = 2108;
inline constexpr int kLineTooManyRows = 2109;
inline constexpr int kLineBadValue = 2110;        // a value the readers could not take
inline constexpr int kLinePartNameClash = 2111;   // two entries of one name

[[noreturn]] void raiseWrongFormat(int line, std::u16string text = {});

}  // namespace tabra::ods

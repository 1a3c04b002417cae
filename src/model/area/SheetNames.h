#pragma once
// Sheet names as the spreadsheet writers put them into a workbook: at most 31 characters, none of
// ":" "/" "?" "*" "[" "]" "'" and backslash, and no two alike without regard to letter case (the
// way spreadsheet programs compare sheet names).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabra {

// The name the XLS and XLSX writers give a document added without a name; it is cleaned like any
// other name.
inline constexpr char16_t kUnnamedDocumentSheetName[] = u"TDSheet";
// The text id of the name a sheet whose name is empty takes.
inline constexpr char kEmptySheetNameTextId[] = "IDS_TABRA_DEFAULT_EXPORT_SHEET_NAME";
inline constexpr size_t kMaxSheetNameLength = 31;

// One name per input name, in the same order: every forbidden character becomes "_", an empty
// name becomes emptyName (cleaned in the same way), and a name is cut to 31 characters. Names
// that occur n > 1 times (letter case aside) are cut further, until none does, so that "_" and the
// digits of n still fit; then, in input order, a name already given out (letter case aside) is
// given out as name + "_" + k for the first k = 2, 3, ... not given out yet, its name part cut
// when the whole would be longer than 31 characters.
std::vector<std::u16string> cleanSheetNames(const std::vector<std::u16string>& names, std::u16string_view emptyName);

// cleanSheetNames with the text of kEmptySheetNameTextId as the name of an empty one.
void sanitizeSheetName(const std::vector<std::u16string>& names, std::vector<std::u16string>& out);

}  // namespace tabra

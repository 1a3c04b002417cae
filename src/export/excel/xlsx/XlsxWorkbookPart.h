#pragma once
// The workbook part: the sheets in order with their relationships, the first one shown, and the
// defined names.
#include <cstdint>
#include <string>
#include <vector>

#include "export/excel/xlsx/XlsxDefinedNames.h"

namespace tabra::xlsx {

struct XlsxWorkbookSheet {
    std::u16string name;
    std::u16string relationship;
};

std::vector<uint8_t> writeWorkbookPart(const std::vector<XlsxWorkbookSheet>& sheets, const std::vector<XlsxDefinedName>& names);

}  // namespace tabra::xlsx

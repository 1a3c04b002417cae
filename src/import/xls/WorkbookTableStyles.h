#pragma once
// The workbook's own table styles: its differential formats (DXF records, in file order) and the
// styles (TABLESTYLE records with the TABLESTYLEELEMENT records after them) whose elements name
// those formats.
#include <map>
#include <string>
#include <vector>

#include "model/excel/ExcelStyleRecords.h"
#include "model/excel/PresetTableStyles.h"

namespace tabra::xls {

class BiffReader;

struct WorkbookTableStyles {
    std::vector<excel::DifferentialFormat> formats;
    // The styles by name; an element's dxfId counts the formats from 0.
    std::map<std::u16string, excel::TableStyle, std::less<>> styles;
    // The style that the next TABLESTYLEELEMENT belongs to.
    std::u16string current;
};

void readDifferentialFormat(BiffReader& reader, WorkbookTableStyles& styles);
void readTableStyle(BiffReader& reader, WorkbookTableStyles& styles);
void readTableStyleElement(BiffReader& reader, WorkbookTableStyles& styles);

}  // namespace tabra::xls

#pragma once
// The tables of one worksheet (FEATURE11 and FEATURE12 records with the LIST12 records that give
// their style options), painted with their preset or workbook table style at the end of the sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "import/xls/SheetPlacement.h"
#include "model/excel/CellRect.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class PresetTableStyles;
class WorkbookColors;
}

namespace tabra::xls {

class BiffReader;
struct SheetPassedOver;
struct WorkbookTableStyles;

struct TableStyleInfo {
    uint16_t flags = 0;  // bit 0 first column, bit 1 last column, bit 2 row stripes, bit 3 column stripes
    std::u16string styleName;
};

struct WorksheetTable {
    excel::CellRect range;  // sheet coordinates
    bool hasTotalsRow = false;
    std::vector<TableStyleInfo> styles;
};

// Where the tables' styles come from: the preset styles first, then the workbook's own.
struct TableStyleSources {
    const excel::PresetTableStyles* presets = nullptr;
    const WorkbookTableStyles* workbook = nullptr;
    const excel::WorkbookColors* colors = nullptr;
};

class WorksheetTables {
public:
    void readFeature(BiffReader& reader);
    void readList12(BiffReader& reader);

    // Raises the sheet's last row (counted from its first document row) and last document column
    // to those of every table that has a style.
    void raiseExtent(const TableStyleSources& sources, const SheetPlacement& placement, int32_t& lastRow, int32_t& maxColumn) const;
    // Paints every styled table at the sheet's document cells; of a table that reaches above or
    // left of an anchored sheet's first used cell, only the cells inside the document are painted,
    // and the table is tallied, as are the styled tables passed over. A style element that names
    // a differential format the style lacks raises the wrong-format error.
    void paint(const TableStyleSources& sources, const SheetPlacement& placement, ITabraDocument& document,
               SheetPassedOver& passedOver) const;

private:
    std::vector<WorksheetTable> tables_;
    uint64_t tablesPastLimit_ = 0;  // tables past the most a sheet keeps
};

}  // namespace tabra::xls

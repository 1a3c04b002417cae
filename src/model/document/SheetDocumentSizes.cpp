// Row heights, column widths, the hidden state, width weight factors and automatic widths, read
// and set (model/edit/LineSizes.h).
#include "model/document/SheetDocument.h"
#include "model/edit/LineSizes.h"

namespace tabra {

// Answers and changes the sizes and hidden state of rows and columns by passing each request to a
// LineSizes built for that call over the document, its rows and its column sets. Rows can have
// different column sets, so a column number alone does not settle a width: the column queries take
// the set as well, and the variants ending in OfRow look up the set of the given row first. Area
// queries give one value and report through flags what that value cannot say.
LineSizes SheetDocument::lineSizes() { return LineSizes(*this, rows_, sheetSets_); }

int32_t SheetDocument::getRowHeight(int32_t row) { return lineSizes().rowHeight(row); }

int32_t SheetDocument::defaultColumnWidth(const ColumnSet& set) { return lineSizes().defaultColumnWidth(set); }

int32_t SheetDocument::getColumnWidth(int32_t column, ColumnSet* set) { return lineSizes().columnWidth(column, set); }

int32_t SheetDocument::getColumnWidthOfRow(int32_t row, int32_t column)
{
    // Only a raw pointer is passed on; a temporary returned by getColumnSetOfRow lives until the
    // whole expression ends, so it lasts through the call.
    return getColumnWidth(column, getColumnSetOfRow(row).get());
}

uint32_t SheetDocument::getColumnWidthWeightFactor(int32_t column, ColumnSet* set)
{
    return lineSizes().columnWidthWeightFactor(column, set);
}

uint32_t SheetDocument::getColumnWidthWeightFactorOfRow(int32_t row, int32_t column)
{
    return getColumnWidthWeightFactor(column, getColumnSetOfRow(row).get());
}

bool SheetDocument::isRowHidden(int32_t row) { return lineSizes().isRowHidden(row); }

bool SheetDocument::isColumnHidden(int32_t column, ColumnSet* set) { return lineSizes().isColumnHidden(column, set); }

bool SheetDocument::isColumnAutoWidth(int32_t column, ColumnSet* set)
{
    return lineSizes().isColumnAutoWidth(column, set);
}

int32_t SheetDocument::getVisibleRowIndex(int32_t row) { return lineSizes().visibleRowIndex(row); }

// The height is to be read together with isDefault and mixed, which the caller supplies as
// variables to be filled in.
int32_t SheetDocument::getAreaRowHeight(const AreaRef& area, bool& isDefault, bool& mixed)
{
    return lineSizes().areaRowHeight(area, isDefault, mixed);
}

int32_t SheetDocument::getAreaColumnWidth(const AreaRef& area, bool& isDefault, bool& mixed)
{
    return lineSizes().areaColumnWidth(area, isDefault, mixed);
}

// Unlike the area's height and width, the factor comes with the mixed flag alone and no default
// flag.
uint32_t SheetDocument::getAreaWidthWeightFactor(const AreaRef& area, bool& mixed)
{
    return lineSizes().areaWidthWeightFactor(area, mixed);
}

bool SheetDocument::getAreaHorizontalStretch(const AreaRef& area) { return lineSizes().areaHorizontalStretch(area); }

void SheetDocument::setAreaRowHeight(const AreaRef& area, bool autoHeight, uint32_t height, bool keepHeights)
{
    lineSizes().setAreaRowHeight(area, autoHeight, height, keepHeights);
}

bool SheetDocument::setAreaColumnWidth(const AreaRef& area, bool toDefault, uint32_t width)
{
    return lineSizes().setAreaColumnWidth(area, toDefault, width);
}

bool SheetDocument::setAreaWidthWeightFactor(const AreaRef& area, uint32_t factor)
{
    return lineSizes().setAreaWidthWeightFactor(area, factor);
}

bool SheetDocument::setAreaHorizontalStretch(const AreaRef& area, bool stretch)
{
    return lineSizes().setAreaHorizontalStretch(area, stretch);
}

// The map has one entry for each set, however many rows share it: if rows 1 to 3 use one set and
// row 4 another, there are two entries. The ComPtr values hold the sets for as long as the caller
// keeps the map.
std::map<ColumnSet*, core::ComPtr<ColumnSet>> SheetDocument::columnSetsOfRows(int64_t first, int64_t last)
{
    return lineSizes().columnSetsOfRows(first, last);
}

// The caller states the edit as a function that alters a CellFormat in place, and LineSizes
// decides which format it receives.
void SheetDocument::changeRowFormat(int32_t row, const std::function<void(CellFormat&)>& change)
{
    lineSizes().changeRowFormat(row, change);
}

void SheetDocument::changeColumnEntries(ColumnSet& set, int64_t first, int64_t last, bool create,
                                        const std::function<void(CellFormat&)>& change)
{
    lineSizes().changeColumnEntries(set, first, last, create, change);
}

void SheetDocument::recordColumnFormatsUndo() { lineSizes().recordColumnFormatsUndo(); }

}  // namespace tabra

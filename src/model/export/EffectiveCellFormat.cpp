/*
 * Stacks up to four formats for a cell, from the document's default to the cell's own, and answers
 * questions about their combination. The constructors only collect pointers; has and storedValue
 * then search the stack, while merge copies it into one format. Both ways must agree: searching
 * down from the top finds the value that copying upwards leaves last.
 */
#include "model/export/EffectiveCellFormat.h"

#include <initializer_list>

#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// Whether the level holds a property that merging takes from it.
bool holds(const CellFormat& level, int property)
{
    return property >= 0 && property < kCellFormatPropertyCount && level.hasProperty(property);
}

}  // namespace

CellFormatLevels::CellFormatLevels(const CellFormat& defaultFormat, const CellFormat* column, const CellFormat* row,
                                   const CellFormat* cell) noexcept
{
    levels_[count_++] = &defaultFormat;
    for (const CellFormat* level : {column, row, cell})
        if (level) levels_[count_++] = level;
}

CellFormatLevels::CellFormatLevels(int32_t row, int32_t column, ITabraDocument& document)
{
    levels_[count_++] = &document.getDefaultFormatRecord();
    const CellFormat* columnFormat = nullptr;
    if (document.findColumnFormatOfRow(row, column, columnFormat) && columnFormat) levels_[count_++] = columnFormat;
    int64_t* rowFormat = nullptr;
    if (document.findRow(row, rowFormat) && rowFormat) levels_[count_++] = document.getFormat(static_cast<uint64_t>(*rowFormat));
    CellVector* cells = nullptr;
    // A row without cells ends the lookup here, and the levels found so far stay in use.
    if (!document.getRowCells(row, cells) || !cells) return;
    if (const CellRecord* cell = cells->find(column)) levels_[count_++] = document.getFormat(cell->properties.getFormatIndex());
}

bool CellFormatLevels::has(int property) const noexcept
{
    for (size_t i = 0; i < count_; ++i)
        if (holds(*levels_[i], property)) return true;
    return false;
}

uint32_t CellFormatLevels::storedValue(int property) const noexcept
{
    // Tests before it decrements, as size_t can't go below 0. With default, column and cell levels
    // that all hold the property, index 2, the cell's, answers.
    for (size_t i = count_; i-- > 0;)
        if (holds(*levels_[i], property)) return levels_[i]->storedValue(property);
    return 0;
}

void CellFormatLevels::merge(CellFormat& out) const
{
    // Old values in out would otherwise remain wherever no level holds a property. out must not be
    // one of the levels itself, or it would be emptied before it is copied.
    out.clear();
    // Every property each level holds.
    for (size_t i = 0; i < count_; ++i) CellFormat::copyTo(*levels_[i], out, 0, false);
}

void getEffectiveCellFormat(CellFormat& out, int32_t row, int32_t column, ITabraDocument& document)
{
    CellFormatLevels(row, column, document).merge(out);
}

}  // namespace tabra

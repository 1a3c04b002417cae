#include "model/export/EffectiveCellFormat.h"

#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// Every selected property the level holds.
void overwriteWith(const CellFormat& level, CellFormat& out, uint64_t properties)
{
    // A mask of 0 would select every property the level holds.
    if (const uint64_t held = level.mask() & properties; held != 0) CellFormat::copyTo(level, out, held, false);
}

}  // namespace

void getEffectiveCellFormat(CellFormat& out, int32_t row, int32_t column, ITabraDocument& document)
{
    getEffectiveCellProperties(out, row, column, document, ~uint64_t{0});
}

void getEffectiveCellProperties(CellFormat& out, int32_t row, int32_t column, ITabraDocument& document,
                                uint64_t properties)
{
    out.clear();
    overwriteWith(document.getDefaultFormatRecord(), out, properties);
    const CellFormat* columnFormat = nullptr;
    if (document.findColumnFormatOfRow(row, column, columnFormat) && columnFormat)
        overwriteWith(*columnFormat, out, properties);
    int64_t* rowFormat = nullptr;
    if (document.findRow(row, rowFormat) && rowFormat)
        overwriteWith(*document.getFormat(static_cast<uint64_t>(*rowFormat)), out, properties);
    CellVector* cells = nullptr;
    if (!document.getRowCells(row, cells) || !cells) return;
    if (const CellRecord* cell = cells->find(column))
        overwriteWith(*document.getFormat(cell->properties.getFormatIndex()), out, properties);
}

}  // namespace tabra

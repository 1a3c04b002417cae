#include "model/export/EffectiveCellFormat.h"

#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// Every property the level holds.
void overwriteWith(const CellFormat& level, CellFormat& out)
{
    CellFormat::copyTo(level, out, 0, false);
}

}  // namespace

void getEffectiveCellFormat(CellFormat& out, int32_t row, int32_t column, ITabraDocument& document)
{
    out.clear();
    overwriteWith(document.getDefaultFormatRecord(), out);
    const CellFormat* columnFormat = nullptr;
    if (document.findColumnFormatOfRow(row, column, columnFormat) && columnFormat) overwriteWith(*columnFormat, out);
    int64_t* rowFormat = nullptr;
    if (document.findRow(row, rowFormat) && rowFormat) overwriteWith(*document.getFormat(static_cast<uint64_t>(*rowFormat)), out);
    CellVector* cells = nullptr;
    if (!document.getRowCells(row, cells) || !cells) return;
    if (const CellRecord* cell = cells->find(column))
        overwriteWith(*document.getFormat(cell->properties.getFormatIndex()), out);
}

}  // namespace tabra

#include "model/undo/AreaContentChangeRecord.h"

#include <utility>

#include "core/ListStream.h"
#include "model/common/TabraException.h"
#include "model/format/FormatPairView.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/RowStorage.h"
#include "model/stream/StreamContext.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

AreaContentChangeRecord::AreaContentChangeRecord(int32_t kind, ITabraDocument& document, const AreaRef& area, uint32_t shift,
                                                 uint32_t formatFrom)
    : ChangeRecord(kind, kRecordAreaContent), area_(area), shift_(shift), formatFrom_(formatFrom)
{
    if (!isSingleCell()) refuseLargerArea();
    noCell_ = !readCell(document, cell_);
    noRow_ = !rowExists(document);
}

void AreaContentChangeRecord::refuseLargerArea()
{
    throw TabraException(TabraException::kFailure, u"not implemented: change records of areas larger than one cell");
}

bool AreaContentChangeRecord::isSingleCell() const noexcept
{
    const core::Rect rect = area_.normalizedRect();
    return area_.kind() == AreaKind::Rectangle && rect.left == rect.right && rect.top == rect.bottom;
}

bool AreaContentChangeRecord::readCell(ITabraDocument& document, DrawingItemProperties& out) const
{
    FormatPairView current;
    if (!document.findCell(row(), column(), current) || !current.first()) {
        out = DrawingItemProperties();
        return false;
    }
    out = *current.first();
    return true;
}

bool AreaContentChangeRecord::rowExists(ITabraDocument& document) const
{
    int64_t* format = nullptr;
    return document.findRow(row(), format);
}

void AreaContentChangeRecord::putCell(ITabraDocument& document) const
{
    if (!noCell_) {
        document.setCellContent(row(), column(), cell_);
        return;
    }
    document.removeCell(row(), column());
    int64_t* format = nullptr;
    SharedCellVector* cells = nullptr;
    if (noRow_ && document.findRow(row(), format) && *format == 0 && (!document.getRowCells(row(), cells) || cells->empty()))
        document.clearRow(row());
}

bool AreaContentChangeRecord::apply(ITabraDocument& document)
{
    const bool vertical = shift_ != 0;
    switch (kind()) {
    case kChangeAreaDeleted:
        if (isApplied()) {
            document.deleteArea(area_, vertical, false);
        } else {
            document.insertArea(area_, vertical, false, 0);
            if (!noCell_) document.setCellContent(row(), column(), cell_);
        }
        break;
    case kChangeAreaInserted:
        if (isApplied())
            document.insertArea(area_, vertical, false, static_cast<int32_t>(formatFrom_));
        else
            document.deleteArea(area_, vertical, false);
        break;
    default: {
        DrawingItemProperties current;
        const bool hadCell = readCell(document, current);
        const bool hadRow = rowExists(document);
        putCell(document);
        cell_ = std::move(current);
        noCell_ = !hadCell;
        noRow_ = !hadRow;
        break;
    }
    }
    toggleApplied();
    return isApplied();
}

uint32_t AreaContentChangeRecord::firstAffectedIndex() const noexcept
{
    if (area_.kind() != AreaKind::Rows && area_.kind() != AreaKind::Rectangle) return 0;
    return static_cast<uint32_t>(area_.normalizedRect().top);
}

void AreaContentChangeRecord::rebind(const UndoHistoryRemap& table)
{
    if (!noCell_) cell_.setFormatIndex(table.formatIndex(cell_.getFormatIndex()));
}

void AreaContentChangeRecord::visitFormatIndexes(const FormatIndexVisit& visit)
{
    if (noCell_) return;
    uint64_t index = cell_.getFormatIndex();
    visit(index);
    cell_.setFormatIndex(index);
}

void AreaContentChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    putSettingsItem(context, area_);
    out.putInt(static_cast<int32_t>(shift_));
    out.putBool(noCell_);
    if (!noCell_) DrawingItemProperties::writeListStream(context, cell_);
    out.putInt(static_cast<int32_t>(formatFrom_));
    out.putBool(noRow_);
}

void AreaContentChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    getSettingsItem(context, area_);
    shift_ = static_cast<uint32_t>(in.getInt());
    if (!isSingleCell()) refuseLargerArea();
    noCell_ = in.getBool();
    cell_ = DrawingItemProperties();
    if (!noCell_) DrawingItemProperties::readListStream(context, cell_);
    formatFrom_ = static_cast<uint32_t>(in.getInt());
    noRow_ = in.getComma() && in.getBool();
}

}  // namespace tabra

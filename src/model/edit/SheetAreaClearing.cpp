// Clearing areas: the full mask removes the rows, column entries and cells of an area (the whole
// document goes back to its empty state); any other mask removes only the format properties
// (bits 0 to 47) and content properties (bits 48 to 54) it selects from the rows, column entries
// and cells the area covers. Rows, entries and cells that do not exist are passed over.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/drawing/DrawingItem.h"
#include "model/edit/SheetAreaClearing.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"

namespace tabra {

namespace {

// Only a mask with all 64 bits set removes the records themselves; one with just bits 0 to 54 set
// takes the property path and keeps them.
constexpr uint64_t kEverything = ~uint64_t{0};
constexpr uint64_t kNoteBit = uint64_t{1} << (kContentMaskShift + ContentRecord::kNote);

// Shifts the content bits down to the numbering of ContentRecord, so bit 50 of the mask becomes
// bit 2, and drops the bits above the known properties.
uint32_t contentPart(uint64_t mask) noexcept
{
    return static_cast<uint32_t>(mask >> kContentMaskShift) & ContentRecord::kAllProperties;
}

void removeProperties(CellFormat& format, uint64_t formatMask) noexcept
{
    for (int property = 0; property < kCellFormatPropertyCount; ++property)
        if (formatMask & propertyBit(property)) format.resetProperty(property);
}

// The existing rows from top up to (not with) bottom, taken before a walk that may load rows.
std::vector<int32_t> rowsBetween(const RowMap& rows, int32_t top, int32_t bottom)
{
    std::vector<int32_t> out;
    for (auto it = rows.lower_bound(top); it != rows.end() && it->first < bottom; ++it) out.push_back(it->first);
    return out;
}

// The cell records of columns left up to (not with) right.
std::pair<CellVector::Records::iterator, CellVector::Records::iterator> cellsBetween(CellVector& cells, int32_t left,
                                                                                     int32_t right)
{
    auto& records = cells.records();
    const auto byColumn = [](const CellRecord& record, int32_t column) { return record.column < column; };
    const auto first = std::lower_bound(records.begin(), records.end(), left, byColumn);
    // The second search starts where the first ended, so a right bound at or below left gives an
    // empty range and not a reversed one. Both searches rely on the records being sorted by
    // column.
    return {first, std::lower_bound(first, records.end(), right, byColumn)};
}

}  // namespace

// The area to clear as the steps read it: its kind, its bounds and the column set that owns it.
struct SheetAreaClearing::ClearedArea {
    AreaKind kind;
    // Right and bottom are exclusive; the walks over rows, entries and cells stop before them.
    core::Rect bounds;
    core::ComPtr<ColumnSet> owner;

    // The columns of the owner's entries within the bounds.
    std::vector<int32_t> entriesOfOwner() const
    {
        // The columns are collected first because the caller removes entries from the same map
        // while going through them.
        std::vector<int32_t> columns;
        for (auto it = owner->lowerBound(bounds.left); it != owner->end() && it->first < bounds.right; ++it)
            columns.push_back(it->first);
        return columns;
    }
};

void SheetAreaClearing::clearArea(const AreaRef& area, uint64_t mask, bool removeNamedAreas)
{
    const AreaKind kind = area.kind();
    // Kinds ordered after Rectangle are not cell areas, and nothing is changed for them.
    if (kind > AreaKind::Rectangle) return;
    doc().releaseControls();
    if (removeNamedAreas) doc().removeNamedAreasInArea(area);
    // Done while the cells still hold their note property; the full mask includes this bit too.
    if (mask & kNoteBit) host_.removeCellObjectsInArea(area);
    // An area without an owner resolves to the default set here, so the later steps can use the
    // owner without a null check.
    ClearedArea cleared{
        kind, {}, core::ComPtr<ColumnSet>(&sheetSets_.orDefault(ColumnSet::from(area.getOwner().get()).get()))};
    core::Rect after, fromStart;
    doc().getAreaBounds(area, false, cleared.bounds, after, fromStart);
    if (mask == kEverything) {
        removeAreaContent(cleared);
        return;
    }
    const uint64_t formatMask = mask & kFormatPartOfCombinedMask;
    if (formatMask != 0) removeLineFormatProperties(cleared, formatMask);
    removeCellProperties(cleared, formatMask, contentPart(mask));
    doc().refreshAreaValueTexts(area);
}

std::vector<int32_t> SheetAreaClearing::clearedCellRows(const ClearedArea& area)
{
    // Columns and rectangles reach only the rows of their own column set.
    std::vector<int32_t> rows = rowsBetween(rows_.rowMap(), area.bounds.top, area.bounds.bottom);
    // For the whole table and for rows areas the rows of all column sets stay in the list.
    if (area.kind == AreaKind::Columns || area.kind == AreaKind::Rectangle)
        std::erase_if(rows, [&](int32_t row) { return doc().getColumnSetOfRow(row) != area.owner; });
    return rows;
}

void SheetAreaClearing::removeAreaContent(const ClearedArea& area)
{
    switch (area.kind) {
    case AreaKind::Table:
        host_.markEditChanged();
        host_.clearAllContent();
        break;
    case AreaKind::Rows:
        host_.markEditChanged();
        // The row numbers are taken beforehand, since clearing a row may change the map they come
        // from.
        for (int32_t row : rowsBetween(rows_.rowMap(), area.bounds.top, area.bounds.bottom)) doc().clearRow(row);
        break;
    case AreaKind::Columns:
        host_.markEditChanged();
        for (int32_t column : area.entriesOfOwner()) doc().removeColumnEntry(area.owner.get(), column);
        break;
    default: break;
    }
    // The rows are read again after the switch, so this walk meets what the line step left. For a
    // rectangle it is the whole work, as that kind has no lines of its own to remove.
    for (int32_t row : clearedCellRows(area)) {
        CellVector* cells = nullptr;
        if (!doc().getRowCells(row, cells)) continue;
        const auto [first, last] = cellsBetween(*cells, area.bounds.left, area.bounds.right);
        // Marking needs the column numbers, so it comes before the erase that destroys the
        // records.
        for (auto it = first; it != last; ++it) doc().markCellChanged(row, it->column);
        cells->records().erase(first, last);
    }
}

int32_t SheetAreaClearing::withoutProperties(uint64_t index, uint64_t formatMask)
{
    // A pooled format can be shared by many rows, columns and cells. The change is made on a copy,
    // and the caller stores the index of the added record.
    CellFormat record = *doc().getFormat(index);
    removeProperties(record, formatMask);
    return doc().addFormat(record);
}

void SheetAreaClearing::removeLineFormatProperties(const ClearedArea& area, uint64_t formatMask)
{
    switch (area.kind) {
    case AreaKind::Table: {
        host_.markEditChanged();
        for (auto& [row, entry] : rows_.rowMap())
            entry.formatIndex = withoutProperties(static_cast<uint64_t>(entry.formatIndex), formatMask);
        for (ColumnSet* set : doc().getColumnSetSummary().sets)
            for (auto& [column, index] : *set) index = static_cast<uint64_t>(withoutProperties(index, formatMask));
        // The document's default format loses the properties only when the whole table is cleared;
        // rows and columns areas leave it alone.
        CellFormat defaults = doc().getDefaultFormatRecord();
        removeProperties(defaults, formatMask);
        doc().setDefaultFormat(defaults);
        break;
    }
    case AreaKind::Rows:
        host_.markEditChanged();
        for (int32_t row : rowsBetween(rows_.rowMap(), area.bounds.top, area.bounds.bottom)) {
            // The row was just listed from this map, so the lookup finds it, and the reference
            // lets the new index be written in place.
            int64_t& index = *rows_.findRow(row);
            index = withoutProperties(static_cast<uint64_t>(index), formatMask);
        }
        break;
    case AreaKind::Columns:
        host_.markEditChanged();
        for (int32_t column : area.entriesOfOwner()) {
            // The column comes from the owner's own entries, so find cannot miss.
            uint64_t& index = area.owner->find(column)->second;
            index = static_cast<uint64_t>(withoutProperties(index, formatMask));
        }
        break;
    default: break;
    }
}

void SheetAreaClearing::removeCellProperties(const ClearedArea& area, uint64_t formatMask, uint32_t contentMask)
{
    // An empty record serves as the source: assigning from it under the content mask empties the
    // selected properties and leaves the others.
    const ContentRecord nothing;
    for (int32_t row : clearedCellRows(area)) {
        CellVector* cells = nullptr;
        if (!doc().getRowCells(row, cells)) continue;
        const auto [first, last] = cellsBetween(*cells, area.bounds.left, area.bounds.right);
        for (auto it = first; it != last; ++it) {
            doc().markCellChanged(row, it->column);
            CellFormatRef cell(&it->properties, doc().getFormat(it->properties.getFormatIndex()));
            if (contentMask != 0) ContentRecord::assign(nothing, it->properties, contentMask, false, false);
            if (formatMask != 0) removeProperties(cell.format(), formatMask);
            // Applied last, once both the content part and the format part have been removed.
            doc().applyRecordFormat(cell);
        }
    }
}

void SheetAreaClearing::clearAreaWithOptions(const AreaRef& area, const PutAreaOptions& options)
{
    // Goes through the document's clearArea and not the method of this class, so the call takes
    // the same way as any clearing asked of the document.
    doc().clearArea(area, options.mask, options.namedAreas);
    if (!options.drawings) return;
    host_.markEditChanged();
    // The drawings are listed in full before the first is removed, so the removal does not disturb
    // the search.
    DrawingList inArea;
    doc().getDrawingsInArea(area, inArea);
    drawings_.removeKeepingControls(inArea, PlacedDrawings::ExtensionNotice::ControlsWhileRecording);
}

}  // namespace tabra

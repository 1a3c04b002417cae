/*
 * Keeps the map from cell positions to note objects in step with the document, and moves a
 * control's text into its cell's note. The area operations reduce an area to a row test and a
 * column test, then register or erase what passes both. Calls that reach into rows or cells run
 * over lists of positions gathered beforehand, not over the containers those calls may change.
 */
#include "model/control/CellObjects.h"

#include "model/area/AreaRef.h"
#include "model/content/NoteObject.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// The rows and columns an area takes, both bounds included; a side the kind leaves open takes all.
struct AreaLines {
    core::Rect bounds;
    bool rowsBounded = false;
    bool columnsBounded = false;

    // A rows area of 2 to 4 bounds the rows only, so it takes row 3 in any column; a known kind
    // that is none of rows, columns or rectangle bounds neither side and takes every cell.
    explicit AreaLines(const AreaRef& area)
        : bounds(area.normalizedRect()),
          rowsBounded(area.kind() == AreaKind::Rows || area.kind() == AreaKind::Rectangle),
          columnsBounded(area.kind() == AreaKind::Columns || area.kind() == AreaKind::Rectangle)
    {
    }
    bool takesRow(int32_t row) const noexcept { return !rowsBounded || (row >= bounds.top && row <= bounds.bottom); }
    bool takesColumn(int32_t column) const noexcept
    {
        return !columnsBounded || (column >= bounds.left && column <= bounds.right);
    }
};

// Relies on Rectangle being the highest of the known kinds; a kind added after it would be ignored
// by the area operations.
bool isKnownKind(const AreaRef& area) noexcept { return area.kind() <= AreaKind::Rectangle; }

}  // namespace

core::ComPtr<IUnknown> CellObjects::registerObject(ContentRecord& record, int32_t row, int32_t column)
{
    const core::ComPtr<INoteObject> note = ContentRecord::ensureObject(records_, record);
    core::ComPtr<IUnknown> object(static_cast<IUnknown*>(note.get()));
    updateCellKeepingState(object.get(), column, row);
    // Replaces any object already registered for this position; the map's reference keeps the
    // object alive after the caller lets go of its own.
    objects_[CellPosition{column, row}] = object;
    return object;
}

void CellObjects::registerNotesInArea(const AreaRef& area)
{
    if (!isKnownKind(area)) return;
    const AreaLines lines(area);
    // Collected first: fetching a row's cells may add rows.
    std::vector<int32_t> rows;
    for (const auto& [row, format] : document_.getRowMap())
        if (lines.takesRow(row)) rows.push_back(row);
    // Positions are kept, not references to records, so nothing here depends on the records
    // staying in place while cells are fetched and registered below.
    std::vector<CellPosition> noted;
    for (int32_t row : rows) {
        CellVector* cells = nullptr;
        if (!document_.getRowCells(row, cells)) continue;
        for (const CellRecord& record : cells->records())
            if (lines.takesColumn(record.column) && record.properties.hasProperty(ContentRecord::kNote))
                noted.push_back(CellPosition{record.column, row});
    }
    for (const CellPosition& position : noted) {
        CellFormatRef cell(nullptr, nullptr);
        document_.getOrAddCell(cell, position.row, position.column);
        registerObject(*cell.owner(), position.row, position.column);
    }
}

void CellObjects::removeInArea(const AreaRef& area)
{
    if (!isKnownKind(area)) return;
    const AreaLines lines(area);
    std::erase_if(objects_, [&](const auto& entry) {
        return lines.takesRow(entry.first.row) && lines.takesColumn(entry.first.column);
    });
}

std::optional<CellPosition> CellObjects::cellOf(IUnknown* object)
{
    // The result is empty rather than a default position, so callers can tell a foreign object
    // from one at cell (0, 0).
    const core::ComPtr<DrawingItem> item = DrawingItem::from(object);
    if (!item) return std::nullopt;
    CellPosition cell;
    item->getCell(cell.column, cell.row);
    return cell;
}

void CellObjects::syncTextFromControl(CellPosition cell, bool skipEmpty)
{
    // The mark comes first, so the cell counts as changed whatever the sync then does with an
    // empty text.
    document_.markCellChanged(cell.row, cell.column);
    CellFormatRef record(nullptr, nullptr);
    document_.getOrAddCell(record, cell.row, cell.column);
    ContentRecord::syncNoteFromControl(skipEmpty, *record.owner());
}

void CellObjects::collectControlCells(std::vector<CellPosition>& out)
{
    // Row numbers are copied out first, as in registerNotesInArea, because getRowCells may add
    // rows to the map being walked.
    std::vector<int32_t> rows;
    for (const auto& [row, format] : document_.getRowMap()) rows.push_back(row);
    for (int32_t row : rows) {
        CellVector* cells = nullptr;
        if (!document_.getRowCells(row, cells)) continue;
        for (const CellRecord& record : cells->records()) {
            const ContentRecord& properties = record.properties;
            // The cell's own control property is tested first; the format is looked up only for
            // cells without one.
            if (properties.hasProperty(ContentRecord::kControl) ||
                document_.getFormat(properties.getFormatIndex())->hasProperty(kPropControlType))
                out.push_back(CellPosition{record.column, row});
        }
    }
}

}  // namespace tabra

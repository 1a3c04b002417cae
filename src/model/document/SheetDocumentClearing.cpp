// Clearing areas: the full mask removes the rows, column entries and cells of an area (the whole
// document goes back to its empty state); any other mask removes only the format properties
// (bits 0 to 47) and content properties (bits 48 to 54) it selects from the rows, column entries
// and cells the area covers. Rows, entries and cells that do not exist are passed over.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"

namespace tabra {

namespace {

constexpr uint64_t kEverything = ~uint64_t{0};
constexpr uint64_t kNoteBit = uint64_t{1} << (kContentMaskShift + ContentRecord::kNote);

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
std::pair<CellVector::Records::iterator, CellVector::Records::iterator> cellsBetween(CellVector& cells,
                                                                                                 int32_t left, int32_t right)
{
    auto& records = cells.records();
    const auto byColumn = [](const CellRecord& record, int32_t column) { return record.column < column; };
    const auto first = std::lower_bound(records.begin(), records.end(), left, byColumn);
    return {first, std::lower_bound(first, records.end(), right, byColumn)};
}

}  // namespace

void SheetDocument::clearArea(const AreaRef& area, uint64_t mask, bool removeNamedAreas)
{
    const AreaKind kind = area.kind();
    if (kind > AreaKind::Rectangle) return;
    releaseControls();
    if (removeNamedAreas) removeNamedAreasInArea(area);
    if (mask & kNoteBit) removeCellObjectsInArea(area);
    core::Rect bounds, after, fromStart;
    getAreaBounds(area, false, bounds, after, fromStart);
    const core::ComPtr<ColumnSet> owner(&setOrDefault(ColumnSet::from(area.getOwner().get()).get()));
    const auto entriesOfOwner = [&] {
        std::vector<int32_t> columns;
        for (auto it = owner->lowerBound(bounds.left); it != owner->end() && it->first < bounds.right; ++it)
            columns.push_back(it->first);
        return columns;
    };
    // Columns and rectangles reach only the rows of their own column set.
    const auto cellRows = [&] {
        std::vector<int32_t> rows = rowsBetween(rows_.rowMap(), bounds.top, bounds.bottom);
        if (kind == AreaKind::Columns || kind == AreaKind::Rectangle)
            std::erase_if(rows, [&](int32_t row) { return getColumnSetOfRow(row) != owner; });
        return rows;
    };

    if (mask == kEverything) {
        switch (kind) {
        case AreaKind::Table:
            markChanged(kMarkChanged);
            addDefaultFormat();
            clearRowsAndCells();
            clearColumnSets();
            break;
        case AreaKind::Rows:
            markChanged(kMarkChanged);
            for (int32_t row : rowsBetween(rows_.rowMap(), bounds.top, bounds.bottom)) clearRow(row);
            break;
        case AreaKind::Columns:
            markChanged(kMarkChanged);
            for (int32_t column : entriesOfOwner()) removeColumnEntry(owner.get(), column);
            break;
        default: break;
        }
        for (int32_t row : cellRows()) {
            CellVector* cells = nullptr;
            if (!getRowCells(row, cells)) continue;
            const auto [first, last] = cellsBetween(*cells, bounds.left, bounds.right);
            for (auto it = first; it != last; ++it) markCellChanged(row, it->column);
            cells->records().erase(first, last);
        }
        return;
    }

    const uint64_t formatMask = mask & kFormatPartOfCombinedMask;
    // The pool index of the indexed format without the selected properties.
    const auto cleared = [&](uint64_t index) {
        CellFormat record = *getFormat(index);
        removeProperties(record, formatMask);
        return addFormat(record);
    };
    if (formatMask != 0) {
        switch (kind) {
        case AreaKind::Table: {
            markChanged(kMarkChanged);
            for (auto& [row, entry] : rows_.rowMap()) entry.formatIndex = cleared(static_cast<uint64_t>(entry.formatIndex));
            for (ColumnSet* set : getColumnSetSummary().sets)
                for (auto& [column, index] : *set) index = static_cast<uint64_t>(cleared(index));
            CellFormat defaults = getDefaultFormatRecord();
            removeProperties(defaults, formatMask);
            setDefaultFormat(defaults);
            break;
        }
        case AreaKind::Rows:
            markChanged(kMarkChanged);
            for (int32_t row : rowsBetween(rows_.rowMap(), bounds.top, bounds.bottom)) {
                int64_t& index = *rows_.findRow(row);
                index = cleared(static_cast<uint64_t>(index));
            }
            break;
        case AreaKind::Columns:
            markChanged(kMarkChanged);
            for (int32_t column : entriesOfOwner()) {
                uint64_t& index = owner->find(column)->second;
                index = static_cast<uint64_t>(cleared(index));
            }
            break;
        default: break;
        }
    }

    const uint32_t contentMask = contentPart(mask);
    const ContentRecord nothing;
    for (int32_t row : cellRows()) {
        CellVector* cells = nullptr;
        if (!getRowCells(row, cells)) continue;
        const auto [first, last] = cellsBetween(*cells, bounds.left, bounds.right);
        for (auto it = first; it != last; ++it) {
            markCellChanged(row, it->column);
            CellFormatRef cell(&it->properties, getFormat(it->properties.getFormatIndex()));
            if (contentMask != 0) ContentRecord::assign(nothing, it->properties, contentMask, false, false);
            if (formatMask != 0) removeProperties(cell.format(), formatMask);
            applyRecordFormat(cell);
        }
    }
    refreshAreaValueTexts(area);
}

void SheetDocument::clearAreaWithOptions(const AreaRef& area, const PutAreaOptions& options)
{
    clearArea(area, options.mask, options.namedAreas);
    if (!options.drawings) return;
    markChanged(kMarkChanged);
    DrawingList inArea;
    getDrawingsInArea(area, inArea);
    removeDrawingsKeepingControls(inArea, ExtensionNotice::ControlsWhileRecording);
}

}  // namespace tabra

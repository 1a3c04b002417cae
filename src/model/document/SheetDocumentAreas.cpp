// Area algebra on the document: the computations of model/area/AreaAlgebra.h with the facts they need
// from the document (used rows, column counts, the default column set, merged cells).
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "model/area/AreaAlgebra.h"
#include "model/area/AreaShift.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

namespace {

// The format properties that make a cell used by themselves: the borders, the back colour and
// pattern, the incomplete marks, the picture and the text position.
constexpr uint64_t kUsedCellProperties =
    propertyBit(kPropLeftBorder) | propertyBit(kPropTopBorder) | propertyBit(kPropRightBorder) |
    propertyBit(kPropBottomBorder) | propertyBit(kPropBackColor) | propertyBit(kPropPattern) |
    propertyBit(kPropAutoMarkIncomplete) | propertyBit(kPropMarkIncomplete) | propertyBit(kPropPicIndex) |
    propertyBit(kPropPicHorizontalAlignment) | propertyBit(kPropPicVerticalAlignment) |
    propertyBit(kPropPictureSizeMode) | propertyBit(kPropTextPosition);
// The column format properties that make every cell of the column used.
constexpr uint64_t kUsedColumnProperties = propertyBit(kPropAutoWidthCalculation) | propertyBit(kPropWidthWeightFactor);

bool hasVisibleText(const ContentRecord& record)
{
    const core::LocalWString text = record.getLocalString();
    return std::any_of(text.content().begin(), text.content().end(), [](const core::LocalWString::Entry& entry) {
        return entry.second.find_first_not_of(u' ') != std::u16string::npos;
    });
}

// Within [first, end), the first and the last position that special does not hold (the plain
// positions, which all behave alike); false when there is none.
template <class Positions>
bool plainEnds(int64_t first, int64_t end, const Positions& special, int64_t& low, int64_t& high)
{
    low = first;
    while (low < end && special.contains(low)) ++low;
    if (low >= end) return false;
    high = end - 1;
    while (special.contains(high)) --high;
    return true;
}

}  // namespace

core::Rect& SheetDocument::getUsedRect(core::Rect& out, const AreaRef& area)
{
    out = {-1, -1, -1, -1};
    core::Rect bounds, after, fromStart;
    getAreaBounds(area, false, bounds, after, fromStart);
    const auto take = [&](int32_t row, int32_t column) {
        core::Rect cell{column, row, column, row};
        if (hasMergedAreas()) getCellArea(cell, row, column);
        out.left = out.left == -1 ? column : std::min(out.left, column);
        out.top = out.top == -1 ? row : std::min(out.top, row);
        out.right = out.right == -1 ? cell.right : std::max(out.right, cell.right);
        out.bottom = out.bottom == -1 ? cell.bottom : std::max(out.bottom, cell.bottom);
    };
    // Rows and columns without cells and without column entries of their own all behave alike:
    // of a run of them only the first and the last can widen the result, so that an area that
    // reaches far beyond the content costs no more than the content.
    const auto scanRow = [&](int32_t row) {
        const core::ComPtr<ColumnSet> set = getColumnSetOfRow(row);
        const auto columnUsed = [&](int32_t column) {
            auto entry = set->find(column);
            const uint64_t index = entry == set->end() ? set->getDefaultFormat() : entry->second;
            return (getFormat(index)->mask() & kUsedColumnProperties) != 0;
        };
        // The columns with a cell or a column entry, and whether the cell is used by itself.
        std::map<int64_t, bool> special;
        CellVector* cells = nullptr;
        if (getRowCells(row, cells) && cells)
            for (const CellRecord& cell : cells->records()) {
                if (cell.column < bounds.left || cell.column >= bounds.right) continue;
                const uint64_t otherProperties =
                    cell.properties.getPropertyBits() & ~ContentRecord::bit(ContentRecord::kText);
                const uint64_t formatProperties = getFormat(cell.properties.getFormatIndex())->mask();
                special[cell.column] = (formatProperties & kUsedCellProperties) != 0 || otherProperties != 0 ||
                                       hasVisibleText(cell.properties);
            }
        for (auto it = set->lowerBound(bounds.left); it != set->end() && it->first < bounds.right; ++it)
            special.try_emplace(it->first, false);
        for (const auto& [column, used] : special)
            if (used || columnUsed(static_cast<int32_t>(column))) take(row, static_cast<int32_t>(column));
        int64_t low = 0, high = 0;
        if ((getFormat(set->getDefaultFormat())->mask() & kUsedColumnProperties) != 0 &&
            plainEnds(bounds.left, bounds.right, special, low, high)) {
            take(row, static_cast<int32_t>(low));
            take(row, static_cast<int32_t>(high));
        }
    };
    std::set<int64_t> specialRows;
    const auto addRowsOf = [&](const auto& rows) {
        for (auto it = rows.lower_bound(bounds.top); it != rows.end() && it->first < bounds.bottom; ++it)
            specialRows.insert(it->first);
    };
    addRowsOf(rows_.rowMap());
    addRowsOf(sheetSets_.rowMap());
    for (int64_t row : specialRows) scanRow(static_cast<int32_t>(row));
    int64_t low = 0, high = 0;
    if (plainEnds(bounds.top, bounds.bottom, specialRows, low, high)) {
        scanRow(static_cast<int32_t>(low));
        if (high != low) scanRow(static_cast<int32_t>(high));
    }
    return out;
}

int32_t SheetDocument::widestColumnCount() const
{
    int32_t widest = sheetSets_.defaultSet()->getColumnCount();
    for (const auto& [row, set] : sheetSets_.rowMap()) widest = std::max(widest, set->getColumnCount());
    return widest;
}

int32_t SheetDocument::ownerColumnCount(const AreaRef& area)
{
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    return owner ? owner->getColumnCount() : 0;
}

void SheetDocument::getAreaBounds(const AreaRef& area, bool vertical, core::Rect& outArea, core::Rect& outAfter,
                             core::Rect& outFromStart)
{
    if (area.kind() > AreaKind::Rectangle) return;
    const AreaBounds bounds = tabra::getAreaBounds(
        area, vertical, SheetExtent{rows_.usedRowCount(), widestColumnCount(), ownerColumnCount(area)});
    outArea = bounds.area;
    outAfter = bounds.after;
    outFromStart = bounds.fromStart;
}

void SheetDocument::offsetArea(AreaRef& area, int32_t columns, int32_t rows)
{
    tabra::offsetArea(area, columns, rows, sheetSets_.defaultSet());
}

void SheetDocument::unionAreas(AreaRef& out, const AreaRef& a, const AreaRef& b)
{
    out = tabra::unionAreas(a, b, sheetSets_.defaultSet());
}

bool SheetDocument::intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b)
{
    return tabra::intersectAreas(out, a, b, sheetSets_.defaultSet());
}

void SheetDocument::extendAreaToSize(AreaRef& area, const core::Size& size, const GUID& type)
{
    tabra::extendAreaToSize(area, size, type, [this](const core::Rect& rect) {
        core::Rect merged;
        return hasMergedAreas() && getCellArea(merged, rect.top, rect.left) == rect;
    });
}

void SheetDocument::extendAreaToSizeLike(AreaRef& area, const core::Size& size, const AreaRef& pattern)
{
    extendAreaToSize(area, size, areaTypeOf(pattern.kind()));
}

bool SheetDocument::canShiftArea(const AreaRef& area, int32_t direction)
{
    if (area.kind() == AreaKind::Table) return true;
    const bool vertical = direction == 1;
    core::Rect block, after, fromStart;
    getAreaBounds(area, vertical, block, after, fromStart);

    // A rectangle shifted down moves its rows only as far as the rows below keep its column set:
    // named areas below that limit are not cut.
    std::optional<int32_t> lastMovedRow;
    if (area.kind() == AreaKind::Rectangle && vertical) {
        const core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
        const int64_t height = int64_t{block.bottom} - block.top;
        int64_t firstForeign = after.bottom, firstForeignTarget = after.bottom;
        if (after.top < after.bottom) {
            // Found from the rows that have a column set of their own, not row by row.
            firstForeign =
                owner ? std::min<int64_t>(sheetSets_.firstRowNotOf(*owner, after.top), after.bottom) : after.top;
            const int64_t target = owner ? sheetSets_.firstRowNotOf(*owner, after.top + height) : after.top + height;
            if (target <= INT32_MAX && target - height < after.bottom) firstForeignTarget = target - height;
        }
        if (firstForeign > firstForeignTarget) lastMovedRow = static_cast<int32_t>(firstForeign - 1);
    }

    const core::Rect moved = area.normalizedRect();
    for (const auto& [name, ref] : namedAreas_.items()) {
        if (ref.kind != NamedAreaRef::kArea || ref.flag == NamedAreaRef::kOrdinaryArea) continue;
        AreaRef common;
        if (intersectAreas(common, area, ref.area)) {
            // A table or bound range that the shift reaches must keep its size.
            AreaRef shifted = ref.area;
            if (!shiftAreaOnInsert(area, vertical, shifted)) return false;
            const core::Rect was = ref.area.normalizedRect();
            const core::Rect now = shifted.normalizedRect();
            if (int64_t{now.right} - now.left != int64_t{was.right} - was.left ||
                int64_t{now.bottom} - now.top != int64_t{was.bottom} - was.top)
                return false;
            continue;
        }
        if (area.kind() != AreaKind::Rectangle) continue;
        const core::Rect other = ref.area.normalizedRect();
        if (vertical && lastMovedRow && *lastMovedRow < other.top) continue;
        if (shiftSplitsArea(moved, other, vertical)) return false;
    }
    return true;
}

}  // namespace tabra

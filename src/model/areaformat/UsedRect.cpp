#include "model/areaformat/UsedRect.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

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

core::Rect usedRectIn(ITabraDocument& document, const core::Rect& bounds, bool hasMerges)
{
    core::Rect out{-1, -1, -1, -1};
    const auto take = [&](int32_t row, int32_t column) {
        core::Rect cell{column, row, column, row};
        if (hasMerges) document.getCellArea(cell, row, column);
        out.left = out.left == -1 ? column : std::min(out.left, column);
        out.top = out.top == -1 ? row : std::min(out.top, row);
        out.right = out.right == -1 ? cell.right : std::max(out.right, cell.right);
        out.bottom = out.bottom == -1 ? cell.bottom : std::max(out.bottom, cell.bottom);
    };
    // Rows and columns without cells and without column entries of their own all behave alike:
    // of a run of them only the first and the last can widen the result, so that an area that
    // reaches far beyond the content costs no more than the content.
    const auto scanRow = [&](int32_t row) {
        const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(row);
        const auto columnUsed = [&](int32_t column) {
            auto entry = set->find(column);
            const uint64_t index = entry == set->end() ? set->getDefaultFormat() : entry->second;
            return (document.getFormat(index)->mask() & kUsedColumnProperties) != 0;
        };
        // The columns with a cell or a column entry, and whether the cell is used by itself.
        std::map<int64_t, bool> special;
        CellVector* cells = nullptr;
        if (document.getRowCells(row, cells) && cells)
            for (const CellRecord& cell : cells->records()) {
                if (cell.column < bounds.left || cell.column >= bounds.right) continue;
                const uint64_t otherProperties =
                    cell.properties.getPropertyBits() & ~ContentRecord::bit(ContentRecord::kText);
                const uint64_t formatProperties = document.getFormat(cell.properties.getFormatIndex())->mask();
                special[cell.column] = (formatProperties & kUsedCellProperties) != 0 || otherProperties != 0 ||
                                       hasVisibleText(cell.properties);
            }
        for (auto it = set->lowerBound(bounds.left); it != set->end() && it->first < bounds.right; ++it)
            special.try_emplace(it->first, false);
        for (const auto& [column, used] : special)
            if (used || columnUsed(static_cast<int32_t>(column))) take(row, static_cast<int32_t>(column));
        int64_t low = 0, high = 0;
        if ((document.getFormat(set->getDefaultFormat())->mask() & kUsedColumnProperties) != 0 &&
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
    addRowsOf(document.getRowMap());
    addRowsOf(document.getColumnSetMap());
    for (int64_t row : specialRows) scanRow(static_cast<int32_t>(row));
    int64_t low = 0, high = 0;
    if (plainEnds(bounds.top, bounds.bottom, specialRows, low, high)) {
        scanRow(static_cast<int32_t>(low));
        if (high != low) scanRow(static_cast<int32_t>(high));
    }
    return out;
}

}  // namespace tabra

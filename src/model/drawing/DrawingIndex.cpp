/*
 * Keeps drawings sorted by the start corner of their normalized area, so a lookup by corner or by
 * cell is a range search in a multiset, and a removal needs the start corner the drawing was added
 * with.
 */
#include "model/drawing/DrawingIndex.h"

#include <cstdint>
#include <tuple>

#include "model/drawing/DrawingItem.h"

namespace tabra {

bool DrawingIndex::Order::operator()(const Entry& a, const Entry& b) const noexcept
{
    const CellCorner& x = a.area.first;
    const CellCorner& y = b.area.first;
    return std::tie(x.row, x.column, x.rowOffset, x.columnOffset) < std::tie(y.row, y.column, y.rowOffset, y.columnOffset);
}

std::pair<DrawingIndex::const_iterator, DrawingIndex::const_iterator> DrawingIndex::startingAt(const CellArea& area) const
{
    return entries_.equal_range(Entry{area, nullptr});
}

// The extreme offsets bracket the cell: for column 2, row 5 the range takes in every offset there
// and stops before column 3.
std::pair<DrawingIndex::const_iterator, DrawingIndex::const_iterator> DrawingIndex::startingInCell(int32_t column,
                                                                                                int32_t row) const
{
    Entry first{{{column, row, INT32_MIN, INT32_MIN}, {}}, nullptr};
    Entry last{{{column, row, INT32_MAX, INT32_MAX}, {}}, nullptr};
    return {entries_.lower_bound(first), entries_.upper_bound(last)};
}

void DrawingIndex::add(const CellArea& normalizedArea, DrawingItem& drawing)
{
    entries_.insert(Entry{normalizedArea, core::ComPtr<DrawingItem>(&drawing)});
}

bool DrawingIndex::remove(const CellArea& normalizedArea, const DrawingItem& drawing)
{
    auto [it, end] = startingAt(normalizedArea);
    for (; it != end; ++it) {
        // Several drawings may start at one corner, so the object itself decides which entry goes.
        if (it->drawing.get() == &drawing) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace tabra

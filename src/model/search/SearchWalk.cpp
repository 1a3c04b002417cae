/*
 * Steps through the cells of a cursor and the drawings anchored at them, handing each item to the
 * caller's tests until one accepts. The item list is rebuilt for each cell reached, with a null
 * entry standing for the cell itself, so that one loop serves both directions. The start decides
 * where the loop enters that list and which item ends it.
 */
#include "model/search/SearchWalk.h"

#include <algorithm>
#include <vector>

#include "model/drawing/DrawingIndex.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

namespace {

// The items of one cell in walk order: the cell itself is the null entry.
using CellItems = std::vector<DrawingItem*>;

CellItems itemsOf(DrawingIndex* drawings, const core::Point& cell, bool backwards)
{
    CellItems items;
    if (drawings) {
        auto [it, end] = drawings->startingInCell(cell.x, cell.y);
        for (; it != end; ++it) items.push_back(it->drawing.get());
    }
    if (backwards) {
        std::reverse(items.begin(), items.end());
        items.push_back(nullptr);
    } else {
        items.insert(items.begin(), nullptr);
    }
    return items;
}

}  // namespace

// True also guarantees that run can meet this drawing again at the cell, which a wrapping walk
// relies on to end.
bool SearchWalk::isAnchoredAt(const DrawingItem& drawing, int64_t cell) const
{
    if (cell < 0) return false;
    const CellItems items = itemsOf(drawings_, cursor_.cellAt(cell), cursor_.backwards());
    return std::find(items.begin(), items.end(), &drawing) != items.end();
}

// A start drawing must be anchored at start.cell, because only meeting it again ends a wrapping
// walk; callers check this with isAnchoredAt.
SearchWalk::Hit SearchWalk::run(const Start& start, const CellTest& testCell, const DrawingTest& testDrawing) const
{
    const int64_t count = cursor_.cellCount();
    if (count == 0) return {};
    const bool backwards = cursor_.backwards();
    const auto cellHit = [](const core::Point& cell) { return Hit{true, cell, nullptr}; };
    const auto drawingHit = [](const core::Point& cell, DrawingItem* drawing) { return Hit{true, cell, drawing}; };

    // Where the walk ends: the end cell (its own test, on arrival) or the end drawing in it.
    const bool hasStart = start.cell >= 0;
    const int64_t endCell = hasStart ? start.cell : 0;
    DrawingItem* const endDrawing = hasStart ? start.drawing : nullptr;

    int64_t place = endCell;
    core::Point cell = cursor_.cellAt(place);
    CellItems items = itemsOf(drawings_, cell, backwards);
    size_t next = items.size();  // past the end: the walk moves on to the following cell first
    if (!hasStart) {
        next = 0;
    } else if (endDrawing) {
        if (testDrawing(*endDrawing, Visit::Resume)) return drawingHit(cell, endDrawing);
        next = static_cast<size_t>(std::find(items.begin(), items.end(), endDrawing) - items.begin()) + 1;
    } else if (start.resumeCell) {
        if (testCell(cell, Visit::Resume)) return cellHit(cell);
        // Forwards the cell's drawings come next; backwards the null entry is last, so the walk
        // moves on to the following cell.
        next = static_cast<size_t>(std::find(items.begin(), items.end(), nullptr) - items.begin()) + 1;
    }

    for (;;) {
        if (next >= items.size()) {
            if (++place == count) {
                if (!wrapAround_) return {};
                place = 0;
            }
            cell = cursor_.cellAt(place);
            items = itemsOf(drawings_, cell, backwards);
            next = 0;
            // In an area of one cell with that cell as start, place goes from 0 to 1, wraps to 0
            // and gets the final test here. Without a start the walk ends here untested, as place
            // 0 was visited first.
            if (place == endCell && !endDrawing) {
                if (hasStart && testCell(cell, Visit::Final)) return cellHit(cell);
                return {};
            }
        }
        DrawingItem* item = items[next++];
        // Items listed before the start drawing have had their normal test by now; the initial
        // pass began after it.
        if (place == endCell && endDrawing && item == endDrawing) {
            if (testDrawing(*item, Visit::Final)) return drawingHit(cell, item);
            return {};
        }
        if (item ? testDrawing(*item, Visit::Normal) : testCell(cell, Visit::Normal))
            return item ? drawingHit(cell, item) : cellHit(cell);
    }
}

}  // namespace tabra

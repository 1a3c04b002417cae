#pragma once
// The walk that the document's searches share: the items of a search area are the cells in the
// cursor's order and the drawings anchored at each cell (the cell of a drawing's normalized first
// corner). Forwards a cell comes before its drawings (in index order), backwards its drawings (in
// reverse index order) come before it. The walk starts after a start cell (or at a start cell
// after the part already found, or after a drawing already found), wraps around at the end of the
// area unless told not to, and ends where it started: the start cell is tested once more (not its
// drawings), a start drawing is tested once more.
#include <cstdint>
#include <functional>

#include "core/Geometry.h"
#include "model/search/SearchCursor.h"

namespace tabra {

class DrawingIndex;
class DrawingItem;

class SearchWalk {
public:
    // Resume: the start cell's parts after the part already found, or the start drawing again;
    // Final: the last test where the walk ends.
    enum class Visit { Normal, Resume, Final };
    using CellTest = std::function<bool(const core::Point& cell, Visit visit)>;
    using DrawingTest = std::function<bool(DrawingItem& drawing, Visit visit)>;

    struct Start {
        // The start cell's place in the cursor's walk, -1 for none.
        int64_t cell = -1;
        // The cell is resumed after the part already found (tested first with Visit::Resume).
        bool resumeCell = false;
        // The drawing already found, anchored at the start cell; tested first with Visit::Resume.
        DrawingItem* drawing = nullptr;
    };
    struct Hit {
        bool found = false;
        core::Point cell;
        DrawingItem* drawing = nullptr;  // null for a match in the cell itself
    };

    // drawings may be null: then drawings take no part (testDrawing is not called).
    SearchWalk(const SearchCursor& cursor, DrawingIndex* drawings, bool wrapAround) noexcept
        : cursor_(cursor), drawings_(drawings), wrapAround_(wrapAround)
    {
    }

    // Whether the drawing is one of those anchored at the cell, as the walk sees them.
    bool isAnchoredAt(const DrawingItem& drawing, int64_t cell) const;

    Hit run(const Start& start, const CellTest& testCell, const DrawingTest& testDrawing) const;

private:
    const SearchCursor& cursor_;
    DrawingIndex* drawings_;
    bool wrapAround_;
};

}  // namespace tabra

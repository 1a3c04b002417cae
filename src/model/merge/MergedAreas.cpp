/*
 * Keeps merge entries in three ordered stores and answers which merged area covers a cell, which
 * merges meet an area and which merged rectangles belong to a band of rows. Adding raises the
 * cached extents and removing makes them stale where needed; the queries that rely on them call
 * extents() first, which recomputes the stale ones. An extent tells how far above or left of a
 * cell an entry reaching it can start, so a lookup walks a short key range instead of a store.
 * collectInArea resolves whole-line merges through cellArea and thus findAt, where the unmerge
 * entries take effect.
 */
#include "model/merge/MergedAreas.h"

#include <algorithm>
#include <limits>

#include "core/Narrow.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

using RowEntries = std::multimap<int32_t, MergeEntry>;

// A 64-bit bound as a key: keys are 32-bit, so a bound beyond them is the nearest key.
int32_t keyOf(int64_t bound) noexcept { return core::saturate<int32_t>(bound); }

// An extent as it is cached: a negative size counts as 0, a size beyond 32 bits as the largest.
int32_t extentOf(int64_t size) noexcept
{
    // The lower bound of 0 keeps a computed extent from being mistaken for kStale (-1), and keeps
    // the start key of a lookup from lying behind the cell's own row or column.
    return static_cast<int32_t>(std::clamp<int64_t>(size, 0, std::numeric_limits<int32_t>::max()));
}

void raise(int32_t& extent, int64_t size) noexcept
{
    // A stale extent has to stay stale: with -1 raised to 3, the value would pass for valid
    // although a stored entry of height 8 may be the reason for the recomputation.
    if (extent != MergedAreas::kStale) extent = std::max(extent, extentOf(size));
}

// An entry smaller than the extent cannot have set it. With heights 2 and 5 the extent is 5:
// removing the 2 keeps it, removing the 5 makes it stale, even if another entry of height 5
// remains.
void staleWhenReached(int32_t& extent, int64_t size) noexcept
{
    if (size >= extent) extent = MergedAreas::kStale;
}

// An entry's inclusive rectangle made half-open; 64-bit so that the last row and column can grow.
struct HalfOpen {
    int64_t left, top, right, bottom;
};

// Both sides are half-open here, b being the bounds of an area. Rectangles that only touch do not
// meet: rows 2..3 become [2, 4) and miss an area that begins at row 4.
bool meets(const HalfOpen& a, const core::Rect& b) noexcept
{
    return std::max<int64_t>(a.left, b.left) < std::min<int64_t>(a.right, b.right) &&
           std::max<int64_t>(a.top, b.top) < std::min<int64_t>(a.bottom, b.bottom);
}

bool within(const HalfOpen& a, const core::Rect& b) noexcept
{
    return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
}

// The 1 is added in 64 bits, since right or bottom may already be the largest 32-bit number.
HalfOpen halfOpen(const core::Rect& rect) noexcept
{
    return {rect.left, rect.top, int64_t{rect.right} + 1, int64_t{rect.bottom} + 1};
}

// Whether a whole-line merge over first..last takes part for the area lines [begin, end): it lies
// inside them, or (unless insideOnly) one of its ends lies among them, or (containsFirst) it
// holds the area's first line.
bool lineMergeQualifies(int64_t first, int64_t last, int64_t begin, int64_t end, bool insideOnly, bool containsFirst) noexcept
{
    const auto among = [&](int64_t line) { return line >= begin && line < end; };
    if (first >= begin && last < end) return true;
    if (insideOnly) return false;
    if (among(first) || among(last)) return true;
    return containsFirst && first <= begin && begin <= last;
}

}  // namespace

// ---- Storing and removing --------------------------------------------------------------------

void MergedAreas::add(const MergeEntry& entry)
{
    // The key is taken from the entry itself, and remove searches under the key of the entry it is
    // given. Changing the top or left of a stored entry in place would therefore leave it under a
    // key where remove does not look.
    switch (entry.shape()) {
    case MergeEntry::Shape::WholeRows: rows_.emplace(entry.rect.top, entry); break;
    case MergeEntry::Shape::WholeColumns: columns_.emplace(entry.rect.left, entry); break;
    case MergeEntry::Shape::Rectangle: rectangles_[entry.rect.top].emplace(entry.rect.left, entry); break;
    }
    // Raising is enough when an entry is added: a larger size replaces the extent, a smaller one
    // leaves it correct.
    noteGrown(entry);
}

void MergedAreas::noteGrown(const MergeEntry& entry) noexcept
{
    switch (entry.shape()) {
    case MergeEntry::Shape::WholeRows: raise(extents_.rowMergeHeight, entry.height()); break;
    case MergeEntry::Shape::WholeColumns: raise(extents_.columnMergeWidth, entry.width()); break;
    case MergeEntry::Shape::Rectangle:
        raise(extents_.rectangleHeight, entry.height());
        raise(extents_.rectangleWidth, entry.width());
        break;
    }
}

bool MergedAreas::remove(const MergeEntry& entry)
{
    // Several entries may share a key, so the whole equal range is compared, including kind and
    // column set.
    const auto removeFrom = [&](auto& store, int32_t key) {
        auto [it, end] = store.equal_range(key);
        for (; it != end; ++it)
            if (MergeEntry::isSame(it->second, entry)) {
                // Must come before the erase, which destroys the entry whose size is read here.
                noteShrinking(it->second);
                store.erase(it);
                return true;
            }
        return false;
    };
    switch (entry.shape()) {
    case MergeEntry::Shape::WholeRows: return removeFrom(rows_, entry.rect.top);
    case MergeEntry::Shape::WholeColumns: return removeFrom(columns_, entry.rect.left);
    case MergeEntry::Shape::Rectangle: break;
    }
    auto row = rectangles_.find(entry.rect.top);
    if (row == rectangles_.end() || !removeFrom(row->second, entry.rect.left)) return false;
    // An emptied row is taken out because eraseRectangle hands out the first entry of the
    // following row without testing whether there is one.
    if (row->second.empty()) rectangles_.erase(row);
    return true;
}

void MergedAreas::clear()
{
    clearStale();
    // Zero is the exact extent of an empty store, so later additions can raise it and no query has
    // to walk the stores first.
    extents_ = Extents{0, 0, 0, 0};
}

void MergedAreas::clearStale()
{
    rectangles_.clear();
    rows_.clear();
    columns_.clear();
    markExtentsStale();
}

// To be called while the entry still has its old size. Height and width are judged separately, so
// a low but wide rectangle may cost only the width.
void MergedAreas::noteShrinking(const MergeEntry& entry) noexcept
{
    switch (entry.shape()) {
    case MergeEntry::Shape::WholeRows: staleWhenReached(extents_.rowMergeHeight, entry.height()); break;
    case MergeEntry::Shape::WholeColumns: staleWhenReached(extents_.columnMergeWidth, entry.width()); break;
    case MergeEntry::Shape::Rectangle:
        staleWhenReached(extents_.rectangleHeight, entry.height());
        staleWhenReached(extents_.rectangleWidth, entry.width());
        break;
    }
}

// Leaves the extents alone. A bound that is now too large still finds every entry and only
// lengthens the walks; calling noteShrinking before the erase gets it recomputed.
MergedAreas::RectanglePosition MergedAreas::eraseRectangle(RectanglePosition position)
{
    auto next = position.row->second.erase(position.entry);
    if (next != position.row->second.end()) return {position.row, next};
    auto row = position.row;
    if (row->second.empty())
        row = rectangles_.erase(row);
    else
        ++row;
    // At the end of the store the entry iterator is an empty one that belongs to no row, so a
    // caller has to compare row with the end before using entry.
    return {row, row == rectangles_.end() ? RowEntries::iterator{} : row->second.begin()};
}

// Appends to out; what the list already holds stays in front.
void MergedAreas::copyAll(MergeList& out) const
{
    for (const auto& [top, entries] : rectangles_)
        for (const auto& [left, entry] : entries) out.push_back(entry);
    for (const auto& [top, entry] : rows_) out.push_back(entry);
    for (const auto& [left, entry] : columns_) out.push_back(entry);
}

// ---- Extents -----------------------------------------------------------------------------------

const MergedAreas::Extents& MergedAreas::extents()
{
    // One walk yields both sizes, so a single stale one has both recomputed; the one that was
    // still valid can only become tighter.
    if (extents_.rectangleHeight == kStale || extents_.rectangleWidth == kStale) {
        int64_t height = 0, width = 0;
        for (const auto& [top, entries] : rectangles_)
            for (const auto& [left, entry] : entries) {
                height = std::max(height, entry.height());
                width = std::max(width, entry.width());
            }
        extents_.rectangleHeight = extentOf(height);
        extents_.rectangleWidth = extentOf(width);
    }
    if (extents_.rowMergeHeight == kStale) {
        // Starting at 0 gives an empty store the valid extent 0.
        int64_t height = 0;
        for (const auto& [top, entry] : rows_) height = std::max(height, entry.height());
        extents_.rowMergeHeight = extentOf(height);
    }
    if (extents_.columnMergeWidth == kStale) {
        int64_t width = 0;
        for (const auto& [left, entry] : columns_) width = std::max(width, entry.width());
        extents_.columnMergeWidth = extentOf(width);
    }
    return extents_;
}

// ---- Walks -------------------------------------------------------------------------------------

template <class Visit>
void MergedAreas::forRectanglesWithTopIn(int64_t first, int64_t last, Visit visit)
{
    if (first > last) return;
    for (auto row = rectangles_.lower_bound(keyOf(first)); row != rectangles_.end() && row->first <= last; ++row)
        for (auto& [left, entry] : row->second) visit(entry);
}

template <class Visit>
void MergedAreas::forRowMergesWithTopIn(int64_t first, int64_t last, Visit visit)
{
    if (first > last) return;
    for (auto it = rows_.lower_bound(keyOf(first)); it != rows_.end() && it->first <= last; ++it)
        if (visit(it->second)) return;
}

// ---- Cell lookups ------------------------------------------------------------------------------

bool MergedAreas::findAt(int32_t row, int32_t column, const SheetColumnSets& sets, core::Rect& out)
{
    const Extents& bounds = extents();
    bool outOfRowMerges = false;
    bool outOfColumnMerges = false;
    // An entry with a smaller top cannot reach the row. For row 10 and a rectangleHeight of 3 the
    // walk starts at top 7, since an entry from row 6 ends at row 9 at the latest.
    const auto rowsFrom = rectangles_.lower_bound(keyOf(int64_t{row} - bounds.rectangleHeight));
    for (auto it = rowsFrom; it != rectangles_.end() && it->first <= row; ++it) {
        RowEntries& entries = it->second;
        // From the largest left column down to the smallest.
        auto end = entries.upper_bound(column);
        const auto begin = entries.lower_bound(keyOf(int64_t{column} - bounds.rectangleWidth));
        while (end != begin) {
            --end;
            const MergeEntry& entry = end->second;
            if (column > entry.rect.right || row > entry.rect.bottom) continue;
            // The first merge found wins, even over unmerge entries already seen. Where merges
            // overlap, that is the one with the smallest top and, within that row, the largest
            // left column. Unmerge entries only set flags and the walk goes on.
            if (entry.kind == MergeEntry::kMerge) {
                out = entry.rect;
                return true;
            }
            if (entry.kind == MergeEntry::kHorizontalUnmerge) outOfRowMerges = true;
            if (entry.kind == MergeEntry::kVerticalUnmerge) outOfColumnMerges = true;
        }
    }
    if (outOfRowMerges && outOfColumnMerges) return false;

    // Starts as the single cell; a whole-row merge then sets only top and bottom, a whole-column
    // merge only left and right. Row 5, column 2 under a row merge 4..6 gives column 2, rows 4..6;
    // with a column merge 1..3 as well it gives columns 1..3, rows 4..6.
    core::Rect result{column, row, column, row};
    bool found = false;
    if (!outOfRowMerges) {
        forRowMergesWithTopIn(int64_t{row} - bounds.rowMergeHeight, row, [&](const MergeEntry& entry) {
            if (entry.rect.bottom < row) return false;
            result.top = entry.rect.top;
            result.bottom = entry.rect.bottom;
            found = true;
            return true;
        });
    }
    if (!outOfColumnMerges) {
        const ColumnSet* rowSet = sets.ofRow(row).get();
        for (auto it = columns_.lower_bound(keyOf(int64_t{column} - bounds.columnMergeWidth));
             it != columns_.end() && it->first <= column; ++it) {
            const MergeEntry& entry = it->second;
            // A column merge counts only in rows that use its own column set, compared as objects,
            // with a null set replaced by the default one first.
            if (&sets.orDefault(entry.columnSet.get()) != rowSet || entry.rect.right < column) continue;
            result.left = entry.rect.left;
            result.right = entry.rect.right;
            found = true;
            break;
        }
    }
    // out is written only on success. cellArea relies on this: it passes in the cell itself and
    // ignores the result.
    if (found) out = result;
    return found;
}

core::Rect MergedAreas::cellArea(int32_t row, int32_t column, const SheetColumnSets& sets)
{
    core::Rect area{column, row, column, row};
    findAt(row, column, sets, area);
    return area;
}

// Looks at the whole-row merges alone: neither rectangle entries nor unmerge entries change the
// answer, unlike in findAt.
bool MergedAreas::findRowMerge(int32_t row, core::Rect& out)
{
    bool found = false;
    forRowMergesWithTopIn(int64_t{row} - extents().rowMergeHeight, row, [&](const MergeEntry& entry) {
        if (entry.rect.bottom < row) return false;
        out = entry.rect;
        found = true;
        return true;
    });
    return found;
}

// Does not touch the extents, so it can be const and gives the right answer while they are stale.
bool MergedAreas::findRowMergeByWalk(int32_t row, MergeEntry& out) const
{
    for (const auto& [top, entry] : rows_)
        if (entry.rect.top <= row && row <= entry.rect.bottom) {
            out = entry;
            return true;
        }
    return false;
}

// ---- Merges of an area -------------------------------------------------------------------------

void MergedAreas::collectInArea(MergeList& out, AreaKind kind, const core::Rect& bounds, ColumnSet& owner,
                                bool insideOnly, bool resolveWholeLines, const SheetColumnSets& sets)
{
    const Extents& limits = extents();
    const auto firstRowSetIsOwner = [&](const MergeEntry& entry) { return sets.ofRow(entry.rect.top).get() == &owner; };
    const auto setIsOwner = [&](const MergeEntry& entry) { return &sets.orDefault(entry.columnSet.get()) == &owner; };

    // Rectangle entries.
    const auto takeRectangle = [&](const MergeEntry& entry) {
        const HalfOpen cells = halfOpen(entry.rect);
        if (!meets(cells, bounds)) return;
        if (insideOnly && !within(cells, bounds)) return;
        out.emplace_back(entry.rect, entry.kind, nullptr);
    };
    const int64_t firstTop = int64_t{bounds.top} - limits.rectangleHeight;
    if (kind == AreaKind::Rows) {
        // The walk includes top rows equal to bounds.bottom, which lies outside the half-open
        // area; meets rejects those entries.
        forRectanglesWithTopIn(firstTop, bounds.bottom, takeRectangle);
    } else if (kind == AreaKind::Columns) {
        forRectanglesWithTopIn(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                               [&](const MergeEntry& entry) {
                                   if (firstRowSetIsOwner(entry)) takeRectangle(entry);
                               });
    } else {
        // A rectangle area takes real merges only, while rows and columns areas also pass on the
        // unmerge entries with their kind.
        forRectanglesWithTopIn(firstTop, bounds.bottom, [&](const MergeEntry& entry) {
            if (entry.kind == MergeEntry::kMerge && firstRowSetIsOwner(entry)) takeRectangle(entry);
        });
    }

    // Whole-row merges; in a rectangle or columns area resolved into the merged cells they make.
    const bool rectangle = kind == AreaKind::Rectangle;
    for (const auto& [top, entry] : rows_) {
        if (!lineMergeQualifies(entry.rect.top, entry.rect.bottom, bounds.top, bounds.bottom, insideOnly, rectangle)) continue;
        if (kind == AreaKind::Rows) {
            out.emplace_back(entry.rect, MergeEntry::kMerge, nullptr);
            continue;
        }
        if (!resolveWholeLines || !firstRowSetIsOwner(entry)) continue;
        checkLinesPerEdit(int64_t{bounds.right} - bounds.left, u"columns");
        // The first row that the merge and the area share; looking up this one row is enough to
        // find the merged cells the merge makes.
        const int32_t row = std::max(bounds.top, entry.rect.top);
        for (int64_t x = bounds.left; x < bounds.right;) {
            const core::Rect area = cellArea(row, static_cast<int32_t>(x), sets);
            // An area one row high is not the work of this merge: the cell was taken out by an
            // unmerge entry, for example, and stands alone.
            if (area.top != area.bottom) out.emplace_back(area, MergeEntry::kMerge, nullptr);
            x += int64_t{area.right} - area.left + 1;
        }
    }

    // Whole-column merges; in a rectangle or rows area resolved into the merged cells they make.
    for (const auto& [left, entry] : columns_) {
        if (!lineMergeQualifies(entry.rect.left, entry.rect.right, bounds.left, bounds.right, insideOnly, rectangle)) continue;
        if (kind == AreaKind::Columns) {
            if (setIsOwner(entry)) out.emplace_back(entry.rect, MergeEntry::kMerge, entry.columnSet);
            continue;
        }
        // In a rows area the merge's column set is not compared with owner, as the rows may use
        // different sets; findAt matches the set of each row it is asked about.
        if (!resolveWholeLines || (rectangle && !setIsOwner(entry))) continue;
        checkLinesPerEdit(int64_t{bounds.bottom} - bounds.top, u"rows");
        const int32_t column = std::max(bounds.left, entry.rect.left);
        for (int64_t y = bounds.top; y < bounds.bottom;) {
            const core::Rect area = cellArea(static_cast<int32_t>(y), column, sets);
            if (area.left != area.right) out.emplace_back(area, MergeEntry::kMerge, entry.columnSet);
            y += int64_t{area.bottom} - area.top + 1;
        }
    }

    // A repetition of the first entry goes.
    if (out.size() > 1) {
        // Only entries the same as the front one are removed, and the front one is the caller's if
        // out was not empty. Other repetitions stay, as do copies that differ only in their column
        // set.
        const MergeEntry first = out.front();
        out.erase(std::remove_if(out.begin() + 1, out.end(),
                                 [&](const MergeEntry& entry) { return MergeEntry::isSame(entry, first); }),
                  out.end());
    }
}

// ---- Merged rectangles of a band of rows -------------------------------------------------------

void MergedAreas::collectRowBand(RectSet& out, int32_t row, const SheetColumnSets& sets)
{
    const Extents& limits = extents();
    int32_t first = row;
    int32_t last = row;
    // Repeats until no merge widens the band. With merges over rows 2..4, 4..6 and 6..8 and row 5,
    // the first round gives 4..6, the second 2..8, and the third changes nothing and ends the
    // loop.
    for (bool widened = true; widened;) {
        int32_t newFirst = first, newLast = last;
        const auto take = [&](const MergeEntry& entry, int32_t line, bool bothEnds) {
            if (entry.rect.bottom < line) return;
            if (bothEnds) newFirst = std::min(newFirst, entry.rect.top);
            newLast = std::max(newLast, entry.rect.bottom);
        };
        forRectanglesWithTopIn(int64_t{first} - limits.rectangleHeight, first, [&](const MergeEntry& entry) {
            if (entry.kind == MergeEntry::kMerge) take(entry, first, true);
        });
        forRowMergesWithTopIn(int64_t{first} - limits.rowMergeHeight, first, [&](const MergeEntry& entry) {
            take(entry, first, true);
            return false;
        });
        if (first != last) {
            // The last line needs to move only the lower end: a merge that covers it and starts
            // above first also covers first, and the walks above have taken it.
            forRectanglesWithTopIn(int64_t{last} - limits.rectangleHeight, last, [&](const MergeEntry& entry) {
                if (entry.kind == MergeEntry::kMerge) take(entry, last, false);
            });
            forRowMergesWithTopIn(int64_t{last} - limits.rowMergeHeight, last, [&](const MergeEntry& entry) {
                if (entry.kind == MergeEntry::kMerge) take(entry, last, false);
                return false;
            });
        }
        widened = newFirst != first || newLast != last;
        first = newFirst;
        last = newLast;
    }

    // Has to be complete before the whole-row merges are resolved below, since their strips are
    // checked against it.
    RectSet cancelled;
    forRectanglesWithTopIn(int64_t{first} - limits.rectangleHeight, last, [&](const MergeEntry& entry) {
        if (entry.rect.bottom < first) return;
        if (entry.kind == MergeEntry::kMerge) out.insert(entry.rect);
        if (entry.kind == MergeEntry::kHorizontalUnmerge) cancelled.insert(entry.rect);
    });
    forRowMergesWithTopIn(int64_t{first} - limits.rowMergeHeight, last, [&](const MergeEntry& entry) {
        if (entry.rect.bottom < first) return false;
        const int32_t count = sets.orDefault(entry.columnSet.get()).getColumnCount();
        checkLinesPerEdit(count, u"columns");
        // A whole-row merge is one merged cell per column. Over rows 4..6 with 3 columns it makes
        // strips in columns 0, 1 and 2; a horizontal unmerge of column 1, rows 4..6, leaves the
        // strips of columns 0 and 2.
        for (int32_t x = 0; x < count; ++x) {
            const core::Rect strip{x, entry.rect.top, x, entry.rect.bottom};
            if (!cancelled.contains(strip)) out.insert(strip);
        }
        return false;
    });
}

}  // namespace tabra

// Splitting cells: each line of a block becomes two. A new line is inserted after the split one
// and every other cell of the two lines is joined back into one by a whole-line merge, from which
// an unmerge entry exempts the split cells; merged rectangles, named areas and drawings that end
// on the split line grow over the new line, and the line's size is shared between the two.
#include <functional>
#include <optional>
#include <vector>

#include "core/Exception.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// The change kind of a drawing's area and format (recorded as kChangeDrawing).
constexpr uint32_t kChangeDrawingFormat = 22;

bool coversLine(int32_t first, int32_t last, int32_t line) noexcept { return first <= line && line <= last; }

// The cells of the line's split part that an unmerge entry keeps out of the whole-line merge fall
// apart into two; the runs of them beside the split part, up to the merged rectangles of the line,
// are joined to their new neighbours. Along the line: the entry spans from..to, the split part
// first..last; merged (from, to) pairs are the line's merged rectangles.
struct LineRuns {
    int64_t beforeFirst;
    int64_t beforeLast;
    int64_t afterFirst;
    int64_t afterLast;
};

LineRuns runsBesideSplitPart(int64_t from, int64_t to, int64_t first, int64_t last,
                             const std::vector<std::pair<int32_t, int32_t>>& merged)
{
    LineRuns runs{from, std::min(first - 1, to), std::max(last + 1, from), to};
    for (const auto& [mergedFrom, mergedTo] : merged)
        if (mergedTo >= runs.beforeFirst && mergedTo <= first - 1) runs.beforeFirst = int64_t{mergedTo} + 1;
    for (const auto& [mergedFrom, mergedTo] : merged)
        if (mergedFrom >= last + 1 && mergedFrom <= runs.afterLast) runs.afterLast = int64_t{mergedFrom} - 1;
    return runs;
}

[[noreturn]] void refuseArea(const char16_t* message)
{
    throw core::IllegalArgumentException(u"area", u"tabra", u"splitCells", message);
}

}  // namespace

void SheetDocument::splitCells(const AreaRef& area, bool byRows)
{
    if (area.kind() != AreaKind::Rectangle) refuseArea(u"cells are split in a rectangle of cells");
    const core::Rect block = area.normalizedRect();
    if (block.left < 0 || block.top < 0) refuseArea(u"the rectangle has a bound below 0");
    // Every split line gets a line after it: the last one must still be a line a cell may have.
    if (block.bottom > kMaxRowIndex - (byRows ? 1 : 0) || block.right > kMaxColumnIndex - (byRows ? 0 : 1))
        refuseArea(u"the rectangle reaches the last line of the sheet");
    // One line is inserted per split line, and the split cells of each get an unmerge entry.
    checkLinesPerEdit(int64_t{block.bottom} - block.top + 1, u"rows");
    checkLinesPerEdit(int64_t{block.right} - block.left + 1, u"columns");

    MergeList met;
    getMergedAreasInArea(met, area, false, true);
    if (!met.empty()) {
        unmergeCells(area, true);
        return;
    }
    // From the far end, so that the lines still to be split stay where they are.
    if (byRows) {
        for (int32_t row = block.bottom; row >= block.top; --row) splitLine(row, block.left, true, block.right - block.left + 1);
    } else {
        for (int32_t column = block.right; column >= block.left; --column)
            splitLine(block.top, column, false, block.bottom - block.top + 1);
    }
}

void SheetDocument::splitLine(int32_t row, int32_t column, bool byRows, int32_t count)
{
    const core::ComPtr<ColumnSet> set = getColumnSetOfRow(row);
    ColumnSet& lineSet = setOrDefault(set.get());
    const auto inLineSet = [&](const MergeEntry& entry) { return &setOrDefault(entry.columnSet.get()) == &lineSet; };
    // The line split and the new line after it.
    const int32_t line = byRows ? row : column;
    const int32_t newLine = line + 1;

    // Measured before anything changes.
    const int32_t height = getRowHeight(row);
    const int32_t width = getColumnWidth(column, set.get());
    const bool autoWidth = !byRows && isColumnAutoWidth(column, set.get());
    const uint32_t factor = autoWidth ? getColumnWidthWeightFactor(column, set.get()) : 0;
    // An odd factor doubles every other automatic-width column's factor: checked first.
    std::vector<std::pair<int32_t, uint32_t>> doubledFactors;
    if (autoWidth && factor % 2 != 0) {
        // Only columns with an entry of their own can have automatic width.
        for (const auto& [x, entry] : lineSet) {
            if (x == column || !isColumnAutoWidth(x, set.get())) continue;
            const uint64_t doubled = uint64_t{getColumnWidthWeightFactorOfRow(row, x)} * 2;
            if (doubled > UINT32_MAX || !CellFormat::fitsProperty(kPropWidthWeightFactor, static_cast<uint32_t>(doubled)))
                throw core::IllegalArgumentException(u"area", u"tabra", u"splitCells",
                                                     u"a column's width weight factor cannot be doubled");
            doubledFactors.emplace_back(x + (x > column ? 1 : 0), static_cast<uint32_t>(doubled));
        }
    }

    // Cells that unmerge entries keep out of the whole-line merge fall apart into two: beside the
    // split part, each is joined to its new neighbour. Insertion after the line leaves the entries'
    // extent along the line as it is, so the runs are found (and their size checked) first.
    const int32_t unmergeKind = byRows ? MergeEntry::kHorizontalUnmerge : MergeEntry::kVerticalUnmerge;
    const int32_t splitFirst = byRows ? column : row;
    const int32_t splitLast = splitFirst + count - 1;
    std::vector<std::pair<int32_t, int32_t>> mergedOnLine;
    std::vector<MergeEntry> unmerges;
    for (const auto& [top, entries] : merges_.stores().rectangles()) {
        for (const auto& [left, entry] : entries) {
            const core::Rect& r = entry.rect;
            const bool onLine = byRows ? coversLine(r.top, r.bottom, row) : coversLine(r.left, r.right, column) && inLineSet(entry);
            if (!onLine) continue;
            if (entry.kind == MergeEntry::kMerge) mergedOnLine.emplace_back(byRows ? r.left : r.top, byRows ? r.right : r.bottom);
            if (entry.kind == unmergeKind) unmerges.push_back(entry);
        }
    }
    struct JoinRun {
        int64_t first;
        int64_t last;
    };
    std::vector<JoinRun> joinRuns;
    int64_t joinCount = 0;
    for (const MergeEntry& entry : unmerges) {
        const LineRuns runs = byRows ? runsBesideSplitPart(entry.rect.left, entry.rect.right, splitFirst, splitLast, mergedOnLine)
                                     : runsBesideSplitPart(entry.rect.top, entry.rect.bottom, splitFirst, splitLast, mergedOnLine);
        for (const JoinRun run : {JoinRun{runs.beforeFirst, runs.beforeLast}, JoinRun{runs.afterFirst, runs.afterLast}}) {
            if (run.first > run.last) continue;
            joinRuns.push_back(run);
            joinCount += run.last - run.first + 1;
        }
    }
    checkCellsPerEdit(joinCount);

    // The whole-line merge that already holds the line.
    MergedLines& wholeLines = byRows ? merges_.stores().rowMerges() : merges_.stores().columnMerges();
    const MergeEntry* holding = nullptr;
    for (const auto& [key, entry] : wholeLines) {
        const bool holds = byRows ? coversLine(entry.rect.top, entry.rect.bottom, row)
                                  : coversLine(entry.rect.left, entry.rect.right, column) && inLineSet(entry);
        if (holds) {
            holding = &entry;
            break;
        }
    }
    const std::optional<MergeEntry> held = holding ? std::optional<MergeEntry>(*holding) : std::nullopt;

    markChanged(kMarkEverythingChanged);
    insertArea(byRows ? AreaRef(newLine, newLine, set) : AreaRef::makeColumns(newLine, newLine, set), byRows, true, 0);
    if (byRows) {
        if (const core::ComPtr<IChangeLog> log = activeUndoRecorder()) log->recordKind11(kChangeRowColumnSet, newLine);
        setColumnSetOfRow(newLine, set);
    }

    // A stored entry grows by the new line, recorded as removed and added again.
    const auto grow = [&](MergeEntry& stored) {
        MergeEntry grown = stored;
        (byRows ? grown.rect.bottom : grown.rect.right) += 1;
        recordMergeRemoved(stored);
        recordMergeAdded(grown);
        stored = grown;
        merges_.stores().noteGrown(stored);
    };
    if (!held) {
        mergeArea(byRows ? MergeEntry({-1, row, -1, newLine}, MergeEntry::kMerge, getColumnSetOfRow(row))
                         : MergeEntry({column, -1, newLine, -1}, MergeEntry::kMerge, set));
    } else {
        for (auto& [key, entry] : wholeLines) {
            if (entry.rect == held->rect && (byRows || inLineSet(entry))) {
                grow(entry);
                break;
            }
        }
    }

    for (auto& [top, entries] : merges_.stores().rectangles()) {
        for (auto& [left, entry] : entries) {
            const bool endsOnLine = byRows ? entry.rect.bottom == row && entry.rect.top <= row
                                           : entry.rect.right == column && entry.rect.left <= column && inLineSet(entry);
            if (endsOnLine) grow(entry);
        }
    }

    // Named cells (areas, embedded tables, bound ranges) that end on the line.
    std::vector<std::pair<std::u16string, AreaRef>> movedNames;
    for (const auto& [name, ref] : namedAreas_.items()) {
        if (ref.kind != NamedAreaRef::kArea) continue;
        const AreaRef& named = ref.area;
        const core::Rect bounds = named.normalizedRect();
        const bool ownedByLineSet = &setOrDefault(ColumnSet::from(named.getOwner().get()).get()) == &lineSet;
        if (byRows && named.kind() == AreaKind::Rectangle && bounds.bottom == row)
            movedNames.emplace_back(name, AreaRef::makeRect(bounds.top, bounds.left, newLine, bounds.right, named.getOwner()));
        else if (byRows && named.kind() == AreaKind::Rows && named.maxIndex() == row)
            movedNames.emplace_back(name, AreaRef(named.minIndex(), newLine, named.getOwner()));
        else if (!byRows && ownedByLineSet && named.kind() == AreaKind::Rectangle && bounds.right == column)
            movedNames.emplace_back(name, AreaRef::makeRect(bounds.top, bounds.left, bounds.bottom, newLine, named.getOwner()));
        else if (!byRows && ownedByLineSet && named.kind() == AreaKind::Columns && named.maxIndex() == column)
            movedNames.emplace_back(name, AreaRef::makeColumns(named.minIndex(), newLine, named.getOwner()));
    }
    for (const auto& [name, moved] : movedNames) {
        const NamedAreas::iterator item = namedAreas_.items().find(name);
        if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
            log->recordNamedAreaChange(kChangeNamedAreaChanged, item->first, item->second);
        namedAreas_.move(item, moved);
    }

    // Drawings of a fixed size grow with the line.
    const DrawingList drawings = getDrawings();
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (drawing->getAutoSize()) continue;
        CellArea area = drawing->getAnchor();
        int32_t& first = byRows ? area.first.row : area.first.column;
        int32_t& second = byRows ? area.second.row : area.second.column;
        if (second == line && first <= line)
            second = newLine;
        else if (first == line && first >= second)
            first = newLine;
        else
            continue;
        if (const core::ComPtr<IChangeLog> log = activeUndoRecorder()) log->recordObjectChange(kChangeDrawingFormat, static_cast<IDrawingItem*>(drawing.get()));
        setDrawingArea(drawing.get(), area);
    }

    for (const JoinRun& run : joinRuns) {
        for (int64_t at = run.first; at <= run.last; ++at) {
            const auto x = static_cast<int32_t>(at);
            mergeArea(byRows ? MergeEntry({x, row, x, newLine}, MergeEntry::kMerge, nullptr)
                             : MergeEntry({column, x, newLine, x}, MergeEntry::kMerge, set));
        }
    }

    if (!held)
        unmergeCells(byRows ? AreaRef::makeRect(row, column, newLine, splitLast, set)
                            : AreaRef::makeRect(row, column, splitLast, newLine, set),
                     true);

    if (byRows) {
        coverRow(newLine);
        ensureColumnCount(lineSet, column + count);
    } else {
        ensureColumnCount(lineSet, newLine + 1);
        coverRow(splitLast);
    }

    // The line's size is shared between the two lines.
    if (byRows) {
        if (height != 0) {
            changeRowFormat(row, [&](CellFormat& f) { f.setProperty(kPropHeight, static_cast<uint32_t>(height / 2)); });
            changeRowFormat(newLine, [&](CellFormat& f) { f.setProperty(kPropHeight, static_cast<uint32_t>(height - height / 2)); });
        }
        return;
    }
    recordColumnFormatsUndo();
    const auto changeColumn = [&](int32_t x, const std::function<void(CellFormat&)>& change) {
        changeColumnEntries(lineSet, x, x, true, change);
    };
    changeColumn(column, [&](CellFormat& f) { f.setProperty(kPropWidth, static_cast<uint32_t>(width / 2)); });
    changeColumn(newLine, [&](CellFormat& f) { f.setProperty(kPropWidth, static_cast<uint32_t>(width - width / 2)); });
    if (!autoWidth) return;
    const uint32_t half = factor % 2 == 0 ? factor / 2 : factor;
    changeColumn(column, [&](CellFormat& f) { f.setProperty(kPropWidthWeightFactor, half); });
    changeColumn(newLine, [&](CellFormat& f) {
        f.setProperty(kPropWidthWeightFactor, half);
        f.setProperty(kPropAutoWidthCalculation, 1);
    });
    for (const auto& [x, doubled] : doubledFactors)
        changeColumn(x, [&, doubled = doubled](CellFormat& f) { f.setProperty(kPropWidthWeightFactor, doubled); });
}

}  // namespace tabra

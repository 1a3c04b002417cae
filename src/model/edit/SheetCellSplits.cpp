// Splitting cells: each line of a block becomes two. A new line is inserted after the split one
// and every other cell of the two lines is joined back into one by a whole-line merge, from which
// an unmerge entry exempts the split cells; merged rectangles, named areas and drawings that end
// on the split line grow over the new line, and the line's size is shared between the two.
#include <functional>
#include <optional>
#include <vector>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "model/drawing/DrawingItem.h"
#include "model/edit/SheetCellSplits.h"
#include "model/format/CellFormat.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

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

void SheetCellSplits::recordMergeAdded(const MergeEntry& entry)
{
    if (const core::ComPtr<IChangeLog> log = host_.editUndoRecorder()) log->recordKind12(kChangeMergeAdded, entry);
}

void SheetCellSplits::recordMergeRemoved(const MergeEntry& entry)
{
    if (const core::ComPtr<IChangeLog> log = host_.editUndoRecorder()) log->recordKind12(kChangeMergeRemoved, entry);
}

void SheetCellSplits::splitCells(const AreaRef& area, bool byRows)
{
    if (area.kind() != AreaKind::Rectangle) refuseArea(u"cells are split in a rectangle of cells");
    const core::Rect block = area.normalizedRect();
    if (block.left < 0 || block.top < 0) refuseArea(u"the rectangle has a bound below 0");
    // Every split line gets a line after it: the last one must still be a line a cell may have.
    if (block.bottom > kMaxCellRow - (byRows ? 1 : 0) || block.right > kMaxCellColumn - (byRows ? 0 : 1))
        refuseArea(u"the rectangle reaches the last line of the sheet");
    // One line is inserted per split line, and the split cells of each get an unmerge entry.
    checkLinesPerEdit(int64_t{block.bottom} - block.top + 1, u"rows");
    checkLinesPerEdit(int64_t{block.right} - block.left + 1, u"columns");

    MergeList met;
    doc().getMergedAreasInArea(met, area, false, true);
    if (!met.empty()) {
        doc().unmergeCells(area, true);
        return;
    }
    // From the far end, so that the lines still to be split stay where they are.
    if (byRows) {
        for (int32_t row = block.bottom; row >= block.top; --row)
            splitLine(row, block.left, true, block.right - block.left + 1);
    } else {
        for (int32_t column = block.right; column >= block.left; --column)
            splitLine(block.top, column, false, block.bottom - block.top + 1);
    }
}

// One line being split: where, along which axis, its column set and the new line after it.
struct SheetCellSplits::SplitLine {
    int32_t row;
    int32_t column;
    bool byRows;
    int32_t count;
    core::ComPtr<ColumnSet> set;
    ColumnSet* lineSet;
    // The line split and the new line after it.
    int32_t line;
    int32_t newLine;
    // The split part along the line.
    int32_t splitFirst;
    int32_t splitLast;
};

// The sizes of the split line, measured before anything changes, and the doubled width weight
// factors of the other automatic-width columns.
struct SheetCellSplits::SplitLineSizes {
    int32_t height;
    int32_t width;
    bool autoWidth;
    uint32_t factor;
    std::vector<std::pair<int32_t, uint32_t>> doubledFactors;
};

// A run of cells along the line joined to their new neighbours.
struct SheetCellSplits::JoinRun {
    int64_t first;
    int64_t last;
};

void SheetCellSplits::splitLine(int32_t row, int32_t column, bool byRows, int32_t count)
{
    const core::ComPtr<ColumnSet> set = doc().getColumnSetOfRow(row);
    const int32_t line = byRows ? row : column;
    const int32_t splitFirst = byRows ? column : row;
    const SplitLine split{row,        column,
                          byRows,     count,
                          set,        &sheetSets_.orDefault(set.get()),
                          line,       line + 1,
                          splitFirst, splitFirst + count - 1};
    const SplitLineSizes sizes = measureSplitLine(split);
    const std::vector<JoinRun> joinRuns = findJoinRuns(split);
    const std::optional<MergeEntry> held = findHoldingMerge(split);

    host_.markEverythingChanged();
    const int32_t newLine = split.newLine;
    doc().insertArea(byRows ? AreaRef(newLine, newLine, set) : AreaRef::makeColumns(newLine, newLine, set), byRows,
                     true, 0);
    if (byRows) {
        if (const core::ComPtr<IChangeLog> log = host_.editUndoRecorder())
            log->recordKind11(kChangeRowColumnSet, core::narrow<uint32_t>(newLine));
        doc().setColumnSetOfRow(newLine, set);
    }
    growMergesOverNewLine(split, held);
    growNamedAreasOverNewLine(split);
    growDrawingsOverNewLine(split);
    for (const JoinRun& run : joinRuns) {
        for (int64_t at = run.first; at <= run.last; ++at) {
            const auto x = static_cast<int32_t>(at);
            doc().mergeArea(byRows ? MergeEntry({x, row, x, newLine}, MergeEntry::kMerge, nullptr)
                                   : MergeEntry({column, x, newLine, x}, MergeEntry::kMerge, set));
        }
    }
    if (!held)
        doc().unmergeCells(byRows ? AreaRef::makeRect(row, column, newLine, split.splitLast, set)
                                  : AreaRef::makeRect(row, column, split.splitLast, newLine, set),
                           true);
    if (byRows) {
        host_.coverRow(newLine);
        host_.ensureColumnCount(*split.lineSet, column + count);
    } else {
        host_.ensureColumnCount(*split.lineSet, newLine + 1);
        host_.coverRow(split.splitLast);
    }
    shareLineSize(split, sizes);
}

bool SheetCellSplits::inLineSet(const SplitLine& split, const MergeEntry& entry)
{
    return &sheetSets_.orDefault(entry.columnSet.get()) == split.lineSet;
}

SheetCellSplits::SplitLineSizes SheetCellSplits::measureSplitLine(const SplitLine& split)
{
    const int32_t row = split.row;
    const int32_t column = split.column;
    ColumnSet* const set = split.set.get();
    SplitLineSizes sizes{doc().getRowHeight(row), doc().getColumnWidth(column, set), false, 0, {}};
    sizes.autoWidth = !split.byRows && doc().isColumnAutoWidth(column, set);
    sizes.factor = sizes.autoWidth ? doc().getColumnWidthWeightFactor(column, set) : 0;
    // An odd factor doubles every other automatic-width column's factor: checked first.
    if (!sizes.autoWidth || sizes.factor % 2 == 0) return sizes;
    // Only columns with an entry of their own can have automatic width.
    for (const auto& [x, entry] : *split.lineSet) {
        if (x == column || !doc().isColumnAutoWidth(x, set)) continue;
        const uint64_t doubled = uint64_t{doc().getColumnWidthWeightFactorOfRow(row, x)} * 2;
        if (doubled > UINT32_MAX || !CellFormat::fitsProperty(kPropWidthWeightFactor, static_cast<uint32_t>(doubled)))
            throw core::IllegalArgumentException(u"area", u"tabra", u"splitCells",
                                                 u"a column's width weight factor cannot be doubled");
        sizes.doubledFactors.emplace_back(x + (x > column ? 1 : 0), static_cast<uint32_t>(doubled));
    }
    return sizes;
}

std::vector<SheetCellSplits::JoinRun> SheetCellSplits::findJoinRuns(const SplitLine& split)
{
    // Cells that unmerge entries keep out of the whole-line merge fall apart into two: beside the
    // split part, each is joined to its new neighbour. Insertion after the line leaves the entries'
    // extent along the line as it is, so the runs are found (and their size checked) first.
    const bool byRows = split.byRows;
    const int32_t unmergeKind = byRows ? MergeEntry::kHorizontalUnmerge : MergeEntry::kVerticalUnmerge;
    std::vector<std::pair<int32_t, int32_t>> mergedOnLine;
    std::vector<MergeEntry> unmerges;
    for (const auto& [top, entries] : merges_.stores().rectangles()) {
        for (const auto& [left, entry] : entries) {
            const core::Rect& r = entry.rect;
            const bool onLine = byRows ? coversLine(r.top, r.bottom, split.row)
                                       : coversLine(r.left, r.right, split.column) && inLineSet(split, entry);
            if (!onLine) continue;
            if (entry.kind == MergeEntry::kMerge)
                mergedOnLine.emplace_back(byRows ? r.left : r.top, byRows ? r.right : r.bottom);
            if (entry.kind == unmergeKind) unmerges.push_back(entry);
        }
    }
    std::vector<JoinRun> joinRuns;
    int64_t joinCount = 0;
    for (const MergeEntry& entry : unmerges) {
        const LineRuns runs = byRows ? runsBesideSplitPart(entry.rect.left, entry.rect.right, split.splitFirst,
                                                           split.splitLast, mergedOnLine)
                                     : runsBesideSplitPart(entry.rect.top, entry.rect.bottom, split.splitFirst,
                                                           split.splitLast, mergedOnLine);
        for (const JoinRun run :
             {JoinRun{runs.beforeFirst, runs.beforeLast}, JoinRun{runs.afterFirst, runs.afterLast}}) {
            if (run.first > run.last) continue;
            joinRuns.push_back(run);
            joinCount += run.last - run.first + 1;
        }
    }
    checkCellsPerEdit(joinCount);
    return joinRuns;
}

std::optional<MergeEntry> SheetCellSplits::findHoldingMerge(const SplitLine& split)
{
    // The whole-line merge that already holds the line.
    const MergedLines& wholeLines = split.byRows ? merges_.stores().rowMerges() : merges_.stores().columnMerges();
    for (const auto& [key, entry] : wholeLines) {
        const bool holds = split.byRows
                               ? coversLine(entry.rect.top, entry.rect.bottom, split.row)
                               : coversLine(entry.rect.left, entry.rect.right, split.column) && inLineSet(split, entry);
        if (holds) return entry;
    }
    return std::nullopt;
}

void SheetCellSplits::growMergesOverNewLine(const SplitLine& split, const std::optional<MergeEntry>& held)
{
    const bool byRows = split.byRows;
    const int32_t row = split.row;
    const int32_t column = split.column;
    const int32_t newLine = split.newLine;
    // A stored entry grows by the new line, recorded as removed and added again.
    const auto grow = [&](MergeEntry& stored) {
        MergeEntry grown = stored;
        (byRows ? grown.rect.bottom : grown.rect.right) += 1;
        recordMergeRemoved(stored);
        recordMergeAdded(grown);
        stored = grown;
        merges_.stores().noteGrown(stored);
    };
    MergedLines& wholeLines = byRows ? merges_.stores().rowMerges() : merges_.stores().columnMerges();
    if (!held) {
        doc().mergeArea(byRows ? MergeEntry({-1, row, -1, newLine}, MergeEntry::kMerge, doc().getColumnSetOfRow(row))
                               : MergeEntry({column, -1, newLine, -1}, MergeEntry::kMerge, split.set));
    } else {
        for (auto& [key, entry] : wholeLines) {
            if (entry.rect == held->rect && (byRows || inLineSet(split, entry))) {
                grow(entry);
                break;
            }
        }
    }
    for (auto& [top, entries] : merges_.stores().rectangles()) {
        for (auto& [left, entry] : entries) {
            const bool endsOnLine =
                byRows ? entry.rect.bottom == row && entry.rect.top <= row
                       : entry.rect.right == column && entry.rect.left <= column && inLineSet(split, entry);
            if (endsOnLine) grow(entry);
        }
    }
}

void SheetCellSplits::growNamedAreasOverNewLine(const SplitLine& split)
{
    // Named cells (areas, embedded tables, bound ranges) that end on the line.
    const bool byRows = split.byRows;
    const int32_t row = split.row;
    const int32_t column = split.column;
    const int32_t newLine = split.newLine;
    std::vector<std::pair<std::u16string, AreaRef>> movedNames;
    for (const auto& [name, ref] : namedAreas_.items()) {
        if (ref.kind != NamedAreaRef::kArea) continue;
        const AreaRef& named = ref.area;
        const core::Rect bounds = named.normalizedRect();
        const bool ownedByLineSet =
            &sheetSets_.orDefault(ColumnSet::from(named.getOwner().get()).get()) == split.lineSet;
        if (byRows && named.kind() == AreaKind::Rectangle && bounds.bottom == row)
            movedNames.emplace_back(
                name, AreaRef::makeRect(bounds.top, bounds.left, newLine, bounds.right, named.getOwner()));
        else if (byRows && named.kind() == AreaKind::Rows && named.maxIndex() == row)
            movedNames.emplace_back(name, AreaRef(named.minIndex(), newLine, named.getOwner()));
        else if (!byRows && ownedByLineSet && named.kind() == AreaKind::Rectangle && bounds.right == column)
            movedNames.emplace_back(
                name, AreaRef::makeRect(bounds.top, bounds.left, bounds.bottom, newLine, named.getOwner()));
        else if (!byRows && ownedByLineSet && named.kind() == AreaKind::Columns && named.maxIndex() == column)
            movedNames.emplace_back(name, AreaRef::makeColumns(named.minIndex(), newLine, named.getOwner()));
    }
    for (const auto& [name, moved] : movedNames) {
        const NamedAreas::iterator item = namedAreas_.items().find(name);
        if (const core::ComPtr<IChangeLog> log = host_.editUndoRecorder())
            log->recordNamedAreaChange(kChangeNamedAreaChanged, item->first, item->second);
        namedAreas_.move(item, moved);
    }
}

void SheetCellSplits::growDrawingsOverNewLine(const SplitLine& split)
{
    // Drawings of a fixed size grow with the line.
    const DrawingList drawings = doc().getDrawings();
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (drawing->getAutoSize()) continue;
        CellArea area = drawing->getAnchor();
        int32_t& first = split.byRows ? area.first.row : area.first.column;
        int32_t& second = split.byRows ? area.second.row : area.second.column;
        if (second == split.line && first <= split.line) second = split.newLine;
        else if (first == split.line && first >= second) first = split.newLine;
        else continue;
        if (const core::ComPtr<IChangeLog> log = host_.editUndoRecorder())
            log->recordObjectChange(kChangeDrawingFormat, static_cast<IDrawingItem*>(drawing.get()));
        doc().setDrawingArea(drawing.get(), area);
    }
}

void SheetCellSplits::shareLineSize(const SplitLine& split, const SplitLineSizes& sizes)
{
    // The line's size is shared between the two lines.
    const int32_t newLine = split.newLine;
    if (split.byRows) {
        const int32_t height = sizes.height;
        if (height != 0) {
            host_.changeRowFormat(
                split.row, [&](CellFormat& f) { f.setProperty(kPropHeight, static_cast<uint32_t>(height / 2)); });
            host_.changeRowFormat(newLine, [&](CellFormat& f) {
                f.setProperty(kPropHeight, static_cast<uint32_t>(height - height / 2));
            });
        }
        return;
    }
    host_.recordColumnFormatsUndo();
    const auto changeColumn = [&](int32_t x, const std::function<void(CellFormat&)>& change) {
        host_.changeColumnEntries(*split.lineSet, x, x, true, change);
    };
    const int32_t width = sizes.width;
    changeColumn(split.column, [&](CellFormat& f) { f.setProperty(kPropWidth, static_cast<uint32_t>(width / 2)); });
    changeColumn(newLine, [&](CellFormat& f) { f.setProperty(kPropWidth, static_cast<uint32_t>(width - width / 2)); });
    if (!sizes.autoWidth) return;
    const uint32_t factor = sizes.factor;
    const uint32_t half = factor % 2 == 0 ? factor / 2 : factor;
    changeColumn(split.column, [&](CellFormat& f) { f.setProperty(kPropWidthWeightFactor, half); });
    changeColumn(newLine, [&](CellFormat& f) {
        f.setProperty(kPropWidthWeightFactor, half);
        f.setProperty(kPropAutoWidthCalculation, 1);
    });
    for (const auto& [x, doubled] : sizes.doubledFactors)
        changeColumn(x, [&, doubled = doubled](CellFormat& f) { f.setProperty(kPropWidthWeightFactor, doubled); });
}

}  // namespace tabra

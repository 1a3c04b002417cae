/*
 * Merges the column edges of all column sets in use, and the row edges, into one grid, and answers
 * where document cells lie on it. While build runs, boundaries and splits hold positions;
 * resolveIndexes then replaces them in place with indexes into the sorted lines. The lookups by
 * line, column and row rely on that final state, so build must come first. Text lookups go to the
 * document directly and do not use the lines.
 */
#include "export/excel/grid/SheetGrid.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/Narrow.h"
#include "export/excel/grid/SheetGridCellTexts.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

constexpr char16_t kNoBreakSpace = u'\u00A0';

const SheetGrid::Boundaries& noBoundaries()
{
    // Static, so that the reference handed out stays valid after the call.
    static const SheetGrid::Boundaries none;
    return none;
}

// The index of a value among the ascending lines; the values come from the lines.
uint32_t lineIndex(const std::vector<int32_t>& lines, int32_t value)
{
    // The lower bound is the exact index only because the value is one of the lines: 65 among 0,
    // 64, 65, 97 gives 2.
    return core::narrow<uint32_t>(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

// A document line beyond the last boundary: one grid line for each.
int32_t beyondLast(const SheetGrid::Boundaries& boundaries, int32_t index)
{
    // With boundaries 0, 2, 5 the last index is 2, so index 4 gives 5 + 4 - 2 = 7. The sum is made
    // in 64 bits and capped.
    const int64_t line = int64_t{boundaries.back()} + index - static_cast<int64_t>(boundaries.size() - 1);
    return static_cast<int32_t>(std::min<int64_t>(line, std::numeric_limits<int32_t>::max()));
}


}  // namespace

SheetGrid::SheetGrid(const SheetGridSource& source)
    : source_(source), documentText_(core::query<IDocumentText>(&source.document))
{
}

SheetGrid::~SheetGrid() = default;

uint32_t SheetGrid::gridColumnCount() const noexcept
{
    return columnLines_.empty() ? 0 : static_cast<uint32_t>(columnLines_.size() - 1);
}

uint32_t SheetGrid::gridRowCount() const noexcept
{
    // Counts the resolved lines, so it is 0 until resolveIndexes has run.
    return rowLineValues_.empty() ? 0 : static_cast<uint32_t>(rowLineValues_.size() - 1);
}

void SheetGrid::build(int32_t rowCount)
{
    // The grid is final once built.
    if (built_) return;
    built_ = true;
    ITabraDocument& document = source_.document;
    rowCount_ = std::max(rowCount, 0);
    columnLines_.insert(0);
    rowLines_.insert(0);
    rowBottoms_.push_back(0);
    // Starting from the largest id in the document keeps the ids from nextDrawingId clear of
    // existing drawings.
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings())
        if (drawing) drawingId_ = std::max(drawingId_, drawing->getId());

    const core::ComPtr<ColumnSet> defaultSet = document.getDefaultColumnSet();
    defaultColumnWidth_ = static_cast<uint16_t>(std::clamp(document.getColumnWidth(-1, defaultSet.get()), 0, 0xFFFF));
    defaultSet_ = defaultSet.get();
    // The default set is entered even if no row uses it, because columnBoundariesOrDefault falls
    // back on it.
    if (defaultSet) {
        sets_.push_back(defaultSet);
        addColumnSetBoundaries(setBoundaries_[defaultSet.get()], *defaultSet);
    }

    // Rows under a drawing count as used even when the document has no record of them. The
    // anchor's corners may come in either order: rows 7 and 4 in a sheet of 6 rows mark rows 4 and
    // 5.
    std::set<int32_t> drawingRows;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) {
        if (!drawing) continue;
        const CellArea anchor = drawing->getAnchor();
        const int32_t first = std::max(0, std::min(anchor.first.row, anchor.second.row));
        const int32_t last = std::min(rowCount_ - 1, std::max(anchor.first.row, anchor.second.row));
        for (int32_t row = first; row <= last; ++row) drawingRows.insert(row);
    }
    firstUsedRow_ = std::numeric_limits<int32_t>::max();
    for (int32_t row = 0; row < rowCount_; ++row) {
        int64_t* rowFormat = nullptr;
        if (!document.findRow(row, rowFormat) && !drawingRows.contains(row)) continue;
        firstUsedRow_ = std::min(firstUsedRow_, row);
        const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(row);
        // Many rows share a set; its edges are added once.
        if (!set || setBoundaries_.contains(set.get())) continue;
        sets_.push_back(set);
        addColumnSetBoundaries(setBoundaries_[set.get()], *set);
    }
    if (firstUsedRow_ == std::numeric_limits<int32_t>::max()) firstUsedRow_ = 0;

    // The order matters: layoutRows works while lines are still positions, resolveIndexes freezes
    // them, and the overflows are resolved last because columnLineIndex searches the frozen lines.
    // A line added after resolveIndexes would be missing from the lookups.
    layoutRows();
    resolveIndexes();
    resolveCentredOverflows();
}

void SheetGrid::addColumnSetBoundaries(Boundaries& boundaries, ColumnSet& set)
{
    ITabraDocument& document = source_.document;
    const int32_t count = set.getColumnCount();
    widestColumnCount_ = std::max(widestColumnCount_, count);
    const int32_t setWidth = document.getColumnWidth(-1, &set);
    boundaries.push_back(0);
    int32_t x = 0;
    for (int32_t column = 0; column < count; ++column) {
        // The set's width holds unless the column's format has its own. An own width of 0 becomes
        // 1, so that both edges keep separate lines: widths 64, 0, 32 give edges 0, 64, 65, 97.
        int32_t width = setWidth;
        const CellFormat* format = nullptr;
        uint32_t own = 0;
        // A hidden column keeps its width: the column record hides it.
        if (!source_.streamMode && document.findColumnFormat(&set, column, format) && format &&
            format->getProperty(kPropWidth, own))
            width = own == 0 ? 1 : static_cast<int32_t>(std::min<uint32_t>(own, std::numeric_limits<int32_t>::max()));
        // Positions stop at the int32_t limit; columns past it share one line.
        x = static_cast<int32_t>(std::clamp<int64_t>(int64_t{x} + width, 0, std::numeric_limits<int32_t>::max()));
        boundaries.push_back(static_cast<uint32_t>(x));
        columnLines_.insert(x);
    }
}

void SheetGrid::resolveIndexes()
{
    // The grid is final: its lines are kept in order for lookups by index.
    columnLineValues_.assign(columnLines_.begin(), columnLines_.end());
    rowLineValues_.assign(rowLines_.begin(), rowLines_.end());
    // Only the row set is emptied: columnLines() still hands out the column set, and gridColumnOf
    // takes its size.
    rowLines_.clear();
    // Overwrites positions with indexes, so a second run would look indexes up as if they were
    // positions; the built_ flag in build prevents that.
    for (auto& [set, boundaries] : setBoundaries_)
        for (uint32_t& boundary : boundaries) boundary = lineIndex(columnLineValues_, static_cast<int32_t>(boundary));
    for (uint32_t& bottom : rowBottoms_) bottom = lineIndex(rowLineValues_, static_cast<int32_t>(bottom));
    for (auto& [cell, split] : splits_) {
        if (split.horizontal) split.y = core::narrow<int32_t>(lineIndex(rowLineValues_, split.y));
        else split.x = core::narrow<int32_t>(lineIndex(columnLineValues_, split.x));
    }
}

uint32_t SheetGrid::columnLineIndex(int32_t x) const
{
    return lineIndex(columnLineValues_, x);
}

const SheetGrid::Boundaries& SheetGrid::columnBoundariesOf(const ColumnSet* set) const
{
    const auto found = setBoundaries_.find(set);
    return found == setBoundaries_.end() ? noBoundaries() : found->second;
}

const SheetGrid::Boundaries& SheetGrid::columnBoundariesOfRow(int32_t row) const
{
    return columnBoundariesOrDefault(source_.document.getColumnSetOfRow(row).get());
}

const SheetGrid::Boundaries& SheetGrid::columnBoundariesOrDefault(const ColumnSet* set) const
{
    const Boundaries& own = columnBoundariesOf(set);
    // A row the grid did not meet shows the default set.
    return own.empty() ? columnBoundariesOf(defaultSet_) : own;
}

int32_t SheetGrid::gridLineX(int32_t g) const
{
    const auto count = static_cast<int64_t>(columnLineValues_.size());
    if (g < 0) return 0;
    if (g < count) return columnLineValues_[static_cast<size_t>(g)];
    const int64_t x = int64_t{count == 0 ? 0 : columnLineValues_.back()} + int64_t{defaultColumnWidth_} * (g - count + 1);
    return static_cast<int32_t>(std::min<int64_t>(x, std::numeric_limits<int32_t>::max()));
}

int32_t SheetGrid::gridLineY(int32_t g) const
{
    const auto count = static_cast<int64_t>(rowLineValues_.size());
    if (g < 0) return 0;
    if (g < count) return rowLineValues_[static_cast<size_t>(g)];
    // Beyond the sheet the rows go on at the height of the first row after it.
    const int64_t height = source_.rowLayouter.rowHeight(rowCount_);
    const int64_t y = int64_t{count == 0 ? 0 : rowLineValues_.back()} + height * (g - count + 1);
    return static_cast<int32_t>(std::min<int64_t>(y, std::numeric_limits<int32_t>::max()));
}

int32_t SheetGrid::gridColumnOf(int32_t row, int32_t column, int32_t offset, int32_t& inColumnOffset) const
{
    const Boundaries& xs = columnBoundariesOfRow(row);
    if (xs.empty()) {
        inColumnOffset = offset;
        return std::max(column, 0);
    }
    column = std::max(column, 0);
    // The last boundary is the right edge of the last column, so the column just past the set
    // still starts on a known line.
    if (static_cast<size_t>(column) >= xs.size()) {
        inColumnOffset = offset;
        return beyondLast(xs, column);
    }
    const auto own = core::narrow<int32_t>(xs[static_cast<size_t>(column)]);
    auto g = own;
    const int64_t target = int64_t{gridLineX(g)} + offset;
    const auto lines = core::narrow<int32_t>(columnLines_.size());
    while (g < lines && gridLineX(g) <= target) ++g;
    // An offset before the column's own line stays in the column.
    g = std::max(g, own + 1);
    // Negative when the offset was; past the last line it holds the whole remaining distance.
    inColumnOffset = static_cast<int32_t>(target - gridLineX(g - 1));
    return g - 1;
}

int32_t SheetGrid::gridRowOf(int32_t row, int32_t offset, int32_t& inRowOffset) const
{
    const Boundaries& ys = rowBottoms_;
    row = std::max(row, 0);
    if (ys.empty()) {
        inRowOffset = offset;
        return row;
    }
    if (static_cast<size_t>(row) >= ys.size()) {
        inRowOffset = offset;
        return beyondLast(ys, row);
    }
    // Entry 0 is the top of row 0, so entry row is the top of this row, although the list is named
    // for bottoms.
    const auto own = core::narrow<int32_t>(ys[static_cast<size_t>(row)]);
    auto g = own;
    const int64_t target = int64_t{gridLineY(g)} + offset;
    const auto lines = core::narrow<int32_t>(rowLineValues_.size());
    while (g < lines && gridLineY(g) <= target) ++g;
    // As for columns, a negative offset stays in the row's own first grid row.
    g = std::max(g, own + 1);
    inRowOffset = static_cast<int32_t>(target - gridLineY(g - 1));
    return g - 1;
}

uint32_t SheetGrid::getCellDisplayText(int32_t row, int32_t column, std::u16string& out) const
{
    out.clear();
    FormatPairView view;
    // out is already empty here, so a missing cell leaves no text of an earlier call behind.
    if (!source_.document.findCell(row, column, view) || !view.first()) return 0;
    return displayTextOf(*view.first(), out);
}

uint32_t SheetGrid::displayTextOf(const ContentRecord& content, std::u16string& out) const
{
    out.clear();
    if (documentText_) documentText_->getText(out, content);
    // The text is prepared and its lines counted while no-break spaces are still distinct; they
    // become plain spaces only afterwards.
    const uint32_t lines = source_.texts.prepareText(out);
    std::replace(out.begin(), out.end(), kNoBreakSpace, u' ');
    return lines;
}

uint32_t SheetGrid::nextDrawingId()
{
    // Increments first: if the largest existing id is 7, the first new one is 8.
    return ++drawingId_;
}

}  // namespace tabra

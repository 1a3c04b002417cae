/*
 * Walks document rows and turns each into grid rows with their cells. For a row, planRows first
 * calls startRow and findRowOverflows, then planCell for each column, and last addGridRow for each
 * grid row the document row spans. planCell settles the grid area, merges and format, and
 * contentCell decides what the cell holds. Cells for the row's first grid row gather in
 * currentCells_, those for other grid rows in pendingCells_ until that row is reached, which is
 * why rows must come in ascending order.
 */
#include "export/excel/workbook/SheetRowPlanner.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "export/excel/grid/SheetRowView.h"
#include "model/content/FormatPairView.h"
#include "model/excel/ShownNumberFormat.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// Row heights: vertical document units are 1/288 inch, twips 1/1440.
constexpr int64_t kTwipsPerUnit = 5;
// Taller rows are cut to this, which is reached at 1638 units (1638 * 5 = 8190).
constexpr int64_t kMaxRowHeightTwips = 8190;

// Saturates instead of wrapping: 70000 becomes 65535, not 4464.
uint16_t gridIndex(uint32_t value) noexcept { return static_cast<uint16_t>(std::min<uint32_t>(value, 0xFFFF)); }

// The grid cells of a document area; none for an area the grid does not reach.
std::optional<XlsGridArea> gridAreaOf(const core::Rect& area, const SheetGrid::Boundaries& xs, const SheetGrid::Boundaries& ys)
{
    if (area.left < 0 || area.top < 0) return std::nullopt;
    const auto right = static_cast<size_t>(area.right) + 1;
    const auto bottom = static_cast<size_t>(area.bottom) + 1;
    if (right >= xs.size() || bottom >= ys.size()) return std::nullopt;
    // Entry i of the boundaries is the first grid index of document column or row i, and entry i +
    // 1 is one past its last. With xs = {0, 1, 3, 4}, document column 1 covers grid columns 1 to
    // 2.
    XlsGridArea grid{ys[static_cast<size_t>(area.top)], ys[bottom] - 1, xs[static_cast<size_t>(area.left)], xs[right] - 1};
    if (grid.lastRow < grid.firstRow || grid.lastColumn < grid.firstColumn) return std::nullopt;
    return grid;
}

// The borders between the two parts of a split cell: the sides of the text's part and of the
// picture's part that face each other.
struct FacingBorders {
    int text;
    int picture;
};

// A horizontal split puts the parts one above the other, any other puts them side by side. With
// the text on the left, the text's right border and the picture's left border face each other;
// left in place, they would draw a line through what the document shows as one cell.
FacingBorders facingBorders(const GridSplit& split)
{
    const bool before = split.part == GridSplitPart::TextBefore;
    if (split.horizontal)
        return before ? FacingBorders{kPropBottomBorder, kPropTopBorder} : FacingBorders{kPropTopBorder, kPropBottomBorder};
    return before ? FacingBorders{kPropRightBorder, kPropLeftBorder} : FacingBorders{kPropLeftBorder, kPropRightBorder};
}

// A cell whose picture lies beside (or above or below) its text: the text takes the grid cells on
// its side of the split, the picture the others. Areas the split does not divide stay whole.
struct SplitCellAreas {
    XlsGridArea text;
    std::optional<XlsGridArea> picture;
};

SplitCellAreas splitCellAreas(const XlsGridArea& area, const GridSplit& split)
{
    SplitCellAreas parts{area, std::nullopt};
    if (split.part == GridSplitPart::Overflow) return parts;
    const bool before = split.part == GridSplitPart::TextBefore;
    // Pointers to members pick the axis, so the code below serves rows and columns alike.
    uint32_t XlsGridArea::*first = split.horizontal ? &XlsGridArea::firstRow : &XlsGridArea::firstColumn;
    uint32_t XlsGridArea::*last = split.horizontal ? &XlsGridArea::lastRow : &XlsGridArea::lastColumn;
    const int32_t line = split.horizontal ? split.y : split.x;
    // The line is the first grid index of the higher part, and both parts need at least one index.
    // An area of 2 to 5 split at 4 gives 2 to 3 and 4 to 5; a line at 2 or 6 would leave one part
    // empty, so the area stays whole.
    if (line <= int64_t{area.*first} || line > int64_t{area.*last}) return parts;
    XlsGridArea low = area;
    XlsGridArea high = area;
    low.*last = static_cast<uint32_t>(line) - 1;
    high.*first = static_cast<uint32_t>(line);
    parts.text = before ? low : high;
    parts.picture = before ? high : low;
    return parts;
}

void addMerge(const XlsGridArea& area, PlannedRows& out)
{
    // A single grid cell needs no merge.
    if (area.firstRow == area.lastRow && area.firstColumn == area.lastColumn) return;
    out.merges.push_back(area);
}

}  // namespace

// Planning and styles are held by reference and must outlive the planner.
SheetRowPlanner::SheetRowPlanner(const SheetRowPlanning& planning, SheetPlanStyles& styles) noexcept
    : planning_(planning), document_(planning.document), grid_(planning.grid), styles_(styles), formats_(planning.document)
{
}

// The picture's part of a split cell: blank, in the cell's format without the border toward the
// text, merged across its grid cells.
void SheetRowPlanner::planPictureSide(const XlsGridArea& area, CellFormat format, const XfOptions& options, PlannedRows& out)
{
    addMerge(area, out);
    XlsPlannedCell cell;
    cell.column = gridIndex(area.firstColumn);
    cell.kind = XlsPlannedCell::Kind::Blank;
    // The format is a local copy whose address means nothing after the call, so it is looked up by
    // value and not by stableCellFormatOf.
    cell.xf = styles_.cellFormatOf(format, std::nullopt, options);
    // With the picture below its text, this grid row is a later one, and the cell waits in
    // pendingCells_.
    cellsOfGridRow(area.firstRow).push_back(cell);
}

void SheetRowPlanner::planCell(SheetRowView& view, int32_t column, const SheetGrid::Boundaries& xs,
                               const SheetGrid::Boundaries& ys, int32_t outlineLevel, PlannedRows& out)
{
    const int32_t row = view.row();
    if (static_cast<size_t>(column) + 1 >= xs.size()) return;
    core::Rect merged;
    const bool inMerged = document_.findMergedAreaAtCell(row, column, merged);
    // A merged area is planned once, from its top left cell; its other cells add nothing.
    if (inMerged && (merged.left != column || merged.top != row)) return;
    view.moveTo(column);
    const CellRecord* record = view.cell();
    const bool exists = record != nullptr;
    // A merged area whose first cell has no record goes on, because its merge must still be added
    // below.
    if (!inMerged && !exists) return;
    // A cell over several grid columns or rows is merged across them; one split from its picture
    // keeps the text on its own side.
    const std::optional<XlsGridArea> area = gridAreaOf(inMerged ? merged : core::Rect{column, row, column, row}, xs, ys);
    SplitCellAreas parts{area.value_or(XlsGridArea{ys[static_cast<size_t>(row)], 0, xs[static_cast<size_t>(column)], 0}),
                         std::nullopt};
    const auto split = grid_.splits().find({row, column});
    if (area && exists && split != grid_.splits().end()) parts = splitCellAreas(*area, split->second);
    // Centred text shows over the free neighbours it overflows into, which give their grid
    // columns up to its merged area.
    if (area && !inMerged && !parts.picture && !fitOverflows(column, parts.text)) return;
    if (area) addMerge(parts.text, out);
    if (!exists) return;
    // Fills text_, which contentCell reads, so no other cell's text may be fetched in between.
    const uint32_t lines = grid_.displayTextOf(record->properties, text_);
    const CellFormat* format = &formats_.of(view, column);
    XfOptions options;
    options.rowOutlineLevel = outlineLevel;
    // The changed copy of the format that a split leaves the text's part.
    CellFormat textSide;
    if (parts.picture) {
        const FacingBorders borders = facingBorders(split->second);
        CellFormat pictureSide = *format;
        pictureSide.resetProperty(borders.picture);
        planPictureSide(*parts.picture, pictureSide, options, out);
        textSide = *format;
        textSide.resetProperty(borders.text);
        format = &textSide;
    }
    // textSide is a local that the next split cell may find at the same address. Looking it up by
    // address could answer with another cell's format, so only a format from formats_ counts as
    // stable.
    XlsPlannedCell cell = contentCell(*record, lines, *format, format != &textSide, options);
    // Taken from the fitted area: centred text that overflows to the left starts at the first
    // column of its span, not at its own.
    cell.column = gridIndex(parts.text.firstColumn);
    cellsOfGridRow(parts.text.firstRow).push_back(cell);
}

// Tries the kinds in a fixed order: blank, truth value, number, then text, which takes whatever
// the others refuse.
XlsPlannedCell SheetRowPlanner::contentCell(const CellRecord& record, uint32_t lines, const CellFormat& format, bool stable,
                                            XfOptions options)
{
    const std::u16string& text = text_;
    // Captures options by reference, so the forceWrap set further down reaches the text's format,
    // while blanks, truth values and numbers are looked up before it is set.
    const auto xfOf = [&](std::optional<uint16_t> numberFormat) {
        return stable ? styles_.stableCellFormatOf(format, numberFormat, options) : styles_.cellFormatOf(format, numberFormat, options);
    };
    XlsPlannedCell cell;
    if (text.empty()) {
        cell.kind = XlsPlannedCell::Kind::Blank;
        cell.xf = xfOf(std::nullopt);
        return cell;
    }
    // Text of two or more lines is not tried as a truth value or number, since only the text
    // branch sets forceWrap.
    if (lines < 2) {
        const FormatPairView shown(&record.properties, document_.getFormat(record.properties.getFormatIndex()));
        if (const std::optional<bool> truth = planning_.booleans.of(document_, shown, text)) {
            cell.kind = XlsPlannedCell::Kind::Boolean;
            cell.number = *truth ? 1 : 0;
            cell.xf = xfOf(std::nullopt);
            return cell;
        }
        const excel::ShownNumberFormat number =
            excel::shownNumberFormat(document_, format, text, planning_.separators, planning_.compatibilityVersion);
        if (!number.code.empty()) {
            // A code the styles cannot hold falls through to the text branch, so the cell still
            // shows what the document shows.
            if (const std::optional<uint16_t> id = styles_.numberFormatOf(number.code)) {
                cell.kind = XlsPlannedCell::Kind::Number;
                cell.number = number.value;
                cell.xf = xfOf(id);
                return cell;
            }
        }
    }
    options.forceWrap = lines > 1;
    cell.kind = XlsPlannedCell::Kind::Text;
    cell.text = styles_.sharedStringOf(text);
    cell.xf = xfOf(std::nullopt);
    return cell;
}

bool SheetRowPlanner::fitOverflows(int32_t column, XlsGridArea& area) const
{
    for (const auto& [textColumn, span] : rowOverflows_) {
        // The text's own span replaces the area outright, including any trimming by earlier spans.
        if (textColumn == column) {
            area.firstColumn = span.first;
            area.lastColumn = span.last;
            return true;
        }
        if (span.last < area.firstColumn || span.first > area.lastColumn) continue;
        if (span.first <= area.firstColumn && span.last >= area.lastColumn) return false;
        // Trims the end that the span covers: an area of 3 to 6 becomes 5 to 6 under a span of 1
        // to 4, and 3 to 4 under a span of 5 to 8. Later spans are tested against the trimmed
        // area.
        if (span.first <= area.firstColumn) area.firstColumn = span.last + 1;
        else if (span.last >= area.lastColumn) area.lastColumn = span.first - 1;
    }
    return true;
}

std::vector<XlsPlannedCell>& SheetRowPlanner::cellsOfGridRow(uint32_t gridRow)
{
    // Most cells go into the first grid row of the document row being planned.
    if (gridRow == currentGridRow_) return currentCells_;
    return pendingCells_[gridRow];
}

void SheetRowPlanner::planRows(int32_t first, int32_t end, PlannedRows& out)
{
    const SheetGrid::Boundaries& ys = grid_.rowBottoms();
    // Stops at the first document row without an end boundary, as ys[row + 1] is read below.
    for (int32_t row = first; row < end && static_cast<size_t>(row) + 1 < ys.size(); ++row) {
        const OutlineState state = outlineStateAt(planning_.rowOutline, row);
        // Deeper levels are drawn in to what a workbook stores: 9 becomes 7.
        const int32_t level = std::clamp(state.level, 0, kMaxOutlineLevel);
        const bool hidden = document_.isRowHidden(row);
        SheetRowView view(document_, row);
        // The column boundaries depend on the row's column set, so they are fetched anew for each
        // row.
        const SheetGrid::Boundaries& xs = grid_.columnBoundariesOrDefault(view.columnSet());
        // Must come before the cells are planned: cellsOfGridRow compares with the grid row set
        // here.
        startRow(ys[static_cast<size_t>(row)]);
        findRowOverflows(row);
        currentCells_.reserve(static_cast<size_t>(std::max(view.columnCount(), 0)));
        for (int32_t column = 0; column < view.columnCount(); ++column) planCell(view, column, xs, ys, level, out);
        // Boundaries of 4 and 6 give the grid rows 4 and 5. They share visibility and outline, but
        // each has its own height.
        for (uint32_t gridRow = ys[static_cast<size_t>(row)]; gridRow < ys[static_cast<size_t>(row) + 1]; ++gridRow) {
            XlsPlannedRow planned;
            planned.row = gridRow;
            const auto line = core::narrow<int32_t>(gridRow);
            const int64_t units = int64_t{grid_.gridLineY(line + 1)} - grid_.gridLineY(line);
            // Clamped before the cast, so a tall row cannot wrap in 16 bits. A row of 51 units
            // gives 255 twips, which is not a custom height when the default is 255.
            planned.heightTwips = static_cast<uint16_t>(std::clamp<int64_t>(units * kTwipsPerUnit, 0, kMaxRowHeightTwips));
            planned.customHeight = planned.heightTwips != planning_.defaultRowHeightTwips;
            planned.hidden = hidden;
            planned.outlineLevel = static_cast<uint8_t>(level);
            planned.collapsed = state.collapsed != 0;
            addGridRow(planned, out);
        }
    }
}

void SheetRowPlanner::findRowOverflows(int32_t row)
{
    rowOverflows_.clear();
    const auto& overflows = grid_.centredOverflows();
    // The map is ordered by row, then column, so the smallest column value finds the row's first
    // entry and the loop ends at the next row.
    for (auto it = overflows.lower_bound({row, std::numeric_limits<int32_t>::min()}); it != overflows.end() && it->first.first == row;
         ++it)
        rowOverflows_.emplace_back(it->first.second, it->second);
}

void SheetRowPlanner::startRow(uint32_t gridRow)
{
    currentGridRow_ = gridRow;
    currentCells_.clear();
    // Cells that an earlier row planned into the grid row come first, in the order planned.
    if (const auto pending = pendingCells_.find(gridRow); pending != pendingCells_.end()) {
        // This happens, for example, when a merged area over two document rows is split
        // horizontally and the picture's part starts at the second row.
        currentCells_ = std::move(pending->second);
        pendingCells_.erase(pending);
    }
}

void SheetRowPlanner::addGridRow(const XlsPlannedRow& row, PlannedRows& out)
{
    // The cells of the current grid row stay in their vector, whose room serves the next row.
    std::vector<XlsPlannedCell> pending;
    std::vector<XlsPlannedCell>* cells = &pending;
    if (row.row == currentGridRow_) {
        cells = &currentCells_;
        // The row is finished, so the mark is withdrawn and currentCells_ no longer stands for a
        // grid row until startRow sets the next one.
        currentGridRow_ = kNoGridRow;
    } else if (const auto found = pendingCells_.find(row.row); found != pendingCells_.end()) {
        pending = std::move(found->second);
        pendingCells_.erase(found);
    }
    // Cells waiting from earlier rows and the parts of split cells can arrive out of column order.
    // The first and last columns read below depend on this sort.
    std::sort(cells->begin(), cells->end(),
              [](const XlsPlannedCell& a, const XlsPlannedCell& b) { return a.column < b.column; });
    if (!cells->empty()) {
        out.anyCell = true;
        out.lastColumn = std::max<uint32_t>(out.lastColumn, cells->back().column);
        out.firstColumn = std::min(out.firstColumn, cells->front().column);
    }
    out.rows.add(row, *cells);
    cells->clear();
}

}  // namespace tabra

// The border repair of a layered row once its entries are built: a cell's background would hide
// the borders its upper and left neighbours draw along it, so those borders move into the cell's
// own style or into line segments; a double line drawn apart is continued where the cell above
// ends; overflowing text is clipped at the next cell with a value; and the cells whose text runs
// over empty neighbours are written first, so that those neighbours lie over them.
#include <algorithm>

#include "core/Geometry.h"
#include "core/LineWidth.h"
#include "export/html/css/BorderCss.h"
#include "export/html/css/FormatColors.h"
#include "export/html/css/LineBorder.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

namespace {

constexpr uint32_t kDoubleLine = 3;
constexpr uint32_t kRightAlignment = 2;
constexpr int32_t kStyleBorder = -11;
// In the page layout, border widths count in these pixels while rectangles are in the page's
// resolution, so a width is scaled before it is taken off a rectangle.
constexpr int32_t kCssPixelsPerInch = 96;

// Both border repairs ask this, because a grid line is not carried over into a cell that has a
// background or pattern of its own.
bool isGridLine(const core::Y4Border& border) noexcept { return border.styleClass == html::kGridLineStyleClass; }

int32_t widthOf(const core::Y4Border& border) noexcept { return core::boundedLineWidth(border.width); }

}  // namespace

// What the repair of one row works on.
struct HtmlCssExporter::BorderRepair {
    // These are references into the caller's row, so a repair lives no longer than one call of
    // repairRowBorders.
    CssPage& page;
    const RowWalk& walk;
    html::HtmlRowOutput& out;
    // The band's state: the boxes of the row above and the segments the repair adds.
    LayeredRowState& layered;
    html::FormatColors colors;
    // Entries to write first, in the order noted.
    std::vector<size_t> noted;

    void note(size_t entry)
    {
        // An entry may be noted from several cells. It must stand here once only, since the
        // reordering moves each noted entry out and a second visit would find it emptied.
        if (std::find(noted.begin(), noted.end(), entry) == noted.end()) noted.push_back(entry);
    }
};

// Runs the repairs over the row's special cells, then reorders the entries. The repairs find
// entries by index, so nothing may move before the loop has ended.
void HtmlCssExporter::repairRowBorders(CssPage& page, const RowWalk& walk, html::HtmlRowOutput& out,
                                       LayeredRowState& layered)
{
    if (out.specialCells.empty()) return;
    BorderRepair repair{page, walk, out, layered, html::FormatColors(*document_, state_.webView.blackAndWhite), {}};
    for (const html::HtmlSpecialCell& special : out.specialCells) {
        const auto index = static_cast<size_t>(special.entry);
        // A negative entry number would turn into a huge one in the cast, so this single test
        // rejects both ends of the range.
        if (index >= out.entries.size()) continue;
        // Clipping comes first, while this cell's content rectangle is still whole; the background
        // repair may narrow it, and the double lines are then placed from what is left.
        if (special.wider || special.rotated) clipOverflowingText(repair, index, special.rotated);
        if (special.background) repairUnderBackground(repair, index);
        if (special.doubleLine) continueDoubleLines(repair, index);
    }
    if (repair.noted.empty()) return;
    std::vector<html::HtmlCellEntry> ordered;
    ordered.reserve(out.entries.size());
    // Noted entries go first in the order noted, the others follow in their old order: of entries
    // 0 to 3 with 2 and 0 noted, the row becomes 2, 0, 1, 3. Box indexes stay valid, as the boxes
    // do not move, but the entry numbers in the special cells no longer match.
    for (const size_t index : repair.noted) ordered.push_back(std::move(out.entries[index]));
    for (size_t index = 0; index < out.entries.size(); ++index)
        if (std::find(repair.noted.begin(), repair.noted.end(), index) == repair.noted.end())
            ordered.push_back(std::move(out.entries[index]));
    out.entries = std::move(ordered);
}

// Looks both ways from the cell, relying on the entries still standing from left to right. It sets
// only clip values and notes, and leaves the text rectangle as it is.
void HtmlCssExporter::clipOverflowingText(BorderRepair& repair, size_t index, bool rotated)
{
    std::vector<html::HtmlCellEntry>& entries = repair.out.entries;
    html::HtmlCellEntry& e = entries[index];
    // To the left: the text stops at the right edge of the nearest cell with a value.
    for (size_t at = index; at-- > 0;) {
        const html::HtmlCellEntry& other = entries[at];
        // The nearest cell with a value decides, even if the text does not reach it; cells beyond
        // it are not looked at.
        if (other.hasValue) {
            if (e.textRect.left < other.cellRect.right) e.clipTextRect.left = other.cellRect.right;
            break;
        }
        // An empty cell that ends before the text starts shows that the text reaches no further
        // left.
        if (other.contentRect.right <= e.textRect.left) break;
    }
    // Right-aligned text is only checked to the left.
    if (e.horizontalAlignment == kRightAlignment) return;
    // To the right: up to the nearest cell with a value; cells of another background end it.
    const core::Color back = repair.colors.backColor(&e.format, kStyleBorder);
    for (size_t at = index + 1; at < entries.size(); ++at) {
        html::HtmlCellEntry& other = entries[at];
        if (e.textRect.right <= other.cellRect.left) break;
        if (other.hasValue) {
            // A direct neighbour with a value sets just the overflow flag. Otherwise the text may
            // run to the content edge of the last entry before the valued one; for rotated text
            // next to a valued cell that entry is this cell itself.
            if (at == index + 1 && !rotated)
                e.clipOverflow = true;
            else
                e.clipTextRect.right = entries[at - 1].contentRect.right;
            break;
        }
        // An empty cell without a back colour of its own is passed over and the search goes on.
        // One of the same colour is noted for writing first; one of another colour ends the search
        // with no clip set.
        if (other.format.hasProperty(kPropBackColor)) {
            if (!(repair.colors.backColor(&other.format, kStyleBorder) == back)) break;
            repair.note(at);
        }
    }
}

void HtmlCssExporter::repairUnderBackground(BorderRepair& repair, size_t index)
{
    const html::HtmlRowOutput& out = repair.out;
    const bool severalBoxes = out.boxes.size() > 1;
    // With no row above there is no top border to take over, and with a single box no left
    // neighbour either.
    if (repair.layered.rowBoxesAbove.empty()) {
        if (severalBoxes) repairLeftBorders(repair, index, nullptr);
        return;
    }
    const html::HtmlCellEntry& e = out.entries[index];
    // This is a copy on purpose: the repairs in the loop can shrink the entry's own rectangle, and
    // the overlap tests must keep to the original width.
    const core::Rect content = e.box.contentRect;
    for (size_t at = 0; at < repair.layered.rowBoxesAbove.size(); ++at) {
        const html::HtmlCellBox& box = repair.layered.rowBoxesAbove[at];
        // The boxes above run from left to right, so the first one starting at or past the right
        // edge ends the loop. For content from 100 to 200, a box from 0 to 100 is skipped, one
        // from 150 to 260 is repaired, and one from 260 stops it.
        if (box.contentRect.left >= content.right) break;
        if (box.contentRect.right <= content.left) continue;
        repairTopBorder(repair, index, box);
        if (severalBoxes) repairLeftBorders(repair, index, &at);
    }
}

// The colour is read from the effective format of the box's top left cell, so a box over several
// cells gets one colour.
core::Color HtmlCssExporter::boxBorderColor(BorderRepair& repair, const html::HtmlCellBox& box)
{
    CellFormat format;
    document_->getEffectiveCellFormat(box.area.top, box.area.left, format, true, false);
    return repair.colors.borderColor(&format, kStyleBorder);
}

// The flag picks the list and is also stored in the segment. The rectangle must already include
// the walk's vertical offset, as none is added here.
void HtmlCssExporter::addRepairSegment(BorderRepair& repair, const core::Rect& r, const core::Y4Border& line,
                                       const core::Color& color, bool horizontal)
{
    html::HtmlLineSegment s{r.left, r.top, r.right, r.bottom, line, color, horizontal, true};
    (horizontal ? repair.layered.horizontalSegments : repair.layered.verticalSegments).add(s);
}

void HtmlCssExporter::repairTopBorder(BorderRepair& repair, size_t index, const html::HtmlCellBox& box)
{
    html::HtmlCellEntry& e = repair.out.entries[index];
    const core::Y4Border& line = box.bottomBorder;
    const bool painted = e.format.hasProperty(kPropBackColor) || e.format.hasProperty(kPropPattern);
    // Nothing is carried over if the box above has no bottom line or the cell has a top border of
    // its own, which wins.
    if (line.type == 0 || e.box.topBorder.type != 0 || (isGridLine(line) && painted)) return;
    const core::Color color = boxBorderColor(repair, box);
    const core::Rect& content = e.box.contentRect;
    if (content.left >= box.contentRect.left && content.right <= box.contentRect.right) {
        // Inside the cell above: the line becomes the cell's own top border.
        e.extraStyle += html::borderCss(repair.page.context, u"border-top", static_cast<int32_t>(line.type), line.width,
                                        color);
        shrinkContent(repair, e, 0, widthOf(line));
        e.spreadsHorizontally = true;
        return;
    }
    // The cell reaches beyond the box above, so a border on its whole top would be too long. The
    // segment stops at that box's right edge: for a box from 0 to 100 and a cell from 60, the
    // length is 100 - 60 = 40.
    const int32_t y = content.top + repair.walk.verticalOffset;
    const int32_t length = box.cellRect.width() - (e.box.cellRect.left - box.cellRect.left);
    addRepairSegment(repair, {content.left, y, content.left + length, y + widthOf(line)}, line,
                     repair.colors.borderColor(&e.format, kStyleBorder), true);
}

// The entry keeps its content rectangle twice and the row's box list holds another, so all are
// reduced together. Left and top stay put, and a size never falls below zero: 10 to 12 less 5 ends
// as 10 to 10.
void HtmlCssExporter::shrinkContent(BorderRepair& repair, html::HtmlCellEntry& e, int32_t right, int32_t bottom)
{
    const auto shrink = [&](core::Rect& r) {
        r.right = std::max(r.left, r.right - right);
        r.bottom = std::max(r.top, r.bottom - bottom);
    };
    shrink(e.box.contentRect);
    shrink(e.contentRect);
    if (static_cast<size_t>(e.boxIndex) < repair.out.boxes.size())
        shrink(repair.out.boxes[static_cast<size_t>(e.boxIndex)].contentRect);
}

void HtmlCssExporter::repairLeftBorders(BorderRepair& repair, size_t index, const size_t* aboveIndex)
{
    html::HtmlRowOutput& out = repair.out;
    html::HtmlCellEntry& e = out.entries[index];
    // A negative box index counts as 0, the first box, which has no left neighbour to repair
    // against.
    const auto boxIndex = static_cast<size_t>(std::max(e.boxIndex, 0));
    const bool painted = e.format.hasProperty(kPropBackColor) || e.format.hasProperty(kPropPattern);
    // The left neighbour's right border would lie under this cell's background.
    if (boxIndex > 0 && boxIndex < out.boxes.size()) {
        const html::HtmlCellBox& left = out.boxes[boxIndex - 1];
        const core::Y4Border& line = left.rightBorder;
        if (line.type != 0 && e.box.leftBorder.type == 0 && !(isGridLine(line) && painted)) {
            e.extraStyle += html::borderCss(repair.page.context, u"border-left", static_cast<int32_t>(line.type),
                                            line.width, boxBorderColor(repair, left));
            const bool pageLayout = repair.page.context.mode == html::kPageLayout;
            // For the page layout, a width of 2 at a resolution of 288 takes 2 * 288 / 96 = 6
            // units off the content.
            const int32_t width = pageLayout ? core::MulDiv(widthOf(line), repair.page.context.horizontalResolution,
                                                            kCssPixelsPerInch)
                                             : widthOf(line);
            shrinkContent(repair, e, width, 0);
            // A class width (kept as written even when it differs by the rounding pixel) would
            // widen the narrowed cell again.
            if (pageLayout)
                if (const html::HtmlStyleClass* styleClass = registry_.classAt(e.row, e.column))
                    registry_.dropWidth(*styleClass);
            e.spreadsHorizontally = true;
        }
    }
    const core::Rect& content = e.box.contentRect;
    const int32_t top = content.top + repair.walk.verticalOffset;
    // A cell over several rows gets its own left border as a segment too, drawn once over the full
    // height of its rectangle.
    if (e.box.leftBorder.type != 0 && e.box.area.bottom > e.box.area.top)
        addRepairSegment(repair, {content.left, top, content.left + widthOf(e.box.leftBorder), top + e.box.cellRect.height()},
                         e.box.leftBorder, repair.colors.borderColor(&e.format, kStyleBorder), false);
    // The upper right neighbour's left border runs on down the side of this cell.
    if (aboveIndex && *aboveIndex + 1 < repair.layered.rowBoxesAbove.size()) {
        const html::HtmlCellBox& next = repair.layered.rowBoxesAbove[*aboveIndex + 1];
        // The box right of the one above matters only if it spans down into this row. With the
        // walk at row 5, an area of rows 4 to 6 qualifies and one of rows 3 to 4 does not. It must
        // also start in the column right after this cell, and a right border of the cell's own
        // takes precedence.
        const bool coversRow = next.area.top <= repair.walk.row && next.area.bottom >= repair.walk.row;
        if (next.area.left == e.box.area.right + 1 && coversRow && next.leftBorder.type != 0 &&
            e.box.rightBorder.type == 0)
            addRepairSegment(repair, {next.contentRect.left, top, next.contentRect.left + widthOf(next.leftBorder),
                                      e.box.cellRect.bottom + repair.walk.verticalOffset},
                             next.leftBorder, boxBorderColor(repair, next), false);
    }
    // An empty cell lies under the text that runs into it from the left.
    if (e.text.empty()) {
        for (size_t at = index; at-- > 0;) {
            const html::HtmlCellEntry& other = out.entries[at];
            // Empty entries are skipped; the nearest one with text settles it, noted only if its
            // text runs past this cell's left edge.
            if (other.text.empty()) continue;
            if (other.textRect.right > e.cellRect.left) repair.note(at);
            break;
        }
    }
}

// Adds segments only and leaves the entry unchanged. The top and the left side are handled
// independently, and a cell with a back colour gets neither segment.
void HtmlCssExporter::continueDoubleLines(BorderRepair& repair, size_t index)
{
    html::HtmlRowOutput& out = repair.out;
    html::HtmlCellEntry& e = out.entries[index];
    const bool painted = e.format.hasProperty(kPropBackColor);
    const core::Color color = repair.colors.borderColor(&e.format, kStyleBorder);
    const core::Rect& content = e.box.contentRect;
    const core::Rect& cell = e.box.cellRect;
    // Finds the box above that covers the cell's left edge, the right end not counting: for a cell
    // at 100, a box from 40 to 100 fails and one from 100 to 160 matches.
    const auto found = std::find_if(
        repair.layered.rowBoxesAbove.begin(), repair.layered.rowBoxesAbove.end(),
        [&](const html::HtmlCellBox& box) { return box.cellRect.left <= cell.left && box.cellRect.right > cell.left; });
    if (found != repair.layered.rowBoxesAbove.end()) {
        const html::HtmlCellBox& box = *found;
        const core::Y4Border& top = e.box.topBorder;
        if (box.contentRect.left <= content.left && box.contentRect.right >= content.right &&
            box.bottomBorder.type != 0 && top.type == kDoubleLine && !painted) {
            // The line is set one and a half widths above the content, in whole numbers: a width
            // of 3 gives 9 / 2 = 4.
            const int32_t y = content.top - widthOf(top) * 3 / 2 + repair.walk.verticalOffset;
            // The line ends with the cell if that is the narrower one, otherwise at the content
            // edge of the box above.
            const int32_t right = cell.right < box.cellRect.right ? cell.right : box.contentRect.right;
            html::HtmlLineSegment s{content.left, y, right, y + widthOf(box.bottomBorder), box.bottomBorder, color,
                                    true, true};
            repair.layered.horizontalSegments.add(s);
        }
    }
    const auto boxIndex = static_cast<size_t>(std::max(e.boxIndex, 0));
    if (out.boxes.size() > 1 && boxIndex > 0 && boxIndex < out.boxes.size()) {
        const core::Y4Border& neighbour = out.boxes[boxIndex - 1].rightBorder;
        const core::Y4Border& left = e.box.leftBorder;
        // Needed only where a single line of the left neighbour meets this cell's double one; the
        // segment then takes this cell's line and colour.
        if (neighbour.type != 0 && neighbour.type != kDoubleLine && left.type == kDoubleLine && !painted) {
            const int32_t x = content.left - widthOf(left) * 3 / 2;
            const int32_t y = cell.top + repair.walk.verticalOffset;
            // One more unit if there is a bottom border, so that the vertical line reaches into
            // it: a height of 20 becomes 21.
            const int32_t height = cell.height() + (e.box.bottomBorder.type != 0 ? 1 : 0);
            html::HtmlLineSegment s{x, y, x + widthOf(left), y + height, left, color, false, true};
            repair.layered.verticalSegments.add(s);
        }
    }
}

}  // namespace tabra

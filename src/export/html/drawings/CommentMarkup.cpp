/*
 * Writes the overlays above the cells: comment boxes with their leader lines, and page-break
 * markers. For a comment, the commented cell's view rectangle gives the place of the box,
 * buildComment turns both into markup, and writeComments puts the pieces in order. Rectangles are
 * computed in view coordinates and moved to the page by the OverlayPlacement as the markup is
 * built. The break-line builders share buildMarkerLine and append to the caller's list. The
 * context's document and layouter are used without a test, so both must be set.
 */
#include "export/html/drawings/CommentMarkup.h"

#include <algorithm>
#include <set>

#include "core/Font.h"
#include "core/String.h"
#include "export/html/writer/HtmlEscaping.h"
#include "model/common/Saturate.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::html {

namespace {

constexpr char16_t kCommentClass[] = u"tbr_cmnt";
constexpr int32_t kJustifiedAlignment = 5;
// Divisor for an anchor offset multiplied by resolution and percent zoom: at 96 dots per inch and
// 100 percent, an offset of 288 becomes 288 * 9600 / 28800 = 96 pixels.
constexpr int32_t kUnits = 28800;

std::u16string dec(int64_t value) { return core::string_ito(value); }

// Right-to-left pages keep the same number but count it from the right edge.
const char16_t* sideName(bool rightToLeft) { return rightToLeft ? u"right:" : u"left:"; }

// The view rectangle of the commented cell (its merged area), the anchor's second corner.
core::Rect commentedCellRect(CommentMarkupContext& c, DrawingItem& comment)
{
    const CellArea anchor = comment.getAnchor();
    core::Rect area;
    c.document->getCellArea(area, anchor.second.row, anchor.second.column);
    core::Rect view;
    c.layouter->areaRectInView(area, view);
    // The box and the leader line start from the right and top edges, so the edges have to be in
    // order.
    return core::normalized(view);
}

std::u16string commentText(CommentMarkupContext& c, DrawingItem& comment)
{
    // Stays empty when the document offers no text interface.
    std::u16string text;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(c.document))
        texts->getText(text, comment.getContent());
    return text;
}

// The text as a cell's text reaches the page: escaped, line feeds as BR.
std::u16string pageText(std::u16string_view text)
{
    // Escaping comes first; done after the loop, it would turn the BR tags into visible text.
    // Dropping carriage returns makes a CR LF pair one break.
    const std::u16string escaped = escapedText(text);
    std::u16string out;
    for (const char16_t ch : escaped) {
        if (ch == u'\n')
            out += u"<BR>";
        else if (ch != u'\r')
            out += ch;
    }
    return out;
}

// What a border of the comment's box takes off its height: the line's width, 1 without a line.
int32_t borderShare(CommentMarkupContext& c, const CellFormat* format, int property)
{
    // An unset border counts 1, while a border that is set to a line of type 0 counts nothing. The
    // cap on a real line's width keeps the unsigned value within the signed result.
    if (!format || !format->hasProperty(property)) return 1;
    const core::Y4Line line = c.document->getLine(int32_t(format->propertyOr(property, 0)));
    return line.type != 0 ? int32_t(std::min<uint32_t>(line.width, 1u << 16)) : 0;
}

}  // namespace

// The anchor's second corner has two roles: its row and column name the commented cell, and its
// offsets are the size of a box that is not auto-sized. The first corner contributes offsets from
// the cell's right and top edges.
core::Rect commentBoxRect(CommentMarkupContext& c, DrawingItem& comment)
{
    const CellArea anchor = comment.getAnchor();
    const core::Rect cell = commentedCellRect(c, comment);
    const int32_t zoom = c.effectiveZoomPercent;
    // A damaged file's offsets can be anything: the box's edges stop at the 32-bit limits.
    const int32_t left =
        saturatingAdd(cell.right, core::MulDiv(anchor.first.columnOffset, c.horizontalResolution * zoom, kUnits));
    const int32_t top =
        saturatingAdd(cell.top, core::MulDiv(anchor.first.rowOffset, c.verticalResolution * zoom, kUnits));
    int32_t width = 0;
    int32_t height = 0;
    if (!comment.getAutoSize()) {
        width = core::MulDiv(anchor.second.columnOffset, c.horizontalResolution * zoom, kUnits);
        // An auto-sized comment is measured instead. If the layouter has no measure context, the
        // size stays 0 by 0.
        height = core::MulDiv(anchor.second.rowOffset, c.verticalResolution * zoom, kUnits);
    } else if (IMeasureContext* measure = c.layouter->getMeasureContext()) {
        const CellFormat* format = c.document->getFormat(comment.getContent().getFormatIndex());
        core::Font font;
        int32_t alignment = 0;
        int32_t angle = 0;
        int32_t indent = 0;
        if (format) {
            c.document->resolveCellFont(*format, font);
            alignment = int32_t(format->propertyOr(kPropHorizontalAlignment, 0));
            // Justified text is measured as alignment 0, the same value as for a comment without
            // an alignment.
            if (alignment == kJustifiedAlignment) alignment = 0;
            angle = format->textOrientation();
            indent = int32_t(format->propertyOr(kPropIndent, 0));
        }
        const core::Rect text = measure->layoutText(commentText(c, comment), {}, font, alignment, angle, true, indent);
        width = text.width();
        height = text.height();
    }
    return {left, top, saturatingAdd(left, width), saturatingAdd(top, height)};
}

CommentMarkup buildComment(CommentMarkupContext& c, DrawingItem& comment, const OverlayPlacement& placement)
{
    const core::Rect box = commentBoxRect(c, comment);
    const core::Rect cell = commentedCellRect(c, comment);
    // Held in 64 bits because the difference of two 32-bit positions may not fit in 32. A page x
    // of 50 with an origin of 200 gives a shift of -150.
    const int64_t shiftX = int64_t(placement.pageX) - placement.originX;
    const core::Point cellEnd{saturatingAdd(cell.right, shiftX), saturatingAdd(cell.top, -int64_t{placement.originY})};
    const core::Point boxEnd{saturatingAdd(box.left > cellEnd.x ? box.left : box.right, shiftX),
                             saturatingAdd(box.bottom > cellEnd.y ? box.top : box.bottom, -int64_t{placement.originY})};
    // The SVG element covers just the rectangle between the two line ends, and the line is drawn
    // relative to its corner. Ends at (120, 40) and (100, 60) give a frame at (100, 40) of 20 by
    // 20 and a line from (20, 0) to (0, 20).
    const core::Rect frame = core::normalized({boxEnd.x, boxEnd.y, cellEnd.x, cellEnd.y});
    int32_t column = 0;
    int32_t row = 0;
    comment.getCell(column, row);
    // The line and the box carry the same cell numbers and the same hidden declaration, so the two
    // can be matched and shown together.
    const std::u16string position = u" cpx=" + dec(column) + u" cpy=" + dec(row);
    const std::u16string hidden = c.showComments ? u"" : u"display: none;";

    CommentMarkup out;
    int64_t y1 = int64_t(boxEnd.y) - frame.top;
    int64_t y2 = int64_t(cellEnd.y) - frame.top;
    // The frame's offset counts from the right on such pages, but x inside an SVG still runs to
    // the right. Swapping the y values mirrors the line: (20, 0)-(0, 20) becomes (20, 20)-(0, 0).
    if (c.rightToLeft) std::swap(y1, y2);
    out.leaderLine = u"<svg style=\"" + std::u16string(sideName(c.rightToLeft)) + dec(frame.left) + u"px; top:" +
                     dec(frame.top) + u"px; width:" + dec(frame.width()) + u"px; height:" + dec(frame.height()) +
                     u"px; position: absolute;" + hidden + u"\" " + position + u"><line x1=\"" +
                     dec(int64_t(boxEnd.x) - frame.left) + u"\" y1=\"" + dec(y1) + u"\" x2=\"" +
                     dec(int64_t(cellEnd.x) - frame.left) + u"\" y2=\"" + dec(y2) +
                     u"\" stroke-width=\"2\" stroke=\"rgb(0, 0, 0)\"/></svg>";

    const CellFormat* format = c.document->getFormat(comment.getContent().getFormatIndex());
    // The CSS height leaves out the borders and two more pixels: a box from 10 to 60 without a
    // format ends at 60 - 2 - 1 - 1 = 56 and is 46 high.
    const int64_t bottom = int64_t(box.bottom) - 2 - borderShare(c, format, kPropTopBorder) -
                           borderShare(c, format, kPropBottomBorder);
    const int64_t height = bottom - box.top;
    const int64_t width = int64_t(box.right) - 2 - box.left;
    std::u16string classes = kCommentClass;
    // Both the callback and its result are optional; without them the box has the common class
    // alone.
    if (c.commentClass)
        if (const std::optional<std::u16string> own = c.commentClass(comment)) classes += u" " + escapedAttribute(*own);
    out.box = u"<div class=\"" + classes + u"\" style=\"position:absolute;" + sideName(c.rightToLeft) +
              dec(box.left + shiftX) + u"px; top:" + dec(int64_t(box.top) - placement.originY) + u"px; width:" +
              dec(width) + u"px; height:" + dec(height) + u"px;" + hidden + u"\" " + position + u" >" +
              pageText(commentText(c, comment)) + u"</div>";
    return out;
}

void writeComments(CommentMarkupContext& c, const std::vector<core::ComPtr<DrawingItem>>& comments,
                   const OverlayPlacement& placement, std::u16string& out)
{
    // Boxes are held back until the lines are out, since later elements paint over earlier ones at
    // the same stacking level.
    std::u16string boxes;
    for (const core::ComPtr<DrawingItem>& comment : comments) {
        if (!comment) continue;
        CommentMarkup markup = buildComment(c, *comment, placement);
        out += markup.leaderLine;
        boxes += markup.box;
    }
    out += boxes;
}

std::u16string buildMarkerLine(bool rightToLeft, int32_t x, int32_t y, bool horizontal, bool solid,
                               const core::Rect& rect)
{
    // The element is one pixel thick across the line's direction: a horizontal marker over a
    // rectangle 300 wide is 300 by 1, with a line from (0, 0) to (300, 0).
    const int32_t width = horizontal ? rect.width() : 1;
    const int32_t height = horizontal ? 1 : rect.height();
    const int32_t x2 = horizontal ? rect.width() : 0;
    const int32_t y2 = horizontal ? 0 : rect.height();
    return u"<svg style=\"" + std::u16string(sideName(rightToLeft)) + dec(x) + u"px; top:" + dec(y) + u"px; width:" +
           dec(width) + u"px; height:" + dec(height) + u"px; position: absolute;\"><line x1=\"0\" y1=\"0\" x2=\"" +
           dec(x2) + u"\" y2=\"" + dec(y2) + u"\" " +
           (solid ? u"stroke-width=\"2\"" : u"stroke-dasharray=\"18, 6\" stroke-width=\"1\"") +
           u" stroke=\"rgb(0, 0, 255)\"/></svg>";
}

void buildVerticalBreakLines(CommentMarkupContext& c, const std::vector<HtmlPageBreak>& breaks, int32_t row,
                             int32_t lastColumn, const OverlayPlacement& placement, int32_t yOffset,
                             const core::Rect& rect, std::vector<std::u16string>& out)
{
    const core::ComPtr<ColumnSet> rowSet = c.document->getColumnSetOfRow(row);
    // Without a column set the count is 0, which clamps the breaks below column 1 and so draws no
    // marker.
    const int32_t columnCount = rowSet ? rowSet->getColumnCount() : 0;
    std::set<int32_t> marked;
    for (size_t i = 0; i < breaks.size(); ++i) {
        const int32_t column = std::min(breaks[i].position, columnCount);
        // The first break past the limit ends the loop, so the breaks must come in ascending
        // order.
        if (column > lastColumn) break;
        // Clamping can make breaks coincide: in a set of 10 columns, breaks at 12 and 15 both
        // become 10, and the second is skipped.
        if (column < 1 || !marked.insert(column).second) continue;
        const bool solid = i == 0 || i + 1 == breaks.size();
        // The x position is looked up in the column set of the break's own row, which may differ
        // from the set that limited the column number.
        const core::ComPtr<ColumnSet> set = c.document->getColumnSetOfRow(breaks[i].columnSetRow);
        int32_t left = 0;
        c.layouter->columnRangeExtentInView(set.get(), column, column + 1, &left, nullptr);
        out.push_back(buildMarkerLine(c.rightToLeft, int32_t(int64_t(placement.pageX) - placement.originX + left),
                                      yOffset + rect.top, false, solid, rect));
    }
}

void buildHorizontalBreakLines(CommentMarkupContext& c, const std::vector<HtmlPageBreak>& breaks,
                               int32_t lastRow, int32_t x, const OverlayPlacement& placement, int32_t yOffset,
                               const core::Rect& rect, std::vector<std::u16string>& out)
{
    const int32_t rowCount = c.document->getTableSize().second;
    for (size_t i = 0; i < breaks.size(); ++i) {
        const int32_t row = std::min(breaks[i].position, rowCount);
        // As with columns, this relies on ascending breaks.
        if (row > lastRow) break;
        const bool solid = i == 0 || i + 1 == breaks.size();
        int32_t top = 0;
        c.layouter->rowRangeExtentInView(row, row + 1, &top, nullptr);
        const int64_t y = int64_t(top) - placement.originY + yOffset;
        // Markers at or above the page's top edge are dropped: a view top of 500 with origin 520
        // and offset 10 gives -10.
        if (y > 0) out.push_back(buildMarkerLine(c.rightToLeft, x + rect.left, int32_t(y), true, solid, rect));
    }
}

}  // namespace tabra::html

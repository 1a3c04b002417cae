// The cell entries of one row of a band: a cell element for every cell that starts in the row,
// spans clipped to the band, the borders a span's edge cells give, the cell's box in the layered
// layouts with the lines CSS cannot draw collected as segments, and in the table layout the
// cells that hold drawings written at once.
#include <algorithm>

#include "core/Geometry.h"
#include "core/LineWidth.h"
#include "core/Narrow.h"
#include "export/html/css/BackgroundPosition.h"
#include "export/html/css/BorderCss.h"
#include "export/html/css/CellBoxLayout.h"
#include "export/html/css/CellSpans.h"
#include "export/html/css/FontScale.h"
#include "export/html/css/FormatColors.h"
#include "export/html/css/FormatFonts.h"
#include "export/html/css/StylePass.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/CssRowBuffer.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/measure/IMeasureContext.h"
#include "model/pool/FormatPicture.h"

namespace tabra {

namespace {

// Treated like 0 in both places that test it: placeInSpan cuts a span for either code, and
// layoutEntryBox turns 5 into 0 before the alignment is stored.
constexpr uint32_t kAutomaticAlignment = 5;
constexpr uint32_t kBottomAlignment = 8;
constexpr uint32_t kMiddleAlignment = 24;
constexpr uint32_t kDoubleLine = 3;
// The placement under which text is measured with the layouter's single-line flag off and line
// breaks are kept by white-space:pre.
constexpr uint32_t kWrapPlacement = 3;
constexpr int32_t kStyleBackground = -10;
constexpr int32_t kStyleBorder = -11;
constexpr int32_t kStyleApartLine = -24;
// CSS counts 96 pixels to the inch, so a device length becomes MulDiv(length, 96, resolution): 125
// units at 600 per inch give 20px.
constexpr int32_t kCssPixelsPerInch = 96;

// Looks for the property in the cell's format, then the row's, then the document's default format,
// and takes fallback only if all three lack it. The first hit wins even when its value is 0; row
// may be null.
uint32_t alignmentOf(const CellFormat& own, const CellFormat* row, ITabraDocument& document, int property,
                     uint32_t fallback)
{
    if (auto value = own.findProperty(property)) return *value;
    if (row)
        if (auto value = row->findProperty(property)) return *value;
    CellFormat defaults;
    return document.getDefaultFormat(defaults).findProperty(property).value_or(fallback);
}

// The line of a side of a cell's format, in the colour it is drawn in.
struct SideLine {
    core::Y4Line line;
    core::Color color;
};

// Empty when the cell's effective format lacks the property. A line of type 0 still counts as
// found but takes the cell's background colour, so callers get a side to write even where no line
// shows.
std::optional<SideLine> sideLine(ITabraDocument& document, const html::FormatColors& colors, int32_t row,
                                 int32_t column, int property)
{
    CellFormat format;
    document.getEffectiveCellFormat(row, column, format, false, false);
    uint32_t index = 0;
    if (!format.getProperty(property, index)) return std::nullopt;
    SideLine side{document.getLine(static_cast<int32_t>(index)), {}};
    side.color = side.line.type == 0 ? colors.backColor(&format, kStyleBackground)
                                     : colors.borderColor(&format, kStyleBorder);
    return side;
}

// The colour is not carried over; callers that need it take it from SideLine.
core::Y4Border borderOf(const core::Y4Line& line)
{
    core::Y4Border border;
    border.valueKind = line.valueKind;
    border.type = line.type;
    border.width = line.width;
    border.styleClass = line.styleClass;
    border.styleItem = line.styleItem;
    return border;
}

// Decides in addApartLineSegments whether a double line is moved outwards and whether a line is
// lengthened over the corner with its neighbour.
bool hasStyleEntry(const core::Y4Border& border) noexcept { return border.valueKind == core::kStyleLine; }

// The view extent of one row, taken at its first cell for all its cells.
struct RowViewExtent {
    int32_t row = 0;
    bool taken = false;
    int32_t top = 0;
    int32_t bottom = 0;
};

// The view rectangle of an area of cells, as the layouter's areaRectInView gives it; an area within
// the row of rowView has the row's extent taken once and its columns' extents as columns holds them.
core::Rect areaRectInRowView(ITabraLayouter& layouter, html::ColumnViewExtents& columns, ColumnSet* rowSet,
                             RowViewExtent& rowView, core::Rect area)
{
    // The area is the function's own copy, so ordering its edges leaves the caller's rectangle as
    // it was.
    area.normalize();
    core::Rect view{};
    // The remembered extent fits one row only; an area over several rows, or in another row than
    // rowView's, has to be asked from the layouter in full.
    if (area.top != area.bottom || area.top != rowView.row) {
        layouter.areaRectInView(area, view);
        return view;
    }
    // The first single-row cell pays for the row's extent and later ones reuse it, which holds
    // because a RowPass lives for one row.
    if (!rowView.taken) {
        layouter.rowRangeExtentInView(rowView.row, rowView.row, &rowView.top, &rowView.bottom);
        rowView.taken = true;
    }
    columns.rangeExtent(layouter, rowSet, area.left, area.right, view.left, view.right);
    view.top = rowView.top;
    view.bottom = rowView.bottom;
    return view;
}

}  // namespace

// What the steps over one row share: the walk, its output, the row's column set and, in the layered
// layouts, the row's view extent.
struct HtmlCssExporter::RowPass {
    // These references must outlive the pass; it is built on the stack of buildRowCellEntries and
    // handed down from there, never stored.
    CssPage& page;
    CssRowBuffer& buffer;
    const RowWalk& walk;
    html::HtmlRowOutput& out;
    int32_t mode;
    bool layered;
    html::FormatColors colors;
    html::CellSpans borders;
    core::ComPtr<ColumnSet> rowSet;
    int32_t rowColumnCount;
    // Changed by areaRectInRowView as cells are laid out, so it starts with the walked row's
    // number and taken false.
    RowViewExtent rowView;
};

// Where one cell lands: its span, the span clipped to the band, and what the span's edge cells give.
struct HtmlCssExporter::CellPlace {
    // Filled in steps: addCellEntry sets the column, placeInSpan the span and its clipping,
    // applySpan the border fields. layoutEntryBox reads the result, so it has to come after them.
    int32_t column = 0;
    // Null for a cell in no span; otherwise it points into the page's spans, which must not change
    // while the cell is being made.
    const CellSpan* span = nullptr;
    // All four edges are inclusive, so a single cell has left equal to right and top equal to
    // bottom.
    core::Rect clipped{};
    bool rightClipped = false;
    // The right line of the span's last cell, set only when the owner has none of its own; the box
    // layout gets it apart from the cell's own right border.
    std::optional<core::Y4Border> rowBorder;
    bool adjacentLeft = false;
    bool adjacentRight = false;
};

// Walks the columns from firstColumn up to, but not including, endColumn. Each step returns the
// column to go on with, so a span is passed over in one step, and out collects the entries, boxes
// and notes on special cells.
void HtmlCssExporter::buildRowCellEntries(CssPage& page, CssRowBuffer& buffer, const RowWalk& walk,
                                          html::HtmlRowOutput& out)
{
    html::CellSpanOptions spanOptions{page.context.mode, state_.noFillerColumn, state_.webView.gridLines, {}};
    core::ComPtr<ColumnSet> rowSet = document_->getColumnSetOfRow(walk.row);
    // Counted before rowSet is moved into the pass, after which the local pointer is empty. A row
    // without a column set counts 0 columns.
    const int32_t rowColumnCount = rowSet ? rowSet->getColumnCount() : 0;
    // Aggregate initialization goes by position, so these values must keep the order in which
    // RowPass declares its members.
    RowPass pass{page,
                 buffer,
                 walk,
                 out,
                 page.context.mode,
                 page.context.layered(),
                 html::FormatColors(*document_, state_.webView.blackAndWhite),
                 html::CellSpans(*document_, spanOptions, page.spans),
                 std::move(rowSet),
                 rowColumnCount,
                 {walk.row, false, 0, 0}};
    out.hasText = false;
    int32_t column = walk.firstColumn;
    while (column < walk.endColumn) column = addCellEntry(pass, column);
    // Can lie beyond endColumn when the last span reaches past the band: with endColumn 6 and an
    // uncut span over columns 4 to 8, the walk ends at 9. An empty band gives firstColumn.
    out.nextColumn = std::max(column, walk.firstColumn);
    if (walk.endColumn <= walk.firstColumn) out.nextColumn = walk.firstColumn;
}

// Returns the next column to visit, which is at least column + 1, so the walk always ends. The
// steps depend on their order: the span picks the owner cell, the content is read from that owner,
// the box is laid out from the content, and the segments, notes and text style read the box.
int32_t HtmlCssExporter::addCellEntry(RowPass& pass, int32_t column)
{
    const RowWalk& walk = pass.walk;
    html::HtmlCellEntry entry;
    entry.noStartBorder = pass.mode == html::kWebClientLayout && column == walk.noStartBorderColumn;
    document_->getEffectiveCellFormat(walk.row, column, entry.format, true, false);
    if (pass.layered && document_->isColumnHidden(column, pass.rowSet.get())) return column + 1;

    CellPlace place;
    place.column = column;
    // A background colour is the first reason to set this; applySpan may set it as well, but does
    // not clear it.
    place.adjacentRight = pass.layered && entry.format.hasProperty(kPropBackColor);
    // A cell covered by a span started elsewhere writes nothing.
    if (!placeInSpan(pass, place)) return column + 1;
    if (place.span) entry.cellArea = place.clipped;
    // Skips the columns the clipped span covers: a span over columns 1 to 3 goes on at 4. A lone
    // cell has clipped.right equal to column and goes on at column + 1.
    const int32_t next = std::max(column + 1, place.clipped.right + 1);
    if (writeCellOverDrawings(pass, place)) return next;

    // The cell itself to begin with; applySpan puts the owner's row and column here when the span
    // belongs to another cell, and readEntryContent then reads from there.
    entry.column = column;
    entry.row = walk.row;
    entry.xIndex = column;
    if (place.span) applySpan(pass, place, entry);
    readEntryContent(pass, entry);
    if (pass.layered) {
        layoutEntryBox(pass, place, entry);
        addApartLineSegments(pass, place, entry);
        noteSpecialCell(pass, entry);
        addLayeredTextStyle(pass, entry);
    }
    placeEntryRects(pass, place, entry);
    if (!entry.text.empty()) pass.out.hasText = true;
    // The entry is moved from, so hasText is worked out before. The notes on special cells also
    // rely on the entry being appended last, since they store the list's size as its index.
    pass.out.entries.push_back(std::move(entry));
    return next;
}

// Returns whether the cell at this row and column writes an entry. A cell in no span does; one in
// a span does only where the span, after clipping to the band, begins.
bool HtmlCssExporter::placeInSpan(RowPass& pass, CellPlace& place)
{
    const RowWalk& walk = pass.walk;
    const int32_t c = place.column;
    const int32_t spanNumber = pass.page.spans.lookup(walk.row, c, pass.buffer.spanRow);
    // Set before the span is known, so a cell outside every span leaves with an area of exactly
    // itself.
    place.clipped = {c, walk.row, c, walk.row};
    if (spanNumber == CellSpanMap::kNoSpan) return true;
    const CellSpan* span = &pass.page.spans.spans()[static_cast<size_t>(spanNumber)];
    place.span = span;
    core::Rect& clipped = place.clipped;
    clipped = {span->left, span->top, span->right, span->bottom};
    // A span that began left of the band then starts at the band's first column and gets its entry
    // there. In the page layout the left edge stays uncut.
    if (pass.mode != html::kPageLayout) clipped.left = std::max(clipped.left, walk.firstColumn);
    // A band that reaches the end of the row's column set cuts at endColumn itself; the branch
    // below cuts at endColumn - 1.
    if (walk.endColumn == pass.rowColumnCount) {
        place.rightClipped = clipped.right > walk.endColumn;
        clipped.right = std::min(clipped.right, walk.endColumn);
    } else if (pass.mode != html::kPageLayout) {
        // A span whose text may flow on is cut at the band's last column.
        CellFormat owner;
        // The alignment that counts is that of the cell owning the text, which can be another than
        // the one being visited.
        document_->getEffectiveCellFormat(span->ownerRow, span->ownerColumn, owner, true, false);
        const uint32_t alignment = alignmentOf(owner, walk.rowFormat, *document_, kPropHorizontalAlignment, 0);
        // Any other alignment leaves the span uncut when the output has a right limit. With
        // endColumn 6, a cut span over columns 4 to 8 becomes 4 to 5 and rightClipped is true.
        if (outputArea_.right == -1 || alignment == 0 || alignment == kAutomaticAlignment) {
            place.rightClipped = clipped.right > walk.endColumn - 1;
            clipped.right = std::min(clipped.right, walk.endColumn - 1);
        }
    }
    // bandEndRow is exclusive. For a band from row 10 to end row 20, a span over rows 8 to 25
    // becomes 10 to 19 and writes its entry in row 10.
    clipped.top = std::max(clipped.top, walk.bandFirstRow);
    clipped.bottom = std::min(clipped.bottom, walk.bandEndRow - 1);
    // The page layout accepts any column of the span, because its left edge was not cut and may
    // lie before the walk; the walk then steps past the span, so its other columns are not visited
    // in this row.
    return clipped.top == walk.row && (clipped.left == c || pass.mode == html::kPageLayout);
}

// Returns true when the cell has been written here, and the caller then adds no entry for it.
bool HtmlCssExporter::writeCellOverDrawings(RowPass& pass, const CellPlace& place)
{
    // A table-layout cell over drawings holds them; it is written at once, after the entries before it.
    if (!place.span || pass.mode != html::kTableLayout || state_.inlineStyles) return false;
    const CellSpan& span = *place.span;
    // The whole span is compared and written, not the part clipped to the band.
    const core::Rect area{span.left, span.top, span.right, span.bottom};
    // A drawing group counts only when all its cells lie inside the span; one that sticks out on
    // any side does not.
    const bool holdsDrawings = std::any_of(pass.page.drawingGroups.begin(), pass.page.drawingGroups.end(),
                                           [&](const html::DrawingGroup& group) {
                                               const core::Rect cells = html::drawingCells(*document_, group.area);
                                               return cells.left >= area.left && cells.right <= area.right &&
                                                      cells.top >= area.top && cells.bottom <= area.bottom;
                                           });
    if (!holdsDrawings) return false;
    // The waiting entries lie to the left in the same row, so they must reach the buffer before
    // the drawing cell. Clearing the list afterwards keeps them from being written a second time.
    for (html::HtmlCellEntry& pending : pass.out.entries)
        writeCell(pass.page, pass.buffer, pending, pass.walk.noTopBorder, pending.box.bottomBorder.type != 0,
                  pass.walk.rowHeight == 0);
    pass.out.entries.clear();
    writeDrawingCell(pass.page, pass.buffer, area);
    return true;
}

// Needs place.clipped, and may replace the entry's row, column and format by the owner's, so it
// runs before the content is read.
void HtmlCssExporter::applySpan(RowPass& pass, CellPlace& place, html::HtmlCellEntry& entry)
{
    const CellSpan& span = *place.span;
    const core::Rect& clipped = place.clipped;
    const int32_t row = pass.walk.row;
    // A span cut by the band is drawn in a frame of its full area.
    const core::Rect full{span.left, span.top, span.right, span.bottom};
    const bool differs = !(clipped.left == full.left && clipped.top == full.top && clipped.right == full.right &&
                           clipped.bottom == full.bottom);
    // In the layered layouts a span that lost columns on the right but keeps its left and top
    // edges goes without a frame, even if its bottom is cut too.
    entry.inFrame =
        differs && !(pass.layered && place.rightClipped && clipped.left == full.left && clipped.top == full.top);
    if (entry.inFrame) {
        entry.frameArea = full;
        entry.frameKind = 1;
    }
    // The edges are inclusive, hence the + 1: columns 4 to 5 give a column span of 2.
    entry.columnSpan = clipped.right - clipped.left + 1;
    entry.rowSpan = clipped.bottom - clipped.top + 1;
    // The owner holds the text and format but need not be the first cell of the span, nor lie in
    // this row when the span covers several.
    if (span.ownerColumn != place.column || span.ownerRow != row) {
        entry.column = span.ownerColumn;
        entry.row = span.ownerRow;
        document_->getEffectiveCellFormat(span.ownerRow, span.ownerColumn, entry.format, true, false);
        // The part left of the clipped area, where the owner lies, is outside this band, so the
        // entry is marked as a continuation and indexed by its last column.
        if (pass.layered && clipped.left > span.ownerColumn) {
            entry.continuesArea = true;
            entry.xIndex = clipped.right;
        }
    }
    // The span's edge cells give the borders its owner does not have.
    if (!entry.format.hasProperty(kPropRightBorder) && span.right != span.ownerColumn) {
        // Asked of the span's last column in the walked row. CSS sides are physical, so a
        // right-to-left sheet writes the line as border-left.
        if (auto right = sideLine(*document_, pass.colors, row, span.right, kPropRightBorder)) {
            entry.extraStyle = html::borderCss(pass.page.context, rightToLeft_ ? u"border-left" : u"border-right",
                                               static_cast<int32_t>(right->line.type), right->line.width, right->color);
            place.rowBorder = borderOf(right->line);
            place.adjacentRight = true;
        }
    }
    if (span.left != span.ownerColumn) {
        if (auto left = sideLine(*document_, pass.colors, row, span.left, kPropLeftBorder)) {
            // Appended, because the right line's style may already be in extraStyle.
            entry.extraStyle += html::borderCss(pass.page.context, rightToLeft_ ? u"border-right" : u"border-left",
                                                static_cast<int32_t>(left->line.type), left->line.width, left->color);
            place.adjacentLeft = true;
        }
    }
}

// Reads from entry.row and entry.column, which are the owner's by now. An unstored cell has a null
// record and keeps its empty text.
void HtmlCssExporter::readEntryContent(RowPass& pass, html::HtmlCellEntry& entry)
{
    // The buffer remembers one row's cells. An owner in another row replaces them, and the next
    // cell of the walked row has them looked up again.
    const CellRecord* record = pass.buffer.cellAt(*document_, entry.row, entry.column);
    entry.content = record;
    if (record) {
        entry.text = pass.page.cellText(record);
        const CellFormat* own = document_->getFormat(record->properties.getFormatIndex());
        // The contains-value flag and the picture are asked of the stored format, the fill type of
        // the effective one; any one of them is enough. The stored format may be null.
        entry.hasValue = (own && own->propertyOr(kPropContainsValue, 0) != 0) ||
                         entry.format.propertyOr(kPropFillType, 0) == 1 || (own && own->hasProperty(kPropPicIndex));
    }
    // Pictures are read, numbered and written in the order of the page.
    if (entry.format.hasProperty(kPropPicIndex) && pass.buffer.leaveToCallingThread()) return;
    // Not reached on a worker for a cell with a picture: the row is dropped there, so the entry
    // may stay without it.
    entry.hasPicture = resolveFormatPicture(entry.format, *document_, pass.mode == html::kTableLayout);
}

// Fills entry.box, which the three steps after it read. The buffer must bring a layouter, fonts
// and a layered state, as all are used here without a test for null.
void HtmlCssExporter::layoutEntryBox(RowPass& pass, const CellPlace& place, html::HtmlCellEntry& entry)
{
    const RowWalk& walk = pass.walk;
    // Alignments as written: automatic is left, and left and right swap in a right-to-left sheet.
    uint32_t alignment = alignmentOf(entry.format, walk.rowFormat, *document_, kPropHorizontalAlignment, 0);
    if (alignment == kAutomaticAlignment) alignment = 0;
    // Kept as the sheet means it, while writtenAlignment is the side after the right-to-left swap.
    entry.horizontalAlignment = alignment;
    entry.writtenAlignment = alignment;
    if (rightToLeft_ && (alignment == kAlignLeft || alignment == kAlignRight))
        entry.writtenAlignment = alignment == kAlignLeft ? kAlignRight : kAlignLeft;
    entry.verticalAlignment =
        alignmentOf(entry.format, walk.rowFormat, *document_, kPropVerticalAlignment, kBottomAlignment);

    html::CellBoxInput box;
    box.area = place.clipped;
    ITabraLayouter& layouter = *pass.buffer.layouter;
    box.cellRect =
        areaRectInRowView(layouter, pass.buffer.layered->columnViews, pass.rowSet.get(), pass.rowView, place.clipped);
    const html::TextPaddings paddings =
        html::cellTextPaddings(*pass.buffer.fonts, entry.format, walk.row,
                               html::enlargementFactor(pass.page.context.interfaceVariant, noFontScaling_));
    box.paddingLeft = paddings.left;
    box.paddingRight = paddings.right;
    // Called for the border each one stores through the pointer; the returned answer is not used
    // here.
    pass.borders.hasVisibleLeftBorder(entry.format, &box.leftBorder);
    pass.borders.hasVisibleTopBorder(entry.format, &box.topBorder);
    pass.borders.hasVisibleRightBorder(entry.format, &box.rightBorder, true);
    pass.borders.hasVisibleBottomBorder(entry.format, &box.bottomBorder, true);
    if (place.rowBorder) box.rowBorder = *place.rowBorder;
    box.noStartBorder = entry.noStartBorder;
    box.noTopBorder = walk.noTopBorder;
    box.adjacentLeft = place.adjacentLeft;
    box.adjacentRight = place.adjacentRight;
    box.horizontalShift = pass.mode == html::kPageLayout ? walk.horizontalOffset : 0;
    // The box treats alignment 4 as 0, and so does the measuring below, but the entry keeps 4.
    box.horizontalAlignment = alignment == 4 ? 0 : alignment;
    box.verticalAlignment = entry.verticalAlignment;
    box.textOrientation = static_cast<int32_t>(entry.format.propertyOr(kPropTextOrientation, 0));
    // Goes by line breaks stored in the text; text that merely wraps for lack of width does not
    // count.
    box.multiLine = entry.text.find(u'\n') != std::u16string::npos;
    box.textColor = pass.colors.textColor(&entry.format, kStyleBorder);
    // Empty text, or a layouter without a measure context, leaves box.text unset rather than
    // giving it a size of zero.
    if (!entry.text.empty()) {
        if (IMeasureContext* measure = layouter.getMeasureContext()) {
            const uint32_t placement = entry.format.propertyOr(kPropTextPlacement, 0);
            const core::Rect measured =
                measure->layoutText(entry.text, {0, 0, 0, 0}, pass.buffer.fonts->font(entry.format),
                                    static_cast<int32_t>(box.horizontalAlignment), 0, placement != kWrapPlacement, 0);
            box.text = html::MeasuredText{measured.width(), measured.height()};
        }
    }
    entry.box = html::layoutCellBox(pass.page.context, box);
    // The index of the box about to be appended, so it has to be taken before push_back.
    entry.boxIndex = core::narrow<int32_t>(pass.out.boxes.size());
    pass.out.boxes.push_back(entry.box);
    // Paddings and borders can leave a narrow cell with a negative width: left 40 and right 36
    // become 40 and 40. The copy in out.boxes was made before and keeps 36.
    entry.box.contentRect.right = std::max(entry.box.contentRect.right, entry.box.contentRect.left);
}

// Works out each side as a filled strip from the box's borders and adds it to the layered state,
// left and right to the vertical list, top and bottom to the horizontal one.
void HtmlCssExporter::addApartLineSegments(RowPass& pass, const CellPlace& place, const html::HtmlCellEntry& entry)
{
    // Lines CSS cannot draw go into the segment lists.
    const core::Color apart = pass.colors.borderColor(&entry.format, kStyleApartLine);
    const core::Rect& cellRect = entry.box.cellRect;
    // The corner comes from the content rectangle but the width and height from the cell
    // rectangle, so the ends below are not the content's own edges.
    const int32_t x = entry.box.contentRect.left;
    const int32_t y = entry.box.contentRect.top + pass.walk.verticalOffset;
    const int32_t w = cellRect.width();
    const int32_t h = cellRect.height();
    const core::Y4Border& lb = entry.box.leftBorder;
    const core::Y4Border& tb = entry.box.topBorder;
    const core::Y4Border& rb = entry.box.rightBorder;
    const core::Y4Border& bb = entry.box.bottomBorder;
    const auto segment = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, const core::Y4Border& line,
                             bool horizontal) {
        html::HtmlLineSegment s{x1, y1, x2, y2, line, apart, horizontal, false};
        LayeredRowState& layered = *pass.buffer.layered;
        (horizontal ? layered.horizontalSegments : layered.verticalSegments).add(s);
    };
    const auto lw = [](const core::Y4Border& b) { return core::boundedLineWidth(b.width); };
    const CellSpan* span = place.span;
    const core::Rect& clipped = place.clipped;
    // True when the clipping took away the span's left or top edge.
    const bool spanMoved = span && (clipped.left != span->left || clipped.top != span->top);
    // A framed entry leaves out its left line when the span's start lies outside the band or the
    // start border is suppressed. Without a frame neither stops it.
    if (html::isLineDrawnApart(lb) && !(entry.inFrame && (spanMoved || entry.noStartBorder))) {
        // A double line with a style entry moves out by one and a half widths in whole numbers:
        // width 3 gives 9 / 2 = 4, so from x = 100 the strip runs from 96 to 99.
        const int32_t x1 = x - (lb.type == kDoubleLine && hasStyleEntry(lb) ? lw(lb) * 3 / 2 : 0);
        // Runs on over the bottom line to close the corner: y = 50, h = 20 and a bottom line of
        // width 2 end at 73. A line with a style entry stops at 71.
        segment(x1, y, x1 + lw(lb), y + h + 1 + (bb.type != 0 && !hasStyleEntry(lb) ? lw(bb) : 0), lb, false);
    }
    // Unlike the left line, only a double line with a style entry goes without the lengthening at
    // the corner; other styled top lines still get it.
    if (html::isLineDrawnApart(tb) && !(entry.inFrame && (spanMoved || pass.walk.noTopBorder))) {
        const bool styledDouble = tb.type == kDoubleLine && hasStyleEntry(tb);
        const int32_t y1 = y - (styledDouble ? lw(tb) * 3 / 2 : 0);
        segment(x, y1, x + w + 1 + (rb.type != 0 && !styledDouble ? lw(rb) : 0), y1 + lw(tb), tb, true);
    }
    if (html::isLineDrawnApart(rb)) {
        // For a line with a type the width is added and taken off again, so the strip starts at x
        // + w + 1: x = 100, w = 60 and width 3 give 161 to 164.
        const int32_t x1 = x + w + 1 + (rb.type != 0 ? lw(rb) : 0) - lw(rb);
        segment(x1, y, x1 + lw(rb), y + h + 1 + (bb.type != 0 && !hasStyleEntry(rb) ? lw(bb) : 0), rb, false);
    }
    if (html::isLineDrawnApart(bb)) {
        const int32_t y1 = y - lw(bb) + h + 1 + (bb.type != 0 ? lw(bb) : 0);
        segment(x, y1, x + w + 1 + (rb.type != 0 && !hasStyleEntry(bb) ? lw(rb) : 0), y1 + lw(bb), bb, true);
    }
}

// Adds a note only if at least one of the four reasons holds, so plain cells cost the later look
// nothing.
void HtmlCssExporter::noteSpecialCell(RowPass& pass, const html::HtmlCellEntry& entry)
{
    // Cells the writer looks at again: backgrounds, double lines, text wider than its box, turned text.
    const uint32_t placement = entry.format.propertyOr(kPropTextPlacement, 0);
    html::HtmlSpecialCell special;
    // The entry is not in the list yet; the present size is the index it will get.
    special.entry = core::narrow<int32_t>(pass.out.entries.size());
    special.background = entry.format.hasProperty(kPropBackColor) || entry.format.hasProperty(kPropPattern);
    // Looked at only without a background, which already brings the cell into the list, and only
    // for the left and top lines.
    special.doubleLine = !special.background &&
                         (entry.box.leftBorder.type == kDoubleLine || entry.box.topBorder.type == kDoubleLine);
    special.wider =
        !entry.text.empty() && placement == 0 && entry.box.textRect.width() > entry.box.contentRect.width();
    special.rotated = !entry.text.empty() && entry.box.textOrientation != 0;
    if (special.background || special.doubleLine || special.wider || special.rotated)
        pass.out.specialCells.push_back(special);
}

void HtmlCssExporter::addLayeredTextStyle(RowPass& pass, html::HtmlCellEntry& entry)
{
    // Wrapped lines keep their breaks; one middle-aligned line is centred by its line height.
    const uint32_t placement = entry.format.propertyOr(kPropTextPlacement, 0);
    if (placement == kWrapPlacement && entry.box.multiLine) entry.extraStyle += u"white-space:pre;";
    // Compares heights only; text wider than the box still counts as inside.
    const bool textInside = entry.box.textRect.top >= entry.box.contentRect.top &&
                            entry.box.textRect.bottom <= entry.box.contentRect.bottom;
    // A line height equal to the content's height centres a single line. Text taller than its box
    // gets none unless it wraps, and pictures, turned text and text with line breaks are left out.
    if (!entry.hasPicture && entry.verticalAlignment == kMiddleAlignment && !entry.box.multiLine &&
        entry.box.textOrientation == 0 && (textInside || placement == kWrapPlacement))
        entry.extraStyle += core::string_printf(
            "line-height: %dpx;",
            core::MulDiv(entry.box.contentRect.height(), kCssPixelsPerInch, pass.page.context.verticalResolution));
}

// Comes last because it needs hasPicture and the finished box, and because a pattern's position is
// worked out from the shifted content rectangle.
void HtmlCssExporter::placeEntryRects(RowPass& pass, const CellPlace& place, html::HtmlCellEntry& entry)
{
    const RowWalk& walk = pass.walk;
    const bool layered = pass.layered;
    // Height and rectangles, the layered ones relative to the band's origin.
    if (entry.hasPicture)
        entry.rowHeight = layered ? entry.box.contentRect.height() : pass.buffer.layouter->rowHeightDevice(walk.row);
    else
        entry.rowHeight = walk.rowHeight;
    // Shifts a copy, so the rectangles in entry.box keep their view coordinates while those of the
    // entry count from the band's origin.
    const auto shifted = [&](core::Rect r) {
        r.offset(-walk.origin.x, -walk.origin.y);
        return r;
    };
    if (layered) {
        entry.cellRect = shifted(entry.box.cellRect);
        entry.contentRect = shifted(entry.box.contentRect);
        entry.textRect = shifted(entry.box.textRect);
        entry.clipTextRect = entry.textRect;
    }
    if (!entry.hasPicture && entry.format.hasProperty(kPropPattern)) {
        const CssPage& page = pass.page;
        if (layered) {
            // Each axis is converted with its own resolution, since the two may differ.
            entry.extraStyle += html::backgroundPositionCss(
                core::MulDiv(entry.contentRect.left, kCssPixelsPerInch, page.context.horizontalResolution),
                core::MulDiv(entry.contentRect.top, kCssPixelsPerInch, page.context.verticalResolution), true,
                page.context.clientKind);
        } else if (!pass.buffer.leaveToCallingThread()) {
            // A cell in no span passes null and is placed by its row and column alone. A worker
            // skips this, as the position has to be asked of the layouter.
            const core::Rect& area = place.clipped;
            entry.extraStyle += html::backgroundPositionOfCell(*pass.buffer.layouter, place.span ? &area : nullptr,
                                                               walk.row, place.column);
        }
    }
    // Wrapped text taller than a row of fixed height is clipped in a frame.
    if (layered && !entry.hasPicture && entry.box.multiLine && !place.span &&
        entry.box.textRect.height() > entry.box.contentRect.height() && walk.rowFormat &&
        walk.rowFormat->hasProperty(kPropHeight)) {
        // Cells in a span are excluded by the condition, so this does not overwrite the frame of
        // kind 1 that applySpan may have set.
        entry.inFrame = true;
        entry.frameKind = 2;
    }
}

}  // namespace tabra

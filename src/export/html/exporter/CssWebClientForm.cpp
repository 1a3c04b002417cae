// The web-client form of the CSS writer: the view's column count, its headers and named-area
// frames, the page size with its limit, the HTML element, and the furniture after the rows.
#include <algorithm>

#include "core/Environment.h"
#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/page/GroupingControls.h"
#include "export/html/page/HeaderCells.h"
#include "export/html/page/NamedAreaIndicators.h"
#include "export/html/css/FormatColors.h"
#include "export/html/writer/HtmlEscaping.h"
#include "layout/graphics/GreyPixels.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentOperations.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/GroupNode.h"

namespace tabra {

namespace {

// The page's background colour and the one handed to the line segments are both looked up with
// this value, so the two agree.
constexpr int32_t kStyleBackground = -10;
constexpr char16_t kCurrentCellMarker[] = u"<div class=\"tbrCurr\" style=\"position: absolute;\"></div>";

}  // namespace

// The web-client form's geometry, view units: the area's extents, the bands of the grouping
// controls, headers and named-area indicators around the cells.
struct HtmlCssExporter::WebClientFrame {
    // Set when the output area's right is -1: the last column is then found from the visible width
    // instead of the area.
    bool openRight = false;
    bool hasHeight = false;
    bool hasWidth = false;
    // Inclusive, unlike the area's exclusive right and bottom.
    int32_t lastColumn = 0;
    // The column set by which columns are measured, skipped as hidden and given headers; rows of
    // other sets don't change it.
    core::ComPtr<ColumnSet> viewSet;
    // The four extents stay 0 when the area has no rows or no columns, so the sums made from them
    // still hold.
    int32_t rowsTop = 0;
    int32_t rowsBottom = 0;
    int32_t columnsLeft = 0;
    int32_t columnsRight = 0;
    // The right end of the sheet for the page width and the row name band; it can differ from
    // columnsRight when the area is open to the right.
    int32_t rightEnd = 0;
    // The two bands are what this page really gives to grouping controls, 0 without them. The two
    // areas below are the layouter's own sizes, needed to work out the header sizes from its data
    // origin.
    int32_t rowGroupBand = 0;
    int32_t columnGroupBand = 0;
    core::Size rowGroupArea{};
    core::Size columnGroupArea{};
    int32_t columnHeaderHeight = 0;
    int32_t rowHeaderWidth = 0;
    int32_t nameIndicatorWidth = 0;
    int32_t nameIndicatorHeight = 0;
};

// Measures and builds everything around the cells before a row is written, since rows, lines and
// drawings are placed by the offsets stored here. Returns false when the sheet exceeds a page
// limit; pageWidth and pageHeight are already stored by then, so they hold the size that was too
// large.
bool HtmlCssExporter::prepareWebClientPage(CssPage& page)
{
    WebClientFrame frame;
    // The order matters: the grouping bands need the measured extents, the headers start after the
    // grouping bands, and the name bands lie beside the headers. Each step reads frame fields that
    // the one before it filled.
    measureWebClientArea(page, frame);
    buildGroupingControls(page, frame);
    buildWebClientHeaders(page, frame);
    if (state_.webView.nameIndicators) buildNameIndicators(page, frame);

    // The space taken left of and above the first cell. A band that is not shown has left its
    // field at 0 and adds nothing.
    page.horizontalOffset = frame.rowHeaderWidth + frame.rowGroupBand + frame.nameIndicatorWidth;
    page.verticalOffset = frame.columnHeaderHeight + frame.columnGroupBand + frame.nameIndicatorHeight;
    // The view position of the first written cell; the page-end code and the page-break lines
    // measure from it.
    page.webOrigin = {frame.columnsLeft, frame.rowsTop};
    page.backgroundOffset = webClientBackgroundOffset(frame);
    page.webHasWidth = frame.hasWidth;
    page.webColumnsRight = frame.columnsRight;
    // With a group band of 20, columns from 100 to 500 and row headers of 40, the width is 20 + 2
    // + 400 + 40 = 462; the limit below is then compared with 442.
    const int32_t width = frame.rowGroupBand + 2 + (frame.rightEnd - frame.columnsLeft) + frame.rowHeaderWidth +
                          frame.nameIndicatorWidth;
    const int32_t height = (frame.rowsBottom - frame.rowsTop) + 1 + frame.columnHeaderHeight + frame.columnGroupBand +
                           frame.nameIndicatorHeight;
    state_.pageWidth = width;
    state_.pageHeight = height;
    // The limit is for the sheet itself, without the grouping bands.
    if ((state_.maxPageWidth != -1 && width - frame.rowGroupBand > state_.maxPageWidth) ||
        (state_.maxPageHeight != -1 && height - frame.columnGroupBand > state_.maxPageHeight))
        return false;
    return true;
}

// Settles the column count, the column set and the view extents on which the later steps build.
// Left edges are raised to 0 because the area's left may be negative.
void HtmlCssExporter::measureWebClientArea(CssPage& page, WebClientFrame& frame)
{
    const HtmlWebViewParameters& view = state_.webView;
    const core::Rect& area = outputArea_;
    // An area open to the right is widened to the columns visible in any of its rows.
    frame.openRight = area.right == -1;
    if (frame.openRight) {
        // The column found at the visible right edge is an index, so 1 is added to make a count.
        // Rows may use different column sets, hence the maximum over the rows up to the last one
        // in view.
        for (int32_t row = area.top; row <= view.lastRow; ++row)
            page.columnCount = std::max(page.columnCount, layouter_->columnAtViewXForRow(row, state_.visibleX) + 1);
    } else {
        page.columnCount = std::max(page.columnCount, area.right - area.left);
    }
    frame.hasHeight = area.bottom > area.top;
    frame.hasWidth = frame.openRight || area.right > area.left;
    frame.lastColumn = frame.openRight ? page.columnCount - 1 : area.right - 1;
    // A row named by the caller decides the set. Otherwise an open area takes the widest set, so
    // that no row's columns lie beyond it, and a closed one takes the set of its first row.
    frame.viewSet = view.columnSetRow != -1
                        ? document_->getColumnSetOfRow(view.columnSetRow)
                        : (frame.openRight ? document_->getWidestColumnSet() : document_->getColumnSetOfRow(area.top));

    if (frame.hasHeight) layouter_->rowRangeExtentInView(area.top, area.bottom - 1, &frame.rowsTop, &frame.rowsBottom);
    if (frame.hasWidth)
        layouter_->columnRangeExtentInView(frame.viewSet.get(), std::max(area.left, 0), frame.lastColumn,
                                           &frame.columnsLeft, &frame.columnsRight);
    frame.rightEnd = frame.columnsRight;
    if (frame.openRight && page.widestSet) {
        int32_t left = 0, right = 0;
        layouter_->columnRangeExtentInView(page.widestSet.get(), std::max(area.left, 0),
                                           page.widestSet->getColumnCount() - 1, &left, &right);
        // With a visible width of 800 and columns ending at 700, a widest set ending at 600 gives
        // 700, while one ending at 900 gives 900. Past the visible width the widest set's own end
        // counts.
        frame.rightEnd = right <= state_.visibleWidth ? std::max(right, frame.columnsRight) : right;
        // Kept for the page-break lines across the rows, which run at least this far.
        page.webWidestExtent = right;
    }
}

// Fills both grouping bands and their HTML. One look serves rows and columns, so the button size
// is the same in both directions.
void HtmlCssExporter::buildGroupingControls(CssPage& page, WebClientFrame& frame)
{
    // Grouping controls beside the rows and above the columns.
    const HtmlWebViewParameters& view = state_.webView;
    html::GroupingLook look;
    look.buttonSize = groupButtonSize();
    look.enlargedVariant = page.interfaceVariantEnlarged;
    look.noFontScaling = noFontScaling_;
    look.totalsBelow = document_->getTotalsBelow();
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(document_.get());
    // The operations interface may be absent from the document; the controls are then treated as
    // not fixed on the left.
    look.fixedLeft = operations && operations->getFixedLeft() != 0;
    look.rightToLeft = rightToLeft_;
    look.platformVersion = page.context.platformVersion;
    // The column groups of the header row's column set.
    std::vector<const GroupNode*> columnGroups;
    int32_t columnLevels = 0;
    // A negative header row falls back to row 0.
    const core::ComPtr<ColumnSet> headerSet = document_->getColumnSetOfRow(std::max(view.headerRow, 0));
    if (view.columnGroups) {
        // A group without a column set belongs to the default set, so it counts when the header
        // row uses that one. Groups of other sets are left out, as their columns don't match the
        // headers shown.
        for (const RefPtr<GroupNode>& node : document_->getColumnGroups().nodes())
            if (node->columnSet.get() == headerSet.get() || (!node->columnSet && headerSet == document_->getDefaultColumnSet())) {
                columnGroups.push_back(node.get());
                // Levels count from 0, so a deepest level of 1 means 2 levels. The band has room
                // for one button more than that: with buttons of 12 it is 12 * 3 = 36, and without
                // groups it is 0.
                columnLevels = std::max(columnLevels, node->level + 1);
            }
        frame.columnGroupBand = look.buttonSize * (columnLevels + (columnLevels > 0 ? 1 : 0));
    }
    // Runs after the column band is known, because the strip's vertical shift uses it, and before
    // the column lines, which need the row band's width set in there.
    if (view.rowGroups && frame.hasHeight) buildRowGroupStrip(page, frame, look);
    if (view.columnGroups && frame.hasWidth && columnLevels > 0) {
        const std::vector<std::u16string> lines = html::columnGroupLines(
            look, columnGroups, columnLevels, std::max(outputArea_.left, 0), frame.lastColumn, frame.rowGroupBand,
            [this, &headerSet](int32_t column) { return layouter_->columnWidthDevice(column, headerSet.get()); },
            !view.rowGroups, frame.hasHeight, page.groupIcons);
        page.columnGroupStrip = html::columnStripHtml(look, lines, frame.hasHeight);
    }
}

// Builds the row controls as one text per row, to go out with the rows, and sets the width of the
// row group band that everything to its right is shifted by.
void HtmlCssExporter::buildRowGroupStrip(CssPage& page, WebClientFrame& frame, const html::GroupingLook& look)
{
    html::RowStripGeometry geometry;
    // The strip asks for row positions and hidden rows through these callbacks, so it follows the
    // layouter's measures and not a copy of them.
    geometry.rowExtent = [this](int32_t row) {
        int32_t top = 0, bottom = 0;
        layouter_->rowRangeExtentInView(row, row, &top, &bottom);
        return std::pair<int32_t, int32_t>{top, bottom};
    };
    geometry.rowHidden = [this](int32_t row) { return document_->isRowHidden(row); };
    geometry.usedRowCount = document_->getUsedRowCount();
    // The shift maps view positions to page positions: with rows starting at 300 and a column band
    // of 36 it is -264, which brings 300 to 36.
    html::RowGroupStrip strip = html::rowGroupStrip(look, document_->getRowGroups(), outputArea_.top,
                                                    outputArea_.bottom - 1, frame.columnGroupBand - frame.rowsTop,
                                                    !state_.webView.columnGroups, geometry, page.groupIcons);
    frame.rowGroupBand = look.buttonSize * strip.levels;
    page.rowGroupTexts = std::move(strip.rowTexts);
}

// Derives the header sizes and makes the header HTML in page coordinates, kept in the page until
// its end. The grouping bands must be final by now, as each rectangle starts from them.
void HtmlCssExporter::buildWebClientHeaders(CssPage& page, WebClientFrame& frame)
{
    // Headers: the column header height and the row header width come from the layouter.
    const HtmlWebViewParameters& view = state_.webView;
    const core::Rect& area = outputArea_;
    const core::Point origin = layouter_->getDataAreaOrigin();
    frame.rowGroupArea = layouter_->getRowGroupAreaSize();
    frame.columnGroupArea = layouter_->getColumnGroupAreaSize();
    const core::Size& rowGroups = frame.rowGroupArea;
    const core::Size& columnGroupArea = frame.columnGroupArea;
    // The layouter's data origin lies behind group areas and headers, so the group areas are taken
    // off: an origin y of 60 with areas of 30 and 9 leaves 60 - 30 - 9 - 1 = 20. A header switched
    // off gets 0, which skips its loop below and reserves no space.
    frame.columnHeaderHeight =
        view.headers && view.columnHeaders ? origin.y - columnGroupArea.cy - rowGroups.cy - 1 : 0;
    frame.rowHeaderWidth = view.headers && view.rowHeaders ? origin.x - rowGroups.cx - columnGroupArea.cx : 0;
    const int32_t rowGroupBand = frame.rowGroupBand;
    const int32_t columnGroupBand = frame.columnGroupBand;
    const int32_t columnHeaderHeight = frame.columnHeaderHeight;
    const int32_t rowHeaderWidth = frame.rowHeaderWidth;
    std::vector<std::u16string> headers;
    if (columnHeaderHeight > 0 && frame.hasWidth) {
        // Column -1 is the corner before the first column header. It is made even when there are
        // no row headers, and is then 3 wide.
        headers.push_back(html::columnHeaderHtml(
            page.context, {-1, {rowGroupBand, columnGroupBand, rowGroupBand + rowHeaderWidth + 3, columnGroupBand + columnHeaderHeight + 1}}));
        bool first = true;
        for (int32_t column = std::max(area.left, 0); column <= frame.lastColumn; ++column) {
            // Hidden columns don't clear the first flag, so the first visible column is the one
            // that keeps its left edge.
            if (document_->isColumnHidden(column, frame.viewSet.get())) continue;
            int32_t left = 0, right = 0;
            layouter_->columnRangeExtentInView(frame.viewSet.get(), column, column, &left, &right);
            // With a group band of 20, row headers of 40 and columns from 100, x is -40, so a
            // column at 100 to 180 lies at 60 to 140.
            const int32_t x = rowGroupBand + rowHeaderWidth - frame.columnsLeft;
            core::Rect r{x + left, columnGroupBand, x + right, columnGroupBand + columnHeaderHeight + 1};
            // Neighbours overlap on their border: a first header from 60 to 140 ends at 141, and
            // the next one, from 140, starts at 139.
            if (!first) r.left -= 1;
            r.right += 1;
            headers.push_back(html::columnHeaderHtml(page.context, {column, r}));
            first = false;
        }
    }
    if (rowHeaderWidth > 0 && frame.hasHeight) {
        bool first = true;
        for (int32_t row = area.top; row < area.bottom; ++row) {
            if (document_->isRowHidden(row)) continue;
            int32_t top = 0, bottom = 0;
            layouter_->rowRangeExtentInView(row, row, &top, &bottom);
            // The same move for rows: bands of 36 and 20 with rows from 300 give -244, so a row at
            // 300 to 318 lies at 56 to 74.
            const int32_t y = columnGroupBand + columnHeaderHeight - frame.rowsTop;
            core::Rect r{rowGroupBand, y + top, rowGroupBand + rowHeaderWidth, y + bottom};
            if (!first) {
                r.top -= 1;
                r.bottom += 1;
            }
            headers.push_back(html::rowHeaderHtml(page.context, {row, r, first}));
            first = false;
        }
    }
    page.headers = std::move(headers);
}

// Needs the header sizes and group areas that buildWebClientHeaders leaves in the frame. The
// labels and frames are collected as HTML in the page, while the lines of the bands go into the
// layered segments drawn at the page's end.
void HtmlCssExporter::buildNameIndicators(CssPage& page, WebClientFrame& frame)
{
    // Named areas: labelled bands beside the rows and above the columns, frames over rectangles.
    const HtmlWebViewParameters& view = state_.webView;
    const core::Rect& area = outputArea_;
    const core::Size indent = layouter_->getColumnGroupButtonSize();
    const core::Size& rowGroups = frame.rowGroupArea;
    const core::Size& columnGroupArea = frame.columnGroupArea;
    // The bands' sizes first: each band's labels lie beside the rows and columns that the other
    // band moves.
    const bool rowBand = view.rowNameIndicators && frame.hasHeight;
    const bool columnBand = view.columnNameIndicators && frame.hasWidth;
    // Taken from the layouter's column group area, and 0 without a band, so the sums below need no
    // further case.
    const int32_t bandWidth = rowBand ? columnGroupArea.cx : 0;
    const int32_t bandHeight = columnBand ? columnGroupArea.cy : 0;
    // Must equal the origin used at the page's end, webOrigin less the horizontal offset: the
    // bands subtracted here are the parts of that offset. A band added to one has to be added to
    // the other.
    const core::Point segmentOrigin{frame.columnsLeft - (frame.rowHeaderWidth + frame.rowGroupBand + bandWidth),
                                    frame.rowsTop};
    if (rowBand) {
        html::NameBandGeometry band{area.top, area.bottom - 1, rowGroups.cx, indent.cx, columnGroupArea.cx,
                                    frame.rowsTop, frame.rowGroupBand,
                                    frame.columnGroupBand + frame.columnHeaderHeight + bandHeight,
                                    bandWidth + frame.rowHeaderWidth + (frame.rightEnd - frame.columnsLeft), segmentOrigin};
        const std::vector<std::u16string> labels =
            html::rowAreaIndicators(page.context, *document_, *layouter_, band, page.layered.horizontalSegments);
        page.nameIndicators.insert(page.nameIndicators.end(), labels.begin(), labels.end());
        // Set only when the band is shown; prepareWebClientPage adds it to the page's offset and
        // width.
        frame.nameIndicatorWidth = bandWidth;
    }
    if (columnBand) {
        // The labels go by the header row's column set, as the column groups do, which need not be
        // the set the area was measured with.
        const core::ComPtr<ColumnSet> headerSet = document_->getColumnSetOfRow(std::max(view.headerRow, 0));
        html::NameBandGeometry band{std::max(area.left, 0), frame.lastColumn, rowGroups.cy, indent.cy,
                                    columnGroupArea.cy, frame.columnsLeft,
                                    frame.rowGroupBand + frame.rowHeaderWidth + bandWidth, frame.columnGroupBand,
                                    bandHeight + frame.columnHeaderHeight + (frame.rowsBottom - frame.rowsTop), segmentOrigin};
        const std::vector<std::u16string> labels = html::columnAreaIndicators(
            page.context, *document_, *layouter_, headerSet.get(), band, page.layered.verticalSegments);
        page.nameIndicators.insert(page.nameIndicators.end(), labels.begin(), labels.end());
        frame.nameIndicatorHeight = bandHeight;
    }
    if (view.areaNameIndicators && frame.hasWidth && frame.hasHeight) {
        const std::vector<std::u16string> frames = html::cellAreaIndicators(
            page.context, *document_, *layouter_,
            {frame.columnsLeft - frame.rowHeaderWidth, frame.rowsTop - frame.columnHeaderHeight});
        page.nameIndicators.insert(page.nameIndicators.end(), frames.begin(), frames.end());
    }
}

// Writes the opening tag up to the end of its style and leaves out the closing bracket, so further
// attributes can follow. The background offset must already be in the page.
void HtmlCssExporter::writeWebClientHtmlElement(CssPage& page)
{
    writeText(u"<HTML class=\"fullSize");
    if (page.interfaceVariantEnlarged) writeText(u" IWeb");
    if (state_.webView.bodyStaticFix) writeText(u" tabraBodyStaticFix");
    writeText(u"\"");
    if (rightToLeft_) writeText(u" dir=rtl");
    // The fixed background of the results is this page's own.
    state_.fixedBackgroundUrl.clear();
    state_.fixedBackgroundOffset = {};
    bool fromStyle = false;
    // The colour comes first because the background shorthand resets the image and position;
    // written after them it would remove the picture.
    writeText(u" style=\"background: " +
              colorText(colorToRgb(defaultFormatColor(kPropBackColor, kStyleBackground, fromStyle))) + u";");
    const core::Y4Picture& background = document_->getBackgroundPicture();
    if (background.kind() != core::kNoPicture) writeWebClientBackground(page, background);
    writeText(u"\"");
}

// Gives the picture's offset from the page's corner: positive past shown headers, negative for
// scrolled-away cells. Only the columns' left edge is taken from the frame, so measuring must come
// first.
core::Point HtmlCssExporter::webClientBackgroundOffset(const WebClientFrame& frame)
{
    // The picture starts at the sheet's first cell: it moves with the scrolled-away columns and
    // rows, and past the headers shown before them.
    const HtmlWebViewParameters& view = state_.webView;
    if (!view.headers) return {-frame.columnsLeft, -view.scrollTop};
    const core::Point origin = layouter_->getDataAreaOrigin();
    const core::Size rowGroups = layouter_->getRowGroupAreaSize();
    const core::Size columnGroupArea = layouter_->getColumnGroupAreaSize();
    // Worked out again from the layouter, because the frame holds 0 for a header that is switched
    // off and the cases below need its size then too.
    const int32_t rowHeaderWidth = origin.x - rowGroups.cx - columnGroupArea.cx;
    const int32_t columnHeaderHeight = origin.y - columnGroupArea.cy - rowGroups.cy - 1;
    core::Point at;
    // Without row headers, columns starting at 100 and a header width of 40 give -60; columns
    // starting at 30 give 0, as the difference is not allowed to turn the offset positive.
    at.x = view.rowHeaders ? rowHeaderWidth : -std::max(frame.columnsLeft - rowHeaderWidth, 0);
    at.y = view.columnHeaders ? columnHeaderHeight : -std::max(view.scrollTop - columnHeaderHeight, 0);
    return at;
}

// Runs inside the open style attribute, after the colour, so what it writes must be CSS
// declarations without a double quote.
void HtmlCssExporter::writeWebClientBackground(CssPage& page, const core::Y4Picture& picture)
{
    // In black and white the picture is shown in grey, as the cells' pictures are.
    const core::Y4Picture shown = state_.webView.blackAndWhite ? greyPicture(picture) : picture;
    const std::optional<std::u16string> url = page.images->reference(shown, page.pictureFiles, state_.images);
    // A picture the host serves under no URL leaves the page's colour.
    if (!url) return;
    // Set only once there is a URL, so the flag never stands for a picture that was not placed.
    page.backgroundInHtmlElement = true;
    const core::Point at = page.backgroundOffset;
    if (document_->getFixedBackground()) {
        // The client keeps a fixed picture still behind the scrolled page itself.
        state_.fixedBackgroundUrl = *url;
        state_.fixedBackgroundOffset = at;
        // Overrides the colour declared just before, as the later declaration wins; URL and offset
        // are passed on through the state instead of the style.
        writeText(u"background: transparent;");
        return;
    }
    // Quoted: a URL may hold parentheses, which would end an unquoted one.
    writeText(u"background-image: url('" + escapedAttribute(*url) + u"'); ");
    const std::u16string x = core::string_ito(at.x), y = core::string_ito(at.y);
    // Offsets of 40 and -12 write the pair and then x once more with the same value; 0 and -12
    // write y alone. For 0 and 0 nothing is written, since CSS starts at the top left corner
    // anyway.
    if (at.x != 0 && at.y != 0) writeText(u" background-position: " + x + u"px " + y + u"px;");
    if (at.x != 0)
        writeText(u" background-position-x: " + x + u"px;");
    else if (at.y != 0)
        writeText(u" background-position-y: " + y + u"px;");
}

// Writes the furniture gathered while the page was prepared and its rows were written, so it has
// to run after the last row, when the line segments are complete.
void HtmlCssExporter::writeWebClientPageEnd(CssPage& page)
{
    for (const std::u16string& text : page.headers) writeText(text);
    for (int i = 0; i < 4; ++i) writeText(kCurrentCellMarker);
    writeText(u"<div class=\"tbrCurrBody\" style=\"position: absolute;\"></div>");
    // With a wrapper the sheet is closed last, so lines, drawings, comments and indicators lie
    // inside it; without one they follow the closed sheet.
    const bool wrapper = state_.webView.clientKind == 3 || state_.webView.clientKind == 4 || state_.webView.fullSizeWrapper;
    if (!wrapper) writeSheetEnd();
    html::LineSegmentPlacement placement;
    // With a first column at 100 and an offset of 60 the origin is 40, so a line at view x 100
    // lies 60 from the page's left. The y origin leaves the vertical offset out because the grid
    // and page-break segments already contain it.
    placement.originX = page.webOrigin.x - page.horizontalOffset;
    placement.originY = page.webOrigin.y;
    // At a resolution of 96 and a zoom of 100 this is 6 * 9600 / 28800 = 2, and at a zoom of 200
    // it is 4.
    placement.styleUnit = core::MulDiv(6, page.context.horizontalResolution * page.context.effectiveZoomPercent, 28800);
    bool fromStyle = false;
    placement.background = colorText(colorToRgb(defaultFormatColor(kPropBackColor, kStyleBackground, fromStyle)));
    writeText(html::lineSegmentsHtml(page.context, page.layered.horizontalSegments, placement));
    writeText(html::lineSegmentsHtml(page.context, page.layered.verticalSegments, placement));
    // An area open to the right has -1 as its right, so the column count found while measuring
    // stands in as the exclusive end.
    const core::Rect cells{std::max(outputArea_.left, 0), outputArea_.top,
                           outputArea_.right == -1 ? page.columnCount : outputArea_.right, outputArea_.bottom};
    writeDrawingLayers(page, cells, page.webOrigin, {page.horizontalOffset, page.verticalOffset}, false, 0);
    writeText(html::lineSegmentsHtml(page.context, page.pageBreakColumns, placement));
    writeText(html::lineSegmentsHtml(page.context, page.pageBreakRows, placement));
    writeCommentLayers(page, cells, page.webOrigin, page.horizontalOffset);
    // Row and column grouping share this list, so the icons of both are written here.
    for (const std::u16string& text : page.groupIcons) writeText(text);
    for (const std::u16string& text : page.nameIndicators) writeText(text);
    // The second closing tag is the wrapper's own and must follow the sheet's end.
    if (wrapper) {
        writeSheetEnd();
        writeText(u"</DIV>");
    }
}

}  // namespace tabra

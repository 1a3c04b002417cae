// One cell element of the CSS writers: its opening with classes and inline style, its picture and
// text areas, its text in the frames and SPAN that place it, and its closing; and the table
// layout's cell that holds drawings.
#include <algorithm>

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/css/CellContent.h"
#include "export/html/css/CellElement.h"
#include "export/html/css/CellStyleReference.h"
#include "export/html/css/CellText.h"
#include "export/html/css/FontScale.h"
#include "export/html/css/FormatFonts.h"
#include "export/html/css/ImagesFolder.h"
#include "export/html/css/PictureLayout.h"
#include "export/html/css/PicturePlacement.h"
#include "export/html/css/RotatedText.h"
#include "export/html/css/TextFrame.h"
#include "export/html/css/TextSpan.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/CssRowBuffer.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/writer/HtmlEscaping.h"
#include "layout/graphics/GreyPixels.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// CSS counts 96 pixels to the inch whatever the device resolution, so the two converters below
// scale from the layouter's resolution to this one.
constexpr int32_t kCssPixelsPerInch = 96;
// The vertical alignment value for which fillTextSpanGeometry works out a line grid position.
constexpr uint32_t kMiddle = 24;

// Converts a horizontal distance from view pixels to CSS pixels: at a resolution of 120, a value
// of 50 becomes 50 * 96 / 120 = 40, and at 96 it stays 50.
int32_t pixelsX(const html::CssContext& context, int32_t value)
{
    return core::MulDiv(value, kCssPixelsPerInch, context.horizontalResolution);
}
// The vertical counterpart of pixelsX. It has its own resolution, so the two must not be swapped
// where the axes differ.
int32_t pixelsY(const html::CssContext& context, int32_t value)
{
    return core::MulDiv(value, kCssPixelsPerInch, context.verticalResolution);
}

}  // namespace

// Collects what the opening tag needs from the entry, the style registry and the page state, then
// has it built in the buffer's scratch strings and written. A null format skips all class and
// style lookups and leaves those inputs at their defaults; writeDrawingCell relies on this.
void HtmlCssExporter::writeCellOpen(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry,
                                    const CellFormat* format, bool noTopBorder, bool topLeft, bool areaFlag)
{
    html::CellElementInput input;
    input.box = &entry.box;
    input.format = format;
    input.formatHasPicture = entry.hasPicture;
    input.row = entry.row;
    input.column = entry.column;
    input.xIndex = entry.xIndex;
    input.hasCell = entry.content != nullptr;
    input.columnSpan = entry.columnSpan;
    input.rowSpan = entry.rowSpan;
    input.continuesArea = entry.continuesArea;
    input.inFrame = entry.inFrame;
    input.frameArea = entry.frameArea;
    input.cellArea = entry.cellArea;
    input.clipOverflow = entry.clipOverflow;
    input.spreadsHorizontally = entry.spreadsHorizontally;
    input.extraStyle = entry.extraStyle;
    const html::StyleReferenceOptions options{state_.inlineStyles,
                                              html::enlargementFactor(page.context.interfaceVariant, noFontScaling_),
                                              zoomPercent()};
    // Declared before the block that fills it, so that the string lives until the opening is
    // appended at the end of the method.
    std::optional<std::u16string> inlineStyle;
    if (format) {
        // The class of the position, looked up once; the row's default cell once per row.
        const html::HtmlStyleClass* styleClass = registry_.classAt(entry.row, entry.column);
        // With inline styles the cell carries the style text itself, otherwise the name of its
        // class. Mind the argument order: cellStyleReference takes the column before the row,
        // classAt the row before the column.
        if (state_.inlineStyles) {
            inlineStyle = html::cellStyleReference(registry_, page.context, options, entry.column, entry.row);
            if (inlineStyle) input.styleReference = *inlineStyle;
        } else if (styleClass) {
            input.styleReference = styleClass->name;
        }
        // The class's style is looked up in both modes and stays null where the position has no
        // class.
        input.classStyle = styleClass ? registry_.styleNamed(*styleClass) : nullptr;
        // -1 marks a class without a height of its own, which keeps it apart from a height of 0.
        input.classHeight =
            input.classStyle && input.classStyle->has(html::HtmlCellStyle::kHeight) ? input.classStyle->height : -1;
        // The default cell's reference and flag are kept in the buffer under their row number. Of
        // three cells written one after the other in row 7, the first computes them and the other
        // two reuse them; a cell of another row replaces them. kRowDefaultCell takes the place of
        // a column number in both lookups.
        if (buffer.defaultCellRow != entry.row) {
            buffer.defaultCellRow = entry.row;
            buffer.defaultCellReference =
                html::cellStyleReference(registry_, page.context, options, html::kRowDefaultCell, entry.row);
            buffer.rowHasDefaultCellClass = registry_.classAt(entry.row, html::kRowDefaultCell) != nullptr;
        }
        if (buffer.defaultCellReference) input.rowDefaultCellReference = *buffer.defaultCellReference;
        input.rowHasDefaultCellClass = buffer.rowHasDefaultCellClass;
    }
    input.noStartBorder = entry.noStartBorder;
    input.noTopBorder = noTopBorder;
    input.topLeft = topLeft;
    input.areaFlag = areaFlag;
    input.inlineStyles = state_.inlineStyles;
    input.showGridLines = state_.webView.gridLines;
    // cellMarkup is scratch space shared with the SPAN opening in writeCellText, so it is cleared
    // before use and written out at once.
    buffer.cellMarkup.clear();
    html::appendCellElementOpening(page.context, input, buffer.cellMarkup, buffer.styleMarkup);
    buffer.write(buffer.cellMarkup);
}

// Writes an ordinary cell: opening, content, closing. The entry is not const because
// writeCellPicture stores the text decoration and vertical alignment in it for the text steps that
// follow.
void HtmlCssExporter::writeCell(CssPage& page, CssRowBuffer& buffer, html::HtmlCellEntry& entry, bool noTopBorder,
                                bool bottomBorder, bool noExplicitHeight)
{
    writeCellOpen(page, buffer, entry, &entry.format, noTopBorder, false, false);
    writeCellPicture(page, buffer, entry, true, bottomBorder, noExplicitHeight);
    buffer.write(html::cellElementClosing(page.context, compactOutput_));
}

// Gathers the text's properties and, if there is one, the picture's size and reference, and lets
// cellContentMarkup decide from them what surrounds the text and whether the text is written at
// all. It must run before writeCellText, which reads the values set on the entry here.
void HtmlCssExporter::writeCellPicture(CssPage& page, CssRowBuffer& buffer, html::HtmlCellEntry& entry,
                                       bool writeAlways, bool bottomBorder, bool noExplicitHeight)
{
    const html::CssContext& context = page.context;
    html::CellContentInput content;
    content.mode = context.mode;
    content.unit = 1;
    // An empty text counts as blank too. Only the plain space is skipped, so two spaces are blank
    // while a space and a line feed are not.
    content.textBlank = std::all_of(entry.text.begin(), entry.text.end(), [](char16_t c) { return c == u' '; });
    content.writeAlways = writeAlways;
    content.textPlacement = static_cast<int32_t>(entry.format.propertyOr(kPropTextPlacement, 0));
    content.textHorizontalAlignment = entry.format.propertyOr(kPropHorizontalAlignment, 0);
    content.textVerticalAlignment = entry.format.propertyOr(kPropVerticalAlignment, 8);
    // Kept on the entry as well, because fillTextSpanGeometry reads it from there later.
    entry.textDecoration = page.textDecorations.of(*document_, entry.format);
    content.textDecoration = entry.textDecoration;
    content.incompleteMark = entry.format.propertyOr(kPropAutoMarkIncomplete, 0) != 0;
    content.bottomBorder = bottomBorder;
    content.noExplicitHeight = noExplicitHeight;
    // Compares the horizontal edges only, and touching edges count as within: a text from 10 to
    // 100 lies within a content box from 10 to 100, one from 9 to 100 does not.
    content.textWithinContent =
        entry.textRect.left >= entry.contentRect.left && entry.textRect.right <= entry.contentRect.right;
    // writePositionedText, writeCellText and fillTextSpanGeometry take the alignment from the
    // entry, so it has to be set before the text is written.
    entry.verticalAlignment = static_cast<uint32_t>(content.textVerticalAlignment);

    // If the pool has no holder for the number, or the holder has no picture, the content keeps
    // its default picture values and the text is still handled below.
    if (entry.hasPicture) {
        uint32_t number = 0;
        entry.format.getProperty(kPropPicIndex, number);
        const core::ComPtr<PictureHolder> holder = document_->getPicture(number);
        if (holder && holder->picture()) {
            const core::Y4Picture& picture = *holder->picture();
            const html::PicturePlacement placement =
                html::picturePlacement(picture, entry.format, layouter_->getEffectiveZoom(), getCompatibilityVersion(),
                                       page.imagesFolderPath, state_.images.folderCreated);
            html::CellPicture& cell = content.picture;
            html::PictureBox& box = cell.box;
            core::Rect rect = entry.contentRect;
            // The layered layouts measure the picture against the entry's content box. The table
            // layout asks the layouter for the cell's rectangle instead, and for the whole area's
            // when the cell spans several columns or rows.
            if (!context.layered()) layouter_->cellRectInView(entry.row, entry.column, rect);
            if (entry.columnSpan > 1 || entry.rowSpan > 1) {
                // The area names its last column and row inclusively: column 2 with a span of 3
                // ends at 2 + 3 - 1 = 4.
                const core::Rect area{entry.column, entry.row, entry.column + entry.columnSpan - 1, entry.row + entry.rowSpan - 1};
                if (!context.layered()) layouter_->areaRectInView(area, rect);
            }
            // The cell's size is converted to CSS pixels here, while the picture's size is taken
            // from the placement as it is.
            box.cellWidth = pixelsX(context, rect.width());
            box.cellHeight = pixelsY(context, rect.height());
            box.pictureWidth = placement.width;
            box.pictureHeight = placement.height;
            box.sizeMode = placement.sizeMode;
            box.hasText = !content.textBlank;
            box.layered = context.layered();
            html::setPictureInsets(box, 1, layouter_->getEffectiveZoom(), {});
            cell.shown = html::displayedPictureSize(box);
            cell.horizontalAlignment = placement.horizontalAlignment;
            cell.verticalAlignment = placement.verticalAlignment;
            content.textPosition = placement.textPosition;
            // The web-client form in black and white shows the picture in grey.
            if (context.mode == html::kWebClientLayout && state_.webView.blackAndWhite)
                cell.reference = page.images->reference(greyPicture(picture), page.pictureFiles, state_.images);
            else
                cell.reference = page.images->reference(picture, page.pictureFiles, state_.images);
        }
    }
    // When the markup asks for no text, its opening is the whole content and the closing is not
    // written either.
    const html::CellContentMarkup markup = html::cellContentMarkup(content);
    buffer.write(markup.opening);
    if (markup.text) {
        writeCellText(page, buffer, entry, markup.textMaximumWidth, bottomBorder);
        buffer.write(markup.closing);
    }
}

// Computes the style that rotates and places a text. The result stays empty outside the layered
// layouts, for an orientation without an angle, and when rotatedTextStyle returns nothing;
// writeCellText then treats the text as unrotated.
HtmlCssExporter::PositionedText HtmlCssExporter::writePositionedText(CssPage& page, const html::HtmlCellEntry& entry,
                                                                     bool bottomBorder)
{
    PositionedText out;
    if (!page.context.layered()) return out;
    const int32_t orientation = static_cast<int32_t>(entry.format.propertyOr(kPropTextOrientation, 0));
    if (html::rotationAngle(orientation) == 0) return out;
    html::RotatedTextInput input;
    input.orientation = orientation;
    input.textWidth = entry.box.textRect.width();
    input.textHeight = entry.box.textRect.height();
    input.contentWidth = entry.contentRect.width();
    input.contentHeight = entry.contentRect.height();
    input.padding = entry.box.paddingRight;
    input.indentPadding = entry.box.paddingLeft;
    input.horizontalAlignment = entry.horizontalAlignment;
    input.verticalAlignment = entry.verticalAlignment;
    input.bottomBorder = bottomBorder;
    input.pageLayout = page.context.mode == html::kPageLayout;
    input.horizontalResolution = page.context.horizontalResolution;
    input.verticalResolution = page.context.verticalResolution;
    out.style = html::rotatedTextStyle(input);
    out.rotated = !out.style.empty();
    return out;
}

// Nests the text from the outside in: area frame, clip frame, SPAN, text. The closings at the end
// follow the reverse order. Which of these elements exist depends on the layout, the placement,
// the rotation and the picture.
void HtmlCssExporter::writeCellText(CssPage& page, CssRowBuffer& buffer, html::HtmlCellEntry& entry,
                                    int32_t maximumWidth, bool bottomBorder)
{
    const html::CssContext& context = page.context;
    const bool layered = context.layered();
    std::u16string_view source = entry.text;
    // Drops a single trailing line feed from the view and leaves the entry's text unchanged. A
    // text ending in two line feeds keeps one of them.
    if (!source.empty() && source.back() == u'\n') source.remove_suffix(1);
    // In the web-client form a cell with a non-zero fill type shows its text between angle
    // brackets, and its placement is taken as 0 whatever the format says.
    const bool bracketed = context.mode == html::kWebClientLayout && entry.format.propertyOr(kPropFillType, 0) != 0;
    int32_t placement = bracketed ? 0 : static_cast<int32_t>(entry.format.propertyOr(kPropTextPlacement, 0));
    const uint32_t alignment = layered ? entry.writtenAlignment : entry.format.propertyOr(kPropHorizontalAlignment, 0);

    html::CellTextOptions options;
    options.compactOutput = compactOutput_;
    options.placement = placement;
    options.horizontalAlignment = alignment;
    // The fit is measured for block placement only, since it may need the layouter's column
    // widths.
    if (placement == html::kPlacementBlock) options.fits = cellTextFits(page, buffer, entry, source);
    buffer.textMarkup.clear();
    // The text is converted before any frame is written because the SPAN's opening needs to know
    // whether wrapping is allowed. The result waits in textMarkup until its turn, so nothing in
    // between may overwrite that string.
    const bool wrapAllowed = html::appendCellTextMarkup(source, options, buffer.textMarkup);

    // Opened first and therefore closed last; the count says how many elements the final closing
    // has to end.
    const int32_t frameElements = entry.inFrame ? writeAreaFrameOpening(page, buffer, entry) : 0;
    const PositionedText positioned = writePositionedText(page, entry, bottomBorder);
    const bool wrap = placement == html::kPlacementWrap;
    // A wrapped text without a picture can stand directly in the cell, in the layered layouts only
    // with vertical alignment 0. A wrapped text beside a picture keeps its SPAN.
    const bool spanDropped = wrap && !entry.hasPicture && (!layered || entry.verticalAlignment == 0);
    // A rotation style forces the SPAN even where it would be dropped, since the style needs an
    // element to sit on.
    const bool span = !positioned.style.empty() || !spanDropped;
    // An opening element of the rotation goes before the text.
    if (!positioned.closing.empty()) buffer.write(positioned.style);
    // The clip frame is needed only when the visible part of the text differs from its full
    // rectangle. Rotated texts and texts without a SPAN do not get one.
    const bool clip = span && layered && positioned.style.empty() && !(entry.clipTextRect == entry.textRect);
    if (clip) buffer.write(html::clipFrameOpening(context, entry.contentRect, entry.clipTextRect));
    if (span) {
        html::TextSpanInput input;
        if (positioned.closing.empty()) input.rotationStyle = positioned.style;
        input.horizontalAlignment = alignment;
        input.placement = placement;
        input.wrapAllowed = wrapAllowed;
        // Spaces and line feeds are looked for in the source rather than in the markup built from
        // it.
        input.sourceHasSpace = source.find(u' ') != std::u16string::npos;
        input.sourceHasLineFeed = source.find(u'\n') != std::u16string::npos;
        input.bottomBorder = bottomBorder;
        input.maximumWidth = maximumWidth;
        fillTextSpanGeometry(page, buffer, entry, input);
        // The cell's opening tag has already been written from this string, so it can be reused.
        buffer.cellMarkup.clear();
        html::appendTextSpanOpening(context, input, buffer.cellMarkup);
        buffer.write(buffer.cellMarkup);
    }
    // The brackets are written already escaped, inside the SPAN and apart from the converted text:
    // a cell text of abc shows as <abc>.
    if (bracketed) buffer.write(u"&lt;");
    buffer.write(buffer.textMarkup);
    if (bracketed) buffer.write(u"&gt;");
    // Closes from the inside out: SPAN and clip frame first, the area frame's elements last.
    buffer.write(html::textFrameClosing(span, clip, 0));
    buffer.write(positioned.closing);
    buffer.write(html::textFrameClosing(false, false, frameElements));
}

bool HtmlCssExporter::cellTextFits(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry,
                                   std::u16string_view source)
{
    // A block text fits its box in the layered layouts, or its columns by the average character width.
    const html::CssContext& context = page.context;
    // Both rectangles are in the same units here, so no conversion is needed; equal widths still
    // fit.
    if (context.layered()) return entry.textRect.width() <= entry.contentRect.width();
    // Leaves before the layouter is touched; the answer is then a plain true, not a measurement.
    if (buffer.leaveToCallingThread()) return true;
    int64_t width = 0;
    // Adds up the spanned columns in units free of resolution and zoom. A column of 96 pixels at
    // 96 dots per inch and 100 percent gives 96 * 28800 / 9600 = 288, and at 200 percent its 192
    // pixels give 288 again.
    for (int32_t c = entry.column; c < entry.column + entry.columnSpan; ++c)
        width += core::MulDiv(buffer.layouter->columnWidthOfRow(entry.row, c), 28800,
                              context.horizontalResolution * context.effectiveZoomPercent);
    // A basis of zero or less counts as fitting and avoids the division. Otherwise a width of 288
    // with a basis of 24 holds 12 characters, so a text of 12 UTF-16 units fits and one of 13 does
    // not.
    return context.charWidthBasis <= 0 ||
           static_cast<double>(source.size()) <= static_cast<double>(width) / context.charWidthBasis;
}

int32_t HtmlCssExporter::writeAreaFrameOpening(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry)
{
    // The frame of a text that belongs to a larger area; returns the elements that close it.
    const html::CssContext& context = page.context;
    html::AreaFrameInput frame;
    frame.frameKind = entry.frameKind;
    frame.sameArea = entry.frameArea.left == entry.cellArea.left && entry.frameArea.top == entry.cellArea.top &&
                     entry.frameArea.right == entry.cellArea.right && entry.frameArea.bottom == entry.cellArea.bottom;
    frame.leftOffset = pixelsX(context, entry.textRect.left - entry.contentRect.left);
    frame.rightOffset = pixelsX(context, entry.contentRect.right - entry.textRect.right);
    // Equal widths mean equal column counts even when the areas lie apart, as with columns 2 to 5
    // and 4 to 7.
    frame.sameColumnCount = entry.frameArea.width() == entry.cellArea.width();
    // The extents matter only when the two areas differ. If the work is left to the calling
    // thread, they keep their defaults and the layouter is not asked.
    if (!frame.sameArea && !buffer.leaveToCallingThread()) {
        // Column widths depend on the row's column set, so both areas are measured with the set of
        // the entry's row.
        const core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(entry.row);
        const auto extent = [&](const core::Rect& area) {
            core::Rect r{};
            buffer.layouter->columnRangeExtentInView(set.get(), area.left, area.right, &r.left, &r.right);
            buffer.layouter->rowRangeExtentInView(area.top, area.bottom, &r.top, &r.bottom);
            return r;
        };
        frame.frameExtent = extent(entry.frameArea);
        frame.cellExtent = extent(entry.cellArea);
    }
    const html::AreaFrameOpening opening = html::areaFrameOpening(context, frame);
    buffer.write(opening.text);
    // writeCellText hands this count to textFrameClosing once the text is written.
    return opening.elements;
}

// Relies on the entry's vertical alignment and text decoration, which writeCellPicture has set by
// now.
void HtmlCssExporter::fillTextSpanGeometry(CssPage& page, CssRowBuffer& buffer, const html::HtmlCellEntry& entry,
                                           html::TextSpanInput& input)
{
    // What the text's SPAN takes of the cell: its look, its text and content boxes and their distances.
    const html::CssContext& context = page.context;
    input.verticalAlignment = entry.verticalAlignment;
    input.cellHasPicture = entry.hasPicture;
    input.multiLine = entry.box.multiLine;
    input.hasTextDecoration = entry.textDecoration;
    input.textRect = entry.textRect;
    input.contentRect = entry.contentRect;
    // The horizontal offsets are converted to CSS pixels, the vertical distances below stay in
    // view pixels. With the text at 110, the content at 100 and a resolution of 120, the left
    // offset is 10 * 96 / 120 = 8. It is negative where the text starts left of the content.
    input.leftOffset = pixelsX(context, entry.textRect.left - entry.contentRect.left);
    input.rightOffset = pixelsX(context, entry.contentRect.right - entry.textRect.right);
    input.topOffset = entry.textRect.top - entry.contentRect.top;
    input.bottomDistance = entry.contentRect.bottom - entry.textRect.bottom;
    input.leftPadding = entry.box.paddingLeft;
    input.rightPadding = entry.box.paddingRight;
    input.centredLinesFrame = entry.inFrame && entry.frameKind == html::kCentredLinesFrame;
    // Only vertically centred texts of the layered layouts need this. It uses topOffset, so it has
    // to come after the offsets above.
    if (context.layered() && entry.verticalAlignment == kMiddle) {
        const html::FontPixelHeight pixels =
            html::fontPixelHeight(buffer.fonts->font(entry.format).size(),
                                  html::enlargementFactor(context.interfaceVariant, noFontScaling_), zoomPercent());
        input.lineGridTop = html::lineGridTop(pixels.size, entry.textRect.height(), context.verticalResolution, 0,
                                              input.topOffset);
    }
}

// Writes the table layout's cell for a span covered by drawings: the images of the drawing groups
// inside it, then the first text found in the span. The entry is built here from the span alone.
void HtmlCssExporter::writeDrawingCell(CssPage& page, CssRowBuffer& buffer, const core::Rect& span)
{
    html::ensureImagesFolder(page.imagesFolderPath, state_.images.folderCreated);
    html::HtmlCellEntry entry;
    // The span's edges are inclusive, so columns 2 to 4 give a column span of 3.
    entry.columnSpan = span.right - span.left + 1;
    entry.rowSpan = span.bottom - span.top + 1;
    entry.column = span.left;
    entry.row = span.top;
    entry.xIndex = span.left;
    entry.extraStyle = u"padding-left: 0";
    // Passes no format, so the cell gets neither class nor inline style from the registry; the
    // format fetched further down serves the text only.
    writeCellOpen(page, buffer, entry, nullptr, false, true, true);
    for (const html::DrawingGroup& group : page.drawingGroups) {
        const core::Rect cells = html::drawingCells(*document_, group.area);
        // A group is drawn only if its cells lie entirely within the span; one that sticks out on
        // any side is passed over.
        if (cells.left < span.left || cells.right > span.right || cells.top < span.top || cells.bottom > span.bottom)
            continue;
        for (const core::ComPtr<DrawingItem>& drawing : group.members)
            appendDrawingImage(page, *drawing, drawingCellMargin(page, *drawing, span), buffer.text);
    }
    // Both loops stop at the first non-empty text, row by row from the left. With texts in row 3,
    // column 5 and in row 4, column 2, the one of row 3 is written.
    for (int32_t row = span.top; row <= span.bottom && entry.text.empty(); ++row)
        for (int32_t column = span.left; column <= span.right && entry.text.empty(); ++column)
            entry.text = page.cellText(buffer.cellAt(*document_, row, column));
    // The format comes from the span's top-left cell even when the text was found in another one.
    // It must be loaded before writeCellPicture, which reads alignment and placement from it.
    document_->getEffectiveCellFormat(entry.row, entry.column, entry.format, true, false);
    writeCellPicture(page, buffer, entry, false, false, true);
    buffer.write(html::cellElementClosing(page.context, compactOutput_));
}

}  // namespace tabra

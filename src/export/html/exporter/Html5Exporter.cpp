/*
 * Writes a document as one HTML page: a head, tables of rows, then the drawings as positioned DIVs
 * over them. writeDocument sets the order, and the CssPage it prepares carries state between the
 * steps. The head must be written first, because it builds the body and table styles that the BODY
 * element and the tables reuse. The rows go band by band, with a new table wherever the column set
 * changes, and their cells are built in row buffers. The inlineStyles flag decides in several
 * places whether styles go into a style sheet or onto the elements, so those places must agree.
 */
#include "export/html/exporter/Html5Exporter.h"

#include <algorithm>

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "export/html/css/ImagesFolder.h"
#include "export/html/css/StyleRules.h"
#include "export/html/drawings/DrawingMarkup.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/CssRowBuffer.h"
#include "export/html/writer/HtmlEscaping.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/CellArea.h"

namespace tabra {

namespace {

// Device units become CSS pixels through this value and the resolution of the page's context: at
// 192 units per inch, 300 units are 300 * 96 / 192 = 150 px.
constexpr int32_t kCssPixelsPerInch = 96;
constexpr int32_t kStyleBackground = -10;

// Rows without a column set share the zero GUID, so neighbouring ones compare equal and fall into
// one section.
GUID columnSetId(ColumnSet* set) { return set ? set->getUuid() : GUID{}; }

}  // namespace

HRESULT Html5Exporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<Html5Exporter>(outer, iid, out);
}

bool Html5Exporter::writeDocument(HtmlPageOffsets* offsets)
{
    // Without a document nothing is written and the output is not closed here.
    if (!document_) return false;
    checkPageSize();
    // Every mode is written as the table layout; the printing form keeps out its rows of no height.
    const bool printingForm = state_.mode == html::kPageLayout;
    // The scope overwrites state_.mode, which is why the requested mode is read before it. Its
    // destructor restores the mode on every way out, exceptions included. The page has to be
    // prepared after this line, since preparePage works for the mode then in force.
    const ModeScope tableLayout(state_.mode, html::kTableLayout);
    std::unique_ptr<CssPage> page = preparePage(offsets, true);
    writeHtml5Head(*page);
    writeText(u"<BODY STYLE=\"" + page->bodyStyle + u"\">\n");
    if (state_.inlineStyles) writeText(u"<!--StartFragment-->\n");
    // The offsets are stream positions: slot 2 lies before the first table, slot 3 after the last
    // one and slot 1 after the closing HTML tag. The drawings therefore lie between slots 3 and 1.
    if (page->offsets) (*page->offsets)[2] = streamPosition();
    // This opens the first table and the call after the rows closes the last one. writeHtml5Rows
    // relies on both and writes the ends and starts in between.
    writeSheetStart(page->tableStyle, 0, 0);
    writeHtml5Rows(*page, printingForm);
    writeSheetEnd();
    if (page->offsets) (*page->offsets)[3] = streamPosition();
    writeDrawings(*page);
    if (state_.inlineStyles) writeText(u"<!--EndFragment-->");
    writeText(u"</BODY>\n</HTML>\n");
    // The end position has to be taken before the output is closed.
    if (page->offsets) (*page->offsets)[1] = streamPosition();
    closeOutput();
    return true;
}

// Builds bodyStyle, bodyFont and tableStyle in the page whether or not a style sheet is written,
// since the body and the tables carry these texts as inline styles too.
void Html5Exporter::writeHtml5Head(CssPage& page)
{
    writeText(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 5.0 Transitional//EN\">\n");
    writeText(rightToLeft_ ? u"<HTML dir=\"rtl\">\n" : u"<HTML>\n");
    writeText(u"<HEAD>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=utf-8\">\n<TITLE></TITLE>\n");
    // The body rule stays open from here until bodyStyle is complete and written with its closing
    // brace. Any text written in between would land inside that rule.
    if (!state_.inlineStyles) writeText(u"<STYLE TYPE=\"text/css\">\nbody { ");
    page.bodyStyle.clear();
    const core::Y4Picture& background = document_->getBackgroundPicture();
    bool fromStyle = false;
    // The colour is worked out in advance because it serves two cases: no picture to use, and a
    // picture for which backgroundStyle gives no CSS.
    const std::u16string backgroundText =
        u"background: " + colorText(colorToRgb(defaultFormatColor(kPropBackColor, kStyleBackground, fromStyle))) + u"; ";
    // A background picture is used only when the export has an output URL.
    if (outputUrl_.empty() || background.kind() == 0) {
        page.bodyStyle += backgroundText;
    } else {
        html::ensureImagesFolder(page.imagesFolderPath, state_.images.folderCreated);
        const std::optional<std::u16string> css = page.images->backgroundStyle(background, state_.images);
        page.bodyStyle += css ? *css : backgroundText;
    }
    page.bodyStyle += u"margin: 0; ";
    page.bodyFont = bodyFontCss(page, true);
    page.bodyStyle += page.bodyFont;
    page.tableStyle = u"table-layout: fixed; padding: 0px; padding-left: 2px; vertical-align:bottom; "
                      u"border-collapse:collapse;";
    // In a fixed table layout, the full width lets the COL without a width, the filler column,
    // take the space that the sized columns leave.
    if (!state_.noFillerColumn) page.tableStyle += u"width: 100%; ";
    page.tableStyle += page.bodyFont;
    if (!state_.inlineStyles) {
        writeText(page.bodyStyle + u"}\n");
        writeText(html::styleRules(registry_, page.context, compactOutput_));
        writeText(u"table {" + page.tableStyle + u"}\n");
        writeText(u"td { padding: 0px; padding-left: 2px; overflow:hidden; }\n</STYLE>\n");
    }
    writeText(u"</HEAD>\n");
}

// Entry i of the widths belongs to column firstColumn + i, and the one that falls on the row's
// column count is the filler. With firstColumn 2 and 5 columns, widths[3] is the filler. Inline
// styles put the widths on the cells of a hidden row, which the caller opens and closes; there the
// filler gets its width as well.
int32_t Html5Exporter::writeSectionColumns(CssPage& page, int32_t row, int32_t firstColumn, int32_t columnBand)
{
    std::vector<int32_t> widths;
    const int32_t end = computeSectionColumns(page, row, firstColumn, 1, columnBand, &widths);
    const int32_t columnCount = columnCountOfRow(row);
    for (size_t i = 0; i < widths.size(); ++i) {
        const bool filler = firstColumn + core::narrow<int32_t>(i) == columnCount;
        if (state_.inlineStyles) {
            writeText(u"<TD WIDTH=");
            writeDecimal(widths[i]);
            writeText(u"></TD>\n");
        } else if (filler) {
            writeText(u"<COL>\n");
        } else {
            writeText(u"<COL WIDTH=");
            writeDecimal(widths[i]);
            writeText(u">\n");
        }
    }
    return end;
}

// Only a height set explicitly to 0 counts. A row without a style class, or whose style sets no
// height, is written as usual.
bool Html5Exporter::rowStyleHasNoHeight(int32_t row)
{
    const html::HtmlStyleClass* styleClass = registry_.classAt(row, html::kRowItself);
    const html::HtmlCellStyle* style = styleClass ? registry_.styleNamed(*styleClass) : nullptr;
    return style && style->has(html::HtmlCellStyle::kHeight) && style->height == 0;
}

// Walks the row bands and, inside each, the column bands. A document without breaks still gets one
// pass of each, because the band counts are raised to at least 1.
void Html5Exporter::writeHtml5Rows(CssPage& page, bool skipRowsWithoutHeight)
{
    const html::HtmlBandRecord& bands = page.bands;
    const int32_t firstSectionRow = std::max(outputArea_.top, 0);
    bool anyWritten = false;
    for (int32_t rowBand = 0; rowBand < std::max(bands.rowBandCount, 1); ++rowBand) {
        // startMap says for each column set where the current column band begins, and endMap
        // collects where it ended. Both hold for one row band only, since the next row band starts
        // again at the left.
        page.startMap.clear();
        page.endMap.clear();
        // With breaks at rows 0 and 40 and an output area from 10 to 60, the first band covers
        // rows 10 to 39 and the second rows 40 to 59.
        const int32_t bandStart = bands.rowBreaks.empty() ? 0 : bands.rowBreaks[static_cast<size_t>(rowBand)].position;
        const int32_t firstRow = std::max(bandStart, outputArea_.top);
        const int32_t endRow = static_cast<size_t>(rowBand + 1) < bands.rowBreaks.size()
                                   ? std::min(outputArea_.bottom, bands.rowBreaks[static_cast<size_t>(rowBand + 1)].position)
                                   : outputArea_.bottom;
        for (int32_t columnBand = 0; columnBand < std::max(bands.columnBandCount, 1); ++columnBand) {
            const int32_t columnStart =
                bands.columnBreaks.empty() ? 0 : std::max(bands.columnBreaks[static_cast<size_t>(columnBand)].position, 0);
            bool sectionOpen = false;
            GUID section{};
            int32_t sectionFirst = columnStart;
            int32_t sectionEnd = columnStart;
            for (int32_t row = firstRow; row < endRow; ++row) {
                const core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(row);
                const GUID id = columnSetId(set.get());
                if (!sectionOpen || !(id == section)) {
                    // The table that writeDocument opened serves the section that starts at the
                    // area's first row in the first column band. Any other section closes the
                    // table before it and opens its own.
                    const bool veryFirst = !anyWritten && row == firstSectionRow && columnBand == 0;
                    if (!veryFirst) {
                        writeSheetEnd();
                        writeSheetStart(page.tableStyle, 0, 0);
                    }
                    anyWritten = true;
                    if (state_.inlineStyles) writeText(u"<TBODY STYLE=\"" + page.bodyStyle + u"\">\n<TR STYLE=\"display: none;\">\n");
                    section = id;
                    sectionOpen = true;
                    const auto started = page.startMap.find(id);
                    sectionFirst = started != page.startMap.end() ? started->second : columnStart;
                    const int32_t band = static_cast<size_t>(columnBand) < bands.columnBandWidths.size() ? columnBand : -1;
                    sectionEnd = writeSectionColumns(page, row, sectionFirst, band);
                    page.endMap[id] = sectionEnd;
                    // A section without columns still gets one placeholder, so that the table has
                    // a column.
                    if (sectionFirst >= sectionEnd) writeText(state_.inlineStyles ? u"<TD>&nbsp;</TD>\n" : u"<COL WIDTH=10px>\n");
                    if (state_.inlineStyles) writeText(u"</TR>\n");
                }
                // The rows of one column set are written as one run.
                int32_t runEnd = row + 1;
                while (runEnd < endRow && columnSetId(document_->getColumnSetOfRow(runEnd).get()) == id) ++runEnd;
                const SectionRows rows{firstRow, endRow, sectionFirst, sectionEnd, skipRowsWithoutHeight};
                // The callback may run on several layout worker threads at once, so it must write
                // into the buffer it is given and not to the output. It captures by reference, so
                // writeRowRun must be done with it on return.
                writeRowRun(page, row, runEnd,
                            [&](CssRowBuffer& buffer, int32_t written) { writeHtml5Row(page, buffer, rows, written); });
                // The loop's increment then lands on runEnd: after a run of rows 5 to 7, row is
                // set to 7 and goes on to 8.
                row = runEnd - 1;
            }
            // The copy waits until the whole column band is done. A column set that returns
            // further down the same band thus starts at the same column again, while in the next
            // band it goes on where it ended, for example at column 8.
            page.startMap = page.endMap;
        }
    }
}

void Html5Exporter::writeHtml5Row(CssPage& page, CssRowBuffer& buffer, const SectionRows& rows, int32_t row)
{
    // The test has to come before the row element is opened, or an empty row would remain.
    if (rows.skipRowsWithoutHeight && rowStyleHasNoHeight(row)) return;
    openRowElement(page, buffer, row, 0, 0);
    // The height is asked of the buffer's layouter, not the shared layouter_, as this may run on a
    // worker thread.
    const int32_t rowHeight = rowHeightOf(*buffer.layouter, row);
    RowWalk walk;
    walk.row = row;
    walk.firstColumn = rows.sectionFirst;
    // The section's end comes from the row that opened it, so it is cut to this row's own column
    // count.
    walk.endColumn = std::min(rows.sectionEnd, columnCountOfRow(row));
    walk.bandFirstRow = rows.bandFirstRow;
    walk.bandEndRow = rows.bandEndRow;
    walk.rowHeight = rowHeight;
    html::HtmlRowOutput output;
    // Besides the entries this gives the column the cells reached and whether the row has text.
    // The filler cell below depends on both: it is left out when nextColumn is not the walk's end.
    buildRowCellEntries(page, buffer, walk, output);
    for (html::HtmlCellEntry& entry : output.entries) writeCell(page, buffer, entry, false, false, rowHeight == 0);
    // A text running into the filler column takes the filler cell's place.
    // The page's lines end even in compact output.
    if (output.nextColumn == walk.endColumn && needsFillerCell(page.widestSet.get(), row))
        writeFillerCell(page, buffer, rowHeight, output.hasText, u"\n");
    buffer.writeRowEnd(false);
}

HtmlCssExporter::PositionedText Html5Exporter::writePositionedText(CssPage& page, const html::HtmlCellEntry& entry,
                                                                   bool)
{
    PositionedText out;
    const int32_t orientation = static_cast<int32_t>(entry.format.propertyOr(kPropTextOrientation, 0));
    // An unturned text gets the empty result, with neither an opening nor a closing DIV.
    if (orientation == 0) return out;
    out.rotated = true;
    // The orientation is in tenths of a degree. The remainder keeps the sign of the angle, hence
    // the std::abs below. Within 10 degrees of the last multiple of 90 passed, half the width is
    // pulled back, otherwise a quarter: 95 leaves 5 and divides by 2, while 45 divides by 4.
    const int32_t angle = orientation / 10;
    const int32_t quarter = angle % 90;
    const int32_t divisor = std::abs(quarter) > 10 ? 4 : 2;
    // The width is taken as a signed 16-bit number and can come out negative, which the std::abs
    // on the margin evens out. With orientation 450, width 200 and 96 units per inch, the margin
    // is 200 / 4 = 50, giving "margin: 0 -50px" and rotate(-45deg).
    const auto width = static_cast<int16_t>(entry.format.propertyOr(kPropWidth, 0));
    const int32_t margin = core::MulDiv(width / divisor, kCssPixelsPerInch, page.context.horizontalResolution);
    // The text turns against the orientation: the signs are computed, so that -450 turns by
    // 45 degrees, and the margin pulls the turned text back by its size either way.
    const int32_t turn = -angle;
    const int32_t pull = -std::abs(margin);
    const std::u16string rotate = core::string_printf("rotate(%ddeg)", turn);
    // The same rotation is repeated under the vendor prefixes for browsers that know only those.
    out.style = core::string_printf("<div style=\"margin: 0 %dpx;", pull) + u"-moz-transform: " + rotate +
                u"; -webkit-transform: " + rotate + u"; -o-transform: " + rotate + u"; -ms-transform: " + rotate +
                u"; transform: " + rotate + u"\">";
    out.closing = u"</div>";
    return out;
}

void Html5Exporter::writeDrawings(CssPage& page)
{
    const html::CssContext& css = page.context;
    html::DrawingMarkupContext context = drawingMarkupContext(page);
    for (const core::ComPtr<DrawingItem>& drawing : document_->getDrawings()) {
        if (!drawing) continue;
        CellArea area = drawing->getAnchor();
        CellArea::normalize(area);
        // The drawing's SVG inline where the renderer gives one (pictures nested in it are
        // sanitised), placed at the rectangle it covers; else an IMG of its picture.
        core::Rect at = layouter_->anchorRectToViewRect(anchorsOf(area), false);
        // The renderer gets a copy to change, so the anchor's rectangle still holds for the IMG
        // when no SVG comes back.
        core::Rect bounds = at;
        std::u16string svg = html::renderDrawingSvg(context, *drawing, bounds);
        if (!svg.empty()) at = bounds;
        // In a right-to-left page the same horizontal distance is counted from the right edge.
        writeText(core::string_printf("<div style=\"position:absolute;%s%dpx; top:%dpx;\">",
                                      rightToLeft_ ? u"right:" : u"left:",
                                      core::MulDiv(at.left, kCssPixelsPerInch, css.horizontalResolution),
                                      core::MulDiv(at.top, kCssPixelsPerInch, css.verticalResolution)));
        if (!svg.empty()) {
            if (compactOutput_) std::erase_if(svg, [](char16_t c) { return c == u'\r' || c == u'\n'; });
            writeText(svg);
        } else {
            // The folder is made when a picture first needs it. The flag is the one the head's
            // background picture uses too.
            html::ensureImagesFolder(page.imagesFolderPath, state_.images.folderCreated);
            std::u16string image;
            // The margin stays zero because the surrounding DIV already places the picture.
            appendDrawingImage(page, *drawing, {}, image);
            writeText(image);
        }
        writeText(u"</div>");
    }
}

}  // namespace tabra

// The CSS writer's page: head and style sheet, body, the bands of rows with their table sections,
// the copies of the page layout, and the end of the page.
#include <algorithm>
#include <cstdlib>

#include "core/Converter.h"
#include "core/Environment.h"
#include "core/Geometry.h"
#include "core/Module.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "core/Utf.h"
#include "export/html/css/CellCss.h"
#include "export/html/css/CellSpans.h"
#include "export/html/css/CellStyleReference.h"
#include "export/html/css/CommentStyles.h"
#include "export/html/css/FontScale.h"
#include "export/html/css/FormatColors.h"
#include "export/html/css/FormatFonts.h"
#include "export/html/css/ImagesFolder.h"
#include "export/html/css/RowElement.h"
#include "export/html/css/StylePass.h"
#include "export/html/css/StyleRules.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/writer/HtmlEscaping.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/common/ModelUtilities.h"
#include "model/common/ResourceText.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentOperations.h"
#include "model/interface/IPaginator.h"
#include "model/measure/IMeasureContext.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PageSize.h"
#include "model/sheet/RowSource.h"

namespace tabra {

namespace {

// Device lengths become CSS pixels through MulDiv(length, 96, resolution). At a resolution of 120,
// 150 device units give 150 * 96 / 120 = 120 pixels.
constexpr int32_t kCssPixelsPerInch = 96;
constexpr int32_t kBodyFontPoints = 8;
// This and kStyleText are passed to styleColor by defaultFormatColor when the default format sets
// no colour of its own. They are not indexes for document_->getColor.
constexpr int32_t kStyleBackground = -10;
constexpr int32_t kStyleText = -11;
constexpr int32_t kPrintOrientation = 1;
constexpr int32_t kPrintCopies = 4;
constexpr int32_t kLandscape = 2;
constexpr int32_t kLastDarkTextVersion = 80309;
// The position has to be static because the layered layouts' style sheet makes a DIV absolute by
// default, and a page break takes effect only on a block in the normal flow.
constexpr char16_t kPageBreak[] = u"<div style=\"page-break-after: always; height:0px;position: static;\"></div>";

bool isEnlargedVariant(int32_t variant) noexcept { return variant == 8 || variant == 16 || variant == 32; }

// A setting that is missing or not a number reads as 0, so each caller must cope with 0: the
// orientation then does not match kLandscape, and writeBands raises the copies to 1. A number too
// large for int32_t is clamped, not wrapped.
int32_t printNumber(ITabraDocument& document, int32_t index)
{
    core::Value value;
    document.getPrintSetting(value, index);
    core::Numeric number;
    if (!value.isNumber() || !value.getNumeric(number)) return 0;
    return core::saturate<int32_t>(number.toInt64());
}

// A null set gives the all-zero GUID, so neighbouring rows without a column set compare equal and
// fall into one section.
GUID columnSetId(ColumnSet* set) { return set ? set->getUuid() : GUID{}; }

}  // namespace

// The context goes into the CssPage and its colour callback captures this exporter, so a page must
// not be used after the exporter is gone.
html::CssContext HtmlCssExporter::makeCssContext()
{
    html::CssContext context;
    context.mode = static_cast<int32_t>(state_.mode);
    context.rightToLeft = rightToLeft_;
    // The resolutions are divisors in the pixel conversions, so a missing or zero one is replaced
    // by 96. That value also makes the conversion leave lengths as they are: 200 * 96 / 96 = 200.
    context.horizontalResolution = metrics_ && metrics_->horizontalResolution ? metrics_->horizontalResolution : 96;
    context.verticalResolution = metrics_ && metrics_->verticalResolution ? metrics_->verticalResolution : 96;
    context.effectiveZoomPercent = layouter_->getEffectiveZoom();
    context.charWidthBasis = metrics_ ? metrics_->charWidth : 0;
    context.clientKind = state_.webView.clientKind;
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        context.interfaceVariant = environment->getInterfaceVariant();
    context.platformVersion = core::utf8_to_utf16(core::platform_version());
    context.colorText = [this](const core::Color& color) { return colorText(colorToRgb(color)); };
    return context;
}

// Without an output URL there is no folder to write pictures to. setUpPageImages leaves the folder
// name empty under the same condition, so path and name are blank together.
std::u16string HtmlCssExporter::imagesFolderPath() const
{
    if (outputUrl_.empty()) return {};
    return html::imagesFolderPath(state_.folderPath, outputUrl_, html::imagesFolderName(state_.fileName, outputUrl_));
}

// Gathers everything the head needs before a character of it is written: spans, row heights, bands
// and styles, in that order. The page lives on the heap because page->rows and the pattern
// callback keep raw pointers into it, so it must not be copied or moved to another address. With
// html5 set, the drawing spans and the comment styles are left out.
std::unique_ptr<CssPage> HtmlCssExporter::preparePage(HtmlPageOffsets* offsets, bool html5)
{
    auto page = std::make_unique<CssPage>();
    page->context = makeCssContext();
    page->fonts.emplace(*document_, fontMetrics_);
    // Positions are known only in a caller's stream; a file or URL output takes none.
    page->offsets = outputStream_ ? offsets : nullptr;
    // The slots are not filled in numeric order: 0 is the page's start, 2 the fragment's start, 3
    // the fragment's end and 1 the page's end. writeBodyOpening and writePageEnd set the other
    // three.
    if (page->offsets) (*page->offsets)[0] = 0;
    page->text = core::query<IDocumentText>(document_.get());
    page->textDecorations = html::PoolTextDecorations(*document_);
    page->linkFactory = document_->getLinkFactory();
    page->imagesFolderPath = imagesFolderPath();
    page->interfaceVariantEnlarged = isEnlargedVariant(page->context.interfaceVariant);
    // The buffer for rows written one at a time borrows the exporter's layouter and the page's own
    // fonts and layered state. writeBandRow reads the layouter and the layered state through the
    // buffer it is given, not through the exporter.
    page->rows.layouter = layouter_.get();
    page->rows.fonts = &*page->fonts;
    page->rows.layered = &page->layered;
    setUpPageImages(*page);

    // The column count of the walk.
    const auto [tableWidth, tableHeight] = document_->getTableSize();
    (void)tableHeight;
    // The width is unsigned. Cutting it at INT32_MAX keeps the cast from producing a negative
    // count.
    page->columnCount = static_cast<int32_t>(std::min<uint32_t>(tableWidth, INT32_MAX));

    // Spans: the drawings' cells in the table layout, then merged areas and text runs.
    const html::ExportArea area{outputArea_.top, outputArea_.bottom - 1, outputArea_.left,
                                state_.mode == html::kWebClientLayout ? outputArea_.right : -1};
    // The drawings go in first because CellSpans is handed the same span store below, with their
    // cells already in it.
    if (!state_.inlineStyles && state_.mode == html::kTableLayout && !html5) {
        page->drawingGroups = html::groupDrawings(*document_);
        html::registerDrawingSpans(*document_, page->drawingGroups, page->spans);
    }
    html::CellSpanOptions spanOptions{page->context.mode, state_.noFillerColumn, state_.webView.gridLines, area};
    html::CellSpans(*document_, spanOptions, page->spans).registerRowSpans(-1);

    // The walks below ask for the heights of every row down to the area's end.
    if (layouter_) measureRowHeightsAhead(*layouter_, outputArea_.bottom);
    // The bands come first because they set page->widestSet, which is read at the end of this
    // method, and the column band widths that later size the sheet.
    computePageBands(*page, area, html5);
    collectPageStyles(*page, area);
    // The web-client form's comment boxes get looks of their own.
    if (state_.mode == html::kWebClientLayout && !html5) collectCommentStyles(*page);
    // The index is built once both style passes have put their entries into the registry, so it
    // also covers the comment styles.
    registry_.buildNameIndex();

    // The columns run from 0 to count - 1, so the left edge of column number count is where the
    // last one ends. For five columns that is the left edge of column 5. widestSet can be null, as
    // it is for an html5 web-client page, and widestEndX then keeps its initial value.
    if (page->widestSet) {
        int32_t left = 0;
        int32_t right = 0;
        const int32_t count = page->widestSet->getColumnCount();
        if (html5)
            layouter_->columnRangeExtent(page->widestSet.get(), count, count, &left, &right);
        else
            layouter_->columnRangeExtentInView(page->widestSet.get(), count, count, &left, &right);
        page->widestEndX = left;
    }
    return page;
}

void HtmlCssExporter::setUpPageImages(CssPage& page)
{
    // The picture files and the pattern tiles of the write, and the pattern image the styles use.
    html::ImageFileOptions images;
    images.mode = page.context.mode;
    images.folderPath = page.imagesFolderPath;
    images.folderName = outputUrl_.empty() ? std::u16string() : html::imagesFolderName(state_.fileName, outputUrl_);
    images.convertPictures = state_.convertPictures;
    images.imagesInFilesFolder = state_.imagesInFilesFolder;
    images.imageUrlPrefix = state_.imageUrlPrefix;
    images.keepSvgPictures = state_.keepSvgPictures;
    images.compactOutput = compactOutput_;
    images.urlSources = {page.linkFactory.get(), state_.pictureUrlProvider, state_.pictureProviderId};
    page.images.emplace(images);
    // The tiles get the pictures' folder and URL sources, so pattern images are placed and
    // addressed like the picture files.
    html::PatternTileTarget tiles{images.folderPath, images.folderName, page.context.layered(), images.urlSources};
    page.patterns.emplace(tiles, [this](const core::Color& color) { return colorToRgb(color); });
    // The callback is stored inside the page it points to, so both end together. It passes
    // state_.images at the time of each call, the same record that the body's background picture
    // uses.
    CssPage* raw = &page;
    page.context.patternImage = [this, raw](int32_t pattern, const core::Color& patternColor,
                                            const core::Color& backColor) {
        return raw->patterns->reference(pattern, patternColor, backColor, state_.images);
    };
}

// Splits the output area into row bands and column bands, which walkBands later goes through. Only
// the page layout gets a paginator; the other layouts pass a null one to computeBands.
void HtmlCssExporter::computePageBands(CssPage& page, const html::ExportArea& area, bool html5)
{
    page.widestSet = html5 && state_.mode == html::kWebClientLayout ? nullptr : document_->getWidestColumnSet();
    core::ComPtr<IPaginator> paginator;
    if (state_.mode == html::kPageLayout && !html5) {
        // The printed pages: the document's paper and print layout, at the full zoom.
        paginator = createPaginator();
        if (paginator) {
            paginator->setDocumentAndLayouter(document_.get(), layouter_.get());
            PrintLayoutParams params;
            document_->getPrintLayoutParams(params);
            paginator->setPrintLayoutParams(params);
            // The paper is measured in device units at the zoom of the measure context. Without a
            // context there is nothing to convert with, and no paper size is handed to the
            // paginator.
            if (IMeasureContext* measure = layouter_->getMeasureContext()) {
                PageSize paper;
                document_->getPageSizeInDeviceUnits(measure->getZoomScale(), paper);
                paginator->setPaperSize(paper);
            }
        }
    }
    html::BandOptions bandOptions;
    // An html5 page is always banded as the table layout, whatever its mode, and goes to
    // computeBands with no widest set and a column count of 0.
    bandOptions.mode = html5 ? html::kTableLayout : page.context.mode;
    bandOptions.area = area;
    bandOptions.columnSetRow = state_.webView.columnSetRow;
    bandOptions.useGivenPageBreaks = state_.webView.givenPageBreaks;
    bandOptions.showGridLines = state_.webView.gridLines;
    // The page breaks the caller gave count in the column sets of the rows they name.
    const auto givenBreaks = [this](const std::vector<HtmlPageBreak>& breaks) {
        std::vector<PageBreak> out;
        for (const HtmlPageBreak& item : breaks)
            out.push_back({item.position, document_->getColumnSetOfRow(std::max(item.columnSetRow, 0))});
        return out;
    };
    bandOptions.pageRowBreaks = givenBreaks(state_.webView.rowBreaks);
    bandOptions.pageColumnBreaks = givenBreaks(state_.webView.columnBreaks);
    html::computeBands(*document_, *layouter_, paginator.get(), bandOptions, html5 ? nullptr : page.widestSet.get(),
                       nullptr, html5 ? 0 : page.columnCount, page.bands);
}

// The result lands in registry_. writeHead prints the rules from it and openRowElement looks up
// its references in it, so this has to run before either. The resolutions and the zoom are taken
// from page.context so that collecting and writing work with the same figures.
void HtmlCssExporter::collectPageStyles(CssPage& page, const html::ExportArea& area)
{
    html::StylePassOptions styleOptions;
    styleOptions.mode = page.context.mode;
    styleOptions.rightToLeft = rightToLeft_;
    styleOptions.showGridLines = state_.webView.gridLines;
    styleOptions.blackAndWhite = state_.webView.blackAndWhite;
    styleOptions.interfaceVariant = page.context.interfaceVariant;
    styleOptions.noFontScaling = noFontScaling_;
    styleOptions.zoomPercent = zoomPercent();
    styleOptions.horizontalResolution = page.context.horizontalResolution;
    styleOptions.verticalResolution = page.context.verticalResolution;
    styleOptions.effectiveZoomPercent = page.context.effectiveZoomPercent;
    styleOptions.area = area;
    html::StylePass(*document_, *layouter_, styleOptions, page.spans, registry_, *page.fonts).collect();
}

void HtmlCssExporter::collectCommentStyles(CssPage& page)
{
    // A right edge of -1 stands for the whole width and is replaced by the column count here. A
    // left edge below 0 starts at column 0.
    const core::Rect cells{std::max(outputArea_.left, 0), outputArea_.top,
                           outputArea_.right == -1 ? page.columnCount : outputArea_.right, outputArea_.bottom};
    std::vector<html::CommentBox> boxes;
    for (const core::ComPtr<DrawingItem>& comment : html::collectCellObjects(*document_, cells))
        boxes.push_back({comment.get(), document_->getFormat(comment->getContent().getFormatIndex())});
    if (boxes.empty()) return;
    const html::CommentStyleOptions commentOptions{
        page.context.mode, state_.webView.blackAndWhite,
        html::enlargementFactor(page.context.interfaceVariant, noFontScaling_), zoomPercent()};
    html::buildCommentStyles(*document_, commentOptions, boxes, registry_);
}

// Takes the colour the default cell format sets or, if it sets none, the style colour given.
// fromStyle reports which one it was; buildBodyStyle needs that to decide whether the text colour
// may be replaced by black.
core::Color HtmlCssExporter::defaultFormatColor(int property, int32_t styleColor, bool& fromStyle)
{
    const CellFormat& format = document_->getDefaultFormatRecord();
    uint32_t index = 0;
    fromStyle = !format.getProperty(property, index);
    if (!fromStyle) return document_->getColor(static_cast<int32_t>(index));
    return html::styleColor(styleColor);
}

// Builds the font part of the body style in one of two ways. The table layout starts from the
// default font at 8 points and lets the default format override it. The layered layouts take the
// default format's font as scaled for the screen.
std::u16string HtmlCssExporter::bodyFontCss(CssPage& page, bool defaultFontAtEight)
{
    html::HtmlCellStyle style;
    double points = kBodyFontPoints;
    if (defaultFontAtEight) {
        IComponentServices* services = getTabraEnvironment();
        core::Font font = services ? services->getDefaultFont() : core::Font();
        font.setSize(kBodyFontPoints);
        document_->resolveCellFont(document_->getDefaultFormatRecord(), font);
        // The points stay at 8 unless the default format changed the size; only a changed size is
        // converted. The absolute value is taken because only the magnitude counts.
        if (font.size() != kBodyFontPoints) points = std::abs(fontPointsFromSize(font.size()));
        style.font = font;
    } else {
        style.font = html::scaledFormatFont(*document_, document_->getDefaultFormatRecord(), 1.0);
        // The font height is in CSS pixels here and becomes points at 72 per 96 pixels: a height
        // of -16 gives 16 * 72 / 96 = 12 points. For the web client at 150 percent zoom that grows
        // to 18.
        points = std::abs(style.font.logFont().height) * 72.0 / kCssPixelsPerInch;
        if (state_.mode == html::kWebClientLayout) points *= zoomPercent() / 100.0;
    }
    style.set(html::HtmlCellStyle::kFont);
    std::u16string out;
    html::buildCellStyle(page.context, style, points, out, html::kPageDefaultRule);
    return out;
}

// computeSectionColumns counts the filler column by this answer and writeBandRow writes the cell
// by it. Both must ask with the same widest set, or the cells of a row would not match its
// columns. In the page layout only rows whose column set is not the widest one get a filler.
bool HtmlCssExporter::needsFillerCell(ColumnSet* widest, int32_t row)
{
    if (state_.noFillerColumn) return false;
    if (state_.mode != html::kPageLayout) return true;
    return document_->getColumnSetOfRow(row).get() != widest;
}

// A row with height 0 in the document stays 0 whatever the layouter would answer, and the cell
// writers treat that 0 as a case of its own. The layouter is a parameter because writeBandRow uses
// the one belonging to its row buffer.
int32_t HtmlCssExporter::rowHeightOf(ITabraLayouter& layouter, int32_t row)
{
    return document_->getRowHeight(row) != 0 ? layouter.rowHeightDevice(row) : 0;
}

// The order is fixed: the page is prepared in full, then the head, body opening, bands and end are
// written in sequence. The head prints rules for cells that come much later, so their styles must
// be collected before it.
bool HtmlCssExporter::writeDocument(HtmlPageOffsets* offsets)
{
    if (!document_) return false;
    checkPageSize();
    // A mode the writer does not know writes the table layout.
    const ModeScope knownMode(state_.mode, state_.mode <= uint32_t{html::kWebClientLayout} ? state_.mode : uint32_t{html::kTableLayout});
    // makeCssContext copies the mode into the context here, so an unknown mode has to be replaced
    // before this call. The methods below read state_.mode in some places and page.context.mode in
    // others and rely on the two being equal.
    std::unique_ptr<CssPage> page = preparePage(offsets, false);
    // The sizes are cleared before the web-client preparation and the rows use them.
    // renderedHeight is a running sum in writeBandRow and would otherwise carry over from an
    // earlier write.
    state_.pageWidth = 0;
    state_.pageHeight = 0;
    state_.renderedHeight = 0;
    if (state_.mode == html::kWebClientLayout && !prepareWebClientPage(*page)) return false;
    writeHead(*page);
    writeBodyOpening(*page);
    writeBands(*page);
    writePageEnd(*page);
    return true;
}

void HtmlCssExporter::writeHead(CssPage& page)
{
    writeDocumentOpening(page);
    writeText(u"<HEAD>");
    writeLineEnd();
    writeHeadMetadata(page);
    if (!state_.inlineStyles) {
        writeText(u"<STYLE TYPE=\"text/css\">");
        writeLineEnd();
        writeText(u"body { ");
    }
    // This also runs with inline styles, when no style sheet is written: the BODY tag takes
    // page.bodyStyle, and the table style reuses the page.bodyFont set here.
    buildBodyStyle(page);
    if (!state_.inlineStyles) {
        writeText(page.bodyStyle);
        writeText(u"}");
        writeLineEnd();
        writeText(html::styleRules(registry_, page.context, compactOutput_));
    }
    // Ends the style sheet opened above as well as adding rules to it, so nothing may come between
    // the two that does not belong in a STYLE element.
    writeSheetStyles(page);
    writeText(u"</HEAD>");
    writeLineEnd();
}

void HtmlCssExporter::writeDocumentOpening(CssPage& page)
{
    // The table layout is an HTML 4.0 page; the layered layouts are HTML 5 pages.
    if (!page.context.layered()) {
        writeText(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
        writeLineEnd();
        writeText(rightToLeft_ ? u"<HTML dir=\"rtl\">" : u"<HTML>");
        writeLineEnd();
    } else {
        writeText(u"<!DOCTYPE HTML>\n");
        // The closing bracket below serves both branches, so writeWebClientHtmlElement must leave
        // its HTML tag open.
        if (state_.mode == html::kWebClientLayout)
            writeWebClientHtmlElement(page);
        else
            writeText(u"<HTML");
        writeText(u">\n");
    }
}

void HtmlCssExporter::writeHeadMetadata(CssPage& page)
{
    writeText(u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=utf-8\"/>");
    writeLineEnd();
    if (state_.mode == html::kWebClientLayout && state_.webView.clientKind == 3) {
        writeText(u"<META NAME=\"format-detection\" CONTENT=\"telephone=no\"/>");
        writeLineEnd();
        writeText(u"<META NAME=\"format-detection\" CONTENT=\"email=no\"/>");
        writeLineEnd();
    }
    writeText(u"<TITLE>");
    if (state_.mode == html::kPageLayout && !compactOutput_) writeText(escapedText(loadResourceString("IDS_TABRA_PRINT")));
    writeText(u"</TITLE>");
    writeLineEnd();
    if (page.context.layered()) {
        std::u16string base;
        // The base has to stand before the style sheet link, whose relative address is resolved
        // against it. A suffix of abc gives abc/ and an empty suffix gives an empty base.
        if (!state_.baseUrlSuffix.empty()) base += state_.baseUrlSuffix + u"/";
        writeText(u"<base href=\"" + escapedAttribute(base) + u"\"/>\n");
        writeText(u"<link href=\"ekelvoib/usrcss/tabra.css?sysver=" + escapedAttribute(page.context.platformVersion));
        // The session belongs to the transient web-client page only: a printed or saved page
        // never carries it.
        if (state_.mode == html::kWebClientLayout) writeText(u"&amp;seanceId=" + core::to_string(state_.seanceId));
        writeText(u"\" rel=\"stylesheet\" type=\"text/css\"/>\n");
    }
}

void HtmlCssExporter::buildBodyStyle(CssPage& page)
{
    // The body's background: the sheet's picture when written to a file, else the default colour.
    bool fromStyle = false;
    const core::Color background = defaultFormatColor(kPropBackColor, kStyleBackground, fromStyle);
    const std::u16string backgroundText = colorText(colorToRgb(background));
    const core::Y4Picture& backgroundPicture = document_->getBackgroundPicture();
    page.bodyStyle.clear();
    // The picture is used only if the page goes to an output URL and the HTML element does not
    // already carry the background. The images folder is made first, as the style refers to a
    // picture kept there. If no style comes back, the plain colour takes its place.
    if (!outputUrl_.empty() && backgroundPicture.kind() != 0 && !page.backgroundInHtmlElement) {
        html::ensureImagesFolder(page.imagesFolderPath, state_.images.folderCreated);
        if (std::optional<std::u16string> css = page.images->backgroundStyle(backgroundPicture, state_.images))
            page.bodyStyle += *css;
        else
            page.bodyStyle += u"background: " + backgroundText + u"; ";
    } else if (page.backgroundInHtmlElement) {
        // The body must not paint over the background that the HTML element carries.
        page.bodyStyle += u"background: transparent;";
    } else {
        page.bodyStyle += u"background: " + backgroundText + u"; ";
    }
    if (state_.mode == html::kWebClientLayout) {
        bool textFromStyle = false;
        const core::Color text = defaultFormatColor(kPropTextColor, kStyleText, textFromStyle);
        // Black replaces the text colour only if three things hold together: the colour came from
        // the style and not from the default format, the interface variant is an enlarged one, and
        // the compatibility version is at most kLastDarkTextVersion.
        const bool dark = textFromStyle && page.interfaceVariantEnlarged && getCompatibilityVersion() <= kLastDarkTextVersion;
        page.bodyStyle += u"color: " + (dark ? std::u16string(u"#000000") : colorText(colorToRgb(text))) + u"; ";
    }
    page.bodyStyle += u"margin: 0; ";
    // The font text is kept apart from the rest of the body style because writeSheetStyles adds it
    // to the table style too.
    page.bodyFont = bodyFontCss(page, !page.context.layered());
    page.bodyStyle += page.bodyFont;
}

void HtmlCssExporter::writeSheetStyles(CssPage& page)
{
    // The table layout's table and cell rules, or the layered layouts' positioned layers; then
    // the style sheet's end.
    if (!page.context.layered()) {
        // The style is put together even with inline styles. It is then not written as a rule
        // here; writeSheetStart places it in each TABLE tag.
        page.tableStyle = u"table-layout: fixed; padding: 0; padding-left: 2px; vertical-align:bottom; "
                          u"border-collapse:collapse;";
        // With a fixed layout the filler column, which has no width of its own, takes up the space
        // left over. Without that column the table keeps the sum of its columns and is not
        // stretched to the full width.
        if (!state_.noFillerColumn) page.tableStyle += u"width: 100%; ";
        page.tableStyle += page.bodyFont;
        if (!state_.inlineStyles) {
            writeText(u"table {");
            writeText(page.tableStyle);
            writeText(u"}");
            writeLineEnd();
            writeText(u"td { padding: 0; padding-left: 2px; overflow:hidden; vertical-align: bottom;}");
            writeLineEnd();
            writeText(u"</STYLE>");
            writeLineEnd();
        }
    } else {
        // This rule makes every DIV absolute, so an element that must stay in the flow has to say
        // so itself, as the page break and the outer DIV of a printed page do.
        writeText(u"DIV { position: absolute; padding-left: 2px; padding-right: 2px; box-sizing: content-box !important; "
                  u"-moz-box-sizing: content-box !important; -webkit-box-sizing: content-box !important; "
                  u"-moz-user-select: none; line-height: 1.2em;}\n");
        if (state_.mode == html::kPageLayout && printNumber(*document_, kPrintOrientation) == kLandscape)
            writeText(u"@page { size: B5 landscape; }\n");
        writeText(u"</STYLE>\n");
    }
}

void HtmlCssExporter::writeBodyOpening(CssPage& page)
{
    const bool layered = page.context.layered();
    writeText(u"<BODY ");
    if (state_.mode == html::kWebClientLayout && state_.webView.clientKind == 1) writeText(u"CLASS=\"fullSize\" ");
    writeText(u"STYLE=\"" + page.bodyStyle);
    if (layered && state_.webView.clientKind != 1)
        writeText(core::string_printf("width: %dpx; height: %dpx;", state_.pageWidth, state_.pageHeight));
    writeText(u"\">");
    if (state_.mode != html::kWebClientLayout) writeLineEnd();
    if (state_.inlineStyles) {
        writeText(u"<!--StartFragment-->");
        writeLineEnd();
    }
    // The position is taken after the StartFragment marker, so the fragment does not include the
    // marker. Its counterpart in writePageEnd is taken before the EndFragment marker.
    if (page.offsets) (*page.offsets)[2] = streamPosition();
    const bool wrapper = state_.webView.clientKind == 3 || state_.webView.clientKind == 4 || state_.webView.fullSizeWrapper;
    if (layered && wrapper) writeText(u"<DIV class=\"fullSize\" style=\"overflow: hidden; padding: 0;\">");

    int32_t width = 0;
    int32_t height = 0;
    const html::HtmlBandRecord& bands = page.bands;
    // In the table layout, or with no column bands, both sizes stay 0. writeSheetStart ignores
    // them for a table and leaves them out for the web client.
    if (state_.mode != html::kTableLayout && !bands.columnBandWidths.empty()) {
        const int32_t bandPixels =
            core::MulDiv(bands.columnBandWidths.front(), kCssPixelsPerInch, page.context.horizontalResolution);
        if (state_.mode == html::kWebClientLayout) {
            width = std::max(state_.pageWidth, bandPixels);
            height = state_.pageHeight;
        } else {
            width = bandPixels;
            // The first sheet covers the first row band cut to the output area. With breaks at
            // rows 0 and 40 and an area from 10 to 100, first is 10 and last is 40; with fewer
            // than two breaks the sheet runs to the area's end.
            const int32_t first = std::max(bands.rowBreaks.empty() ? 0 : bands.rowBreaks.front().position, outputArea_.top);
            const int32_t last = bands.rowBreaks.size() > 1 ? std::min(outputArea_.bottom, bands.rowBreaks[1].position)
                                                            : outputArea_.bottom;
            int32_t top = 0, bottom = 0, lastTop = 0, lastBottom = 0;
            layouter_->rowRangeExtentInView(first, first, &top, &bottom);
            layouter_->rowRangeExtentInView(last, last, &lastTop, &lastBottom);
            // The row last is not part of the sheet, so its top edge is the sheet's bottom. The
            // height is the distance between the two top edges, converted to CSS pixels.
            height = core::MulDiv(lastTop - top, kCssPixelsPerInch, page.context.verticalResolution);
        }
    }
    writeSheetStart(page.tableStyle, width, height);
    writeText(page.columnGroupStrip);
}

// Opens the container of a sheet, which writeSheetEnd must close with the same number of tags: one
// TABLE, two DIVs for a printed page, one DIV for the web client. In the layered layouts a size of
// -1 means 100 percent. The web client writes no size for 0.
void HtmlCssExporter::writeSheetStart(const std::u16string& tableStyle, int32_t width, int32_t height)
{
    switch (state_.mode) {
    case html::kTableLayout:
        writeText(u"<TABLE style=\"");
        if (state_.inlineStyles)
            writeText(u" overflow: visible;" + tableStyle + u"\" ");
        else
            writeText(u"width:100%; height:0px; \" ");
        writeText(u"CELLSPACING=0>");
        writeLineEnd();
        return;
    case html::kPageLayout:
        writeText(u"<DIV style=\"position: static; display: block; height: ");
        writeText(height == -1 ? std::u16string(u"100%;\">") : core::string_printf("%dpx; padding: 0;\">", height));
        // The outer static DIV takes up the page's height in the flow. This inner relative one is
        // the frame that the absolutely placed rows are measured from, and it clips whatever
        // reaches past the page.
        writeText(u"<DIV style=\"position: relative; overflow: hidden; width: ");
        writeText(width == -1 ? std::u16string(u"100%; ") : core::string_printf("%dpx; ", width));
        writeText(u"height: 100%; \">");
        return;
    default:
        writeText(u"<DIV style=\"");
        if (width != 0) writeText(width == -1 ? std::u16string(u"width: 100%; ") : core::string_printf("width:%dpx; ", width));
        writeText(height != 0 ? core::string_printf("height:%dpx; padding: 0;\" ", height) : std::u16string(u"\" "));
        writeText(u">");
        return;
    }
}

void HtmlCssExporter::writeSheetEnd()
{
    switch (state_.mode) {
    case html::kTableLayout:
        // The TBODY closed here was opened by openSection. That pairs up because each table holds
        // one section: writeBandSheet ends the table before it opens another.
        if (state_.inlineStyles) {
            writeText(u"</TBODY>");
            writeLineEnd();
        }
        writeText(u"</TABLE>");
        writeLineEnd();
        return;
    case html::kPageLayout:
        writeText(u"</DIV>");
        writeLineEnd();
        writeText(u"</DIV>");
        return;
    default: writeText(u"</DIV>"); return;
    }
}

void HtmlCssExporter::openRowElement(CssPage& page, CssRowBuffer& buffer, int32_t row, int32_t top, int32_t height)
{
    html::RowElementInput input;
    input.row = row;
    input.top = top;
    input.height = height;
    html::StyleReferenceOptions options{state_.inlineStyles,
                                        html::enlargementFactor(page.context.interfaceVariant, noFontScaling_),
                                        zoomPercent()};
    input.styleReference = html::cellStyleReference(registry_, page.context, options, html::kRowItself, row);
    // Tells rowElementOpening whether the row's own class already carries a height. A row without
    // a class, or with a class whose style is not found, keeps the input's default.
    if (const html::HtmlStyleClass* styleClass = registry_.classAt(row, html::kRowItself))
        if (const html::HtmlCellStyle* style = registry_.styleNamed(*styleClass))
            input.classHasHeight = style->has(html::HtmlCellStyle::kHeight);
    input.inlineStyles = state_.inlineStyles;
    input.compactOutput = compactOutput_;
    buffer.write(html::rowElementOpening(page.context, input));
}

// Finds the column after the last one that a section shows in this column band; the section runs
// from firstColumn up to but not including it. The band's width is the limit, and the first column
// is always taken even if it is wider. When widths is given, it receives one entry for each column
// counted, the filler included.
int32_t HtmlCssExporter::computeSectionColumns(CssPage& page, int32_t row, int32_t firstColumn,
                                               int32_t minimumColumnCount, int32_t columnBand,
                                               std::vector<int32_t>* widths)
{
    const int32_t columnCount = std::max(columnCountOfRow(row), minimumColumnCount);
    const int32_t filler = needsFillerCell(page.widestSet.get(), row) ? 1 : 0;
    const int32_t last = columnCount + filler;
    const std::vector<int32_t>& bandWidths = page.bands.columnBandWidths;
    // A band of -1, or one past the recorded widths, means no limit outside the web client: the
    // section then runs to the row's last column.
    const bool limited = columnBand >= 0 && static_cast<size_t>(columnBand) < bandWidths.size();
    const int64_t limit = limited ? bandWidths[static_cast<size_t>(columnBand)] : 0;
    if (state_.mode == html::kWebClientLayout) {
        int64_t sum = 0;
        for (int32_t column = firstColumn;; ++column) {
            const int64_t before = sum;
            sum += layouter_->columnWidthOfRow(row, column);
            // A column cut by the limit still belongs to the section. With columns of 100 and a
            // limit of 250, column 2 brings the sum from 200 to 300 and the result is 3. With a
            // limit of 200 the columns before it fill the band exactly, and the result is 2.
            if (column > firstColumn && sum > limit) return before < limit ? column + 1 : column;
            // Columns of width 0 would never pass the limit, so the loop also ends by count. With
            // a column count of 3 it stops at firstColumn + 5.
            if (column - firstColumn > page.columnCount + 1) return column;
        }
    }
    // An earlier band has already shown all the columns. The empty result makes openSection report
    // that the section has no columns.
    if (firstColumn >= last) return firstColumn;
    int64_t sum = 0;
    for (int32_t column = firstColumn; column < last; ++column) {
        const bool isFiller = filler && column == columnCount;
        int32_t width = isFiller ? 0 : layouter_->columnWidthOfRow(row, column);
        if (limited && column != firstColumn && sum + width > limit) {
            // A printed page also takes the column its edge cuts through, unless it is the last
            // one. With columns of 100, a limit of 250 and last at 5, the result is 3; the table
            // layout would return 2. The missing width entry does no harm, as the page layout asks
            // for no widths.
            if (state_.mode == html::kPageLayout && sum < limit && column + 1 < last) return column + 1;
            return column;
        }
        sum += width;
        if (widths) widths->push_back(width);
    }
    return last;
}

void HtmlCssExporter::writeFillerCell(const CssPage& page, CssRowBuffer& buffer, int32_t rowHeight, bool hasContent,
                                      std::u16string_view lineEnd)
{
    // A row of height 0 gets a bare cell. Any other gets a DIV of exactly the row's height that
    // hides overflow, so the filler cannot make the row taller. The non-breaking space is needed
    // only when nothing else in the row has content.
    if (rowHeight == 0) {
        buffer.write(hasContent ? u"<TD></TD>" : u"<TD>&nbsp;</TD>");
    } else {
        buffer.write(u"<TD><DIV STYLE=\"width:100%;height:");
        buffer.writeDecimal(core::MulDiv(rowHeight, kCssPixelsPerInch, page.context.verticalResolution));
        buffer.write(u"px;overflow:hidden;\">");
        if (!hasContent) buffer.write(u"&nbsp;");
        buffer.write(u"</DIV></TD>");
    }
    buffer.write(lineEnd);
}

void HtmlCssExporter::writeBands(CssPage& page)
{
    BandWalk walk;
    walk.firstSectionRow = std::max(outputArea_.top, 0);
    if (page.context.mode != html::kPageLayout) {
        walkBands(page, walk);
        return;
    }
    // Printed copies: collated copies repeat the whole walk, others each page.
    const int32_t copies = std::max(printNumber(*document_, kPrintCopies), 1);
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(document_.get());
    const bool collate = operations && operations->getCollate();
    // Collated copies are repeated over the whole walk only with one page per sheet. With several
    // pages per sheet the inner count is used even if the document asks for collating. The other
    // count keeps its initial value.
    if (collate && page.bands.pagesPerSheet == 1) walk.outerCopies = copies;
    else walk.innerCopies = copies;
    writePrintedPages(page, walk);
}

// Goes through the row bands and, inside each, through all column bands, so pages that lie side by
// side come before those below them. Both counts are at least 1, so a document without breaks is
// still written as one band.
void HtmlCssExporter::walkBands(CssPage& page, BandWalk& walk)
{
    const html::HtmlBandRecord& bands = page.bands;
    const int32_t rowBandCount = std::max(bands.rowBandCount, 1);
    const int32_t columnBandCount = std::max(bands.columnBandCount, 1);
    for (int32_t outer = 0; outer < walk.outerCopies; ++outer) {
        for (int32_t rowBand = 0; rowBand < rowBandCount; ++rowBand) {
            // The maps record, for each column set, where its columns begin and ended. They are
            // emptied for each row band because a new row band starts again at the leftmost
            // columns.
            page.startMap.clear();
            page.endMap.clear();
            // A non-empty break list must have an entry for each row band, since the band number
            // is used as an index without a further check.
            const int32_t bandStart = bands.rowBreaks.empty() ? 0 : bands.rowBreaks[static_cast<size_t>(rowBand)].position;
            BandPage rows;
            rows.firstRow = std::max(bandStart, outputArea_.top);
            // A band ends where the next one starts, or with the output area. Breaks at 0 and 50
            // with an area from 10 to 80 give the rows 10 to 49 and 50 to 79.
            rows.endRow = static_cast<size_t>(rowBand + 1) < bands.rowBreaks.size()
                              ? std::min(outputArea_.bottom, bands.rowBreaks[static_cast<size_t>(rowBand + 1)].position)
                              : outputArea_.bottom;
            int32_t originBottom = 0;
            layouter_->rowRangeExtentInView(rows.firstRow, rows.firstRow, &rows.origin.y, &originBottom);
            for (int32_t columnBand = 0; columnBand < columnBandCount; ++columnBand) {
                writeColumnBand(page, walk, rows, columnBand);
                // Hands the ends of this column band on as the starts of the next. A column set
                // that stopped before column 7 goes on with column 7.
                page.startMap = page.endMap;
            }
        }
    }
}

void HtmlCssExporter::writeColumnBand(CssPage& page, BandWalk& walk, const BandPage& rows, int32_t columnBand)
{
    const html::HtmlBandRecord& bands = page.bands;
    BandSheet sheet;
    // The sheet takes a copy of the band, because the horizontal origin set below differs from one
    // column band to the next while the rows stay the same.
    sheet.band = rows;
    sheet.columnBand = columnBand;
    sheet.columnStart =
        bands.columnBreaks.empty() ? 0 : std::max(bands.columnBreaks[static_cast<size_t>(columnBand)].position, 0);
    // A printed page starts at its first column and is as wide as its columns.
    if (page.context.mode == html::kPageLayout) {
        const core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(rows.firstRow);
        const int32_t columnEnd = static_cast<size_t>(columnBand + 1) < bands.columnBreaks.size()
                                      ? bands.columnBreaks[static_cast<size_t>(columnBand + 1)].position
                                      : set->getColumnCount();
        int32_t right = 0;
        layouter_->columnRangeExtentInView(set.get(), sheet.columnStart, sheet.columnStart, &sheet.band.origin.x, &right);
        int32_t endLeft = 0;
        layouter_->columnRangeExtentInView(set.get(), columnEnd, columnEnd, &endLeft, &right);
        sheet.bandWidth = endLeft - sheet.band.origin.x;
    }
    // During printing the page is only planned and queued here, and no sheet is written at this
    // point.
    if (walk.printed) {
        queuePrintedPage(*walk.printed, planPrintedPage(page, walk, sheet));
        return;
    }
    writeBandSheet(page, walk, sheet);
}

void HtmlCssExporter::writeBandSheet(CssPage& page, BandWalk& walk, const BandSheet& sheet)
{
    const int32_t mode = page.context.mode;
    const BandPage& band = sheet.band;
    GUID section{};
    // The flag is needed beside the GUID. A row without a column set has the all-zero GUID, which
    // equals the initial value of section, and its section would otherwise never be opened.
    bool sectionOpen = false;
    int32_t sectionFirst = sheet.columnStart;
    int32_t sectionEnd = sheet.columnStart;
    page.layered.columnViews.clear();
    for (int32_t row = band.firstRow; row < band.endRow; ++row) {
        // Hidden rows are passed over before the section check, so a hidden row never opens a
        // section in the web client.
        if (mode == html::kWebClientLayout && document_->isRowHidden(row)) continue;
        const core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(row);
        const GUID id = columnSetId(set.get());
        // Each run of rows of one column set is a table section of its own; the table layout
        // starts its table again at each.
        if (!sectionOpen || !(id == section)) {
            // writeBodyOpening has already opened the first table, so the very first section must
            // not end it and start another.
            const bool veryFirst = !walk.anyWritten && row == walk.firstSectionRow && sheet.columnBand == 0;
            if (!veryFirst && mode == html::kTableLayout) {
                writeSheetEnd();
                writeSheetStart(page.tableStyle, 0, 0);
            }
            if (mode == html::kWebClientLayout && state_.webView.gridLines) closeGridRun(page, page.gridRun.height);
            walk.anyWritten = true;
            section = id;
            sectionOpen = true;
            sectionEnd = openSection(page, sheet, row, id, sectionFirst);
        }
        if (mode == html::kTableLayout) {
            // The table layout's rows of one column set are written as one run.
            int32_t runEnd = row + 1;
            while (runEnd < band.endRow && columnSetId(document_->getColumnSetOfRow(runEnd).get()) == id) ++runEnd;
            // The callback can be given a buffer other than page.rows and writes into the one it
            // receives. It captures local variables by reference, so it may be used only until
            // writeRowRun returns.
            writeRowRun(page, row, runEnd, [&](CssRowBuffer& buffer, int32_t written) {
                writeBandRow(page, buffer, band, written, sectionFirst, sectionEnd);
            });
            // The loop adds one itself. For a run of rows 3 to 8, runEnd is 9, row becomes 8 and
            // the next round starts at 9.
            row = runEnd - 1;
            continue;
        }
        // In the layered layouts each row is flushed at once, so the buffer is empty again for the
        // next row and whatever is written directly afterwards comes after this one.
        writeBandRow(page, page.rows, band, row, sectionFirst, sectionEnd);
        flushRowBuffer(page);
        if (mode == html::kWebClientLayout) {
            if (state_.webView.gridLines) noteGridRunRow(page, row, set, sectionEnd > sectionFirst);
            addRowPageBreakLine(page, row);
        }
    }
    if (mode == html::kWebClientLayout) finishWebClientBand(page, band);
}

// The break stands between two sheets, outside their clipping DIVs, and so in the normal flow. The
// new sheet's width is the smaller of the page's columns and its column band's width; a band
// number past the list uses the last entry.
void HtmlCssExporter::writePageBreak(CssPage& page, const BandSheet& sheet)
{
    // A printed page's sheet ends at its page break and starts again as wide and tall as its page.
    const html::HtmlBandRecord& bands = page.bands;
    writeSheetEnd();
    writeText(kPageBreak);
    int32_t endTop = 0, endBottom = 0;
    layouter_->rowRangeExtentInView(sheet.band.endRow, sheet.band.endRow, &endTop, &endBottom);
    const int32_t widthLimit =
        bands.columnBandWidths.empty()
            ? sheet.bandWidth
            : std::min(sheet.bandWidth,
                       bands.columnBandWidths[static_cast<size_t>(std::min<int32_t>(
                           sheet.columnBand, core::narrow<int32_t>(bands.columnBandWidths.size()) - 1))]);
    writeSheetStart(page.tableStyle, core::MulDiv(widthLimit, kCssPixelsPerInch, page.context.horizontalResolution),
                    core::MulDiv(endTop - sheet.band.origin.y, kCssPixelsPerInch, page.context.verticalResolution) + 1);
}

// Chooses the columns of a new section and returns the column after its last one, with the first
// in sectionFirst. The end is also stored in page.endMap, from which the next column band
// continues.
int32_t HtmlCssExporter::openSection(CssPage& page, const BandSheet& sheet, int32_t row, const GUID& id,
                                     int32_t& sectionFirst)
{
    const int32_t mode = page.context.mode;
    if (mode == html::kTableLayout && state_.inlineStyles) {
        // The two tags opened here are closed elsewhere: COLGROUP by writeColumnList just below,
        // TBODY by writeSheetEnd.
        writeText(u"<TBODY STYLE=\"" + page.bodyStyle + u"\">");
        writeLineEnd();
        writeText(u"<COLGROUP>");
        writeLineEnd();
    }
    // A column set goes on where its section in the band before ended.
    const auto started = page.startMap.find(id);
    sectionFirst = started != page.startMap.end() ? started->second : sheet.columnStart;
    std::vector<int32_t> widths;
    const int32_t sectionEnd = computeSectionColumns(
        page, row, sectionFirst, mode == html::kWebClientLayout ? page.columnCount : 1,
        static_cast<size_t>(sheet.columnBand) < page.bands.columnBandWidths.size() ? sheet.columnBand : -1,
        mode == html::kTableLayout ? &widths : nullptr);
    page.endMap[id] = sectionEnd;
    if (mode == html::kTableLayout) writeColumnList(widths, sectionFirst < sectionEnd);
    return sectionEnd;
}

// Writes one row: its opening tag, its cells, the filler cell if one is due, and its end.
// Positions and heights come from buffer.layouter and not from the exporter's layouter. In the
// layered layouts the rows of a band must arrive in order, because borders are matched with the
// row above.
void HtmlCssExporter::writeBandRow(CssPage& page, CssRowBuffer& buffer, const BandPage& band, int32_t row,
                                   int32_t sectionFirst, int32_t sectionEnd)
{
    const int32_t mode = page.context.mode;
    const int32_t rowHeight = rowHeightOf(*buffer.layouter, row);
    int32_t top = 0;
    int32_t height = 0;
    const CellFormat* rowFormat = nullptr;
    // The record is declared at this level because rowFormat may point into it until the cell
    // entries have been built.
    CellFormat rowFormatRecord;
    if (mode != html::kTableLayout) {
        int32_t viewTop = 0, viewBottom = 0;
        buffer.layouter->rowRangeExtentInView(row, row, &viewTop, &viewBottom);
        // The height takes in both edge lines. A row from 120 to 139 is 139 - 120 + 1 = 20 units
        // high.
        height = viewBottom - viewTop + 1;
        rowFormat = &document_->getRowFormat(row, rowFormatRecord);
        // A printed row's top is converted to CSS pixels and kept from going below 0. The web
        // client stays in view units and moves each row but the band's first up by one: with
        // viewTop 120, origin 100 and no offset, the top is 19.
        if (mode == html::kPageLayout)
            top = std::max(0, core::MulDiv(viewTop - band.origin.y, kCssPixelsPerInch, page.context.verticalResolution));
        else
            top = viewTop - band.origin.y - (row == band.firstRow ? 0 : 1) + page.verticalOffset;
        if (mode == html::kPageLayout)
            height = core::MulDiv(height, kCssPixelsPerInch, page.context.verticalResolution);
    }
    openRowElement(page, buffer, row, top, height);
    if (mode == html::kWebClientLayout && state_.webView.rowGroups)
        if (const auto text = page.rowGroupTexts.find(row); text != page.rowGroupTexts.end())
            buffer.write(text->second);
    RowWalk walk;
    walk.row = row;
    walk.firstColumn = sectionFirst;
    // The filler column holds no cell of the row; the filler cell stands for it.
    walk.endColumn = mode == html::kTableLayout ? std::min(sectionEnd, columnCountOfRow(row)) : sectionEnd;
    walk.bandFirstRow = band.firstRow;
    walk.bandEndRow = band.endRow;
    walk.rowHeight = rowHeight;
    walk.rowFormat = rowFormat;
    walk.origin = band.origin;
    walk.noTopBorder = mode != html::kTableLayout && row == band.firstRow;
    // A printed page shifts its cells left by its own origin, so its first column starts at the
    // page's left edge.
    walk.horizontalOffset = mode == html::kPageLayout ? -band.origin.x : page.horizontalOffset;
    walk.verticalOffset = page.verticalOffset;
    html::HtmlRowOutput output;
    buildRowCellEntries(page, buffer, walk, output);
    if (mode != html::kTableLayout) {
        LayeredRowState& layered = *buffer.layered;
        // The first row of a band has no neighbour above it on the same page, so the boxes left
        // from the band before must not take part in the border repair.
        if (row == band.firstRow) layered.rowBoxesAbove.clear();
        repairRowBorders(page, walk, output, layered);
        // The boxes are kept after the repair, so the next row is matched against the borders as
        // they will be written.
        layered.rowBoxesAbove = output.boxes;
    }
    for (html::HtmlCellEntry& entry : output.entries) {
        const bool bottomBorder = entry.box.bottomBorder.type != 0;
        writeCell(page, buffer, entry, walk.noTopBorder, bottomBorder, rowHeight == 0);
    }
    // A text running into the filler column takes the filler cell's place.
    if (mode == html::kTableLayout && output.nextColumn == walk.endColumn &&
        needsFillerCell(page.widestSet.get(), row))
        writeFillerCell(page, buffer, rowHeight, output.hasText, buffer.lineEnd());
    buffer.writeRowEnd(mode != html::kTableLayout);
    // Each row is converted on its own before it is added, so the sum matches rows rounded one by
    // one. A row of 25 units at a resolution of 120 adds 20.
    if (mode == html::kWebClientLayout) state_.renderedHeight += static_cast<uint32_t>(
        core::MulDiv(rowHeight, kCssPixelsPerInch, page.context.verticalResolution));
}

void HtmlCssExporter::writeColumnList(const std::vector<int32_t>& widths, bool hasColumns)
{
    // A width of 0, which computeSectionColumns gives the filler, is written as a COL without a
    // width, so a fixed table layout lets it take the remaining space.
    for (const int32_t width : widths) {
        if (width == 0) {
            writeText(u"<COL>");
        } else {
            writeText(u"<COL WIDTH=");
            writeDecimal(width);
            writeText(u">");
        }
        writeLineEnd();
    }
    if (hasColumns && state_.inlineStyles) {
        writeText(u"</COLGROUP>");
        writeLineEnd();
    } else if (!hasColumns) {
        // A section without columns still gets a placeholder, so its column list is not left
        // empty.
        if (state_.inlineStyles) {
            writeText(u"<TD>&nbsp;</TD>");
            writeLineEnd();
            writeText(u"</COLGROUP>");
        } else {
            writeText(u"<COL WIDTH=10px>");
        }
        writeLineEnd();
    }
}

// Turns the border lines collected in the buffer's layered state into HTML, the horizontal ones
// first, and empties both lists.
std::u16string HtmlCssExporter::layeredPageSegments(CssPage& page, CssRowBuffer& buffer, core::Point origin,
                                                    int32_t firstRow, int32_t endRow)
{
    html::LineSegmentPlacement placement;
    placement.originX = origin.x;
    placement.originY = origin.y;
    bool fromStyle = false;
    placement.background = colorText(colorToRgb(defaultFormatColor(kPropBackColor, kStyleBackground, fromStyle)));
    int32_t top = 0, bottom = 0, endTop = 0, endBottom = 0;
    buffer.layouter->rowRangeExtentInView(firstRow, firstRow, &top, &bottom);
    buffer.layouter->rowRangeExtentInView(endRow, endRow, &endTop, &endBottom);
    // The clip range counts from the top of firstRow. endRow is not included, so its top edge is
    // the lower bound.
    placement.clipRows = std::pair<int32_t, int32_t>{0, endTop - top};
    // The unit grows with resolution and zoom: 6 * (96 * 100) / 28800 = 2 at 96 and 100 percent,
    // and 6 * (120 * 200) / 28800 = 5 at 120 and 200 percent.
    placement.styleUnit = core::MulDiv(6, page.context.horizontalResolution * page.context.effectiveZoomPercent, 28800);
    LayeredRowState& layered = *buffer.layered;
    std::u16string out = html::lineSegmentsHtml(page.context, layered.horizontalSegments, placement);
    out += html::lineSegmentsHtml(page.context, layered.verticalSegments, placement);
    // Starting both lists afresh keeps the lines of this page from being written again with the
    // next.
    layered.horizontalSegments = html::HtmlLineSegmentList(true);
    layered.verticalSegments = html::HtmlLineSegmentList(false);
    return out;
}

void HtmlCssExporter::writePageEnd(CssPage& page)
{
    if (state_.mode == html::kWebClientLayout)
        writeWebClientPageEnd(page);
    else
        writeSheetEnd();
    if (page.offsets) (*page.offsets)[3] = streamPosition();
    if (state_.inlineStyles) writeText(u"<!--EndFragment-->");
    writeText(u"</BODY>");
    writeLineEnd();
    writeText(u"</HTML>");
    writeLineEnd();
    // The length is given explicitly because a view made from the pointer alone would stop at the
    // zero character and be empty.
    if (state_.mode == html::kPageLayout && !compactOutput_) writeText(std::u16string_view(u"\0", 1));
    // The end position is read before the output is closed and counts the trailing zero character
    // if one was written.
    if (page.offsets) (*page.offsets)[1] = streamPosition();
    closeOutput();
}

}  // namespace tabra

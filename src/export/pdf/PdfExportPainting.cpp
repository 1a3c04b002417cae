// Painting one document of a PDF export: its print settings, its pagination on the paper, and
// every printed sheet into the page painter, copies and collation as the settings say. A document
// of one copy, one page per sheet and no pictures or drawings is painted ahead on the export's
// workers (PdfPageWorkers), and its pages are adopted in page order.
#include <exception>
#include <optional>

#include "core/Environment.h"
#include "core/Narrow.h"
#include "core/Settings.h"
#include "export/pdf/PdfExporter.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfPageWorkers.h"
#include "export/pdf/PdfPaintingOptions.h"
#include "image/PictureService.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/painter/ITabraContentPainter.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/measure/IMeasureContext.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PageBreak.h"
#include "model/settings/PageSize.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/PrintSettingValues.h"

namespace tabra {

namespace {

// Up to this compatibility version the copies setting counts on every export.
constexpr int32_t kLastVersionWithCopiesAlways = 80304;
// Interface variants whose texts without a colour of their own are black.
constexpr int32_t kBlackTextVariants[] = {8, 16};
constexpr int32_t kFullZoom = 100;
constexpr int32_t kPictureScale = 100;
constexpr int32_t kDefaultPagePlacementAlternation = 0;

uint32_t resolvedRgb(core::Color color, ITabraDocument& document, uint32_t absent)
{
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(color, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    return color.isRgb() && color.isSet() ? color.rgb() : absent;
}

uint32_t textColorOf(ITabraDocument& document)
{
    constexpr uint32_t kBlack = 0;
    core::IPlatformEnvironment* environment = getPlatformEnvironment();
    const int32_t variant = environment ? environment->getInterfaceVariant() : 0;
    for (int32_t black : kBlackTextVariants)
        if (variant == black) return kBlack;
    return resolvedRgb(core::Color(core::CompositeID(core::kStyleColorText)), document, kBlack);
}

core::ComPtr<IUnknown> backgroundImageOf(ITabraDocument& document)
{
    const core::Y4Picture& picture = document.getBackgroundPicture();
    core::IPictureService* pictures = getPictureService();
    if (picture.isEmpty() || !pictures) return nullptr;
    return pictures->render(picture, document.getPictureContext().get(), kPictureScale, false, true);
}

// A size setting in hundredths of a millimetre, in millimetres; 0 when it holds no number.
double millimetresOf(ITabraDocument& document, int32_t setting)
{
    core::Value value;
    if (!document.getPrintSetting(value, setting).isNumber()) return 0;
    return value.getNumeric().toDouble() / kSettingUnitsPerMillimetre;
}

bool collateOf(ITabraDocument& document)
{
    core::Value value;
    document.getPrintSetting(value, kPrintCollate);
    if (value.isBoolean()) return value.getBoolean();
    return !(value.isNumber() && value.getNumeric().isZero());
}

int32_t copiesOf(ITabraDocument& document, bool counted)
{
    constexpr int32_t kOneCopy = 1;
    if (!counted) return kOneCopy;
    const int32_t copies = integerPrintSetting(document, kPrintCopies, kOneCopy);
    if (copies > PDFExporter::kMaxCopies)
        throw TabraException(TabraException::kExportError,
                             u"a PDF file holds at most " + core::string_ito(PDFExporter::kMaxCopies) +
                                 u" copies of a document, not " + core::string_ito(copies));
    return copies;
}

// Whether the pages of the document can be painted on workers: pictures and drawings go through
// services and caches that the export reaches from one thread only, and the workers copy the
// component's own layouter.
bool paintsOnWorkers(ITabraDocument& document, const TabraLayouter* layouter, const ContentPainterOptions& painting,
                     int32_t copies, int32_t pagesPerSheet, uint64_t pages, int32_t threads)
{
    return threads > 1 && layouter && copies == 1 && pagesPerSheet == 1 && pages > 1 && !painting.backgroundPicture &&
           document.getPictures().empty() && document.getDrawings().empty();
}

// The number of pages the paginator cut the sheet into; a sheet whose used part reaches far
// makes millions of pages, nearly all of them blank: such a document is refused before any page
// is painted.
uint64_t paginatedPageCount(IPaginator& paginator)
{
    const size_t rows = paginator.getPageFirstRows().size();
    const size_t columns = paginator.getPageFirstColumns().size();
    const uint64_t pages = rows > 1 && columns > 1 ? uint64_t(rows - 1) * (columns - 1) : 0;
    const int32_t maxPages = core::settings().pdfMaxPages();
    if (pages > uint64_t(maxPages))
        throw TabraException(TabraException::kExportError,
                             u"a PDF file holds at most " + core::string_ito(maxPages) + u" pages of a document, not " +
                                 core::string_ito(int64_t(pages)));
    return pages;
}

// The paper, its printable part and the page range of the paginated sheet into the request.
void placeOnSheet(PrintedSheetRequest& request, IPaginator& paginator, uint64_t pages)
{
    const PageMarginsMm& margins = paginator.getPrintLayoutParams().margins;
    request.marginLeft = margins.left;
    request.marginTop = margins.top;
    request.marginRight = margins.right;
    request.marginBottom = margins.bottom;
    const PageSize& sheet = paginator.getPaperSize();
    request.pageRect = {0, 0, sheet.width, sheet.height};
    request.printableLeft = sheet.rect.left;
    request.printableTop = sheet.rect.top;
    request.paperWidth = sheet.width;
    request.paperHeight = sheet.height;
    request.lastPage = static_cast<uint32_t>(pages);
    request.firstPage = 1;
    request.collate = false;
}

// The pages in their order: adopted from the workers where they painted them, else painted here
// by paint, all copies of each page together or (collated) one whole run per copy.
template <class Paint>
void paintPages(PDFPagePainter& pagePainter, std::optional<PdfPageWorkers>& workers, bool collate, int32_t copies,
                uint32_t lastPage, Paint& paint)
{
    if (workers) {
        for (uint32_t page = 1; page <= lastPage; ++page) {
            std::optional<pdf::DetachedPage> apart = workers->take(page);
            if (apart && pagePainter.atCleanPageBoundary() && pagePainter.canAdopt(*apart)) {
                pagePainter.adoptPage(std::move(*apart));
                continue;
            }
            uint32_t painted = page;
            int32_t copy = 1;
            if (!paint(1, painted, copy)) break;
        }
    } else if (!collate) {
        int32_t copy = 1;
        for (uint32_t page = 1; page <= lastPage && paint(copies, page, copy); ++page) {
        }
    } else {
        for (int32_t run = 0; run < copies; ++run) {
            for (uint32_t page = 1; page <= lastPage; ++page) {
                int32_t copy = 1;
                if (!paint(1, page, copy)) break;
            }
        }
    }
}

}  // namespace

ContentPainterOptions pdf::exportPaintingOptions(ITabraDocument& document, bool blackAndWhite)
{
    ContentPainterOptions painting;
    painting.blackAndWhite = blackAndWhite;
    core::Color color;
    document.getDefaultStyleColor(color);
    painting.markColor = resolvedRgb(color, document, painting.markColor);
    document.getDefaultBackColor(color);
    painting.backgroundColor = resolvedRgb(color, document, painting.backgroundColor);
    painting.textColor = textColorOf(document);
    painting.language = document.getCurrentLanguage();
    painting.backgroundPicture = backgroundImageOf(document);
    const auto [tableWidth, usedRows] = document.getTableSize();
    painting.viewExtent = core::Point{core::narrow<int32_t>(tableWidth), usedRows};
    return painting;
}

// The document's print layout and paper into the paginator, which then cuts the sheet into pages.
void PDFExporter::paginateOnPaper(ITabraDocument& document, ITabraLayouter& layouter, IPaginator& paginator)
{
    PrintLayoutParams params;
    document.getPrintLayoutParams(params);
    paginator.setPrintLayoutParams(params);
    const int32_t zoom = layouter.getZoom();
    layouter.setZoom(kFullZoom);
    core::Value paperSetting;
    const bool paperGiven = !document.getPrintSetting(paperSetting, kPrintPaper).isUndefined();
    PageSize paper;
    ZoomScale& metrics = layouter.getMeasureContext()->getZoomScale();
    if (!paperGiven && pageWidth_ > 0 && pageHeight_ > 0)
        document.computePageSizeInDeviceUnits(metrics, static_cast<uint32_t>(pageWidth_ / 10),
                                              static_cast<uint32_t>(pageHeight_ / 10), paper);
    else
        document.getPageSizeInDeviceUnits(metrics, paper);
    paginator.setPaperSize(paper);
    layouter.setZoom(zoom);
    paginator.setPaginateColumnSets(true);

    if (!paginator.paginate(false, false))
        throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_PDF_REPAGINATE_ERROR"));
}

void PDFExporter::paintDocument(size_t index, const ExportOptions& options)
{
    ITabraDocument& document = *documents_[index];
    ITabraLayouter& layouter = *layouters_[index];
    IPaginator& paginator = *paginators_[paginators_.size() - documents_.size() + index];

    pointPainterAt(index);
    core::Value printedBlackAndWhite;
    const bool blackAndWhite =
        options.printOnOpen && document.getPrintSetting(printedBlackAndWhite, kPrintBlackAndWhite).getBoolean();
    pagePainter_->setBlackAndWhite(blackAndWhite);

    const ContentPainterOptions painting = pdf::exportPaintingOptions(document, blackAndWhite);
    const ZoomScale attachedMetrics = *layouter.getMetrics();
    contentPainter_->attach(&document, attachedMetrics, pageTarget_.get(), painting);

    PrintedSheetRequest request;
    request.headerHeight = millimetresOf(document, kPrintHeaderSize);
    request.footerHeight = millimetresOf(document, kPrintFooterSize);
    bool collate = collateOf(document);
    const bool copiesCount = options.printOnOpen || options.useGivenDuplex ||
                             core::settings().compatibilityVersion() <= kLastVersionWithCopiesAlways;
    const int32_t copies = copiesOf(document, copiesCount);

    paginateOnPaper(document, layouter, paginator);
    if (paginator.getPagesPerSheet() > 1) collate = false;
    const uint64_t pages = paginatedPageCount(paginator);

    placeOnSheet(request, paginator, pages);
    // Each call paints at least one page of one copy, so no more calls than pages and copies are
    // needed; the bound keeps a painter that paints nothing from turning the loop for ever.
    const uint64_t callLimit = pages * static_cast<uint64_t>(copies > 1 ? copies : 1);
    uint64_t calls = 0;
    auto paint = [&](int32_t copyCount, uint32_t& page, int32_t& copy) {
        if (++calls > callLimit) return false;
        request.copies = copyCount;
        request.placementAlternation =
            integerPrintSetting(document, kPrintPagePlacementAlternation, kDefaultPagePlacementAlternation);
        request.duplex = duplexPrintingOf(document);
        contentPainter_->paintPage(request, page, copy);
        return true;
    };
    const int32_t threads = core::settings().effectivePdfExportThreads();
    auto* ownLayouter = dynamic_cast<TabraLayouter*>(&layouter);
    std::optional<PdfPageWorkers> workers;
    if (paintsOnWorkers(document, ownLayouter, painting, copies, paginator.getPagesPerSheet(), pages, threads)) {
        PageWorkerSetup setup{&document, ownLayouter, &paginator, attachedMetrics, painting, request};
        setup.request.copies = 1;
        setup.request.placementAlternation =
            integerPrintSetting(document, kPrintPagePlacementAlternation, kDefaultPagePlacementAlternation);
        setup.request.duplex = duplexPrintingOf(document);
        setup.documentIndex = core::narrow<int32_t>(index);
        setup.pdfaLevel = pagePainter_->pdfaLevel();
        setup.blackAndWhite = blackAndWhite;
        setup.rightToLeft = pagePainter_->isRightToLeft();
        setup.resolution = kExportResolution;
        try {
            workers.emplace(setup, threads);
        } catch (const std::exception&) {
            // Workers that cannot be made leave the pages to this thread, as with one thread.
        }
    }
    paintPages(*pagePainter_, workers, collate, copies, request.lastPage, paint);
    contentPainter_->detach();
}

}  // namespace tabra

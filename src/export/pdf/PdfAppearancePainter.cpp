/*
 * Turns a picture or a document into form content plus a resource dictionary, writing the objects
 * these name to the caller's stream. Both paint methods check their input and do what can be
 * refused first, then open a writer state from the caller's numbering, write, and report the new
 * numbers and offsets back. A false return therefore comes before anything is written or numbered.
 * Natural sizes come in at 600 units to the inch and leave as whole points.
 */
#include "export/pdf/PdfAppearancePainter.h"

#include <cmath>
#include <map>

#include "core/PictureValue.h"
#include "core/String.h"
#include "export/pdf/PdfExporter.h"
#include "export/pdf/PdfImageExtraction.h"
#include "export/pdf/PdfImages.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfPages.h"
#include "export/pdf/PdfPaintedResources.h"
#include "export/pdf/PdfPaintingOptions.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/interface/PrintLayoutParams.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PageSize.h"
#include "model/settings/PrintSettingIndex.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra {

namespace {

constexpr double kDeviceUnitsPerInch = 600;
constexpr double kPointsPerInch = 72;
// A document's text direction code for right to left.
constexpr uint32_t kRightToLeft = 1;

// 1200 units give 144 points and 1001 give 120.12, rounded to 120; anything up to 4 units rounds
// to 0.
double points(int32_t deviceUnits) { return std::round(deviceUnits * kPointsPerInch / kDeviceUnitsPerInch); }

// A writer state continuing the numbering, and the numbering brought up to date after it.
pdf::PDFWriterState stateOf(const PdfAppearanceObjects& numbering)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = numbering.nextObjectNumber;
    return state;
}

// Must follow every write made with a state from stateOf; otherwise the next object would reuse a
// number already taken and the new offsets would be lost. Entries are appended, so those of
// earlier calls stay.
void report(const pdf::PDFWriterState& state, PdfAppearanceObjects& numbering)
{
    numbering.nextObjectNumber = state.nextObjectNumber;
    for (const pdf::XrefEntry& entry : state.xrefEntries) numbering.written.push_back({entry.objectNumber, entry.offset});
}

std::string resourcesText(const PDFPageResources& page, const pdf::PageResourceObjects& objects)
{
    const core::ComPtr<core::IByteStream> text = core::create_memory_stream();
    pdf::writeResources(text.get(), page, objects);
    // Writing leaves the stream at its end, so it is rewound before the bytes are read back.
    std::string bytes(text->size(), '\0');
    text->seek(0, core::SeekOrigin::Begin);
    text->read(bytes.data(), bytes.size());
    return bytes;
}

// The document's pagination for one page of the size, without margins.
bool paginateForSize(IPaginator& paginator, ITabraDocument& document, ITabraLayouter& layouter, core::Size size)
{
    paginator.setDocumentAndLayouter(&document, &layouter);
    PrintLayoutParams params;
    document.getPrintLayoutParams(params);
    // Changes only the local copy of the parameters. With margins gone and the printable rectangle
    // equal to the paper, the whole natural size is available to cells.
    params.margins = {};
    params.fitToPage = 0;
    paginator.setPrintLayoutParams(params);
    paginator.setPaperSize({size.cx, size.cy, {0, 0, size.cx, size.cy}});
    paginator.setPaginateColumnSets(true);
    return paginator.paginate(false, false);
}

}  // namespace

HRESULT PdfAppearancePainter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<PdfAppearancePainter>(outer, iid, out);
}

bool PdfAppearancePainter::paintPicture(core::IByteStream* stream, PdfAppearanceObjects& numbering, IUnknown* picture,
                                        core::Size naturalSize, bool transparencyAllowed, PdfAppearanceContent& out)
{
    const core::ComPtr<core::IPictureValue> value = core::query<core::IPictureValue>(picture);
    IComponentServices* services = getTabraEnvironment();
    if (!value || !services) return false;
    const core::ComPtr<image::IPictureImage> image = services->getPictureImage(value->getPicture(), nullptr, true);
    // An error image is refused rather than embedded, so the caller learns that the picture could
    // not be read.
    if (!image || !image->pixels() || image->isErrorImage()) return false;
    const core::Size pixels = image->size();
    pdf::ImageExtraction how;
    // Pixel size only selects what is extracted; the size on the page comes from naturalSize.
    how.allowTransparency = transparencyAllowed;
    pdf::ImageResource resource = pdf::extractImage(*image, {0, 0, pixels.cx, pixels.cy}, how);

    pdf::PDFWriterState state = stateOf(numbering);
    std::map<uint32_t, uint32_t> numbers;
    pdf::writeImage(state, stream, 0, resource, transparencyAllowed ? 0 : 1, numbers);
    // The image was written under key 0, so numbers[0] is its object number. The name built from
    // it has to be the same in the content and in the resources, or the Do operator finds nothing.
    const std::string name = "XFRMI" + std::to_string(numbers[0]);
    report(state, numbering);
    out.width = points(naturalSize.cx);
    out.height = points(naturalSize.cy);
    // PDF paints an image into a unit square, so the matrix scales it to the wanted size: 1200 by
    // 600 units become 144.00 by 72.00 points.
    out.content = pdf::formatBytes("q\n%.2f 0 0 %.2f 0.00 0.00 cm /%s Do\nQ\n", out.width, out.height, name);
    out.resources = "/Resources\n<<\n/XObject <<\n/" + name + " " + std::to_string(numbers[0]) + " 0 R\n>>\n>>\n";
    return true;
}

bool PdfAppearancePainter::paintDocument(core::IByteStream* stream, PdfAppearanceObjects& numbering,
                                         ITabraDocument* document, ITabraLayouter* layouter, core::Size naturalSize,
                                         int32_t pdfaPart, const std::u16string& prefix, PdfAppearanceContent& out)
{
    if (!document || !layouter || naturalSize.cx <= 0 || naturalSize.cy <= 0) return false;
    const core::ComPtr<IPaginator> paginator = createPaginator();
    if (!paginator || !paginateForSize(*paginator, *document, *layouter, naturalSize)) return false;

    // Holds the reference that keeps the painter alive; the reference taken below is valid only as
    // long as this pointer. Failure to create it throws instead of returning false.
    core::ComPtr<IPaintTarget> target;
    if (failed(core::create_plain<PDFPagePainter>(IPaintTarget::iid, target.putVoid(), createMeasureGraphics())))
        throw std::bad_alloc();
    PDFPagePainter& painter = *static_cast<PDFPagePainter*>(target.get());
    core::Value blackAndWhite;
    // Read once and given to both the page painter and the painting options, so the two agree on
    // black and white.
    const bool grey = document->getPrintSetting(blackAndWhite, kPrintBlackAndWhite).getBoolean();
    painter.setDocument(document);
    // The same paginator that has just paginated for this size, so the painter sees the one-page
    // layout.
    painter.setPaginator(paginator.get());
    painter.setLayouter(layouter);
    painter.setMeasureContext(layouter->getMeasureContext());
    painter.setResolution(PDFExporter::kExportResolution, PDFExporter::kExportResolution);
    painter.setBlackAndWhite(grey);
    painter.setPictureServiceFlag(true);
    painter.setRightToLeft(document->getTextDirection() == kRightToLeft);
    painter.setPdfaLevel(pdfaPart);
    painter.setResourceNamePrefix(prefix);

    const core::ComPtr<ITabraContentPainter> content =
        createByIds<ITabraContentPainter>(TabraContentPainter::kClassId, ITabraContentPainter::iid);
    if (!content) return false;
    content->setFlag(true);
    content->attach(document, *layouter->getMetrics(), target.get(), pdf::exportPaintingOptions(*document, grey));
    PrintedSheetRequest request;
    // Page and paper repeat the size given to the paginator. Only page 1 is requested, so cells
    // that fall on a later page are not painted.
    request.pageRect = {0, 0, naturalSize.cx, naturalSize.cy};
    request.paperWidth = naturalSize.cx;
    request.paperHeight = naturalSize.cy;
    request.firstPage = 1;
    request.lastPage = 1;
    uint32_t page = 1;
    int32_t copy = 1;
    content->paintPage(request, page, copy);
    content->detach();
    // The stream has not been used yet, so giving up here leaves the caller's file and numbering
    // as they were.
    if (painter.pages().empty()) return false;

    pdf::PDFWriterState state = stateOf(numbering);
    // Comes before resourcesText, which needs the object numbers that this call hands out for the
    // fonts, images and other resources the page used.
    const pdf::PageResourceObjects objects = pdf::writePaintedResources(state, stream, painter, 1, pdfaPart);
    report(state, numbering);
    const PDFPageResources& painted = painter.pages().front();
    out.content = painted.content;
    out.resources = resourcesText(painted, objects);
    out.width = points(naturalSize.cx);
    out.height = points(naturalSize.cy);
    return true;
}

}  // namespace tabra

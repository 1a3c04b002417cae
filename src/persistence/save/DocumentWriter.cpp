/*
 * Turns a document into HTML text, a PDF stream, drawing pictures or a saved file, and sets a
 * grouping level on it. The HTML and PDF paths prepare the document with PreparedExport, lend the
 * exporter raw pointers to it and its layouter, and release the exporter before the result is
 * handed over. Saving resolves the document the same way, then writes it directly or sends a
 * service's file through a temporary file. Pictures and grouping work on the given document
 * itself, so they refuse null where the other operations make an empty document. No state is kept
 * between calls.
 */
#include "persistence/save/DocumentWriter.h"

#include "core/Exception.h"
#include "core/PictureValue.h"
#include "layout/graphics/RasterGraphicsContext.h"
#include "layout/render/IDrawingPainter.h"
#include "layout/render/IDrawingRenderer.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IHtmlExporter.h"
#include "model/interface/IPdfExporter.h"
#include "model/interface/IStaticFunctions.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/RowSource.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"
#include "persistence/save/ExportLayout.h"
#include "persistence/save/ExporterCreation.h"
#include "persistence/save/FileTypeCodes.h"
#include "persistence/save/OutputDocument.h"
#include "persistence/save/PreparedExport.h"
#include "persistence/save/SheetHtmlText.h"
#include "persistence/save/TabSeparatedOutput.h"
#include "persistence/save/TemporaryExportFile.h"

namespace tabra {

namespace {

// Without the platform's device-resolution service the writer measures at print resolution.
constexpr ExportLayoutOptions kDeviceLayout{kPdfExportResolution, false, false, false};
// Differs from kDeviceLayout only in printScaleZoom, so the PDF's layouter is zoomed by the
// document's print scale.
constexpr ExportLayoutOptions kPrintLayout{kPdfExportResolution, true, false, false};

// Last argument of writeTabrixFile: TBR passes the first value, TBR7 the second.
constexpr uint32_t kPicturesAllowed = 0;
constexpr uint32_t kPicturesRefused = 1;

// The returned reference spares the callers further null checks; operation names the failing
// method in the exception.
ITabraDocument& requireDocument(ITabraDocument* document, const char16_t* operation)
{
    if (!document) throw core::IllegalArgumentException(u"document", u"tabra", operation, u"the operation needs a document");
    return *document;
}

// A service without the interface raises here, so callers can dereference the result unchecked.
core::ComPtr<IStaticFunctions> staticFunctions()
{
    core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    if (!service) throw TabraException(TabraException::kExportError, u"the static-functions service cannot be made");
    return service;
}

// Saves through the service's to-file entry into a temporary file and copies it into output.
template <class Save>
void saveThroughFile(core::IFile& output, Save save)
{
    TemporaryExportFile file;
    const std::u16string path = file.path();
    // The copy runs only after save has returned, so an exception from the service leaves output
    // without any part of the export. The service pointer is a temporary that lives to the end of
    // this statement, which covers the whole call.
    save(*staticFunctions(), &path);
    file.copyInto(output);
}

bool blackAndWhiteOf(ITabraDocument& document)
{
    core::Value value;
    return document.getPrintSetting(value, kPrintBlackAndWhite).getBoolean();
}

}  // namespace

HRESULT DocumentWriter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<DocumentWriter>(outer, iid, out);
}

// out is assigned only after the exporter has finished, so a failed export leaves the caller's
// text as it was.
std::u16string& DocumentWriter::getHtmlText(std::u16string& out, ITabraDocument* document, const GUID* pictureProviderId,
                                            IPictureUrlProvider* pictureUrlProvider)
{
    PreparedExport prepared(kDeviceLayout);
    prepared.add(document);
    // The black-and-white setting is read from the document passed in, even when compact mode
    // makes the export use its original sheet. With a null document it comes from the empty one
    // that add made.
    ITabraDocument& given = document ? *document : *prepared.documents()[0];
    // The page goes straight into the text: no round trip through UTF-8 bytes.
    std::u16string text;
    {
        // The exporter works with the address of text, so it is released at the end of this block,
        // before text is moved out.
        auto exporter = createExporter<IHtmlExporter>(kHtmlCssExporterClassId, u"HTML4");
        const core::ComPtr<IHtmlTextOutput> textOutput = core::query<IHtmlTextOutput>(exporter.get());
        if (!textOutput)
            throw TabraException(TabraException::kExportError, u"the HTML exporter cannot write into a text");
        // Entry 0 of both lists belongs to the one document added above. The target has to be set
        // before writeDocument, which is called with null below.
        textOutput->setOutputText(prepared.documents()[0], prepared.layouters()[0], &text, kMaxSheetHtmlBytes, false,
                                  false);
        exporter->setMode(1);
        exporter->setPictureProviderId(pictureProviderId ? *pictureProviderId : GUID{});
        exporter->setPictureUrlProvider(pictureUrlProvider);
        exporter->setBlackAndWhite(blackAndWhiteOf(given));
        exporter->writeDocument(nullptr);
    }
    out = std::move(text);
    return out;
}

// The stream is built locally and moved into out last, so a failed export leaves out unchanged.
core::ComPtr<core::IFile>& DocumentWriter::getPdfStream(core::ComPtr<core::IFile>& out, ITabraDocument* document, int64_t,
                                                        int64_t, bool printWithDialog)
{
    PreparedExport prepared(kPrintLayout);
    prepared.add(document);
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    {
        auto exporter = createExporter<IPdfExporter>(kPdfExporterClassId, u"PDF");
        exporter->addDocumentToStream(prepared.documents()[0], prepared.layouters()[0], stream.get(), 0, 0);
        exporter->exportTo(true, printWithDialog, false, 0, nullptr);
    }
    // The exporter is already released here, so nothing it writes on release can move the position
    // after the rewind.
    stream->seek(0, core::SeekOrigin::Begin);
    out = std::move(stream);
    return out;
}

// Checks the sizes first, then uses one renderer for all drawings and adds one entry for each, so
// out[i] belongs to drawings[i]. out is cleared before the checks, so a refused call leaves it
// empty. The given document is used as it is, in compact mode or not.
void DocumentWriter::getDrawingPictures(std::vector<DrawingPictureEntry>& out, ITabraDocument* document, uint64_t linkOption,
                                        const std::vector<PictureSize>& sizes)
{
    out.clear();
    ITabraDocument& source = requireDocument(document, u"getDrawingPictures");
    const DrawingList drawings = source.getDrawings();
    if (drawings.empty()) return;
    // Surplus sizes are ignored: with 3 drawings, 2 sizes raise and 5 pass.
    if (sizes.size() < drawings.size())
        throw core::IllegalArgumentException(u"sizes", u"tabra", u"getDrawingPictures",
                                             u"one picture size is needed for each of the " +
                                                 core::string_ito(static_cast<int64_t>(drawings.size())) + u" drawings, not " +
                                                 core::string_ito(static_cast<int64_t>(sizes.size())));
    // The product is taken in 64 bits: 65536 by 65536 is 4294967296, which would not fit in 32. A
    // loop of its own finds a bad size before any picture is painted.
    for (size_t i = 0; i < drawings.size(); ++i)
        if (sizes[i].width <= 0 || sizes[i].height <= 0 ||
            int64_t{sizes[i].width} * sizes[i].height > kMaxRasterPixels)
            throw core::IllegalArgumentException(u"sizes", u"tabra", u"getDrawingPictures",
                                                 u"the picture size of drawing " + core::string_ito(static_cast<int64_t>(i)) +
                                                     u" has no pixels or more than the largest picture holds");

    const core::ComPtr<ILinkFactory> links = source.getLinkFactory();
    // The default options give 96 dpi, one layouter and no print-scale zoom. layout is declared
    // before renderer, which gets raw pointers from it, so it is destroyed after the renderer.
    const ExportLayout layout = makeExportLayout(source, ExportLayoutOptions{});
    const core::ComPtr<IDrawingRenderer> renderer = core::query<IDrawingRenderer>(createDrawingRenderer().get());
    // A second interface of the same renderer object, so the target set through renderer also
    // holds for what painter draws.
    const core::ComPtr<IDrawingPainter> painter = core::query<IDrawingPainter>(renderer.get());
    if (!painter) throw TabraException(TabraException::kExportError, u"the drawing renderer cannot be made");
    renderer->setTarget(&source, &layout.context->getZoomScale(), layout.context.get(), layout.layouter.get());

    out.reserve(drawings.size());
    for (size_t i = 0; i < drawings.size(); ++i) {
        DrawingItem& drawing = *drawings[i];
        const core::Rect rect{0, 0, sizes[i].width, sizes[i].height};
        // A picture drawing gives its picture as it is; any other drawing is painted.
        core::Y4Picture picture;
        // If the document has no picture for the identifier, picture stays empty and the drawing
        // is painted like any other. A picture found here keeps its own size; sizes[i] matters
        // only for painting.
        if (drawing.getDrawingType() == kPictureDrawing)
            if (const core::ComPtr<PictureHolder> holder = source.getPicture(drawing.getPictureId()); holder && holder->picture())
                picture = *holder->picture();
        if (picture.isEmpty()) painter->renderDrawingToPicture(picture, drawing, rect, false, rect, nullptr, 0);
        DrawingPictureEntry entry;
        // Without a link factory, or with a picture still empty after painting, the link stays
        // empty; the entry is added all the same to keep the indexes in step.
        if (!picture.isEmpty() && links) entry.link = links->linkOf(*core::create_picture_value(picture), linkOption);
        out.push_back(std::move(entry));
    }
}

// The first switch drops the types that write nothing, before output is checked or an empty
// document is made; the second does the writing. So code 2 (HTML) with a null output returns
// quietly, while code 13 (PDF) with a null output raises.
void DocumentWriter::saveAs(ITabraDocument* document, core::IFile* output, int32_t fileType, IUnknown* attachments)
{
    if (fileType < 0 || static_cast<uint32_t>(fileType) >= kFileTypeCodeLimit) return;
    const auto type = static_cast<DocumentFileType>(fileType);
    switch (type) {
    case DocumentFileType::HTML:
    case DocumentFileType::HTML3:
    case DocumentFileType::HTML4:
    case DocumentFileType::HTML5:
    case DocumentFileType::XLS95:
        return;
    default:
        break;
    }
    if (!output) throw core::IllegalArgumentException(u"output", u"tabra", u"saveAs", u"the save needs a stream to write into");
    // resolved holds the document until the write is over; source is a plain pointer to it for the
    // calls and lambdas below.
    core::ComPtr<ITabraDocument> resolved = resolveDocumentForOutput(document);
    ITabraDocument* source = resolved.get();
    switch (type) {
    case DocumentFileType::TBR:
        source->writeTabrixFile(*output, false, true, true, kPicturesAllowed);
        return;
    case DocumentFileType::TBR7:
        source->writeTabrixFile(*output, true, true, true, kPicturesRefused);
        return;
    case DocumentFileType::TXT:
    case DocumentFileType::ANSITXT:
        writeTabSeparatedUtf16(*source, *output);
        return;
    case DocumentFileType::XLS:
    case DocumentFileType::XLS97:
        // result takes the object the service returns and drops it when the lambda ends, before
        // the file is copied into output.
        saveThroughFile(*output, [&](IStaticFunctions& service, const std::u16string* file) {
            core::ComPtr<IUnknown> result;
            service.saveXlsToFile(result, source, file);
        });
        return;
    case DocumentFileType::XLSX:
        saveThroughFile(*output, [&](IStaticFunctions& service, const std::u16string* file) {
            core::ComPtr<IUnknown> result;
            service.saveXlsxToFile(result, source, file);
        });
        return;
    case DocumentFileType::DOCX:
        saveThroughFile(*output, [&](IStaticFunctions& service, const std::u16string* file) { service.saveDocxToFile(source, file); });
        return;
    case DocumentFileType::ODS:
        saveThroughFile(*output, [&](IStaticFunctions& service, const std::u16string* file) { service.saveOdsToFile(source, file); });
        return;
    case DocumentFileType::PDF:
        saveThroughFile(*output, [&](IStaticFunctions& service, const std::u16string* file) { service.savePdfToFile(source, file, 0, 0); });
        return;
    case DocumentFileType::PDF_A_1:
        saveThroughFile(*output,
                        [&](IStaticFunctions& service, const std::u16string* file) { service.savePdfA1ToFile(source, file, 0, 0); });
        return;
    case DocumentFileType::PDF_A_2:
        saveThroughFile(*output,
                        [&](IStaticFunctions& service, const std::u16string* file) { service.savePdfA2ToFile(source, file, 0, 0); });
        return;
    case DocumentFileType::PDF_A_3:
        // Only this type passes attachments on; the others ignore them.
        saveThroughFile(*output, [&](IStaticFunctions& service, const std::u16string* file) {
            service.savePdfA3ToFile(source, file, 0, 0, attachments);
        });
        return;
    default:
        return;
    }
}

// The document's first flag is the reverse of rows: rows true with level 2 calls
// showGroupLevel(false, 2, false). Level -1 becomes level 0 with the last flag set; other levels
// are passed on unchecked.
void DocumentWriter::showGroupLevel(ITabraDocument* document, int32_t level, bool rows)
{
    constexpr int32_t kCollapseAll = -1;
    ITabraDocument& target = requireDocument(document, u"showGroupLevel");
    if (level == kCollapseAll)
        target.showGroupLevel(!rows, 0, true);
    else
        target.showGroupLevel(!rows, level, false);
}

}  // namespace tabra

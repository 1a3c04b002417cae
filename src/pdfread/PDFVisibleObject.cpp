// Visible objects: a picture or a spreadsheet document placed on a page in a read-only text field
// whose appearance shows it, and the appearance forms that a visible signature shares.
#include "pdfread/PDFVisibleObject.h"

#include <string>

#include "core/Converter.h"
#include "core/PictureValue.h"
#include "model/interface/IDocumentOperations.h"
#include "model/interface/IPdfAppearancePainter.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"
#include "pdf/PdfFormFields.h"
#include "pdf/PdfObjects.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

// Must equal kDeviceDpi in PDFWidgetPlacement.cpp: document extents measured through this layouter
// are turned into points there on that basis, so changing only one of them would give widgets of
// the wrong size.
constexpr int32_t kDeviceResolution = 600;
constexpr int32_t kReadOnlyField = 1;
constexpr int32_t kVisibleObjectAnnotationFlags = 68;  // printed and read-only

// For a document, a layouter bound to it that measures at 600 dots per inch at its print scale;
// none for anything else.
core::ComPtr<ITabraLayouter> presentationLayouter(IUnknown* presentation)
{
    // A picture is no document and so gets no layouter. Callers have to accept null here:
    // getPresentationSize needs a layouter for documents only.
    const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(presentation);
    if (!document) return nullptr;
    const core::ComPtr<ITabraLayouter> layouter = createTabraLayouter();
    const core::ComPtr<IMeasureContext> measure = createProcessMeasureContext();
    const core::ComPtr<IMeasureContextInit> init = core::query<IMeasureContextInit>(measure.get());
    if (!layouter || !init || !init->initialize(nullptr, {kDeviceResolution, kDeviceResolution}, true)) return nullptr;
    layouter->setDocument(document.get());
    layouter->setMeasureContext(measure.get());
    // The print scale is applied only when the presentation offers document operations; otherwise
    // the layouter keeps the zoom it was created with.
    if (const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(presentation))
        layouter->setZoom(operations->getPrintScale());
    return layouter;
}

// The painted content, its objects written into the update.
std::optional<PdfAppearanceContent> paintContent(PDFIncrementalUpdate& update, IUnknown* presentation,
                                                 ITabraLayouter* layouter, core::Size naturalSize, int32_t pdfaPart)
{
    const core::ComPtr<IPdfAppearancePainter> painter =
        createByIds<IPdfAppearancePainter>(kPdfAppearancePainterClassId, IPdfAppearancePainter::iid);
    if (!painter) return std::nullopt;
    // The painter writes its objects straight into the update's stream and numbers them from this
    // private copy of the counter. The update learns of them only when the entries and the counter
    // are carried back below, so nothing else may take an object number in between.
    PdfAppearanceObjects numbering{update.state().nextObjectNumber, {}};
    PdfAppearanceContent content;
    bool painted = false;
    if (core::query<core::IPictureValue>(presentation)) {
        painted = painter->paintPicture(update.stream(), numbering, presentation, naturalSize, pdfaPart != 1, content);
    } else if (const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(presentation)) {
        // The prefix contains the first number free for this painting, so paintings that start at
        // different numbers get different prefixes. With 12 as the next number it is XFRMR12.
        const std::u16string prefix = core::widen("XFRMR" + std::to_string(numbering.nextObjectNumber));
        painted = painter->paintDocument(update.stream(), numbering, document.get(), layouter, naturalSize, pdfaPart,
                                         prefix, content);
        // A document that fails to paint ends the whole operation with an exception, while a
        // picture that fails only leads to an empty answer, which writeRepresentationObject turns
        // into false.
        if (!painted)
            throw PDFParserException(PDFParserException::kRepaginateError, "IDS_PDFPARSEREXCEPTION_REPAGINATE_ERROR");
    }
    // This comes before the test of painted on purpose: objects the painter has recorded are
    // already in the stream, so they need their cross-reference entries, and their numbers must
    // not be given out again, even if the painting failed.
    for (const PdfAppearanceObjects::Written& object : numbering.written)
        update.state().xrefEntries.push_back({object.offset, object.number, 0, 1});
    update.state().nextObjectNumber = numbering.nextObjectNumber;
    if (!painted) return std::nullopt;
    return content;
}

// A form object of the box holding the content; answers its number.
uint32_t writeForm(PDFIncrementalUpdate& update, double width, double height, const std::string& resources,
                   const std::string& content)
{
    pdf::PDFWriterState& state = update.state();
    core::IByteStream* stream = update.stream();
    // Each form uses up two object numbers, its own and the one taken for writeStreamRest. The
    // form's own number is kept because references to the form need it.
    const uint32_t number = pdf::beginNewObject(state, stream, "XObject");
    pdf::writeFormatted(stream, "/Subtype /Form\n/BBox [0 0 %.2f %.2f]\n", width, height);
    pdf_write_bytes(stream, resources);
    pdf::writeStreamRest(state, stream, state.takeObjectNumber(), content);
    return number;
}

// The scale that fits a side of the content to the rectangle's: 1 for a side without size, so
// that nothing is drawn at scale 0.
double fitted(double rectangle, double content) { return content > 0 && rectangle > 0 ? rectangle / content : 1; }

}  // namespace

// Builds two nested forms: the inner one holds the painted content at its own size, the outer one
// draws the inner one scaled to the widget's rectangle. The rectangle is settled first, because
// the outer form's box and scale come from it. It is filled in even when the painting then gives
// no content and nothing is answered.
std::optional<pdf::ObjectId> writePresentation(PDFIncrementalUpdate& update, IUnknown* presentation, int32_t left,
                                               int32_t top, int32_t width, int32_t height, const PDFFieldPage& page,
                                               const std::vector<PDFStreamObject>& fieldsOnPage, double (&rect)[4])
{
    const core::ComPtr<ITabraLayouter> layouter = presentationLayouter(presentation);
    core::Size naturalSize;
    // placeWidget measures the presentation only when the width or the height is -1. With both
    // given, naturalSize comes back as it went in, which is why it is measured separately before
    // the painting.
    const core::Rect placement = PDFParser::placeWidget(presentation, layouter.get(), left, top, width, height, page.box,
                                                        fieldsOnPage, naturalSize);
    setWidgetRect(placement, rect);
    // The content is painted at its natural size and fitted to the rectangle by the appearance.
    if (width != -1 && height != -1) naturalSize = PDFParser::getPresentationSize(presentation, layouter.get());
    const std::optional<PdfAppearanceContent> content =
        paintContent(update, presentation, layouter.get(), naturalSize, page.pdfaPart);
    if (!content) return std::nullopt;

    // The inner form has to be written before the outer one, whose drawing and resources refer to
    // it by this number.
    const uint32_t contentForm = writeForm(update, content->width, content->height, content->resources, content->content);
    const std::string name = "XFRM" + std::to_string(contentForm);
    const double boxWidth = rect[2] - rect[0];
    const double boxHeight = rect[3] - rect[1];
    // The two directions are scaled independently, so the content fills the rectangle and its
    // proportions may change. Content 200 wide and 100 high in a rectangle of 100 by 100 is scaled
    // by 0.5 across and 1 upwards. The q and Q pair confines the scaling to this drawing.
    const std::string drawing = pdf::formatBytes("q\n%.4f 0 0 %.4f 0 0 cm\n/%s Do\nQ\n", fitted(boxWidth, content->width),
                                                 fitted(boxHeight, content->height), name);
    // The name listed here must be the one the Do operator uses above, or a viewer cannot find the
    // inner form. For object 15 the entry reads /XFRM15 15 0 R.
    const std::string resources = "/Resources\n<<\n/XObject <<\n/" + name + " " + std::to_string(contentForm) + " 0 R\n>>\n>>\n";
    return pdf::ObjectId{writeForm(update, boxWidth, boxHeight, resources, drawing), 0};
}

// Adds the field in a single incremental update. Objects are written in the order in which they
// refer to each other: appearance, widget, page and form, catalog, each step passing its object
// identifier to the next. Nothing is committed until the catalog is written, so a false answer or
// an exception on the way leaves commit uncalled.
bool PDFParser::writeRepresentationObject(const std::u16string& name, IUnknown* object, int32_t pageNumber, int32_t left,
                                          int32_t top, int32_t width, int32_t height)
{
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*this);
    if (!update) return false;
    const PDFStreamObject& catalog = update->catalog();
    PDFFieldPage page;
    if (!readFieldPage(*this, catalog, pageNumber, page)) return false;
    // The full list serves for making a name, the text fields for the check of a given name and
    // for placing the widget beside those already on the page.
    const std::vector<PDFTerminalField> allFields = getAcroFormFields(catalog);
    const std::vector<PDFTerminalField> textFields = filterWidgetFields("/Tx", allFields);
    for (const PDFTerminalField& field : textFields) {
        const PDFObject* title = field.field.dictionary.find("/T");
        if (!name.empty() && title && title->is(kPDFLiteralString) && pdf::textOf(*title) == name)
            throw PDFParserException(PDFParserException::kNotUniqueSignatureName,
                                     "IDS_PDFPARSEREXCEPTION_NOT_UNIQUE_SIGNATURE_NAME", name);
    }

    pdf::PDFUpdateRecord widget;
    widget.fieldType = pdf::kTextField;
    widget.fieldFlags = kReadOnlyField;
    widget.annotationFlags = kVisibleObjectAnnotationFlags;
    widget.pageRef = {page.page.number, page.page.generation};
    // Without an object the field is still created, but it gets no appearance, and the rectangle
    // keeps the initial value of the record.
    if (object) {
        // Besides answering the appearance, this call fills widget.rect, so it has to run before
        // the widget is written.
        const std::optional<pdf::ObjectId> appearance =
            writePresentation(*update, object, left, top, width, height, page, widgetsOnPage(textFields, page), widget.rect);
        if (!appearance) return false;
        widget.appearanceRef = *appearance;
    }
    // A name is made from the fields of all types, not just text fields. It skips the check above,
    // which applies only to a name the caller gives.
    if (name.empty()) {
        std::vector<PDFStreamObject> named;
        for (const PDFTerminalField& field : allFields) named.push_back(field.field);
        widget.name = core::Converter::system().widen(makeSignatureName(named));
    } else {
        widget.name = name;
    }
    const pdf::ObjectId widgetId{pdf::writeWidget(update->state(), update->stream(), widget), 0};
    const pdf::ObjectId form = writeFieldOnPage(*update, page, widgetId, false);
    const pdf::ObjectId root = writeCatalogWithForm(*update, form);
    // The update's cross-reference section takes the form that hasXrefStream reports for the file,
    // a stream or a classic table.
    update->commit(root, hasXrefStream() ? PDFIncrementalUpdate::XrefForm::Stream : PDFIncrementalUpdate::XrefForm::Table);
    return true;
}

}  // namespace tabra

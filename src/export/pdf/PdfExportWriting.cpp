// Writing the file of a PDF export once every document is painted, in the order that lets each
// object refer only to objects written before it, except the pages the pages tree reserves.
#include <map>

#include "core/BinaryDataValue.h"
#include "export/pdf/PdfCatalog.h"
#include "export/pdf/PdfExporter.h"
#include "export/pdf/PdfFontObjects.h"
#include "export/pdf/PdfImages.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfPageWidgets.h"
#include "export/pdf/PdfPages.h"
#include "export/pdf/PdfPatternObjects.h"
#include "export/pdf/PdfShadings.h"
#include "model/interface/IPdfAttachments.h"
#include "model/settings/PrintSettingValues.h"
#include "pdf/PdfFileObjectSink.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra {

namespace {

constexpr int32_t kAttachmentsLevel = 3;

// The attachments of the scripting collection, in its order; none for another object.
std::vector<PDFAttachmentRecord> attachmentRecords(IUnknown* attachments)
{
    std::vector<PDFAttachmentRecord> records;
    core::ComPtr<IPDFAttachmentCollection> collection = core::query<IPDFAttachmentCollection>(attachments);
    if (!collection) return records;
    for (size_t i = 0, count = collection->count(); i < count; ++i) {
        core::ComPtr<IPDFAttachment> attachment = collection->item(i);
        if (!attachment) continue;
        PDFAttachmentRecord record;
        record.fileName = attachment->getFileName();
        if (const std::vector<uint8_t>* bytes = core::binary_data_of(attachment->getContent()))
            record.content = core::create_memory_stream(*bytes);
        record.mimeType = attachment->getMIMEType();
        record.relationship = static_cast<int32_t>(attachment->getRelationship());
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

void PDFExporter::writeDocument(core::IByteStream* output, const ExportOptions& options)
{
    const int32_t level = pdf::effectivePdfaLevel(options.pdfaLevel);
    PDFPagePainter& painter = *pagePainter_;
    painter.setPdfaLevel(level);
    pdf::writeFileHeader(output, level);
    for (size_t i = 0; i < documents_.size(); ++i) paintDocument(i, options);
    // A file of no page is refused by readers: documents that print nothing give one blank page
    // of the first document's paper.
    if (painter.pages().empty()) {
        pointPainterAt(0);
        painter.beginPageState();
    }

    state_.nextObjectNumber = 1;
    pdf::PageResourceObjects objects;
    std::map<int, uint32_t> colorSpaceNumbers;
    for (const auto& [id, colorSpace] : painter.colorSpaces()) {
        pdf::writeRawObject(state_, output, static_cast<int>(id), colorSpace.definition, colorSpaceNumbers);
        objects.colorSpaces[id] = {pdf::escapeNameW(colorSpace.name), colorSpaceNumbers[static_cast<int>(id)]};
    }

    pdf::PdfFileObjectSink sink(state_, output);
    const pdf::PdfFontCache& fonts = painter.fonts();
    for (const auto& [number, object] : pdf::writeFonts(sink, fonts, static_cast<int32_t>(documents_.size()), level))
        objects.fonts[number] = {pdf::escapeNameW(fonts.entries().at(number).name), static_cast<uint32_t>(object)};

    std::map<uint32_t, uint32_t> imageNumbers;
    for (const auto& [number, image] : painter.images()) {
        pdf::writeImage(state_, output, number, image, level, imageNumbers);
        objects.images[number] = {pdf::escapeNameW(image.name), imageNumbers[number]};
    }

    for (const auto& [name, gradient] : painter.gradients()) {
        objects.shadings[gradient.patternName] = pdf::writeShadingPattern(state_, output, gradient.gradient, false);
        if (!gradient.maskName.empty())
            objects.softMasks[gradient.maskName] = pdf::writeSoftMask(state_, output, gradient.gradient, gradient.box);
    }

    const uint32_t patternState =
        painter.patterns().empty() ? pdf::kNoObjectNumber : pdf::writeDefaultExtGState(state_, output);
    std::map<uint64_t, uint32_t> patternNumbers;
    pdf::writeGroupsAndPatterns(
        state_, output, painter.groups(), painter.patterns(),
        [&](uint64_t number, const CustomPatternDesc& pattern) {
            return pdf::writeTilingPattern(state_, output, number, pattern, imageNumbers, painter.images(),
                                           patternNumbers, objects.groups, patternState);
        },
        objects, level);

    pdf::CatalogOptions catalog;
    catalog.printOnOpen = options.printOnOpen;
    catalog.printWithDialog = options.printWithDialog;
    catalog.duplex = static_cast<uint32_t>(options.useGivenDuplex ? duplexMode_ : duplexPrintingOf(*documents_[0]));
    catalog.pdfaLevel = level;
    if (level == kAttachmentsLevel) catalog.attachments = attachmentRecords(options.attachments);
    const std::vector<PDFPageResources>& pages = painter.pages();
    const pdf::PageWidgets widgets = pdf::reserveWidgets(state_, pages, painter.formFields(), level);
    catalog.hasAcroForm = pdf::hasWidgets(widgets);
    const pdf::CatalogNumbers root = pdf::writeCatalog(state_, output, catalog);

    std::vector<pdf::PageObjectNumbers> pageNumbers;
    const uint32_t tree = pdf::writePagesTree(state_, output, pages.size(), pageNumbers);
    for (size_t i = 0; i < pages.size(); ++i)
        pdf::writePage(state_, output, pageNumbers[i], tree, pages[i], objects, pdf::annotsEntry(widgets[i]));
    if (catalog.hasAcroForm) {
        std::vector<uint32_t> pageObjects;
        for (const pdf::PageObjectNumbers& numbers : pageNumbers) pageObjects.push_back(numbers.page);
        const uint32_t form = pdf::writeExportWidgets(state_, output, widgets, pageObjects, painter.formFields());
        pdf::writeAcroFormReference(output, root.acroFormPlaceholder, form);
    }

    const uint64_t startXref = pdf::writeXrefTable(state_, output);
    pdf::writeTrailer(output, startXref, root.catalogNumber, 0, 0, state_.nextObjectNumber);
}

}  // namespace tabra

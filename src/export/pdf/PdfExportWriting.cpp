// Writing the file of a PDF export once every document is painted, in the order that lets each
// object refer only to objects written before it, except the pages the pages tree reserves.

#include "core/BinaryDataValue.h"
#include "core/Narrow.h"
#include "export/pdf/PdfCatalog.h"
#include "export/pdf/PdfExporter.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfPageWidgets.h"
#include "export/pdf/PdfPages.h"
#include "export/pdf/PdfPaintedResources.h"
#include "model/interface/IPdfAttachments.h"
#include "model/settings/PrintSettingValues.h"
#include "pdf/PdfObjects.h"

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
    const pdf::PageResourceObjects objects =
        pdf::writePaintedResources(state_, output, painter, core::narrow<int32_t>(documents_.size()), level);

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

#pragma once
// What the PDF export tests share beyond the object writer tests' process and output
// (pdf/PdfTestSupport.h): a small whole file around a catalog, and the rendering of written
// pages (support/RenderedPage.h).
#include <functional>
#include <string>

#include "export/pdf/PdfCatalog.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfTestSupport.h"
#include "support/RenderedPage.h"

namespace tabra::test {

class PdfWholeFileTest : public PdfProcessTest {
protected:
    // A whole file: the header, what the resources writer writes, the catalog of the options, a
    // pages tree of one A4 page with the resources and content, an empty AcroForm when asked, the
    // cross-reference table and the trailer.
    std::string wholeFile(const pdf::CatalogOptions& options,
                          const std::function<std::string(pdf::PDFWriterState&)>& resourcesWriter = {},
                          const std::string& content = "0 0 m 100 100 l S\n")
    {
        pdf::PDFWriterState state;
        pdf::writeFileHeader(output.get(), options.pdfaLevel);
        const std::string resources = resourcesWriter ? resourcesWriter(state) : "<< >>";
        const pdf::CatalogNumbers catalog = pdf::writeCatalog(state, output.get(), options);
        const uint32_t tree = pdf::beginNewObject(state, output.get(), "Pages");
        pdf::writeFormatted(output.get(), "/Kids [ %u 0 R ]\n/Count 1\n", tree + 1);
        pdf::endObject(output.get());
        const uint32_t page = pdf::beginNewObject(state, output.get(), "Page");
        pdf::writeFormatted(output.get(), "/Parent %u 0 R\n/MediaBox [0 0 595.28 841.89]\n/Contents %u 0 R\n", tree,
                            page + 1);
        tabra::pdf_write_bytes(output.get(), "/Resources " + resources + "\n");
        pdf::endObject(output.get());
        const uint32_t contentNumber = state.takeObjectNumber();
        const uint32_t length = state.takeObjectNumber();
        pdf::writeContentStream(state, output.get(), contentNumber, length, content);
        if (options.hasAcroForm) {
            const uint32_t form = pdf::beginNewObject(state, output.get());
            tabra::pdf_write_bytes(output.get(), "<<\n/Fields [ ]\n");
            pdf::endObject(output.get());
            pdf::writeAcroFormReference(output.get(), catalog.acroFormPlaceholder, form);
        }
        const uint64_t xref = pdf::writeXrefTable(state, output.get());
        pdf::writeTrailer(output.get(), xref, catalog.catalogNumber, 0, 0, state.nextObjectNumber);
        return written();
    }
};

}  // namespace tabra::test

#pragma once
// The form an export hands over with its pages: the widgets of the fields the page painter
// registered, reserved page by page before the catalog, named in each page's /Annots and written
// after the pages with the form objects.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "export/pdf/PdfPageRecord.h"
#include "pdf/PdfFormFields.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

// The widgets of an export, page by page: the registered fields placed on each page, in name
// order, each with the number reserved for its widget.
struct PageWidget {
    std::u16string field;
    uint32_t number = 0;
};
using PageWidgets = std::vector<std::vector<PageWidget>>;

// How an export hands its form over: before the catalog, reserveWidgets (the catalog has an
// AcroForm when hasWidgets); each page's dictionary takes annotsEntry of its widgets; after the
// pages, writeExportWidgets, whose answer goes into the catalog's AcroForm reference. A PDF/A
// export (level 1 to 3) has no widgets.
PageWidgets reserveWidgets(PDFWriterState& state, const std::vector<PDFPageResources>& pages,
                           const std::map<std::u16string, PDFFormField>& fields, int32_t pdfaLevel);
bool hasWidgets(const PageWidgets& widgets) noexcept;
// "/Annots [ N 0 R ... ]\n" of a page's widgets; empty for none.
std::string annotsEntry(const std::vector<PageWidget>& widgets);
// The widgets under their numbers, each on its page (pageNumbers in the order of the pages), then
// the form objects (writeExportForm). Answers the AcroForm's number; 0, writing nothing, without
// widgets.
uint32_t writeExportWidgets(PDFWriterState& state, core::IByteStream* stream, const PageWidgets& widgets,
                            const std::vector<uint32_t>& pageNumbers,
                            const std::map<std::u16string, PDFFormField>& fields);

}  // namespace tabra::pdf

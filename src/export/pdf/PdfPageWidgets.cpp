/*
 * Gives a form field a widget number for each page that shows it before any page is written,
 * because a page's /Annots has to name widgets that only follow later in the file. The per-page
 * lists from reserveWidgets carry those numbers to annotsEntry and writeExportWidgets, so all the
 * steps need the same lists and the same field map.
 */
#include "export/pdf/PdfPageWidgets.h"

#include <algorithm>

#include "export/pdf/PdfCatalog.h"
#include "pdf/PdfObjects.h"

namespace tabra::pdf {

PageWidgets reserveWidgets(PDFWriterState& state, const std::vector<PDFPageResources>& pages,
                           const std::map<std::u16string, PDFFormField>& fields, int32_t pdfaLevel)
{
    // One list per page even at a PDF/A level, so an index here stays the page index.
    PageWidgets widgets(pages.size());
    if (effectivePdfaLevel(pdfaLevel) != 0) return widgets;
    for (size_t i = 0; i < pages.size(); ++i)
        for (const std::u16string& name : pages[i].formFieldNames)
            if (fields.contains(name)) widgets[i].push_back({name, state.takeObjectNumber()});
    return widgets;
}

bool hasWidgets(const PageWidgets& widgets) noexcept
{
    return std::any_of(widgets.begin(), widgets.end(), [](const auto& page) { return !page.empty(); });
}

// Widgets 12 and 15 give "/Annots [ 12 0 R 15 0 R ]".
std::string annotsEntry(const std::vector<PageWidget>& widgets)
{
    if (widgets.empty()) return {};
    std::string entry = "/Annots [";
    for (const PageWidget& widget : widgets) entry += formatBytes(" %u 0 R", widget.number);
    return entry + " ]\n";
}

uint32_t writeExportWidgets(PDFWriterState& state, core::IByteStream* stream, const PageWidgets& widgets,
                            const std::vector<uint32_t>& pageNumbers,
                            const std::map<std::u16string, PDFFormField>& fields)
{
    if (!hasWidgets(widgets)) return 0;
    std::vector<ObjectId> written;
    for (size_t page = 0; page < widgets.size() && page < pageNumbers.size(); ++page) {
        for (const PageWidget& widget : widgets[page]) {
            // at() raises for an unknown name; reserveWidgets kept only names found in fields.
            writeWidget(state, stream, widgetForField(fields.at(widget.field), pageNumbers[page]), widget.number, 0);
            written.push_back({widget.number, 0});
        }
    }
    return writeExportForm(state, stream, written);
}

}  // namespace tabra::pdf

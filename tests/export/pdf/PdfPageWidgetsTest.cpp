/*
 * These tests write form field widgets as PDF annotations and check them both as text and by
 * reading a whole file back. Object numbers are reserved for the widgets first, so that a page's
 * annotation list can name objects which are not written yet; the widget objects follow later
 * under those numbers, together with the form that lists them. One test pins the numbering and the
 * written text on a memory stream, the other builds a complete two-page file and gives it to qpdf
 * and a pypdf script.
 */
#include "export/pdf/PdfPageWidgets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "export/pdf/PdfCatalog.h"
#include "export/pdf/PdfTestSupport.h"
#include "pdf/PdfFormFieldSample.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

using PdfPageWidgetsTest = PdfProcessTest;

// The path is run as a command without naming an interpreter, so the script has to be executable.
const std::string kFormProbe = std::string(TABRA_SOURCE_DIR) + "/tests/export/pdf/pdf_form_probe.py";

// A file of two pages whose fields are handed over as an export hands them: the first page holds
// the given fields, the second one more.
void writeFormFile(core::IByteStream* out, const std::vector<PDFFormField>& fields)
{
    // Fields are keyed by name and pages refer to them by that name, so two given fields with the
    // same name would leave one entry, the later one.
    std::map<std::u16string, PDFFormField> registered;
    std::vector<PDFPageResources> pages(2);
    for (const PDFFormField& f : fields) {
        registered[f.name] = f;
        pages[0].formFieldNames.insert(f.name);
    }
    registered[u"second page"] = field(u"second page", u"2");
    // The second name has no entry in the map; the export has to skip it and still give a valid
    // file.
    pages[1].formFieldNames = {u"second page", u"not registered"};

    pdf::PDFWriterState state;
    pdf::writeFileHeader(out, 0);
    // This must come before the pages are written, since their /Annots entries need the widget
    // numbers.
    const pdf::PageWidgets widgets = pdf::reserveWidgets(state, pages, registered, 0);
    pdf::CatalogOptions options;
    // The form has no number yet when the catalog is written. The catalog therefore keeps a
    // placeholder, which writeAcroFormReference fills in once writeExportWidgets has returned the
    // number.
    options.hasAcroForm = pdf::hasWidgets(widgets);
    const pdf::CatalogNumbers catalog = pdf::writeCatalog(state, out, options);
    const uint32_t tree = pdf::beginNewObject(state, out, "Pages");
    // The tree has already taken its own number, so this is the number of the first page. A page
    // uses three numbers (page, content, content length): with the tree at 6 the pages are 7 and
    // 10, hence first + 3.
    const uint32_t first = state.nextObjectNumber;
    pdf::writeFormatted(out, "/Kids [ %u 0 R %u 0 R ]\n/Count 2\n", first, first + 3);
    pdf::endObject(out);
    std::vector<uint32_t> pageNumbers;
    for (size_t i = 0; i < pages.size(); ++i) {
        const uint32_t page = pdf::beginNewObject(state, out, "Page");
        pageNumbers.push_back(page);
        // The content is named as page + 1 before its number is taken, so nothing may take a
        // number between beginNewObject and takeObjectNumber below.
        pdf::writeFormatted(out, "/Parent %u 0 R\n/MediaBox [0 0 595.28 841.89]\n/Contents %u 0 R\n/Resources << >>\n",
                            tree, page + 1);
        pdf_write_bytes(out, pdf::annotsEntry(widgets[i]));
        pdf::endObject(out);
        const uint32_t content = state.takeObjectNumber();
        pdf::writeContentStream(state, out, content, state.takeObjectNumber(), "0 0 m 10 10 l S\n");
    }
    // pageNumbers runs parallel to widgets: the index of a page's widgets is also the index of the
    // object number they give as their /P.
    const uint32_t form = pdf::writeExportWidgets(state, out, widgets, pageNumbers, registered);
    pdf::writeAcroFormReference(out, catalog.acroFormPlaceholder, form);
    // The table comes after the last object, because it records where the objects written so far
    // begin.
    const uint64_t xref = pdf::writeXrefTable(state, out);
    pdf::writeTrailer(out, xref, catalog.catalogNumber, 0, 0, state.nextObjectNumber);
}

TEST_F(PdfPageWidgetsTest, ExportsHandTheirWidgetsOverPageByPage)
{
    std::vector<PDFPageResources> pages(3);
    // The names are given out of order, but widgets are numbered in name order: "a" gets 20 and
    // "b" 21. The page without fields takes no number, so "c" on the third page gets 22.
    pages[0].formFieldNames = {u"b", u"a"};
    pages[2].formFieldNames = {u"c", u"gone"};
    const std::map<std::u16string, PDFFormField> fields = {{u"a", field(u"a", u"")}, {u"b", field(u"b", u"")},
                                                           {u"c", field(u"c", u"")}};
    pdf::PDFWriterState state;
    state.nextObjectNumber = 20;
    const pdf::PageWidgets widgets = pdf::reserveWidgets(state, pages, fields, 0);
    ASSERT_EQ(widgets.size(), 3u);
    ASSERT_EQ(widgets[0].size(), 2u);
    EXPECT_EQ(widgets[0][0].field, u"a");
    EXPECT_EQ(widgets[0][0].number, 20u);
    EXPECT_EQ(widgets[0][1].number, 21u);
    EXPECT_TRUE(widgets[1].empty());
    ASSERT_EQ(widgets[2].size(), 1u) << "a name without a registered field has no widget";
    EXPECT_EQ(pdf::annotsEntry(widgets[0]), "/Annots [ 20 0 R 21 0 R ]\n");
    EXPECT_EQ(pdf::annotsEntry(widgets[1]), "");
    // The widget of the third page must point to the third number given here, which is why /P 9 0
    // R is looked for.
    const uint32_t form = pdf::writeExportWidgets(state, output.get(), widgets, {3, 6, 9}, fields);
    const std::string text = written();
    EXPECT_NE(text.find("20 0 obj\n<<\n/Type /Annot\n"), std::string::npos) << text;
    EXPECT_NE(text.find("22 0 obj\n<<\n/Type /Annot\n/Subtype /Widget\n/FT /Tx\n/F 4\n"), std::string::npos);
    EXPECT_NE(text.find("/P 9 0 R\n"), std::string::npos);
    EXPECT_NE(text.find(pdf::formatBytes("%u 0 obj\n<<\n/Fields [ 20 0 R 21 0 R 22 0 R ]\n", form)), std::string::npos)
        << text;

    // At these levels nothing is reserved, so the form number is 0 and the stream stays empty,
    // although the same pages and fields are handed over.
    for (int level : {1, 2, 3}) {
        const pdf::PageWidgets none = pdf::reserveWidgets(state, pages, fields, level);
        EXPECT_FALSE(pdf::hasWidgets(none)) << level;
        output = core::create_memory_stream();
        EXPECT_EQ(pdf::writeExportWidgets(state, output.get(), none, {3, 6, 9}, fields), 0u);
        EXPECT_EQ(written(), "");
    }
}

TEST_F(PdfPageWidgetsTest, FieldsAreReadBackByPypdfInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    // The names and values cover text outside Latin, and the parentheses and backslash that a PDF
    // string has to escape.
    const std::vector<PDFFormField> fields = {field(u"Имя", u"Шарль Азнавур", 2), field(u"a (b)", u"a b", 6),
                                              field(u"back\\slash", u"", 0)};
    writeFormFile(output.get(), fields);
    // The process number in the name keeps test processes running side by side from overwriting
    // one another's file.
    const std::string path = saved(written(), "form-" + std::to_string(::getpid()) + ".pdf");
    int status = -1;
    const std::string check = runCommand("qpdf --check " + path, &status);
    EXPECT_EQ(status, 0) << check;
    const std::string probe = runCommand(kFormProbe + " " + path, &status);
    ASSERT_EQ(status, 0) << probe;
    EXPECT_NE(probe.find("\"\\u0418\\u043c\\u044f\": {\"type\": \"/Tx\", \"value\": "
                         "\"\\u0428\\u0430\\u0440\\u043b\\u044c \\u0410\\u0437\\u043d\\u0430\\u0432\\u0443\\u0440\""),
              std::string::npos)
        << probe;
    EXPECT_NE(probe.find("\"a (b)\": {\"type\": \"/Tx\", \"value\": \"a b\", \"default\": \"a b\"}"), std::string::npos)
        << probe;
    // The backslash is escaped once for JSON and once for C++: four here are two in the output and
    // one in the field's name.
    EXPECT_NE(probe.find("\"back\\\\slash\": {\"type\": \"/Tx\", \"value\": \"\""), std::string::npos) << probe;
    EXPECT_NE(probe.find("\"rect\": [72.0, 700.0, 216.0, 720.0], \"q\": 2, \"da\": \"/F1 10.00 Tf 1.00 0.00 0.00 rg\", "
                         "\"flags\": 4"),
              std::string::npos)
        << probe;
    EXPECT_NE(probe.find("\"formFonts\": [\"/Helv\", \"/ZaDb\"]"), std::string::npos) << probe;
    EXPECT_EQ(countOf(probe, "\"alternate\""), 3u) << "the first page holds three widgets";
    EXPECT_NE(probe.find("\"second page\": {\"type\": \"/Tx\", \"value\": \"2\""), std::string::npos) << probe;
}

}  // namespace
}  // namespace tabra::test

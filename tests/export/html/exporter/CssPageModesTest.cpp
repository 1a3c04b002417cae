// The CSS writer's layered pages: the printed pages with their copies and page breaks, the
// web-client form's page size limit, its named-area frames, the session kept out of printed
// pages, and fragment offsets only in a caller's stream.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "../css/RecordingPictureUrlProvider.h"
#include "CssPageFixture.h"
#include "model/interface/IDocumentOperations.h"
#include "model/settings/PrintSettingIndex.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Compared character by character with the writer's output, so a change of the markup there has to
// be made here as well.
constexpr char kPageBreak[] = "<div style=\"page-break-after: always; height:0px;position: static;\"></div>";

class CssPageModesTest : public test::CssPageTest {
protected:
    // Goes through the public creator, as a caller of the interface would, and then casts to the
    // class so that tests also reach state() and IHtmlTextOutput. The cast holds because
    // HtmlCssExporter's own creator made the object.
    core::ComPtr<HtmlCssExporter> cssWriter()
    {
        core::ComPtr<IHtmlExporter> made;
        // An EXPECT, because an ASSERT returns without a value and so cannot stand in a function
        // that returns one.
        EXPECT_EQ(HtmlCssExporter::creator(nullptr, IHtmlExporter::iid, made.putVoid()), S_OK);
        return core::ComPtr<HtmlCssExporter>(static_cast<HtmlCssExporter*>(made.get()));
    }

    // The page written into a memory stream in the mode; writeDocument's answer in written.
    std::string writeMode(HtmlCssExporter& writer, uint32_t mode, bool& written, HtmlPageOffsets* offsets = nullptr)
    {
        // Kept in a local until the end, because the writer is handed only a plain pointer to its
        // layouter.
        const ExportLayout layout = screenLayout();
        const core::ComPtr<core::IFile> stream = core::create_memory_stream();
        IHtmlExporter& exporter = writer;
        // Names a new stream on each call, so one writer can be used for several pages in a row.
        // The output is set first, then the mode, and writeDocument comes last.
        exporter.setOutputStream(document.get(), layout.layouter.get(), stream.get(), false, false);
        exporter.setMode(mode);
        written = exporter.writeDocument(offsets);
        return streamText(*stream);
    }

    // Two printed pages: "first page" on row 0, "second page" after a page break before row 3.
    void makeTwoPages(bool collate)
    {
        // Row 3 is the first row of the second page, since the break is put before it.
        setCell(0, 0, u"first page");
        setCell(3, 0, u"second page");
        core::query<IDocumentOperations>(document.get())->putHorizontalPageBreak(3);
        document->setPrintSetting(kPrintCopies, core::Value(core::Numeric(2)));
        core::query<IDocumentOperations>(document.get())->setCollate(collate);
    }

    // The order the pages' texts come in: 1 for the first, 2 for the second.
    static std::string pageOrder(const std::string& page)
    {
        // Every "first" or "second" in the text adds a digit, wherever it stands, so the caller
        // passes only the part that holds the cells. Two pages in sequence, printed twice, give
        // "1212".
        std::string order;
        const std::regex texts("first|second");
        for (auto it = std::sregex_iterator(page.begin(), page.end(), texts); it != std::sregex_iterator(); ++it)
            order += it->str() == "first" ? '1' : '2';
        return order;
    }
    static size_t count(const std::string& text, const std::string& piece)
    {
        // Counts occurrences that do not overlap. The search moves on by the length of the piece,
        // so the piece must not be empty.
        size_t found = 0;
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++found;
        return found;
    }
};

TEST_F(CssPageModesTest, TwoCopiesOfTwoPagesRepeatEachPageOrTheWholeSequenceWithABreakBetweenEach)
{
    // Two copies of two pages are four printed pages. Without collating each page is followed by
    // its own copy; with it the whole sequence is run through twice.
    const struct {
        bool collate;
        const char* order;
    } cases[] = {{false, "1122"}, {true, "1212"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collate ? "collated" : "not collated");
        // A new document for each case, since the texts, the page break and the print settings of
        // the previous one would otherwise still be there.
        document = process.createObject<ITabraDocument>(kDocumentClassId);
        makeTwoPages(c.collate);
        bool written = false;
        const std::string page = writeMode(*cssWriter(), 1, written);
        ASSERT_TRUE(written);
        EXPECT_THAT(page, HasSubstr("<!DOCTYPE HTML>\r\n"));
        // Starts at the body, so that nothing in the head can add to the order or to the number of
        // breaks.
        const std::string text = page.substr(page.find("<BODY"));
        EXPECT_EQ(pageOrder(text), c.order);
        // A break stands between pages and not after the last one: four pages, three breaks.
        EXPECT_EQ(count(text, kPageBreak), 3u);
        // A printed page ends with one NUL character.
        EXPECT_EQ(page.back(), '\0');
    }
}

TEST_F(CssPageModesTest, TheSessionIsWrittenOnlyIntoTheWebClientsStyleSheetLink)
{
    setCell(0, 0, u"x");
    const GUID session = core::guid("{12345678-1234-1234-1234-123456789ABC}");
    const std::string text = core::utf16_to_utf8(core::to_string(session));
    for (const uint32_t mode : {0u, 1u, 2u}) {
        // A new writer for each mode, given the same session each time, so that a difference
        // between the pages comes from the mode alone.
        const core::ComPtr<HtmlCssExporter> writer = cssWriter();
        static_cast<IHtmlExporter&>(*writer).setSeanceId(session);
        bool written = false;
        const std::string page = writeMode(*writer, mode, written);
        ASSERT_TRUE(written) << mode;
        if (mode == 2) {
            EXPECT_THAT(page, HasSubstr("<link href=\"ekelvoib/usrcss/tabra.css?sysver="));
            // The ampersand between the parameters is written as an entity because the address
            // stands in an attribute.
            EXPECT_THAT(page, HasSubstr("&amp;seanceId=" + text + "\" rel=\"stylesheet\""));
        } else {
            EXPECT_THAT(page, Not(HasSubstr(text))) << mode;
            // Checked besides the id itself, because a parameter written with an empty value would
            // pass the check above.
            EXPECT_THAT(page, Not(HasSubstr("seanceId"))) << mode;
        }
    }
}

TEST_F(CssPageModesTest, AWebPageOverItsSizeLimitIsNotWrittenAtAll)
{
    // Five columns of 60 pixels and two rows of 25: a page of 300 x 50 pixels.
    for (int32_t column = 0; column < 5; ++column) setCell(0, column, u"w");
    const ExportLayout layout = screenLayout();
    const core::ComPtr<core::IFile> stream = core::create_memory_stream();
    const core::ComPtr<HtmlCssExporter> writer = cssWriter();
    IHtmlExporter& exporter = *writer;
    exporter.setOutputStream(document.get(), layout.layouter.get(), stream.get(), false, false);
    exporter.setMode(2);
    HtmlWebViewParameters view;
    // Takes in columns 0 to 4 and rows 0 and 1, the cells whose size is worked out above.
    view.area = {0, 0, 5, 2};
    exporter.setWebViewParameters(view);
    // Only the width of 300 is over the limit, the height of 50 is within it: one side too large
    // is enough for a refusal.
    exporter.setPageSizeLimit(100, 100);
    EXPECT_FALSE(exporter.writeDocument(nullptr));
    // The refusal comes before the first byte, so the caller's stream is not left with part of a
    // page.
    EXPECT_EQ(stream->size(), 0u);
    // The size is known even though nothing was written, so a caller can find out by how much the
    // page was too large.
    const core::Size size = exporter.getPageSize();
    EXPECT_GT(size.cx, 100);
    EXPECT_LE(size.cy, 100);

    // Without the limit the same page is written.
    exporter.setOutputStream(document.get(), layout.layouter.get(), stream.get(), false, false);
    // A negative limit means none. The stream is still empty from the refused attempt, so the size
    // checked below is that of this page.
    exporter.setPageSizeLimit(-1, -1);
    EXPECT_TRUE(exporter.writeDocument(nullptr));
    EXPECT_GT(stream->size(), 0u);
}

TEST_F(CssPageModesTest, NamedAreaFramesShowTheNameAsTextAndIdentifyItBySafeCharactersOnly)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
    setCell(0, 0, u"x");
    // Holds a quote and a bracket that would end an attribute and a tag, a script element, and
    // text that already looks like an entity.
    const std::u16string name = u"A\"><script>alert(1)</script>&amp;";
    document->addNamedArea(name, NamedAreaRef(AreaRef::makeRect(0, 0, 1, 1, nullptr)), 0, nullptr);
    const ExportLayout layout = screenLayout();
    const std::string path = folder + "/web.html";
    const core::ComPtr<HtmlCssExporter> writer = cssWriter();
    IHtmlExporter& exporter = *writer;
    exporter.setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(path), false, false);
    exporter.setMode(2);
    HtmlWebViewParameters view;
    view.area = {0, 0, 3, 3};
    // Both flags are set: the general one for names and the one for areas that are neither whole
    // rows nor whole columns.
    view.nameIndicators = true;
    view.areaNameIndicators = true;
    exporter.setWebViewParameters(view);
    ASSERT_TRUE(exporter.writeDocument(nullptr));
    // Reads the page with an HTML parser instead of searching its text, so ids and texts are
    // compared after entities are resolved. It prints the id and text of each frame, then the
    // number of script elements.
    const std::string frames = test::commandOutput(
        "/usr/bin/python3 -c \"import html5lib, sys; t = html5lib.parse(open(sys.argv[1], 'rb'), treebuilder='etree', "
        "namespaceHTMLElements=False); print([(d.get('id'), ''.join(d.itertext())) for d in t.iter('div') if d.get('class') == "
        "'tbr_nic']); print(len(list(t.iter('script'))))\" '" + path + "'");
    // In the id each character other than a letter or digit becomes an underscore and its
    // four-digit hexadecimal code: the quote is _0022, the bracket _003e, and "(1)" turns into
    // _00281_0029. The text comes back as the name itself, its literal "&amp;" included, which
    // shows that the ampersand was escaped once more in the page.
    EXPECT_EQ(frames, "[('A_0022_003e_003cscript_003ealert_00281_0029_003c_002fscript_003e_0026amp_003b', "
                      "'A\"><script>alert(1)</script>&amp;')]\n0\n");
}

TEST_F(CssPageModesTest, NamedRowsAndColumnsGetLabelsWithSafeIdsAndOneBracketPerEdge)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
    // The last row and column of the view area set below, so that the cells reach beyond the named
    // rows and columns on both sides.
    setCell(5, 3, u"x");
    // Two named row areas ending on the same row, and a named column area.
    document->addNamedArea(u"Rows<1>", NamedAreaRef(AreaRef(1, 3, nullptr)), 0, nullptr);
    // Starts one row later than the area before but ends with it, so the two have three different
    // edges instead of four.
    document->addNamedArea(u"Inner", NamedAreaRef(AreaRef(2, 3, nullptr)), 0, nullptr);
    document->addNamedArea(u"Cols&", NamedAreaRef(AreaRef::makeColumns(1, 2, document->getDefaultColumnSet())), 0,
                           nullptr);
    const ExportLayout layout = screenLayout();
    const std::string path = folder + "/names.html";
    const core::ComPtr<HtmlCssExporter> writer = cssWriter();
    IHtmlExporter& exporter = *writer;
    exporter.setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(path), false, false);
    exporter.setMode(2);
    HtmlWebViewParameters view;
    view.area = {0, 0, 4, 6};
    // Rows and columns have flags of their own beside the general one; areaNameIndicators is left
    // out because no named block of cells is involved.
    view.nameIndicators = view.rowNameIndicators = view.columnNameIndicators = true;
    exporter.setWebViewParameters(view);
    ASSERT_TRUE(exporter.writeDocument(nullptr));
    // The labels are sorted before printing, so the order in which the page writes them does not
    // matter. The second number counts the brackets.
    const std::string labels = test::commandOutput(
        "/usr/bin/python3 -c \"import html5lib, sys; t = html5lib.parse(open(sys.argv[1], 'rb'), treebuilder='etree', "
        "namespaceHTMLElements=False); print(sorted((d.get('id'), ''.join(d.itertext())) for d in t.iter('div') if "
        "d.get('class') == 'tbr_nib')); print(sum(1 for d in t.iter('div') if d.get('class') == 'tbrAddBorder'))\" '" +
        path + "'");
    // The brackets: rows 1, 2 and 4 (the shared end once), columns 1 and 3.
    EXPECT_EQ(labels, "[('Cols_0026', 'Cols&'), ('Inner', 'Inner'), ('Rows_003c1_003e', 'Rows<1>')]\n5\n");
}

TEST_F(CssPageModesTest, TheWebPageWritesTheRowGroupStripInItsRowsAndTheButtonsAfterThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
    // Fills the last of the seven rows in view, so that rows follow the group of rows 1 to 3.
    setCell(6, 0, u"x");
    document->groupArea(AreaRef(1, 3, nullptr), false, 0);
    const ExportLayout layout = screenLayout();
    const std::string path = folder + "/groups.html";
    const core::ComPtr<HtmlCssExporter> writer = cssWriter();
    IHtmlExporter& exporter = *writer;
    exporter.setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(path), false, false);
    exporter.setMode(2);
    HtmlWebViewParameters view;
    view.area = {0, 0, 2, 7};
    view.rowGroups = true;
    exporter.setWebViewParameters(view);
    ASSERT_TRUE(exporter.writeDocument(nullptr));
    // Prints three things: the number of parse errors, leaving out the one for the doctype; the
    // classes of the group strip; and the outline attribute of each button image. The classes go
    // through a set, so one used in several rows shows up once.
    const std::string found = test::commandOutput(
        "/usr/bin/python3 -c \"import html5lib, sys; p = html5lib.HTMLParser(tree=html5lib.getTreeBuilder('etree'), "
        "namespaceHTMLElements=False); t = p.parse(open(sys.argv[1], 'rb')); "
        "print(len([e for e in p.errors if e[1] != 'unknown-doctype']), "
        "sorted(set(d.get('class') for d in t.iter('div') if (d.get('class') or '').startswith('tbr_gc'))), "
        "[i.get('outline') for i in t.iter('img') if i.get('class') == 'tbr_giv'])\" '" + path + "'");
    // The document's groups have their totals above: the minus button at the row before the group.
    EXPECT_EQ(found, "0 ['tbr_gcr0', 'tbr_gcr10', 'tbr_gcr4', 'tbr_gcr8'] ['0']\n");
}

TEST_F(CssPageModesTest, TheFixtureDocumentIsWrittenInEveryLayoutAndParsesWithoutErrors)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "PIL");
    makeCssFixture();
    // Gives the printed pages of mode 1 a second copy, so repeated cells, pictures and drawings go
    // through the parser as well.
    document->setPrintSetting(kPrintCopies, core::Value(core::Numeric(2)));
    for (const uint32_t mode : {0u, 1u, 2u}) {
        SCOPED_TRACE(mode);
        // Made anew in each round and alive until the writer is done with its layouter.
        const ExportLayout layout = screenLayout();
        const std::string path = folder + "/mode" + std::to_string(mode) + ".html";
        const core::ComPtr<HtmlCssExporter> writer = cssWriter();
        IHtmlExporter& exporter = *writer;
        exporter.setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(path), false, false);
        exporter.setMode(mode);
        HtmlWebViewParameters view;
        // Six columns and ten rows take in the whole fixture, from the merged cell to the rows of
        // the second column set.
        view.area = {0, 0, 6, 10};
        view.headers = view.rowHeaders = view.columnHeaders = true;
        view.rowGroups = view.columnGroups = true;
        view.nameIndicators = view.areaNameIndicators = true;
        view.gridLines = true;
        // The view parameters belong to the web page; the other two modes run without any.
        if (mode == 2) exporter.setWebViewParameters(view);
        ASSERT_TRUE(exporter.writeDocument(nullptr));
        const std::string tree = pageProbe(path);
        EXPECT_THAT(tree, HasSubstr("\"errors\": 0"));
        EXPECT_THAT(tree, HasSubstr("\"scripts\": 0"));
        const std::string html = readFile(path);
        // Looks at the raw file, where the ampersand has to be an entity; the probe above sees
        // only the parsed page.
        EXPECT_THAT(html, HasSubstr("R&amp;D"));
        // The layered pages carry the drawings as positioned layers, the web page the comment.
        if (mode != 0) {
            EXPECT_THAT(html, HasSubstr("<div style=\"position:absolute;padding:0px;"));
        }
        if (mode == 2) {
            // The comment is expected as escaped text, in the web page alone.
            EXPECT_THAT(html, HasSubstr("a note &amp; more"));
        }
    }
}

TEST_F(CssPageModesTest, APrintedPageTakesItsCellPicturesFromTheHostAndWritesOnlySafeUrls)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    setCell(0, 0, u"", {{kPropPicIndex, poolPicture(test::pilPictureBytes(test::kRedPicture, "PNG"))}});
    const struct {
        const char16_t* answer;
        const char* written;  // null: no IMG at all
    } cases[] = {
        {u"pictures/p1.png?a=1&b=2", "src = \"pictures/p1.png?a=1&b=2\">"},
        {u"javascript:alert(1)", nullptr},
        // The quotes are percent-encoded: the answer stays one inert URL.
        {u"x.png\" onerror=\"alert(1)", "src = \"x.png%22%20onerror=%22alert(1)\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(core::utf16_to_utf8(c.answer));
        // Declared before the writer and therefore destroyed after it, since the writer gets only
        // a plain pointer to the provider.
        test::RecordingPictureUrlProvider provider(c.answer);
        const core::ComPtr<HtmlCssExporter> writer = cssWriter();
        static_cast<IHtmlExporter&>(*writer).setPictureUrlProvider(&provider);
        bool written = false;
        const std::string page = writeMode(*writer, 1, written);
        ASSERT_TRUE(written);
        // The host is asked once for the one picture cell, even when its answer is then turned
        // down.
        EXPECT_EQ(provider.pictures.size(), 1u);
        if (c.written)
            EXPECT_THAT(page, HasSubstr(c.written));
        else
            EXPECT_THAT(page, Not(HasSubstr("<IMG")));
        EXPECT_THAT(page, Not(HasSubstr("javascript:")));
        // In the third case the name does appear, but followed by %22. Only with a real quote
        // after it would it have become an attribute of its own.
        EXPECT_THAT(page, Not(HasSubstr("onerror=\"")));
    }
}

TEST_F(CssPageModesTest, APrintedCellTakingOverItsLeftNeighboursBorderStatesItsOwnWidthAsDoesItsClass)
{
    // A1's right border lies along B1, whose background would hide it: B1 draws it itself and is
    // narrowed by it. B3 has B1's look, and so its class.
    const uint32_t line = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
    const uint32_t red = color(255, 0, 0);
    setCell(0, 0, u"left", {{kPropRightBorder, line}});
    setCell(0, 1, u"", {{kPropBackColor, red}});
    // Lies in row 2, away from A1's border, so it shows the width of a cell that draws no
    // neighbour's border.
    setCell(2, 1, u"", {{kPropBackColor, red}});
    bool written = false;
    const std::string page = writeMode(*cssWriter(), 1, written);
    ASSERT_TRUE(written);
    std::vector<std::string> tags;
    // The quote or space after the name keeps out longer class names that begin alike, such as
    // R0C10.
    const std::regex classTag("<DIV[^>]*CLASS=\"R0C1[\" ][^>]*>");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), classTag); it != std::sregex_iterator(); ++it)
        tags.push_back(it->str());
    // Stops here if a cell is missing, as the lines below index both tags. They come in page
    // order: B1 first, then B3.
    ASSERT_EQ(tags.size(), 2u) << page;
    EXPECT_THAT(tags[0], HasSubstr("border-left: ")) << tags[0];
    // The leading space keeps out properties whose names merely end in "-width".
    const std::regex width(" width: (\\d+)px;");
    std::smatch first, second;
    ASSERT_TRUE(std::regex_search(tags[0], first, width)) << tags[0];
    ASSERT_TRUE(std::regex_search(tags[1], second, width)) << tags[1];
    // The group holds the digits of the width. If B3 were 60 pixels wide, B1 would have to state
    // 59, with the border taking up the remaining pixel.
    EXPECT_EQ(std::stoi(second[1]) - std::stoi(first[1]), 1) << "narrowed by the one-pixel border";
}

TEST_F(CssPageModesTest, AModeTheWriterDoesNotKnowWritesTheTableLayout)
{
    setCell(0, 0, u"x");
    bool written = false;
    const std::string table = writeMode(*cssWriter(), 0, written);
    const core::ComPtr<HtmlCssExporter> writer = cssWriter();
    // The whole pages are compared, so nothing in a page may differ from one run to the next.
    EXPECT_EQ(writeMode(*writer, 7, written), table);
    EXPECT_TRUE(written);
    // The unknown mode is replaced only while writing; the stored option is not corrected to 0.
    EXPECT_EQ(writer->state().mode, 7u) << "the option stays as it was set";
}

TEST_F(CssPageModesTest, FragmentOffsetsAreTakenOnlyWithACallersStream)
{
    setCell(0, 0, u"x");
    bool written = false;
    // Filled with a value no offset can have, so an entry that was not set shows up.
    HtmlPageOffsets offsets{-7, -7, -7, -7};
    const core::ComPtr<HtmlCssExporter> writer = cssWriter();
    const std::string page = writeMode(*writer, 0, written, &offsets);
    ASSERT_TRUE(written);
    EXPECT_EQ(offsets[0], 0);
    // The first two offsets enclose the whole stream and the last two the table within it, all
    // counted in bytes from the start of the stream.
    EXPECT_EQ(offsets[1], static_cast<int64_t>(page.size()));
    // Has to hold before the next line, where a negative length cast to size_t would become a huge
    // one.
    ASSERT_LT(offsets[2], offsets[3]);
    const std::string body = page.substr(static_cast<size_t>(offsets[2]), static_cast<size_t>(offsets[3] - offsets[2]));
    // Searching backwards from position 0 can match only there, so this asks whether the fragment
    // begins with the table's tag.
    EXPECT_EQ(body.rfind("<TABLE", 0), 0u) << body;
    EXPECT_THAT(body, HasSubstr("</TABLE>"));

    // With a file output the offsets are left as they were and the page is whole.
    const ExportLayout layout = screenLayout();
    const std::string path = folder + "/file.html";
    HtmlPageOffsets untouched{-7, -7, -7, -7};
    // The writer that has just filled a stream is pointed at a file, so the offsets of the earlier
    // output must not be carried over either.
    IHtmlExporter& exporter = *writer;
    exporter.setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(path), false, false);
    exporter.setMode(0);
    ASSERT_TRUE(exporter.writeDocument(&untouched));
    EXPECT_EQ(untouched, (HtmlPageOffsets{-7, -7, -7, -7}));
    EXPECT_THAT(readFile(path), HasSubstr("</HTML>"));
}

TEST_F(CssPageModesTest, ATextOutputHoldsWhatTheStreamsBytesReadBackAs)
{
    makeCssFixture();
    // Two- and three-byte characters, a pair of surrogates, lone ones, and a text long enough to
    // fall across the pieces of the output.
    setCell(10, 0, u"caf\u00E9 \u20AC pair \U0001F600 high \xD83D low \xDE00 end");
    std::u16string longText;
    // Seven UTF-16 units a turn, the emoji being two of them, make 210,000 units; in UTF-8 it is
    // nine bytes a turn, 270,000 in all, before any markup.
    for (int i = 0; i < 30000; ++i) longText += u"ab\U0001F600cd\n";
    setCell(11, 0, longText);
    const ExportLayout layout = screenLayout();
    for (uint32_t mode : {0u, 1u}) {
        bool written = false;
        const core::ComPtr<HtmlCssExporter> streamWriter = cssWriter();
        std::string bytes = writeMode(*streamWriter, mode, written);
        ASSERT_TRUE(written);
        // The stream starts with the three bytes of the UTF-8 byte-order mark. The text output has
        // none, hence the substr(3) and the 3 subtracted from the size further down.
        ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
        // Not empty at first, so the comparison also shows that the output replaces what was there
        // and does not append to it.
        std::u16string text = u"old";
        {
            // The block ends the writer's life before the text is read. The text is declared
            // outside because the writer holds a pointer to it.
            const core::ComPtr<HtmlCssExporter> textWriter = cssWriter();
            IHtmlTextOutput& output = *textWriter;
            // The output is set through one interface, mode and writing go through the other, and
            // both belong to the same object.
            output.setOutputText(document.get(), layout.layouter.get(), &text, uint64_t{1} << 28, false, false);
            IHtmlExporter& exporter = *textWriter;
            exporter.setMode(mode);
            ASSERT_TRUE(exporter.writeDocument(nullptr));
        }
        // Compares inside EXPECT_TRUE, so a failure prints the mode and not two texts of several
        // hundred thousand characters.
        EXPECT_TRUE(text == core::utf8_to_utf16(bytes.substr(3))) << "mode " << mode;
        // Searched for anywhere instead of at the very end, since a page of mode 1 has a NUL
        // character after it.
        EXPECT_NE(text.find(u"</HTML>\r\n"), std::u16string::npos) << "mode " << mode;
        // The lone surrogates read back as replacement characters, the pairs as they were.
        EXPECT_EQ(std::count(text.begin(), text.end(), u'\uFFFD'), 2) << "mode " << mode;
        EXPECT_GE(std::count(text.begin(), text.end(), u'\xD83D'), 3001) << "mode " << mode;

        // A limit of exactly the page's UTF-8 length (the stream's bytes after the byte-order mark) holds it.
        std::u16string exact;
        {
            const core::ComPtr<HtmlCssExporter> exactWriter = cssWriter();
            IHtmlTextOutput& output = *exactWriter;
            // The limit counts UTF-8 bytes although the text is kept in UTF-16: the euro sign
            // takes up three of them, a surrogate pair four.
            output.setOutputText(document.get(), layout.layouter.get(), &exact, bytes.size() - 3, false, false);
            IHtmlExporter& exporter = *exactWriter;
            exporter.setMode(mode);
            EXPECT_TRUE(exporter.writeDocument(nullptr)) << "mode " << mode;
        }
        EXPECT_TRUE(exact == text) << "mode " << mode;

        // A page longer than the text may hold in UTF-8 is refused.
        std::u16string cut;
        const core::ComPtr<HtmlCssExporter> shortWriter = cssWriter();
        IHtmlTextOutput& output = *shortWriter;
        // One byte less than the page needs, so together with the run above this fixes the limit
        // to the exact byte.
        output.setOutputText(document.get(), layout.layouter.get(), &cut, bytes.size() - 4, false, false);
        IHtmlExporter& exporter = *shortWriter;
        exporter.setMode(mode);
        // Too long a text is reported by an exception, unlike a web page over its pixel limit, for
        // which writeDocument returns false.
        EXPECT_THROW(exporter.writeDocument(nullptr), core::IOException) << "mode " << mode;
    }
}

}  // namespace
}  // namespace tabra

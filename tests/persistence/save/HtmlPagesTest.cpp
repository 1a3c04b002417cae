// The HTML pages of several documents: the print page and the template pages. Each sheet's HTML
// stands in a script string; the page is checked with Python's html.parser and its script with
// node (syntax, and the strings' values against the sheets' HTML), so that no cell text, quotes
// and "</script>" included, ends the string or the script element.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileSystem.h"
#include "core/TempFiles.h"
#include "model/interface/IStaticFunctions.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "persistence/RecordingExporter.h"
#include "persistence/save/JavaScriptString.h"
#include "support/CommandOutput.h"

namespace tabra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The UTF-8 byte order mark. The print page must start with it, and the Python parser reads the
// page with utf-8-sig so that the mark is not taken for text.
constexpr char kSignature[] = "\xEF\xBB\xBF";

// Two lowercase digits per byte, the form in which Node prints a buffer as hex, so both sides
// compare as text. The loop variable is unsigned because a signed char E2 would turn into
// ffffffe2. The width applies to one output only and is therefore set again for each byte; 0A
// gives 0a.
std::string hexOf(const std::string& bytes)
{
    std::ostringstream out;
    for (unsigned char c : bytes) out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c);
    return out.str();
}

// The temporary stream is closed at the end of the statement, so the file is complete before a
// command reads it. Binary mode keeps the bytes as given.
void writeFile(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// A file that cannot be opened reads as an empty string, so a missing page shows up as a failed
// comparison in the test.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What html.parser sees of the page: the number of script elements, the frames' ids and sources;
// the first script's text goes into the second file.
constexpr char kPageParser[] = R"(
import sys
from html.parser import HTMLParser
class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.scripts, self.frames, self.open = [], [], []
    def handle_starttag(self, tag, attrs):
        self.open.append(tag)
        if tag == 'script': self.scripts.append('')
        if tag == 'iframe': self.frames.append(dict(attrs))
    def handle_endtag(self, tag):
        if self.open and self.open[-1] == tag: self.open.pop()
    def handle_data(self, data):
        if self.open and self.open[-1] == 'script': self.scripts[-1] += data
page = Page()
page.feed(open(sys.argv[1], encoding='utf-8-sig').read())
page.close()
open(sys.argv[2], 'w', encoding='utf-8').write(page.scripts[0] if page.scripts else '')
print('scripts=%d' % len(page.scripts))
print('ids=' + ','.join(f.get('id', '') for f in page.frames))
print('srcs=' + ','.join(f.get('src', '') for f in page.frames))
)";

// The values of sheet0 and sheet1 after the script runs, as hexadecimal UTF-8.
constexpr char kSheetValues[] =
    "const vm = require('vm'); const c = {}; vm.runInNewContext(require('fs').readFileSync(process.argv[1], 'utf8'), c);"
    "for (const v of [c.sheet0, c.sheet1]) console.log(Buffer.from(String(v), 'utf8').toString('hex'));";

// Fixture with the static-functions service and two documents. The HTML in the pages comes from
// the recording exporters, through sheetHtml of the export record, and not from the documents'
// texts. printPage writes to memory, while templatePage needs a real file, since its title, folder
// and picture names derive from the output's URL.
class HtmlPagesTest : public test::RecordingExportTest {
protected:
    void SetUp() override
    {
        RecordingExportTest::SetUp();
        // The service returned here is a temporary that ends with the statement; the queried
        // interface is what the tests keep using.
        service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
        ASSERT_TRUE(service);
        for (const char16_t* text : {u"one", u"two"}) {
            documents.push_back(process.createObject<ITabraDocument>(kTabraDocumentClassId));
            documents.back()->setFromTabSeparatedText(text);
        }
    }
    // The service and the documents are released before the base fixture is torn down, the reverse
    // of their creation.
    void TearDown() override
    {
        service.reset();
        documents.clear();
        RecordingExportTest::TearDown();
    }
    // The first count documents in order. There is no range check, so count may be at most 2, the
    // number SetUp creates; 0 gives an empty list.
    ExportDocumentList list(size_t count) const
    {
        ExportDocumentList result;
        for (size_t i = 0; i < count; ++i) result.push_back(documents[i].get());
        return result;
    }
    std::string printPage(size_t count)
    {
        core::ComPtr<core::IFile> page = core::create_memory_stream();
        const GUID providerId{3};
        // Lives only for this call, which is enough because the page is complete when
        // writeHtml4Print returns.
        test::NoPictureUrls provider;
        service->writeHtml4Print(list(count), page.get(), &providerId, &provider);
        page->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*page, 1 << 24);
        return std::string(bytes.begin(), bytes.end());
    }
    // The template page written into output.html of the folder.
    std::string templatePage(size_t count, bool html5)
    {
        const core::URL url(core::kFileScheme, folder.path() + u"/output.html");
        {
            // The inner block releases the output before the file is read back, so no unwritten
            // data can be missing from the result.
            core::ComPtr<core::IFileEx> output = getFileSystemService()->open(url, core::kOpenWrite | core::kOpenTruncate);
            if (html5)
                service->writeHtml5FromTemplate(list(count), output.get());
            else
                service->writeHtml4FromTemplate(list(count), output.get());
        }
        return readFile(core::utf16_to_utf8(url.path()));
    }

    core::ComPtr<IStaticFunctions> service;
    std::vector<core::ComPtr<ITabraDocument>> documents;
    core::TempFolder folder;
};

TEST(JavaScriptStringTest, EveryCharacterThatCouldEndTheStringOrTheScriptIsEscaped)
{
    // Each pair is the cell text and the expected characters between the quotes; the doubled
    // backslashes are C++ escapes for one. The less-than sign is escaped because an HTML parser
    // looks for the end of a script without regard to JavaScript quotes. U+2028 and U+2029 count
    // as line ends in older JavaScript strings. The control characters need the length 3, as the
    // first is NUL. Other characters, surrogate pairs included, stay as they are.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"plain text", u"plain text"},
        {u"it's", u"it\\'s"},
        {u"say \"x\"", u"say \\\"x\\\""},
        {u"a\\b", u"a\\\\b"},
        {u"</script>", u"\\x3C/script>"},
        {u"<!--", u"\\x3C!--"},
        {u"a\r\nb", u"a\\r\\nb"},
        {u"\u2028\u2029", u"\\u2028\\u2029"},
        {std::u16string(u"\0\t\x1F", 3), u"\\x00\\x09\\x1F"},
        {u"\u00E4\U0001F600", u"\u00E4\U0001F600"},
    };
    for (const auto& [text, literal] : cases) EXPECT_EQ(escapeJavaScriptString(text), literal) << core::utf16_to_utf8(text);
}

TEST_F(HtmlPagesTest, InteropThePrintPageParsesAsHtmlAndItsScriptHoldsEverySheetUnchanged)
{
    // Everything that might break out at once: both quotes, a backslash, a closing script tag
    // followed by a second script, U+2028 as its UTF-8 bytes E2 80 A8, and a comment start that is
    // never closed.
    const std::string hostile = "<td>it's \"q\" a\\b</td></script><script>alert(1)</script>\xE2\x80\xA8<!-- end";
    test::exportRecord().sheetHtml = {"<p>plain</p>", hostile};
    const std::string page = printPage(2);
    // A search from the end limited to position 0 matches only at the very start, so this is a
    // prefix test.
    ASSERT_EQ(page.rfind(kSignature, 0), 0u);
    // The page ends with its closing tag: no NUL byte after it.
    EXPECT_EQ(page.substr(page.size() - 7), "</HTML>");

    const std::string pagePath = core::utf16_to_utf8(folder.path()) + "/print.html";
    const std::string scriptPath = core::utf16_to_utf8(folder.path()) + "/print.js";
    const std::string parserPath = core::utf16_to_utf8(folder.path()) + "/parse.py";
    writeFile(pagePath, page);
    writeFile(parserPath, kPageParser);
    // The parser also writes the text of the first script into print.js. Node thus checks what an
    // HTML parser takes for the script, not what the writer meant it to be.
    const test::CommandResult parsed = test::runCommand("/usr/bin/python3 " + parserPath + " " + pagePath + " " + scriptPath);
    ASSERT_EQ(parsed.status, 0);
    // One script element means that the second one in the hostile sheet stayed inside its string.
    // Each frame takes its content from the variable with the same number in the parent page.
    EXPECT_EQ(parsed.out, "scripts=1\nids=sheet0,sheet1\nsrcs=javascript:parent.sheet0,javascript:parent.sheet1\n");

    EXPECT_EQ(test::runCommand("node --check " + scriptPath).status, 0) << readFile(scriptPath);
    // The syntax check above does not run anything; this runs the script in a new context and
    // prints both variables. The code passed to node uses single quotes only, because the command
    // line wraps it in double quotes.
    const test::CommandResult values = test::runCommand("node -e \"" + std::string(kSheetValues) + "\" " + scriptPath);
    ASSERT_EQ(values.status, 0);
    // Each value stands on its own line, and as hex it cannot be altered by line breaks or
    // encoding on the way through the console. Equality means the escaping was undone completely,
    // U+2028 included.
    EXPECT_EQ(values.out, hexOf("<p>plain</p>") + "\n" + hexOf(hostile) + "\n");
}

TEST_F(HtmlPagesTest, ThePrintPageFeedsEverySheetsCssExporterInOrder)
{
    printPage(1);
    // All settings come before writeDocument. The 3 is the first field of the provider id that
    // printPage passes.
    EXPECT_THAT(calls(), ElementsAre("create CSS", "setOutputStream(L96 zoom 100, 00)", "setCompactOutput(true)", "setMode(1)",
                                     "setPictureProviderId(3)", "setPictureUrlProvider(provider)", "writeDocument(null)"));
}

TEST_F(HtmlPagesTest, APageWithoutDocumentsHoldsTheResizeFunctionAndABodyWithoutFrames)
{
    // An empty list is valid and still gives a whole page: signature, document type, resize
    // function and an empty body, but no sheet variable.
    const std::string page = printPage(0);
    const std::string start = std::string(kSignature) + "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n";
    EXPECT_EQ(page.substr(0, start.size()), start);
    EXPECT_THAT(page, HasSubstr("<script language=\"javascript\">\r\nresizeSheets = function (id)\r\n{\r\n"));
    EXPECT_THAT(page, HasSubstr("</HEAD>\r\n<BODY STYLE=\"margin: 0px;\">\r\n</BODY>\r\n</HTML>"));
    EXPECT_EQ(page.find("var sheet0"), std::string::npos);
}

TEST_F(HtmlPagesTest, ASheetOfSeveralLinesStandsAsTheLinesJoinedInOneString)
{
    // Uses all three kinds of line break: CR LF, LF alone and CR alone. Each is dropped from the
    // string below, whereas escapeJavaScriptString by itself would keep them as escapes, so the
    // lines must be joined before the escaping.
    test::exportRecord().sheetHtml = {"<table>\r\n<tr>\n<td>x</td>\r</table>"};
    const std::string page = printPage(1);
    EXPECT_THAT(page, HasSubstr("var sheet0 = '\\x3Ctable>\\x3Ctr>\\x3Ctd>x\\x3C/td>\\x3C/table>';\r\n"));
    EXPECT_THAT(page, HasSubstr("<IFRAME SRC=\"javascript:parent.sheet0\" STYLE=\"border: 0px; width: 100%;\"  id=\"sheet0\" "
                                "scrolling=\"no\" onload=\"resizeSheets('sheet0')\"></IFRAME>\r\n"));
}

TEST_F(HtmlPagesTest, TemplatePagesNumberPicturesAcrossSheetsBesideTheOutput)
{
    // With two pictures per sheet the first sheet starts counting at 0 and the second at 0 + 2 =
    // 2, as the setImageCounter calls below show. Starting at 0 again would give pictures of
    // different sheets the same number.
    test::exportRecord().picturesPerSheet = 2;
    const std::string folderPath = core::utf16_to_utf8(folder.path()) + "/";
    for (bool html5 : {false, true}) {
        // The fields are cleared one by one; assigning a new record would also reset
        // picturesPerSheet, which both rounds need.
        test::exportRecord().calls.clear();
        test::exportRecord().files.clear();
        test::exportRecord().htmlWritten = 0;
        const std::string page = templatePage(2, html5);
        EXPECT_THAT(page, HasSubstr(std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML ") + (html5 ? "5.0" : "4.0") +
                                    " Transitional//EN\">\r\n"));
        EXPECT_THAT(page, HasSubstr("<TITLE>output.html</TITLE>"));
        EXPECT_THAT(page, HasSubstr("var sheet0 = '\\x3Cp>sheet\\x3C/p>';\r\nvar sheet1 = '\\x3Cp>sheet\\x3C/p>';\r\n"));
        // The CSS exporter gets setKeepSvgPictures(false), which the HTML5 one does not; otherwise
        // the sequences match. Folder and file name are those of the final output, without the
        // extension, although the exporter itself writes to a temporary file.
        const std::vector<std::string> css = {
            "create CSS", "setOutputUrl(L96 zoom 100, 00)", "setCompactOutput(true)", "setKeepSvgPictures(false)",
            "setImageCounter(0)", "setFolderPath(" + folderPath + ")", "setFileName(output)", "writeDocument(null)",
            "create CSS", "setOutputUrl(L96 zoom 100, 00)", "setCompactOutput(true)", "setKeepSvgPictures(false)",
            "setImageCounter(2)", "setFolderPath(" + folderPath + ")", "setFileName(output)", "writeDocument(null)"};
        const std::vector<std::string> html5Calls = {
            "create HTML5", "setOutputUrl(L96 zoom 100, 00)", "setCompactOutput(true)", "setImageCounter(0)",
            "setFolderPath(" + folderPath + ")", "setFileName(output)", "writeDocument(null)",
            "create HTML5", "setOutputUrl(L96 zoom 100, 00)", "setCompactOutput(true)", "setImageCounter(2)",
            "setFolderPath(" + folderPath + ")", "setFileName(output)", "writeDocument(null)"};
        EXPECT_EQ(calls(), html5 ? html5Calls : css);
        // The sheets' temporary files, not the output, went to the exporters, and are gone.
        ASSERT_EQ(test::exportRecord().files.size(), 2u);
        // One temporary file per sheet, each different from the output and deleted by the time the
        // page is finished.
        for (const std::string& file : test::exportRecord().files) {
            EXPECT_NE(file, folderPath + "output.html");
            EXPECT_FALSE(std::filesystem::exists(file)) << file;
        }
    }
}

TEST_F(HtmlPagesTest, TheTitleOfATemplatePageIsTheOutputsNameAsHtmlText)
{
    // The file name holds a less-than sign and an ampersand, both allowed in POSIX file names. In
    // the title each has to appear as its HTML entity.
    const core::URL url(core::kFileScheme, folder.path() + u"/a<b&c.html");
    {
        core::ComPtr<core::IFileEx> output = getFileSystemService()->open(url, core::kOpenWrite | core::kOpenTruncate);
        // No documents are needed, since the title depends only on the output's URL.
        service->writeHtml4FromTemplate({}, output.get());
    }
    EXPECT_THAT(readFile(core::utf16_to_utf8(url.path())), HasSubstr("<TITLE>a&lt;b&amp;c.html</TITLE>"));
}

TEST_F(HtmlPagesTest, APageNeedsAnOutputAndATemplatePageOneThatTellsItsUrl)
{
    EXPECT_THROW(service->writeHtml4Print(list(1), nullptr, nullptr, nullptr), core::IllegalArgumentException);
    core::ComPtr<core::IFile> memory = core::create_memory_stream();
    // A memory stream is enough for the print page, as printPage shows, but it has no URL from
    // which a template page could take its title and picture folder. The refusal must come before
    // anything is written, hence the size check.
    EXPECT_THROW(service->writeHtml5FromTemplate(list(1), memory.get()), core::IllegalArgumentException);
    EXPECT_EQ(memory->size(), 0u);
}

}  // namespace
}  // namespace tabra

// The content of one element read in pieces on worker threads against the same document read by one reader:
// the same nodes, the same errors (code, line, column, message, inner exception), whatever the threads, the
// piece size and the way the bytes arrive; the reader goes on after the element as one reader does.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Settings.h"
#include "core/TaskService.h"
#include "support/CaseName.h"
#include "support/XmlParallelReading.h"
#include "xml2/XmlParallelContent.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace {

using tabra::test::readXmlAlone;
using tabra::test::readXmlInPieces;
using tabra::test::XmlInputShape;
using tabra::test::XmlReading;
using xml2::XmlPieceOptions;
using xml2::XmlReaderSettings;

// What a generated sheet holds besides its rows of cells.
struct Sheet {
    int rows = 40;
    int cells = 10;
    std::string prefix;          // of every element of the main namespace, declared on the root
    bool rowNamespaces = false;  // each row declares a prefix of its own, which its cells use
    bool constructs = false;     // comments, CDATA and instructions holding "</row>" between and inside rows
    bool textBetween = false;    // text between the rows
    bool crlf = false;           // line ends
    bool wide = false;           // multi-byte characters in values and names
    size_t valueSize = 0;        // a long value in each row
    // The marker is replaced along with the rest of the sheet, so the tail follows the chosen
    // prefix.
    std::string tail = "<P:mergeCells count=\"1\"><P:mergeCell ref=\"A1:B2\"/></P:mergeCells>";
};

// The text with "P:" written as the prefix.
std::string named(std::string_view text, const std::string& prefix)
{
    // An empty prefix drops the marker altogether: P:row becomes row, and with the prefix x it
    // becomes x:row.
    const std::string written = prefix.empty() ? "" : prefix + ":";
    std::string named;
    for (size_t from = 0;;) {
        const size_t at = text.find("P:", from);
        // When no marker is left, the count is larger than what remains and substr stops at the
        // end, so the rest of the text is copied before the return.
        named.append(text.substr(from, at - from));
        if (at == std::string_view::npos) return named;
        named += written;
        from = at + 2;
    }
}

std::string sheetXml(const Sheet& sheet)
{
    const std::string nl = sheet.crlf ? "\r\n" : "\n";
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>" + nl;
    xml += std::string("<P:worksheet ") + (sheet.prefix.empty() ? "xmlns" : "xmlns:" + sheet.prefix) +
           "=\"urn:main\" xmlns:r=\"urn:rel\"><P:dimension ref=\"A1:J40\"/><P:sheetData>" + nl;
    for (int row = 1; row <= sheet.rows; ++row) {
        const std::string n = std::to_string(row);
        xml += "<P:row r=\"" + n + "\" spans=\"1:10\"";
        // Row 7 declares q7 and its cells carry q7:x, so a piece has to resolve names by
        // declarations made inside the piece itself.
        if (sheet.rowNamespaces) xml += " xmlns:q" + n + "=\"urn:q" + n + "\"";
        xml += ">";
        // The end tag inside the comment is no end of a row; a search for the bare bytes would cut
        // the content in the middle of the comment.
        if (sheet.constructs && row % 3 == 0) xml += "<!-- </P:row> -->";
        for (int cell = 0; cell < sheet.cells; ++cell) {
            // One letter names the column, so ten cells run from A to J; more than 26 would leave
            // the alphabet.
            xml += "<P:c r=\"" + std::string(1, char('A' + cell)) + n + "\"";
            if (sheet.rowNamespaces) xml += " q" + n + ":x=\"" + n + "\"";
            // Cells 1, 4 and 7 get an attribute mixing named, hexadecimal and decimal references;
            // its value reads as a less-than sign, A, an ampersand and B.
            if (cell % 3 == 1) xml += " t=\"s\" a=\"&lt;&#x41;&amp;&#66;\"";
            xml += "><P:v>" + std::to_string(row * 100 + cell);
            // These are characters of two, three and four bytes in UTF-8, so a block of input can
            // end inside any of them.
            if (sheet.wide && cell == 2) xml += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
            // The reference names the highest code point of Unicode, and the line end puts a break
            // inside a value, which later line numbers have to count.
            if (cell == 4) xml += " &amp; &#x10FFFF;" + nl + "x";
            if (sheet.valueSize && cell == 5) xml += std::string(sheet.valueSize, 'v');
            if (sheet.constructs && cell == 6 && row % 4 == 1) xml += "<![CDATA[</P:row>]]>";
            xml += "</P:v></P:c>";
            if (sheet.wide && cell == 7) xml += "<\xC3\xA9l\xE2\x82\xAC/>";
        }
        // Every fifth row closes with blanks and a line end before the bracket, so a cut cannot
        // rely on the bracket following the name directly.
        xml += "</P:row" + std::string(row % 5 == 0 ? "  " + nl : "") + ">";
        // The same false end tags also stand between rows, in an instruction, a comment and a
        // CDATA section, right where a cut would otherwise fall.
        if (sheet.constructs && row % 2 == 0) xml += "<?pi </P:row> ?><!-- x </P:row> --><![CDATA[</P:row>]]>";
        if (sheet.textBetween) xml += "text " + n + " &amp;" + nl;
        else xml += nl;
    }
    xml += "</P:sheetData>" + sheet.tail + "</P:worksheet>" + nl + "<!-- after -->" + nl;
    // The replacement reaches into comments, CDATA and instructions too, so the false end tags
    // carry the same prefix as the real ones.
    return named(xml, sheet.prefix);
}

// Comments and instructions are reported as nodes, so the comparison covers them as well as the
// elements and text.
XmlReaderSettings allNodes()
{
    XmlReaderSettings settings;
    settings.ignoreComments = false;
    settings.ignoreProcessingInstructions = false;
    return settings;
}

XmlPieceOptions pieceOptions(unsigned threads, size_t pieceSize)
{
    XmlPieceOptions options;
    // The name is given without a prefix and serves the prefixed sheets too.
    options.cutAfter = "row";
    options.threads = threads;
    options.pieceSize = pieceSize;
    return options;
}

// Read sizes that go round odd counts, so that a piece of content meets every place of a block's end.
XmlInputShape trickle(size_t largest)
{
    // The size depends only on the number of the read, so a failure repeats. It lies between 1 and
    // the largest and is never 0: with 9000, reads 0, 1 and 2 give 1, 7920 and 6839 bytes.
    return {[largest](size_t read) { return 1 + (read * 7919) % largest; }};
}

struct Case {
    const char* name;
    Sheet sheet;
};

// Each case starts from the default sheet and states only what differs.
Sheet with(std::function<void(Sheet&)> change)
{
    Sheet sheet;
    change(sheet);
    return sheet;
}

const Case kCases[] = {
    {"plain rows", Sheet{}},
    {"prefixed", with([](Sheet& s) { s.prefix = "x"; })},
    {"namespaces declared on rows", with([](Sheet& s) { s.rowNamespaces = true; })},
    {"constructs holding the end tag", with([](Sheet& s) { s.constructs = true; })},
    {"prefixed constructs", with([](Sheet& s) { s.constructs = true; s.prefix = "main"; })},
    {"text between rows", with([](Sheet& s) { s.textBetween = true; })},
    {"CRLF line ends", with([](Sheet& s) { s.crlf = true; s.textBetween = true; s.constructs = true; })},
    {"multi-byte characters", with([](Sheet& s) { s.wide = true; })},
    {"rows over the read blocks", with([](Sheet& s) { s.rows = 6; s.valueSize = 70000; })},
    {"one row", with([](Sheet& s) { s.rows = 1; })},
    {"no rows", with([](Sheet& s) { s.rows = 0; })},
    {"nothing after the content", with([](Sheet& s) { s.tail.clear(); })},
};

class XmlParallelContentTest : public ::testing::TestWithParam<Case> {};

TEST_P(XmlParallelContentTest, GiveTheNodesOfOneReader)
{
    const std::string xml = sheetXml(GetParam().sheet);
    const XmlReaderSettings settings = allNodes();
    const XmlReading alone = readXmlAlone(xml, settings);
    // If the single reader failed as well, two equal errors would pass for agreement, so the sheet
    // has to be well formed first.
    ASSERT_TRUE(alone.error.empty()) << alone;
    // Each sheet is read sixteen times: two thread counts, four piece sizes and two ways of
    // delivering the bytes.
    for (unsigned threads : {2u, 5u})
        for (size_t pieceSize : {size_t(0), size_t(300), size_t(5000), size_t(256 * 1024)})
            for (const XmlInputShape& shape : {XmlInputShape{}, trickle(9000)}) {
                bool inPieces = false;
                EXPECT_EQ(readXmlInPieces(xml, settings, "sheetData", pieceOptions(threads, pieceSize), shape, nullptr,
                                          &inPieces),
                          alone)
                    << threads << " threads, pieces of " << pieceSize;
                // Equal nodes alone would also result if the reader declined and the content were
                // read by one reader, so the flag has to show that pieces were used, even for the
                // sheet without rows.
                EXPECT_TRUE(inPieces);
            }
}

INSTANTIATE_TEST_SUITE_P(Sheets, XmlParallelContentTest, ::testing::ValuesIn(kCases), tabra::test::caseName<Case>);

TEST(XmlParallelContent, ManyPiecesAreTakenInOrder)
{
    Sheet sheet;
    sheet.rows = 2000;
    const std::string xml = sheetXml(sheet);
    size_t pieces = 0;
    EXPECT_EQ(readXmlInPieces(xml, {}, "sheetData", pieceOptions(5, 4096), {}, &pieces), readXmlAlone(xml, {}));
    // With far more pieces than the five threads, results finished early have to wait their turn,
    // and a wrong order would show in the nodes compared above.
    EXPECT_GT(pieces, 100u);
}

// Content that gives no cut within a piece's most bytes is read by one reader from there on.
TEST(XmlParallelContent, ContentWithoutCuts)
{
    Sheet rows;
    rows.rows = 100;
    Sheet huge;
    huge.rows = 3;
    // Half the greatest value size keeps each value within its own limit, so one reader accepts
    // the document although the row outgrows a piece.
    huge.valueSize = xml2::kMaxXmlValueSize / 2;
    const struct {
        const char* name;
        std::string xml;
        const char* cutAfter;
    } cases[] = {
        {"children of another name", sheetXml(rows), "line"},
        {"a row past a piece's most bytes", sheetXml(huge), "row"},
    };
    for (const auto& c : cases) {
        XmlPieceOptions options = pieceOptions(3, 1000);
        // No child of the content is called line, so the first case never offers a place to cut.
        options.cutAfter = c.cutAfter;
        EXPECT_EQ(readXmlInPieces(c.xml, {}, "sheetData", options), readXmlAlone(c.xml, {})) << c.name;
    }
}

// Errors wherever they fall: the content is made faulty at a row, early, in the middle or late.
struct Fault {
    const char* name;
    std::function<void(std::string& row)> spoil;  // applied to the row's text
    uint64_t maxValueSize = 0;
};

// Each change edits one row's text in place. Searches take the first match, so most faults hit the
// first cell, while the mismatched end of a row is looked for from the back. The byte FF occurs
// nowhere in valid UTF-8.
const Fault kFaults[] = {
    {"malformed byte", [](std::string& row) { row.replace(row.find("<v>") + 3, 0, "\xFF"); }},
    {"undeclared prefix", [](std::string& row) { row.replace(row.find("<c "), 3, "<z:c "); }},
    {"mismatched end tag", [](std::string& row) { row.replace(row.find("</c>"), 4, "</d>"); }},
    {"mismatched end of a row", [](std::string& row) { row.replace(row.rfind("</row"), 5, "</rox"); }},
    {"value over the size limit", [](std::string& row) { row.replace(row.find("<v>") + 3, 0, std::string(300, 'w')); },
     200},
    {"nesting past the depth limit",
     [](std::string& row) {
         // The elements are closed again in equal number, so the depth is the only thing wrong
         // with the row.
         std::string deep;
         for (int i = 0; i < 260; ++i) deep += "<n>";
         for (int i = 0; i < 260; ++i) deep += "</n>";
         row.replace(row.find("<c "), 0, deep);
     }},
    {"too many namespace declarations",
     [](std::string& row) {
         std::string declarations;
         // The prefixes d0 to d126 are all different, so no duplicate attribute is reported
         // instead; the root's two declarations are in scope besides.
         for (int i = 0; i < 127; ++i) declarations += " xmlns:d" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
         row.replace(row.find(" spans"), 0, declarations);
     }},
    {"too many declarations on a cell",
     [](std::string& row) {
         // The same declarations now sit one level deeper, on the first cell, inserted between its
         // name and its first attribute.
         std::string declarations;
         for (int i = 0; i < 127; ++i) declarations += " xmlns:d" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
         row.replace(row.find("<c ") + 2, 0, declarations);
     }},
    {"unfinished comment", [](std::string& row) { row += "<!-- </row>"; }},
    {"undefined entity", [](std::string& row) { row.replace(row.find("<v>") + 3, 0, "&nope;"); }},
    {"end of the element inside a row", [](std::string& row) { row.replace(row.find("<c "), 0, "</sheetData>"); }},
};

std::string faultyXml(const Fault& fault, int faultyRow)
{
    Sheet sheet;
    sheet.rows = 60;
    std::string xml = sheetXml(sheet);
    // The closing quote belongs to the search: without it, row 2 would also match rows 20 to 29.
    const std::string start = "<row r=\"" + std::to_string(faultyRow) + "\"";
    const size_t from = xml.find(start);
    const size_t to = xml.find("</row", from) + 6;
    std::string row = xml.substr(from, to - from);
    fault.spoil(row);
    return xml.replace(from, to - from, row);
}

// The nodes read in pieces are those of one reader up to the error, which is the same; the nodes of the piece
// the error ends are not taken.
void expectSameError(const XmlReading& pieces, const XmlReading& alone, const std::string& what)
{
    // A fault that the single reader accepts would prove nothing. The assertion leaves only this
    // function, so the caller goes on with its next combination.
    ASSERT_FALSE(alone.error.empty()) << what << alone;
    EXPECT_EQ(pieces.error, alone.error) << what;
    // The pieces may hold fewer nodes than the single reader, but not others: a surplus makes the
    // shortened text on the left too short, and the comparison fails.
    EXPECT_EQ(alone.nodes.substr(0, pieces.nodes.size()), pieces.nodes) << what;
}

class XmlParallelContentFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(XmlParallelContentFaultTest, GiveTheErrorsOfOneReader)
{
    const Fault& fault = GetParam();
    // The rows are the first, the second, one in the middle and the last of the sixty.
    for (int row : {1, 2, 29, 60}) {
        const std::string xml = faultyXml(fault, row);
        XmlReaderSettings settings;
        settings.maxValueSize = fault.maxValueSize;
        // The single reading is made once for each row and serves all nine combinations of threads
        // and piece size.
        const XmlReading alone = readXmlAlone(xml, settings);
        for (unsigned threads : {1u, 2u, 5u})
            for (size_t pieceSize : {size_t(0), size_t(700), size_t(6000)})
                expectSameError(readXmlInPieces(xml, settings, "sheetData", pieceOptions(threads, pieceSize)), alone,
                                "row " + std::to_string(row) + ", " + std::to_string(threads) + " threads, pieces of " +
                                    std::to_string(pieceSize) + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, XmlParallelContentFaultTest, ::testing::ValuesIn(kFaults), tabra::test::caseName<Fault>);

TEST(XmlParallelContent, GiveTheErrorsOfATruncatedDocument)
{
    Sheet sheet;
    sheet.rows = 30;
    const std::string xml = sheetXml(sheet);
    // The 11 is the length of the start tag searched for, so the shortest document ends one byte
    // into the content.
    const size_t content = xml.find("<sheetData>") + 11;
    // A step of 97 bytes does not follow the length of the rows, so the input breaks off at
    // varying places in tags, attributes and values.
    for (size_t size = content + 1; size < xml.size(); size += 97) {
        const std::string truncated = xml.substr(0, size);
        const XmlReading alone = readXmlAlone(truncated, {});
        for (size_t pieceSize : {size_t(0), size_t(500)})
            expectSameError(readXmlInPieces(truncated, {}, "sheetData", pieceOptions(3, pieceSize)), alone,
                            "truncated at " + std::to_string(size) + "\n");
    }
}

TEST(XmlParallelContent, GiveTheErrorOfAStreamThatFailsMidway)
{
    Sheet sheet;
    sheet.rows = 200;
    const std::string xml = sheetXml(sheet);
    for (size_t reads : {1, 2, 5, 17, 40}) {
        // Each read delivers 1500 bytes, so 40 reads hand over 60000 before the stream fails. Both
        // readings get the same shape and meet the failure at the same byte.
        XmlInputShape shape{[](size_t) { return size_t(1500); }, reads};
        const XmlReading alone = readXmlAlone(xml, {}, shape);
        // The text ties the error to the stream; a syntax error from input that merely stops would
        // not contain it.
        ASSERT_NE(alone.error.find("damaged"), std::string::npos) << alone;
        for (size_t pieceSize : {size_t(0), size_t(2000)})
            expectSameError(readXmlInPieces(xml, {}, "sheetData", pieceOptions(2, pieceSize), shape), alone,
                            "failing after " + std::to_string(reads) + " reads\n");
    }
}

// A caller's exception in a piece read on a worker is read again by the one reader, where it does not recur.
TEST(XmlParallelContent, AWorkersExceptionIsNotFinal)
{
    Sheet sheet;
    sheet.rows = 300;
    const std::string xml = sheetXml(sheet);
    const std::thread::id caller = std::this_thread::get_id();
    // Pieces are read on several threads at once, which is why the flag is atomic, while the
    // caller's id is set before the reading starts and only read afterwards.
    struct OnWorkers : tabra::test::XmlPieceRecorder {
        std::thread::id caller;
        std::atomic<bool> refused{false};
        std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
        {
            // The piece is read first because its nodes tell whether it holds row 150. The throw
            // then discards the finished result, so none of its nodes are taken.
            auto result = XmlPieceRecorder::read(piece);
            // The second reading runs on the calling thread, where this condition is false, so the
            // same row goes through.
            if (std::this_thread::get_id() != caller &&
                static_cast<Result&>(*result).nodes.find(" r=150 ") != std::string::npos) {
                refused = true;
                throw std::runtime_error("refused on a worker");
            }
            return result;
        }
    } recorder;
    recorder.caller = caller;
    auto reader = tabra::test::openXmlReader(xml, {}, {});
    std::string text;
    while (reader->next()) {
        text += tabra::test::xmlNodeText(*reader);
        if (reader->nodeType() == xml2::XmlNodeType::StartElement && reader->localName() == u"sheetData") {
            ASSERT_TRUE(xml2::read_content_in_pieces(*reader, recorder, pieceOptions(4, 1000)));
            // The pieces' nodes end before the node on which the reader now stands, so its text is
            // added here, before the loop moves past it.
            text += recorder.nodes + tabra::test::xmlNodeText(*reader);
        }
    }
    EXPECT_EQ(text, readXmlAlone(xml, {}).nodes);
    // Without this, the test would also pass if no worker ever met row 150 and nothing had to be
    // read again.
    EXPECT_TRUE(recorder.refused);
}

TEST(XmlParallelContent, AnExceptionTheOneReaderMeetsAgainPassesOut)
{
    Sheet sheet;
    sheet.rows = 300;
    const std::string xml = sheetXml(sheet);
    // The rows are the first, the middle and the last. The trailing blank keeps 1 from matching 10
    // or 150.
    for (const char* at : {" r=1 ", " r=150 ", " r=300 "})
        EXPECT_THROW(readXmlInPieces(xml, {}, "sheetData", pieceOptions(3, 500), {}, nullptr, nullptr, at),
                     std::runtime_error)
            << at;
}

// At most one piece a worker and two more are read and not taken, whatever the size of the input.
TEST(XmlParallelContent, PiecesInFlightAreBounded)
{
    Sheet sheet;
    sheet.rows = 3000;
    const std::string xml = sheetXml(sheet);
    struct Counting : tabra::test::XmlPieceRecorder {
        // A piece counts as open from the start of its reading until it is taken, so results that
        // wait for their turn are included.
        std::atomic<int> open{0};
        std::atomic<int> most{0};
        std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
        {
            const int now = ++open;
            // This raises the maximum without a lock. A failed exchange reloads the value seen,
            // and the loop ends once this thread has stored its count or another has stored one at
            // least as high.
            for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            return XmlPieceRecorder::read(piece);
        }
        void take(std::unique_ptr<xml2::XmlPieceResult> result) override
        {
            --open;
            XmlPieceRecorder::take(std::move(result));
        }
    } recorder;
    auto reader = tabra::test::openXmlReader(xml, {}, {});
    while (reader->next()) {
        if (reader->nodeType() == xml2::XmlNodeType::StartElement && reader->localName() == u"sheetData") {
            ASSERT_TRUE(xml2::read_content_in_pieces(*reader, recorder, pieceOptions(3, 2000)));
        }
    }
    // The bound means something only if many more pieces pass through than may be open at once.
    EXPECT_GT(recorder.taken, 50u);
    // Three workers and two more pieces make five.
    EXPECT_LE(recorder.most.load(), 5);
}

// The reader answers false, having read nothing, where it cannot hand its input out; the caller reads on.
TEST(XmlParallelContent, ReadersThatCannotHandOutTheirInput)
{
    const std::string xml = sheetXml(Sheet{});
    const XmlReading alone = readXmlAlone(xml, {});
    struct Way {
        const char* name;
        std::function<core::ComPtr<xml2::IXmlReader>()> open;
        unsigned threads;
    };
    // The first two ways differ from an ordinary reading in the parser or the source; the last
    // differs only in asking for one thread.
    const Way ways[] = {
        {"reference parser", [&] { return tabra::test::openXmlReader(xml, {}, {}, xml2::kXmlReaderReferenceParser); }, 4},
        {"buffer",
         [&] {
             auto reader = xml2::create_xml_reader();
             reader->openBuffer(xml.data(), xml.size(), {});
             return reader;
         },
         4},
        {"one thread", [&] { return tabra::test::openXmlReader(xml, {}, {}); }, 1},
    };
    for (const Way& way : ways) {
        auto reader = way.open();
        tabra::test::XmlPieceRecorder recorder;
        std::string text;
        while (reader->next()) {
            text += tabra::test::xmlNodeText(*reader);
            if (reader->nodeType() == xml2::XmlNodeType::StartElement && reader->localName() == u"sheetData") {
                // The refusal must leave the reader where it was, so the loop's next call goes on
                // into the content, and the text below matches the single reading.
                EXPECT_FALSE(xml2::read_content_in_pieces(*reader, recorder, pieceOptions(way.threads, 100))) << way.name;
            }
        }
        EXPECT_EQ(text, alone.nodes) << way.name;
        EXPECT_EQ(recorder.taken, 0u) << way.name;
    }
}

TEST(XmlParallelContent, ImportThreadSetting)
{
    core::Settings& settings = core::settings();
    // The settings object outlives this test, so the old value is put back at the end. The checks
    // in between do not abort, so that line is reached after a mismatch too.
    const int32_t saved = settings.importThreads();
    const auto hardware = static_cast<int32_t>(std::min<size_t>(core::hardware_thread_count(), core::kMaxImportThreads));
    // Zero stands for the hardware's thread count, cut to the maximum, and -4 is stored as 0. A
    // value of 1000 is stored as given and limited only when the effective count is asked for.
    struct {
        int32_t set, stored, effective;
    } cases[] = {{1, 1, 1}, {3, 3, 3}, {0, 0, hardware}, {-4, 0, hardware}, {1000, 1000, core::kMaxImportThreads}};
    for (const auto& c : cases) {
        settings.setImportThreads(c.set);
        EXPECT_EQ(settings.importThreads(), c.stored) << c.set;
        EXPECT_EQ(settings.effectiveImportThreads(), c.effective) << c.set;
    }
    settings.setImportThreads(saved);
}

}  // namespace

namespace {

// Columns count characters: an error after multi-byte characters has the column it has after as many ASCII
// characters, for runs of every length around the eight bytes counted at once, read alone and in pieces.
TEST(XmlParallelContent, ColumnsCountCharacters)
{
    const std::string wide[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (size_t length = 0; length < 24; ++length) {
        std::string text, ascii;
        for (size_t i = 0; i < length; ++i) {
            // Wide characters and single letters alternate, so they fall at shifting places in a
            // group of eight bytes. Length 3 gives characters of 2, 1 and 4 bytes: seven bytes,
            // but three columns.
            text += i % 2 ? std::string("a") : wide[i % 3];
            ascii += 'a';
        }
        // The document has no line breaks, so the column of the error counts the characters of all
        // thirty rows before it, and a miscount in any run moves it.
        auto document = [](const std::string& run) {
            std::string rows;
            for (int i = 0; i < 30; ++i) rows += "<row><c>" + run + "</c></row>";
            return "<w><sheetData>" + rows + "<row><c>" + run + "&nope;</c></row></sheetData></w>";
        };
        const XmlReading ofAscii = readXmlAlone(document(ascii), {});
        ASSERT_FALSE(ofAscii.error.empty());
        // The error is kept up to its second blank and only this beginning is compared with the
        // wide text, since what follows may differ between the two documents.
        const std::string column = ofAscii.error.substr(0, ofAscii.error.find(' ', ofAscii.error.find(' ') + 1));
        const XmlReading alone = readXmlAlone(document(text), {});
        EXPECT_EQ(alone.error.substr(0, column.size()), column) << length;
        // Pieces of 40 bytes put many piece boundaries before the error, so the column has to be
        // carried across them. Here the whole error must match.
        EXPECT_EQ(readXmlInPieces(document(text), {}, "sheetData", pieceOptions(2, 40)).error, alone.error) << length;
    }
}

}  // namespace

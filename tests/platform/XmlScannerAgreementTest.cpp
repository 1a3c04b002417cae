// The reader's own scanner against libxml2's push parser, which the reader can still be opened
// with, and against xmllint: on well-formed input the same nodes, on malformed input the same error
// code, line and message, whether the input is in memory or comes through a stream a few bytes at
// a time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "core/Utf.h"
#include "support/CaseName.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/TrickleStream.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace {

using xml2::XmlNodeType;
using xml2::XMLReaderException;
using xml2::XmlReaderSettings;

std::string utf8(std::u16string_view text) { return core::utf16_to_utf8(text); }

// Buffer and Trickle both run the reader's own scanner, on the whole text and on short reads that
// cut tags and multi-byte characters in two. Reference runs libxml2's push parser and gives the
// result that the other two must equal.
enum class Way { Buffer, Trickle, Reference };

// Every node with its names and values, then the error as "! code line message" (the message
// without its place).
std::string reading(std::string_view xml, Way way, XmlReaderSettings settings = {})
{
    // The settings are a copy, so these two lines override the caller's choice without changing
    // it. Comments and instructions then appear in the result and a parser that drops or repeats
    // one is noticed.
    settings.ignoreComments = false;
    settings.ignoreProcessingInstructions = false;
    auto reader = xml2::create_xml_reader();
    // Declared outside the try block so that the nodes read before an error stay in the result.
    // Two parsers that report the same error after a different number of nodes therefore still
    // differ.
    std::string nodes;
    try {
        if (way == Way::Buffer) {
            reader->openBuffer(xml.data(), xml.size(), settings);
        } else if (way == Way::Trickle) {
            // The counts of the reads go round 1..7.
            core::ComPtr<tabra::test::TrickleStream> stream(new core::Object<tabra::test::TrickleStream>(
                std::string(xml), [](size_t read) { return 1 + read % 7; }));
            // The 0 leaves out the reference flag, which selects the reader's own scanner. The
            // local pointer is gone before the first next(), so the reader itself must keep what
            // it still needs of the stream. The counts 1 to 7 add up to 28 bytes, 4 bytes a read
            // on average.
            reader->open(stream.get(), settings, 0);
        } else {
            auto stream = core::create_memory_stream(std::vector<uint8_t>(xml.begin(), xml.end()));
            // The reference parser also gets its input as a stream, but from memory and without
            // the short reads. Only the flag in the last argument sets its parser apart from that
            // of the Trickle way.
            reader->open(stream.get(), settings, xml2::kXmlReaderReferenceParser);
        }
        while (reader->next()) {
            // One line for each node: the number of its type, then name, local name and value in
            // brackets, then the attributes. For <r x="1" y='2'> the line ends in " x=1 y=2", in
            // the order in which the reader numbers the attributes. Nothing is escaped, so the
            // text is for comparing and not for parsing back.
            nodes += std::to_string(static_cast<int>(reader->nodeType())) + "[" + utf8(reader->name()) + "|" +
                     utf8(reader->localName()) + "|" + utf8(reader->value()) + "]";
            for (uint32_t i = 0; i < reader->attributeCount(); ++i)
                nodes += " " + utf8(reader->attributeName(i)) + "=" + utf8(reader->attributeValue(i));
            nodes += "\n";
        }
    } catch (const XMLReaderException& e) {
        std::string message = utf8(e.message());
        message = message.substr(message.find(": ") + 2);
        nodes += "! " + std::to_string(e.code()) + " line " + std::to_string(e.line()) + " " + message;
    }
    return nodes;
}

// xmllint's verdict on the bytes: true when it finds them well-formed.
bool xmllint_accepts(std::string_view xml)
{
    // The process id keeps test processes that run side by side from writing over each other's
    // file. Within one process the name is the same at each call, so calls must follow one another
    // and not overlap.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tabra-xml-agreement-" + std::to_string(getpid()) + ".xml");
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before xmllint opens it. Binary mode and the explicit size keep carriage
    // returns and NUL bytes as the document has them.
    std::ofstream(file, std::ios::binary).write(xml.data(), static_cast<std::streamsize>(xml.size()));
    const tabra::test::CommandResult result = tabra::test::runCommand("xmllint --noout '" + file.string() + "'");
    // Removed before the status is looked at, so the file goes whatever the verdict is.
    std::filesystem::remove(file);
    // A status of -1 would also make the function return false, which reads as "malformed". This
    // check makes the test fail then, even for a document that is expected to be malformed.
    EXPECT_NE(result.status, -1) << "xmllint did not run";
    return result.status == 0;
}

using tabra::test::caseName;

// What xmllint says of a document and what the reader does with it: well-formed documents are
// read; malformed ones are refused; a namespace fault, which xmllint only warns of, is refused too.
enum class Verdict { Read, Malformed, NamespaceFault };

// One row of the table. The text is a std::string and not a plain pointer because a document may
// hold a NUL: "NUL in text" passes the length 8, which is three bytes of start tag, the NUL and
// four bytes of end tag.
struct Document {
    const char* name;
    std::string xml;
    Verdict verdict;
};

// Longer than a 16-bit length can hold. The table below uses it for a text of 70000 characters
// and, with "r" before a part of it, for a name of 40001. It has to stay above the table: globals
// of one file are initialised in the order in which they are written.
const std::string kLong(70000, 'x');

// The verdict of a row is checked against both xmllint and the reader, so a wrong one fails the
// test. When adding rows, mind that a \x escape takes in every hexadecimal digit that follows. The
// literal must be split before a digit or a letter from a to f, as in "<p:\xCC\x80" "a
// xmlns:p=...", where the "a" would otherwise become part of the escape.
const Document kDocuments[] = {
    // well-formed
    {"elements attributes and text", "<r x=\"1\" y='2'><c/>text<d>more</d></r>", Verdict::Read},
    {"declaration with encoding and standalone",
     "<?xml version=\"1.0\" encoding=\"utf-8\" standalone='no' ?>\n<r/>\n", Verdict::Read},
    {"byte order mark", "\xEF\xBB\xBF<r>x</r>", Verdict::Read},
    {"references in text and values", "<r a=\"&lt;&#x41;&#66;&amp;&quot;&apos;\">&gt;&#x10FFFF;&#9;</r>", Verdict::Read},
    {"CDATA between text", "<r>a<![CDATA[<b>&amp;]]]]>c<![CDATA[]]></r>", Verdict::Read},
    {"line ends in CDATA as written", "<r><![CDATA[x\r\ny\rz\r]]>\r\n</r>", Verdict::Read},
    {"line ends", "<r a=\"1\r\n2\r3\n4\t5\">x\r\ny\rz\r\n</r>\r\n", Verdict::Read},
    {"white space only", "<r>\n  <a/>\t\r\n  <b> </b></r>", Verdict::Read},
    {"comments and instructions everywhere", "<!--a--><?p x  y ?>\n<r><!----><?q?><!-- - --></r><!--z--><?e?>", Verdict::Read},
    {"namespaces", "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\" p:a=\"1\" b=\"2\"><c xmlns=\"\"/><p:d xml:lang=\"en\"/></p:r>",
     Verdict::Read},
    {"redeclared prefix inside", "<r xmlns:p=\"u\"><p:a xmlns:p=\"v\" p:x=\"1\"/><p:b/></r>", Verdict::Read},
    {"names beyond ASCII", "<\xC3\xA9l\xCC\x80 \xE4\xB8\xAD=\"\xF0\x9F\x98\x80\">\xE2\x82\xAC</\xC3\xA9l\xCC\x80>",
     Verdict::Read},
    {"spaces in tags", "<r \n a = '1'\t></r\n >", Verdict::Read},
    {"a long text and a long name", "<r" + kLong.substr(0, 40000) + ">" + kLong + "</r" + kLong.substr(0, 40000) + ">",
     Verdict::Read},
    {"greater-than in values and text", "<r a=\"x>y\">]>]]</r>", Verdict::Read},
    {"xml-named instruction targets", "<?xml-stylesheet href=\"a\"?><r><?xml-x?></r>", Verdict::Read},
    {"namespace names as URI references",
     "<a xmlns=\"urn:schemas-microsoft-com:office:office\" xmlns:p=\"http://[::1]:80/x?q#f\" xmlns:q=\"rel/x%20y\""
     " xmlns:r=\"mailto:u@h\"/>",
     Verdict::Read},
    {"ampersands in namespace names", "<r xmlns:p=\"u&amp;v&#38;w&#x26;\" xmlns=\"&lt;&amp;\"/>", Verdict::NamespaceFault},
    {"ampersand in a namespace name", "<r xmlns:p=\"u&amp;v\" a=\"&amp;\"/>", Verdict::Read},
    // libxml2 judges the name with each '&' spelled "&#38;", so what follows it is a fragment.
    {"ampersand before a bracket in a namespace name", "<r xmlns:p=\"u&amp;g]q\"/>", Verdict::Read},
    {"bracket in a namespace name", "<r xmlns:p=\"u]q\"/>", Verdict::NamespaceFault},
    {"bracket in the fragment of a namespace name", "<r xmlns:p=\"u#g[q]\"/>", Verdict::Read},
    {"bracket in the query of a namespace name", "<r xmlns:p=\"u?g]q\"/>", Verdict::NamespaceFault},
    {"same local names in two namespaces", "<r xmlns:p=\"u\" xmlns:q=\"v\" p:x=\"1\" q:x=\"2\" x=\"3\"/>", Verdict::Read},
    // malformed
    {"empty", "", Verdict::Malformed},
    {"spaces only", "  \n ", Verdict::Malformed},
    {"unclosed root", "<a>", Verdict::Malformed},
    {"unclosed inner elements", "<a>\n<b>\n<c>text", Verdict::Malformed},
    {"mismatched end tag", "<a>\n  <b>\n</a>", Verdict::Malformed},
    {"mismatched prefix", "<a xmlns:p=\"u\"><p:b></b></a>", Verdict::Malformed},
    {"second root", "<a/><b/>", Verdict::Malformed},
    {"text after the root", "<a></a>garbage", Verdict::Malformed},
    {"text before the root", "x<a/>", Verdict::Malformed},
    {"reference after the root", "<a></a>&amp;", Verdict::Malformed},
    {"declaration only", "<?xml version=\"1.0\"?>", Verdict::Malformed},
    {"declaration not first", "  <?xml version=\"1.0\"?><a/>", Verdict::Malformed},
    {"declaration inside", "<a><?xml version=\"1.0\"?></a>", Verdict::Malformed},
    {"declaration after the root", "<a/><?xml version=\"1.0\"?>", Verdict::Malformed},
    {"declaration without version", "<?xml encoding=\"UTF-8\"?><a/>", Verdict::Malformed},
    {"standalone maybe", "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>", Verdict::Malformed},
    {"unknown version", "<?xml version=\"2.0\"?><a/>", Verdict::Malformed},
    {"unquoted attribute", "<a x=1/>", Verdict::Malformed},
    {"attribute without value", "<a x/>", Verdict::Malformed},
    {"attribute written twice", "<a x='1' x='2'/>", Verdict::Malformed},
    {"attribute twice with spaces", "<a b=\"1\" b =\"2\"/>", Verdict::Malformed},
    {"declaration written twice", "<a xmlns:p=\"u\" xmlns:p=\"v\"/>", Verdict::Malformed},
    {"default declaration twice", "<a xmlns=\"u\" xmlns=\"v\"/>", Verdict::Malformed},
    {"attributes without space", "<a x=\"1\"y=\"2\"/>", Verdict::Malformed},
    {"slash then space", "<a x=\"1\"/ >", Verdict::Malformed},
    {"space slash space", "<a x=\"1\" / >", Verdict::Malformed},
    {"attribute name missing", "<a =x/>", Verdict::Malformed},
    {"less-than in a value", "<a x=\"<\"/>", Verdict::Malformed},
    {"unfinished value", "<a x=\"1", Verdict::Malformed},
    {"unfinished start tag", "<a x=\"1\"", Verdict::Malformed},
    {"unfinished end tag", "<a></a", Verdict::Malformed},
    {"end tag with attribute", "<a></a x>", Verdict::Malformed},
    {"end tag without start", "</a>", Verdict::Malformed},
    {"end tag too many", "<a><b/></a></a>", Verdict::Malformed},
    {"element name digit", "<1a/>", Verdict::Malformed},
    {"element name combining mark", "<\xCC\x80/>", Verdict::Malformed},
    {"control character in a tag", "<a\x01/>", Verdict::Malformed},
    {"undefined entity", "<a>&undefined;</a>", Verdict::Malformed},
    {"undefined entity in a value", "<a x=\"&undefined;\"/>", Verdict::Malformed},
    {"lone ampersand", "<a>&</a>", Verdict::Malformed},
    {"entity without semicolon", "<a>&ab</a>", Verdict::Malformed},
    {"entity with space", "<a>&ab c;</a>", Verdict::Malformed},
    {"character reference of NUL", "<a>&#0;</a>", Verdict::Malformed},
    {"character reference of a surrogate", "<a>&#xD800;</a>", Verdict::Malformed},
    {"character reference past Unicode", "<a>&#x110000;</a>", Verdict::Malformed},
    {"character reference of FFFE", "<a>&#xFFFE;</a>", Verdict::Malformed},
    {"character reference without semicolon", "<a>&#65</a>", Verdict::Malformed},
    {"hexadecimal reference without semicolon", "<a>&#x41</a>", Verdict::Malformed},
    {"hexadecimal reference without digits", "<a>&#x;</a>", Verdict::Malformed},
    {"bad hexadecimal digit", "<a>&#xZ;</a>", Verdict::Malformed},
    {"empty character reference", "<a>&#;</a>", Verdict::Malformed},
    {"huge character reference", "<a>&#99999999999999999999;</a>", Verdict::Malformed},
    {"control character in text", std::string("<a>\x01</a>"), Verdict::Malformed},
    {"control character in a value", std::string("<a x=\"\x01\"/>"), Verdict::Malformed},
    {"NUL in text", std::string("<a>\0</a>", 8), Verdict::Malformed},
    {"bytes that are not UTF-8", "<a>\xFF\xFE</a>", Verdict::Malformed},
    {"not UTF-8 in a value", "<a x=\"\xFF\"/>", Verdict::Malformed},
    {"overlong UTF-8", "<a>\xC0\x80</a>", Verdict::Malformed},
    {"encoded surrogate", "<a>\xED\xA0\x80</a>", Verdict::Malformed},
    {"encoded FFFE", "<a>\xEF\xBF\xBE</a>", Verdict::Malformed},
    {"encoded past Unicode", "<a>\xF4\x90\x80\x80</a>", Verdict::Malformed},
    {"truncated UTF-8 at the end", "<a>\xE2\x82", Verdict::Malformed},
    {"CDATA end in text", "<a>]]></a>", Verdict::Malformed},
    {"unfinished CDATA", "<a><![CDATA[x</a>", Verdict::Malformed},
    {"double hyphen in a comment", "<a><!-- x -- y --></a>", Verdict::Malformed},
    {"comment ending in three hyphens", "<a><!-- x ---></a>", Verdict::Malformed},
    {"unfinished comment", "<a><!-- x", Verdict::Malformed},
    {"double hyphen in a comment before the root", "<!-- a -- b --><a/>", Verdict::Malformed},
    {"a comment of hyphens", "<!--" + std::string(30000, '-') + "><a/>", Verdict::Malformed},
    {"control character in an instruction before the root", "<?pi\x01?><a/>", Verdict::Malformed},
    {"control character in a comment", "<a><!--\x01--></a>", Verdict::Malformed},
    {"unfinished instruction", "<a><?pi x", Verdict::Malformed},
    {"instruction without target", "<a><? x?></a>", Verdict::Malformed},
    {"instruction target xml in capitals", "<a><?XmL x?></a>", Verdict::Malformed},
    {"instruction without space", "<a><?pi\x01?></a>", Verdict::Malformed},
    {"colons in an instruction's target", "<r><?pins:p0666666s:p06 d?></r>", Verdict::NamespaceFault},
    {"one colon in an instruction's target", "<r><?a:b d?></r>", Verdict::NamespaceFault},
    {"unknown markup", "<a><!x></a>", Verdict::Malformed},
    {"wrong CDATA keyword", "<a><![CDATX[x]]></a>", Verdict::Malformed},
    {"text and comment after an unclosed root", "<a>x<!--c-->", Verdict::Malformed},
    // namespace faults
    {"undeclared element prefix", "<a>\n<p:b/></a>", Verdict::NamespaceFault},
    {"undeclared attribute prefix", "<a p:x=\"1\"/>", Verdict::NamespaceFault},
    {"two colons", "<a:b:c/>", Verdict::NamespaceFault},
    {"empty local name", "<a:/>", Verdict::NamespaceFault},
    {"empty prefix", "<:a/>", Verdict::NamespaceFault},
    {"local name starting with a digit", "<a xmlns:69=\"u\"/>", Verdict::NamespaceFault},
    {"local name starting with a combining mark", "<p:\xCC\x80" "a xmlns:p=\"u\"/>", Verdict::NamespaceFault},
    {"attribute with empty prefix", "<a :b=\"1\"/>", Verdict::NamespaceFault},
    {"declaration of an empty prefix", "<a xmlns:=\"u\"/>", Verdict::NamespaceFault},
    {"empty namespace for a prefix", "<a xmlns:p=\"\"/>", Verdict::NamespaceFault},
    {"xml prefix to another namespace", "<a xmlns:xml=\"urn:x\"/>", Verdict::NamespaceFault},
    {"xmlns prefix declared", "<a xmlns:xmlns=\"urn:x\"/>", Verdict::NamespaceFault},
    {"default namespace of xml", "<a xmlns=\"http://www.w3.org/XML/1998/namespace\"/>", Verdict::NamespaceFault},
    {"namespace names that are no URI", "<a xmlns:p=\"/>u\"/>", Verdict::NamespaceFault},
    {"default namespace that is no URI", "<a xmlns=\"a b\"/>", Verdict::NamespaceFault},
    {"namespace URI with a port that is no number", "<a xmlns:p=\"http://a:b/\"/>", Verdict::NamespaceFault},
    {"namespace URI with a broken escape", "<a xmlns:p=\"%zz\"/>", Verdict::NamespaceFault},
    {"namespace URI with two fragments", "<a xmlns:p=\"a#b#c\"/>", Verdict::NamespaceFault},
    {"namespace URI with a colon in its first segment", "<a xmlns:p=\"1:x\"/>", Verdict::NamespaceFault},
    {"namespace URI beyond ASCII", "<a xmlns:p=\"\xC3\xA9\"/>", Verdict::NamespaceFault},
    {"one attribute in one namespace twice", "<a xmlns:p=\"u\" xmlns:q=\"u\" p:x=\"1\" q:x=\"2\"/>",
     Verdict::NamespaceFault},
};

class XmlScannerAgreementTest : public ::testing::TestWithParam<Document> {};

// The expected nodes and errors are not written down anywhere: the reference reading supplies
// them, and the table adds only the verdict. Both ways of the scanner are compared with it as
// whole texts, so a failure shows the first node or error that differs.
TEST_P(XmlScannerAgreementTest, ReadsAsLibxml2AndXmllintDo)
{
    const Document& document = GetParam();
    const std::string reference = reading(document.xml, Way::Reference);
    EXPECT_EQ(reading(document.xml, Way::Buffer), reference);
    EXPECT_EQ(reading(document.xml, Way::Trickle), reference);
    // The two checks on the verdict tell the three cases apart. For <a:b:c/>, a namespace fault,
    // xmllint must exit with 0 while the reader refuses. For a malformed document both refuse, and
    // for a readable one neither does.
    EXPECT_EQ(xmllint_accepts(document.xml), document.verdict != Verdict::Malformed);
    // An error line starts with "! ", and this looks for those characters anywhere in the result.
    // A readable document in the table must therefore not have them in a name, a value or its
    // text, or it would count as refused.
    const bool refused = reference.find("! ") != std::string::npos;
    EXPECT_EQ(refused, document.verdict != Verdict::Read) << reference;
}

// The test names are made from the names of the rows. GoogleTest wants them unique within the
// suite, so two rows must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Documents, XmlScannerAgreementTest, ::testing::ValuesIn(kDocuments), caseName<Document>);

// Inputs the scanner hands to libxml2 from their first byte: other encodings and versions,
// document types; the nodes it gave before are not given twice.
TEST(XmlScannerHandOverTest, OtherEncodingsAndDocumentTypesReadAsBefore)
{
    XmlReaderSettings withDoctype;
    withDoctype.allowDocumentType = true;
    XmlReaderSettings anyVersion;
    // The version 1.1 document is read twice, with the version setting as it comes and with it
    // empty. As with the other inputs here, what happens is not stated; the ways only have to
    // agree with the reference.
    anyVersion.version.clear();
    // A document type can come after nodes that were already given. In the input with
    // "<!--before--><?pi?>" a second start from the first byte must not show these two again, as
    // each repeated node would add a line that the reference lacks. The UTF-16 input needs its
    // length of 10 spelled out, since a string built from the literal alone would end at the first
    // NUL.
    const struct {
        std::string xml;
        XmlReaderSettings settings;
    } kInputs[] = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xE9</a>", {}},
        {std::string("\xFF\xFE<\0a\0/\0>\0", 10), {}},
        {"<?xml version=\"1.1\"?><a/>", {}},
        {"<?xml version=\"1.1\"?><a/>", anyVersion},
        {"<!--before--><?pi?><!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", withDoctype},
        {"<!--before--><!DOCTYPE a><a/>", {}},
        {"<!DOCTYPE a SYSTEM \"none.dtd\"><a>&e;</a>", withDoctype},
        {"<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><a/>", {}},
        {[] {  // more before the root than a stream's scanner keeps
             std::string xml;
             // Each round adds 8 characters and the digits of the number. That makes 800,000 and
             // 488,890, so about 1.29 million bytes of comments come before the document type.
             for (int i = 0; i < 100'000; ++i) xml += "<!--" + std::to_string(i) + "-->\n";
             return xml + "<!DOCTYPE a><a>x</a>";
         }(),
         withDoctype},
    };
    for (const auto& input : kInputs) {
        const std::string reference = reading(input.xml, Way::Reference, input.settings);
        // Only the first 80 bytes name the input in a failure message, because the last input is
        // over a megabyte long.
        EXPECT_EQ(reading(input.xml, Way::Buffer, input.settings), reference) << input.xml.substr(0, 80);
        EXPECT_EQ(reading(input.xml, Way::Trickle, input.settings), reference) << input.xml.substr(0, 80);
    }
}

// libxml2 reports a double hyphen again at each further hyphen, with all the comment before it;
// both parsers stop at the first.
TEST(XmlScannerHostileTest, ACommentOfAMillionHyphensIsRefusedAtOnce)
{
    // One comment stands before the root and one inside an element. In the first the double hyphen
    // follows the opening directly, in the second it comes after some text.
    for (const std::string& xml : {"<!--" + std::string(1'000'000, '-') + "><a/>",
                                   "<a><!-- x" + std::string(1'000'000, '-') + "></a>"}) {
        const std::string reference = reading(xml, Way::Reference);
        // Searched for and not compared with the whole result, because the second input gives the
        // node of its start tag before the error. This pins down the reference itself, so the
        // comparison below cannot succeed on two readings that both miss the error.
        EXPECT_NE(reference.find("! 80 line 1 Double hyphen within comment"), std::string::npos) << reference;
        EXPECT_EQ(reading(xml, Way::Buffer), reference);
    }
}

// The spreadsheets of the corpus, whose parts are XML.
std::vector<std::string> corpusSpreadsheets() { return tabra::test::corpusFiles("calamine", {".xlsx", ".ods"}); }

// The name is the path inside the archive as unzip lists it, and is used to say which part failed.
// The bytes are the unpacked part, unchanged and in whatever encoding it declares.
struct Part {
    std::string name;
    std::string bytes;
};

// The XML parts of a spreadsheet of the corpus that unzip reads.
std::vector<Part> xmlParts(const std::string& spreadsheet)
{
    const std::string file = tabra::test::corpusPath("calamine/" + spreadsheet).string();
    // With -Z1 unzip prints the bare names of the entries, one to a line, which is the form the
    // loop below takes apart.
    const std::string names = tabra::test::commandOutput("unzip -Z1 '" + file + "'");
    std::vector<Part> parts;
    // Each round takes one line and goes on behind its newline. For "a.xml\nb.rels\n", 13
    // characters long, the names start at 0 and 6; the next start is 13, the size, and the loop
    // ends. An empty list gives no round at all.
    for (size_t start = 0, end; start < names.size(); start = end + 1) {
        end = names.find('\n', start);
        // A last line without a newline runs to the end of the text. The next start is then one
        // past the size, which ends the loop as well.
        if (end == std::string::npos) end = names.size();
        const std::string name = names.substr(start, end - start);
        // Decided by the ending alone, with case counting. Entries such as pictures are passed
        // over before anything is unpacked.
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        // With -p unzip writes the content of the entry to its output and nothing around it, so
        // the captured output is the part itself.
        tabra::test::CommandResult part = tabra::test::runCommand("unzip -p '" + file + "' '" + name + "'");
        // A part that unzip does not deliver with status 0 is left out without a failure. The
        // count at the end of the file is what notices if too many are lost this way.
        if (part.status == 0) parts.push_back({name, std::move(part.out)});
    }
    return parts;
}

// One test for each spreadsheet, with its path below the calamine folder as the parameter, so a
// failure names the spreadsheet and the other ones still run.
class XmlScannerCorpusTest : public ::testing::TestWithParam<std::string> {};

// Every XML part of a spreadsheet of the corpus reads as libxml2 reads it.
TEST_P(XmlScannerCorpusTest, EveryPartReadsAsLibxml2ReadsIt)
{
    // A spreadsheet from which no part can be read passes with nothing compared.
    for (const Part& part : xmlParts(GetParam())) {
        const std::string reference = reading(part.bytes, Way::Reference);
        // An assertion and not an expectation: the first part that differs ends the test of this
        // spreadsheet. A part that the reference refuses is compared too, by its error.
        ASSERT_EQ(reading(part.bytes, Way::Buffer), reference) << part.name;
        // At 4 bytes a read on average, a part of 200,000 bytes takes about 50,000 reads. Larger
        // parts are compared from memory only.
        if (part.bytes.size() < 200'000) {
            ASSERT_EQ(reading(part.bytes, Way::Trickle), reference) << part.name;
        }
    }
}

// The list of spreadsheets is taken from the corpus itself, so a file added there with one of the
// two endings gets its test without a change here. Its test name comes from the file's name and
// must be unique too.
INSTANTIATE_TEST_SUITE_P(Spreadsheets, XmlScannerCorpusTest, ::testing::ValuesIn(corpusSpreadsheets()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return caseName(row.param); });

// Guards the tests above, which pass when they find nothing to compare: a corpus that is missing,
// or an unzip that delivers nothing, makes the sum too small. It goes through the same xmlParts(),
// so it counts only parts that were really unpacked.
TEST(XmlScannerCorpus, HoldsOverThreeHundredXmlParts)
{
    size_t parts = 0;
    for (const std::string& spreadsheet : corpusSpreadsheets()) parts += xmlParts(spreadsheet).size();
    EXPECT_GT(parts, 300u);
}

}  // namespace

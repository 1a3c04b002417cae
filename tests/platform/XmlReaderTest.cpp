/*
 * Checks the XML reader by turning the nodes it delivers into one line of text and comparing that
 * with the expected line, or by catching the exception it raises and looking at its code, place
 * and message. Tables of cases drive the parameterised tests for node sequences, malformed input,
 * markup limits and encodings; single tests cover moving through a document, settings and
 * serialization. Input comes from a buffer or from a stream, and a stream that generates its bytes
 * on demand stands for very large documents and records how far the reader got. The last tests
 * deal with entities and external files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "support/CaseName.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace {

using xml2::XmlNodeType;
using xml2::XMLReaderException;
using xml2::XmlReaderSettings;

std::string utf8(std::u16string_view text) { return core::utf16_to_utf8(text); }

// One node as text: <name a=v>, </name>, T(text), W, C(text), P(target:data), &name;, D(name).
std::string describe(xml2::IXmlReader& reader)
{
    // There is no default label, so a compiler can warn when a new node type is not handled here;
    // the "?" below is for a value outside the enumeration.
    switch (reader.nodeType()) {
    case XmlNodeType::StartElement: {
        std::string text = "<" + utf8(reader.name());
        for (uint32_t i = 0; i < reader.attributeCount(); ++i)
            text += " " + utf8(reader.attributeName(i)) + "=" + utf8(reader.attributeValue(i));
        return text + ">";
    }
    case XmlNodeType::EndElement: return "</" + utf8(reader.name()) + ">";
    case XmlNodeType::Text: return "T(" + utf8(reader.value()) + ")";
    // The content is left out, so expected strings do not depend on the width of an indentation.
    case XmlNodeType::Whitespace: return "W";
    case XmlNodeType::Comment: return "C(" + utf8(reader.value()) + ")";
    case XmlNodeType::ProcessingInstruction: return "P(" + utf8(reader.name()) + ":" + utf8(reader.value()) + ")";
    case XmlNodeType::EntityReference: return "&" + utf8(reader.name()) + ";";
    case XmlNodeType::DocumentType: return "D(" + utf8(reader.name()) + ")";
    case XmlNodeType::None: return "none";
    }
    return "?";
}

// Begins with the node after the current one, so it can also finish a document that a test has
// partly read. An exception from next() passes through, and the nodes gathered so far are lost.
std::string walkAll(xml2::IXmlReader& reader)
{
    std::string nodes;
    while (reader.next()) nodes += (nodes.empty() ? "" : " ") + describe(reader);
    return nodes;
}

std::string walk(std::string_view xml, const XmlReaderSettings& settings = {})
{
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), settings);
    return walkAll(*reader);
}

// The reader exception a walk raises; fails the test when it raises none.
XMLReaderException failureOf(std::string_view xml, const XmlReaderSettings& settings = {})
{
    try {
        std::string nodes = walk(xml, settings);
        // The failure is recorded without ending the test, so a default exception is returned
        // below and the caller's own checks still run. Exceptions of other types are not caught
        // here.
        ADD_FAILURE() << "no XMLReaderException; nodes: " << nodes;
    } catch (const XMLReaderException& e) {
        return e;
    }
    return {};
}

using tabra::test::caseName;

// ---- node sequences ----

struct Walk {
    const char* name;
    const char* xml;
    // The expected result in the notation of describe(), with one blank between nodes.
    const char* nodes;
};

// An attribute value keeps a newline written as a character reference, while a literal tab or
// newline becomes a blank: "l1&#10;l2\tt\nu" is read as "l1\nl2 t u". Inside CDATA "&amp;" stays
// five characters, and the section still forms one text node with its neighbours.
const Walk kWalks[] = {
    {"empty element gets an end node", "<a/>", "<a> </a>"},
    {"attributes and children", "<r x=\"1\" y='2'><c/>text</r>", "<r x=1 y=2> <c> </c> T(text) </r>"},
    {"predefined entities and character references", "<a>&lt;&amp;&gt;&quot;&apos;&#x41;&#66;</a>", "<a> T(<&>\"'AB) </a>"},
    {"CDATA joins the text around it", "<a>x<![CDATA[<y>&amp;]]>z</a>", "<a> T(x<y>&amp;z) </a>"},
    {"white space between elements", "<a>\n  <b/>\n</a>", "<a> W <b> </b> W </a>"},
    {"comments and processing instructions are left out", "<?pi data?><a><!--c--><?x y?></a>", "<a> </a>"},
    {"namespaced names as written", "<p:a xmlns:p=\"urn:p\" p:x=\"1\"><b xmlns=\"urn:d\"/></p:a>",
     "<p:a xmlns:p=urn:p p:x=1> <b xmlns=urn:d> </b> </p:a>"},
    {"attribute values are normalised", "<a x=\"l1&#10;l2\tt\nu\"/>", "<a x=l1\nl2 t u> </a>"},
    {"UTF-8 beyond ASCII", "<a \xD0\xB8\xD0\xBC\xD1\x8F=\"\xD0\xB4\xD0\xB0\">\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80</a>",
     "<a \xD0\xB8\xD0\xBC\xD1\x8F=\xD0\xB4\xD0\xB0> T(\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80) </a>"},
    {"byte order mark and declaration", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><a/>",
     "<a> </a>"},
    {"declared single-byte encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xE9</a>",
     "<a> T(caf\xC3\xA9) </a>"},
    {"nested elements of one name", "<a><a><a/></a></a>", "<a> <a> <a> </a> </a> </a>"},
};

class XmlReaderWalkTest : public ::testing::TestWithParam<Walk> {};

TEST_P(XmlReaderWalkTest, GivesTheNodesInDocumentOrder) { EXPECT_EQ(walk(GetParam().xml), GetParam().nodes); }

INSTANTIATE_TEST_SUITE_P(Documents, XmlReaderWalkTest, ::testing::ValuesIn(kWalks),
                         caseName<Walk>);

TEST(XmlReaderTest, NodeKindsAndNames)
{
    const std::string xml = "<p:a xmlns:p=\"urn:p\">t<p:b/> </p:a>";
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    EXPECT_EQ(reader->nodeType(), XmlNodeType::None);
    ASSERT_TRUE(reader->next());
    // The plain numbers here and below pin the values of the enumeration: 5 for a start, 6 for an
    // end, 12 for text and 14 for white space. Renumbering the enumerators fails here, even though
    // code that uses their names would still compile.
    EXPECT_EQ(int(reader->nodeType()), 5);
    EXPECT_EQ(reader->name(), u"p:a");
    EXPECT_EQ(reader->localName(), u"a");
    EXPECT_FALSE(reader->isText());
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(int(reader->nodeType()), 12);
    EXPECT_TRUE(reader->isText());
    EXPECT_FALSE(reader->isWhitespace());
    EXPECT_EQ(reader->value(), u"t");
    // A text node has an empty name; the name of the element before it must not linger.
    EXPECT_EQ(reader->name(), u"");
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->localName(), u"b");
    ASSERT_TRUE(reader->next());
    // The single tag <p:b/> gives a start node and then an end node, so callers need no special
    // case for empty elements.
    EXPECT_EQ(int(reader->nodeType()), 6);
    EXPECT_EQ(reader->name(), u"p:b");
    EXPECT_EQ(reader->attributeCount(), 0u) << "an end node has no attributes";
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(int(reader->nodeType()), 14);
    // White space answers true to both questions, so code that wants real text has to ask
    // isWhitespace() as well.
    EXPECT_TRUE(reader->isText());
    EXPECT_TRUE(reader->isWhitespace());
    EXPECT_EQ(reader->value(), u" ");
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->nodeType(), XmlNodeType::EndElement);
    EXPECT_EQ(reader->localName(), u"a");
    EXPECT_FALSE(reader->next());
    EXPECT_EQ(reader->nodeType(), XmlNodeType::None);
    EXPECT_FALSE(reader->next()) << "the end stays the end";
}

TEST(XmlReaderTest, SettingsAndTheWhitespaceSwitch)
{
    const std::string xml = "<?pi data?><a> <!--c--><b/></a>";
    XmlReaderSettings all;
    // With default settings both kinds are dropped, as the second half of the test shows; each has
    // its own switch.
    all.ignoreComments = false;
    all.ignoreProcessingInstructions = false;
    EXPECT_EQ(walk(xml, all), "P(pi:data) <a> W C(c) <b> </b> </a>");

    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    // This has to come after openBuffer(), because opening a document turns the delivery of white
    // space back on.
    reader->setWhitespaceDelivered(false);
    EXPECT_EQ(walkAll(*reader), "<a> <b> </b> </a>");
    reader->openBuffer(xml.data(), xml.size(), {});
    EXPECT_EQ(walkAll(*reader), "<a> W <b> </b> </a>") << "open delivers white space again";
}

TEST(XmlReaderTest, GetAttributeByQualifiedName)
{
    const std::string xml = "<t:c xmlns:t=\"urn:t\" t:name=\"A &amp; B\" plain=\"\"><x/></t:c>";
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    ASSERT_TRUE(reader->next());
    // A marker value: a failed lookup must leave the caller's string as it was.
    std::u16string value = u"kept";
    EXPECT_TRUE(reader->getAttribute(u"t:name", value));
    EXPECT_EQ(value, u"A & B");
    // An attribute that is present but empty returns true, which tells it apart from a missing
    // one.
    EXPECT_TRUE(reader->getAttribute(u"plain", value));
    EXPECT_EQ(value, u"");
    value = u"kept";
    EXPECT_FALSE(reader->getAttribute(u"name", value)) << "the qualified name, not the local name";
    EXPECT_FALSE(reader->getAttribute(u"T:name", value));
    EXPECT_EQ(value, u"kept");
    // The declaration xmlns:t counts as an attribute beside t:name and plain, so the valid indexes
    // are 0 to 2 and 3 is the first that throws.
    EXPECT_EQ(reader->attributeCount(), 3u);
    EXPECT_THROW(reader->attributeName(3), core::IllegalArgumentException);
    ASSERT_TRUE(reader->next());
    EXPECT_FALSE(reader->getAttribute(u"t:name", value)) << "the child has none";
}

// From a start node, skip() moves to the matching end node and stays there, so the next call of
// next() gives the following sibling. On a text node it does nothing.
TEST(XmlReaderTest, SkipPassesOverTheSubtree)
{
    const std::string xml = "<r><a k=\"v\"><b>t<c/></b></a><e/><d>x</d>tail</r>";
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    ASSERT_TRUE(reader->next());
    ASSERT_TRUE(reader->next());
    ASSERT_EQ(reader->name(), u"a");
    reader->skip();
    EXPECT_EQ(reader->nodeType(), XmlNodeType::EndElement);
    EXPECT_EQ(reader->name(), u"a");
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(describe(*reader), "<e>");
    // The reader now stands on the end node of e, just as after a larger subtree, and next() goes
    // on to d.
    reader->skip();  // an empty element
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(describe(*reader), "<d>");
    ASSERT_TRUE(reader->next());
    reader->skip();  // text: nothing happens
    EXPECT_EQ(describe(*reader), "T(x)");
    // The text node is already current, so the walk starts with the end tag after it.
    EXPECT_EQ(walkAll(*reader), "</d> T(tail) </r>");

    reader->openBuffer(xml.data(), xml.size(), {});
    ASSERT_TRUE(reader->next());
    // The reader stands on the end node of r, the last node of the document.
    reader->skip();
    EXPECT_FALSE(reader->next()) << "skipping the root ends the document";
}

TEST(XmlReaderTest, ReadsAStreamLikeABuffer)
{
    std::string xml = "<rows>";
    // The rows come to about half a megabyte, so the stream is far larger than one chunk of the
    // parser.
    for (int i = 0; i < 20000; ++i) xml += "<row n=\"" + std::to_string(i) + "\">v" + std::to_string(i) + "</row>";
    xml += "</rows>";
    auto reader = xml2::create_xml_reader();
    // The pointer to the stream is a temporary that is released at the end of this statement,
    // while the walk comes after it; the reader has to keep hold of its input by itself.
    reader->open(core::create_memory_stream(std::vector<uint8_t>(xml.begin(), xml.end())).get(), {}, 0);
    EXPECT_EQ(walkAll(*reader), walk(xml));
}

// The parser takes its input in chunks of some kilobytes: nodes that span them come out whole.
TEST(XmlReaderTest, NodesThatSpanTheParsersChunks)
{
    std::string text;
    // Each step adds two bytes, 60000 in all. The 30 steps 0, 1000, ... 29000 add a two-byte
    // character that is a single UTF-16 unit, so the size in units differs from the size in bytes.
    for (int i = 0; i < 30000; ++i) text += i % 1000 == 0 ? "\xC3\xA9" : "ab";
    const std::string value(50000, 'v');
    const std::string xml = "<r><t>" + text + "&amp;<![CDATA[<c>]]>" + text + "</t><u a=\"" + value + "\"/>" +
                            std::string(40000, ' ') + "</r>";
    auto reader = xml2::create_xml_reader();
    reader->open(core::create_memory_stream(std::vector<uint8_t>(xml.begin(), xml.end())).get(), {}, 0);
    std::vector<std::string> nodes;
    while (reader->next()) {
        std::string node = describe(*reader);
        // Long values enter the list as their length; the text itself is compared in full below.
        if (reader->nodeType() == XmlNodeType::Text) node = "T" + std::to_string(reader->value().size());
        // Only u has exactly one attribute, so the other start nodes keep the form that describe()
        // gives them.
        if (reader->nodeType() == XmlNodeType::StartElement && reader->attributeCount() == 1)
            node = "<u " + std::to_string(reader->attributeValue(0).size()) + ">";
        nodes.push_back(node);
        if (reader->nodeType() == XmlNodeType::Text) {
            EXPECT_EQ(utf8(reader->value()), text + "&<c>" + text);
        }
    }
    // Each text has 29970 pairs of two units and 30 characters of one unit, 59970 together; twice
    // that plus the four units of "&<c>" is 119944.
    const size_t textUnits = 2 * (2 * 29970 + 30) + 4;  // two texts of "ab" and "\xC3\xA9", and "&<c>"
    EXPECT_EQ(nodes, (std::vector<std::string>{"<r>", "<t>", "T" + std::to_string(textUnits), "</t>", "<u 50000>",
                                               "</u>", "W", "</r>"}));
}

TEST(XmlReaderTest, RefusesAnInputThatIsNoStream)
{
    auto reader = xml2::create_xml_reader();
    // The reader itself serves as an object that is no byte stream. The failed open must leave it
    // usable, so that next() returns false instead of throwing.
    EXPECT_THROW(reader->open(reader.get(), {}, 0), core::IllegalArgumentException);
    EXPECT_FALSE(reader->next()) << "an unbound reader has nothing to read";
}

// ---- malformed input ----

struct Malformed {
    const char* name;
    std::string xml;
    int line;
};

const Malformed kMalformed[] = {
    {"unclosed root", "<a>", 1},
    {"unclosed inner element at the end", "<a>\n<b>\n<c>text", 3},
    {"mismatched end tag", "<a>\n  <b>\n</a>", 3},
    {"second root", "<a/><b/>", 1},
    {"text after the root", "<a></a>garbage", 1},
    {"empty input", "", 1},
    {"declaration only", "<?xml version=\"1.0\"?>", 1},
    {"unquoted attribute", "<a x=1/>", 1},
    {"attribute written twice", "<a x='1' x='2'/>", 1},
    {"undefined entity", "<a>&undefined;</a>", 1},
    {"undeclared prefix", "<a>\n<p:b/></a>", 2},
    {"control character", std::string("<a>\x01</a>"), 1},
    {"bytes that are not UTF-8", "<a>\xFF\xFE</a>", 1},
    {"lone ampersand", "<a>&</a>", 1},
    {"less-than in an attribute", "<a x=\"<\"/>", 1},
    {"end tag without start", "</a>", 1},
};

class XmlReaderMalformedTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(XmlReaderMalformedTest, RaisesTheReaderExceptionWithThePlace)
{
    XMLReaderException e = failureOf(GetParam().xml);
    EXPECT_EQ(e.line(), GetParam().line) << e.what();
    EXPECT_GT(e.column(), 0) << e.what();
    // The place has to be in the message as well as in the fields, since a log may show nothing
    // but the message.
    EXPECT_NE(std::string(e.what()).find("line " + std::to_string(GetParam().line)), std::string::npos) << e.what();
    EXPECT_NE(e.code(), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, XmlReaderMalformedTest, ::testing::ValuesIn(kMalformed),
                         caseName<Malformed>);

TEST(XmlReaderTest, ParserMessagesGoIntoTheExceptionNotToStandardError)
{
    ::testing::internal::CaptureStderr();
    // The length is given because the string starts with zero bytes: four of them and the four
    // characters of <a/> make 8. Without it the string would be empty.
    failureOf(std::string("\0\0\0\0<a/>", 8));  // the character conversion fails
    XMLReaderException declared = failureOf("<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><a/>");
    failureOf("<a>\n<b></a>");
    // Bytes that the declared encoding does not take, far into the document.
    XMLReaderException late =
        failureOf("<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n<a>" + std::string(20000, 'x') + "\xFF\xFF\xFF</a>");
    // This ends the capture and must be reached, so no check that could leave the test early
    // stands before it.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(std::string(late.what()).find("conversion"), std::string::npos) << late.what();
    EXPECT_NE(std::string(declared.what()).find("no-such-encoding"), std::string::npos) << declared.what();
}

TEST(XmlReaderTest, NamesTheDocumentInItsErrors)
{
    XmlReaderSettings settings;
    // The name appears in the message ahead of the line, which tells the reader of a log which
    // part of a package was at fault.
    settings.documentName = u"content.xml";
    XMLReaderException e = failureOf("<a>", settings);
    EXPECT_NE(std::string(e.what()).find("XML input content.xml, line 1"), std::string::npos) << e.what();
}

TEST(XmlReaderTest, RefusesAnotherXmlVersion)
{
    const std::string xml = "<?xml version=\"1.1\"?><a/>";
    EXPECT_EQ(failureOf(xml).code(), XMLReaderException::kVersionRefused);
    XmlReaderSettings any;
    // An empty version accepts the declaration that the default settings refuse.
    any.version.clear();
    EXPECT_EQ(walk(xml, any), "<a> </a>");
}

// Covers two ways through a list stream. With the class written along, the reading side creates
// the right type by itself; with serialize() and deserialize(), the caller supplies an object
// whose fields are filled in.
TEST(XmlReaderTest, TheExceptionKeepsItsFieldsThroughAListStream)
{
    XMLReaderException e = failureOf("<a>\n<b></a>");
    core::ListOutStream out;
    core::Exception::writeWithClass(out, &e);
    core::ListInStream in(out.data().data(), out.data().size());
    auto copy = core::Exception::readWithClass(in);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->classId(), XMLReaderException::kClassId);
    EXPECT_EQ(copy->message(), e.message());
    // The clone is rethrown through a base interface and must still be caught as the derived type,
    // so handlers for the reader's exception work on copies too.
    EXPECT_THROW(e.clone()->rethrow(), XMLReaderException);
    xml2::XMLException read;
    core::ListOutStream own;
    e.serialize(own);
    core::ListInStream ownIn(own.data().data(), own.data().size());
    read.deserialize(ownIn);
    EXPECT_EQ(read.code(), e.code());
    EXPECT_EQ(read.line(), 2);
    EXPECT_EQ(read.column(), e.column());
}

// ---- hostile input ----

// A stream of prefix, then count copies of filler, then suffix, made as it is read.
class GeneratedStream : public core::ObjectRoot, public core::IByteStream {
public:
    GeneratedStream(std::string prefix, std::string filler, uint64_t count, std::string suffix)
        : prefix_(std::move(prefix)), suffix_(std::move(suffix)), filler_(std::move(filler)),
          fillerSize_(count * filler_.size())
    {
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    // Fills the buffer as far as it can, gives a short count at the end of the document and 0
    // after that. With the prefix "<a>" and the filler " ", positions 0 to 2 come from the prefix
    // and position 3 is the first byte of filler.
    size_t read(void* buffer, size_t size) override
    {
        auto* out = static_cast<char*>(buffer);
        size_t done = 0;
        uint64_t total = prefix_.size() + fillerSize_ + suffix_.size();
        for (; done < size && position_ < total; ++done, ++position_) {
            if (position_ < prefix_.size())
                out[done] = prefix_[position_];
            else if (position_ < prefix_.size() + fillerSize_)
                out[done] = filler_[(position_ - prefix_.size()) % filler_.size()];
            else
                out[done] = suffix_[position_ - prefix_.size() - fillerSize_];
        }
        bytesRead += done;
        // Checked after the count is updated, so the call that passes the mark throws although its
        // bytes are already in the buffer, and so does each later call.
        if (failAfter && bytesRead > failAfter) throw core::IOException(u"the disk went away");
        return done;
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"read-only"); }
    // Throwing here and in write() means that a test passes only if the reader goes forward
    // through its input.
    uint64_t seek(int64_t, core::SeekOrigin) override { throw core::IOException(u"not seekable"); }
    uint64_t size() override { return prefix_.size() + fillerSize_ + suffix_.size(); }
    void flush() override {}
    void close() override {}

    // Total handed out so far; tests read it after the failure to see how much input the reader
    // took.
    uint64_t bytesRead = 0;
    // A mark in bytes after which read() throws; 0 switches this off.
    uint64_t failAfter = 0;

private:
    std::string prefix_;
    std::string suffix_;
    std::string filler_;
    // Has to stay declared after filler_: members are initialised in the order of declaration, and
    // the constructor computes this size from filler_, the parameter having been moved from by
    // then.
    uint64_t fillerSize_;
    uint64_t position_ = 0;
};

// The caller holds on to the returned pointer, so the counters can still be read once the reader
// is gone.
core::ComPtr<GeneratedStream> generated(std::string prefix, std::string filler, uint64_t count, std::string suffix)
{
    return core::ComPtr<GeneratedStream>(
        new core::Object<GeneratedStream>(std::move(prefix), filler, count, std::move(suffix)));
}

// The stream counterpart of failureOf(), with the same default result when nothing is raised.
XMLReaderException failureOfStream(core::IByteStream* stream, const XmlReaderSettings& settings = {})
{
    auto reader = xml2::create_xml_reader();
    try {
        reader->open(stream, settings, 0);
        std::string nodes = walkAll(*reader);
        // Cut to 200 characters because a generated document can produce megabytes of nodes.
        ADD_FAILURE() << "no XMLReaderException; nodes: " << nodes.substr(0, 200);
    } catch (const XMLReaderException& e) {
        return e;
    }
    return {};
}

constexpr uint64_t k100MB = 100ull * 1000 * 1000;

TEST(XmlReaderHostileTest, AHundredMegabyteAttributeStopsAtTheLimit)
{
    auto stream = generated("<a x=\"", "v", k100MB, "\"/>");
    XMLReaderException e = failureOfStream(stream.get());
    // The factor of two leaves room for input that was read ahead of the value when the limit was
    // noticed.
    EXPECT_LT(stream->bytesRead, 2 * xml2::kMaxXmlValueSize) << "the reader stops near the limit";
    EXPECT_EQ(e.line(), 1) << e.what();
}

TEST(XmlReaderHostileTest, AHundredMegabyteTextStopsAtTheLimit)
{
    auto stream = generated("<a>", "t", k100MB, "</a>");
    XMLReaderException e = failureOfStream(stream.get());
    EXPECT_LT(stream->bytesRead, 2 * xml2::kMaxXmlValueSize) << e.what();
}

TEST(XmlReaderHostileTest, ALowerValueLimitOfTheSettings)
{
    XmlReaderSettings settings;
    // The limit is inclusive and applies to attribute values and text alike: ten characters pass,
    // the eleventh is refused.
    settings.maxValueSize = 10;
    EXPECT_EQ(walk("<a x=\"0123456789\">0123456789</a>", settings), "<a x=0123456789> T(0123456789) </a>");
    EXPECT_EQ(failureOf("<a x=\"0123456789A\"/>", settings).code(), XMLReaderException::kValueTooLarge);
    XMLReaderException e = failureOf("<a>\n0123456789A</a>", settings);
    EXPECT_EQ(e.code(), XMLReaderException::kValueTooLarge);
    EXPECT_NE(std::string(e.what()).find("over the limit of 10 bytes"), std::string::npos) << e.what();
}

// The reader reads ahead of the node it stands on; the error names the node itself.
TEST(XmlReaderHostileTest, AValueOverTheLimitIsNamedAtItsNode)
{
    XmlReaderSettings settings;
    settings.maxValueSize = 10;
    std::string xml = "<a>\n<b x=\"0123456789AB\"/>\n";
    for (int i = 0; i < 2000; ++i) xml += "<c/>\n";
    xml += "</a>";
    XMLReaderException e = failureOf(xml, settings);
    EXPECT_EQ(e.code(), XMLReaderException::kValueTooLarge);
    EXPECT_EQ(e.line(), 2) << e.what();
}

std::string nested(int depth)
{
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<a>";
    for (int i = 0; i < depth; ++i) xml += "</a>";
    return xml;
}

TEST(XmlReaderHostileTest, DeepNestingIsRefused)
{
    // Each level gives four characters for the start and five for the end, blanks included; the
    // last blank is missing, so 200 levels make 1799.
    EXPECT_EQ(walk(nested(200)).size(), 200u * 9 - 1) << "\"<a> \" and \"</a> \" for each level";
    // Nesting this deep must end in an ordinary exception that mentions the depth.
    XMLReaderException e = failureOf(nested(100000));
    EXPECT_EQ(e.line(), 1) << e.what();
    EXPECT_NE(std::string(e.what()).find("depth"), std::string::npos) << e.what();
}

// n attributes a0="" a1="" ... with the prefix given (namespace declarations for "xmlns:").
std::string attributes(int n, const std::string& prefix = "a")
{
    std::string text;
    // The value must not be empty when the prefix is "xmlns:p", because XML 1.0 namespaces do not
    // allow a prefix to be bound to an empty name. attributes(2) gives a0="u" and a1="u", each
    // after a blank.
    for (int i = 0; i < n; ++i) text += " " + prefix + std::to_string(i) + "=\"u\"";
    return text;
}

// The parser compares every attribute with every other and looks each prefix up through all the
// declarations in scope, so these are refused before it reads them.
TEST(XmlReaderHostileTest, AStartTagWithAMillionAttributesIsRefusedAtOnce)
{
    // All the attributes share one name, yet the expected code is the markup limit and not a
    // duplicate error, so counting has to come first. The 257th attribute ends at byte 1287 of
    // about five million.
    auto stream = generated("<a", " b=''", 1'000'000, "/>");
    XMLReaderException e = failureOfStream(stream.get());
    EXPECT_EQ(e.code(), XMLReaderException::kMarkupLimit) << e.what();
    EXPECT_NE(std::string(e.what()).find("more than 256 attributes"), std::string::npos) << e.what();
    EXPECT_LT(stream->bytesRead, 100'000u);
}

struct Limit {
    const char* name;
    std::string xml;
    // True means the walk must fail with kMarkupLimit, false that it must finish without an
    // exception.
    bool refused;
};

// 128 declarations in scope at the empty element d.
const std::string kNestedDeclarations =
    "<r" + attributes(64, "xmlns:p") + "><c" + attributes(63, "xmlns:q") + "><d xmlns=\"urn:d\"/>";

// Uses kNestedDeclarations, which has to stay defined above it, since strings in one source file
// are built in order of definition. That string leaves c and r open, and each case adds its own
// closing tags. The cases sit on both sides of the limits: 256 attributes pass and 257 do not, 128
// declarations in scope pass and 129 do not.
const Limit kLimits[] = {
    {"256 attributes", "<a" + attributes(256) + "/>", false},
    {"257 attributes", "<a" + attributes(257) + "/>", true},
    {"257 attributes written with spaces around =", "<a" + [] {
         std::string text;
         for (int i = 0; i < 257; ++i) text += " b" + std::to_string(i) + " = 'u'";
         return text;
     }() + "/>", true},
    {"equals signs in values text comments CDATA and instructions",
     "<a x=\"" + std::string(1000, '=') + "\" y='\"" + std::string(1000, '=') + "'>" + std::string(1000, '=') +
         "<!--" + std::string(1000, '=') + "'--><![CDATA[" + std::string(1000, '=') + "<b \"]]><?pi " +
         std::string(1000, '=') + "'?></a>",
     false},
    {"128 namespace declarations in scope", kNestedDeclarations + "</c></r>", false},
    {"129 namespace declarations in scope",
     "<r" + attributes(64, "xmlns:p") + "><c" + attributes(63, "xmlns:q") +
         "><d xmlns=\"urn:d\"><e xmlns=\"urn:e\"/></d></c></r>",
     true},
    {"declarations end with their element", [] {
         std::string xml = "<r" + attributes(100, "xmlns:p") + ">";
         // The root's 100 declarations and the 28 of a child reach exactly 128. If those of one
         // child stayed in scope, the next child would bring the count to 156; both the closed c
         // and the empty e are tried.
         for (int i = 0; i < 5; ++i)
            xml += "<c" + attributes(28, "xmlns:q") + "></c><e" + attributes(28, "xmlns:q") + "/>";
         return xml + "</r>";
     }(), false},
    {"an empty element's declarations are not in scope after it",
     kNestedDeclarations + "<e xmlns=\"urn:e\"/></c></r>", false},
};

class XmlReaderLimitTest : public ::testing::TestWithParam<Limit> {};

TEST_P(XmlReaderLimitTest, CountsAttributesAndDeclarationsInTheMarkup)
{
    if (!GetParam().refused) {
        EXPECT_NO_THROW(walk(GetParam().xml));
        return;
    }
    XMLReaderException e = failureOf(GetParam().xml);
    EXPECT_EQ(e.code(), XMLReaderException::kMarkupLimit) << e.what();
    // None of the refused inputs contains a newline.
    EXPECT_EQ(e.line(), 1) << e.what();
}

INSTANTIATE_TEST_SUITE_P(Inputs, XmlReaderLimitTest, ::testing::ValuesIn(kLimits), caseName<Limit>);

TEST(XmlReaderHostileTest, ADocumentTypeLiteralCannotHideManyAttributes)
{
    XmlReaderSettings withDoctype;
    withDoctype.allowDocumentType = true;
    // The start tag with 300 attributes stands inside a quoted entity value, where a count of the
    // document's own tags would miss it. It is refused although references are not expanded.
    const std::string entity = "<!DOCTYPE r [<!ENTITY e '<b" + attributes(300) + "/>'>]><r>&e;</r>";
    EXPECT_EQ(failureOf(entity, withDoctype).code(), XMLReaderException::kMarkupLimit);
    // The apostrophe in the comment must not be taken for the start of a literal, which would
    // shift the pairing of all later quotes. Both tags have 20 attributes, far below the limit.
    const std::string modest = "<!DOCTYPE r [<!-- it's --><!ENTITY e '<b" + attributes(20) + "/>'>]><r>&e;<c" +
                               attributes(20) + "/></r>";
    EXPECT_NO_THROW(walk(modest, withDoctype));
}

// ASCII followed by "\0" or preceded by it: UTF-16 of ASCII text, after a byte order mark.
std::string utf16(std::string_view ascii, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Works for ASCII because the other byte of each UTF-16 unit is zero: "<" becomes 3C 00 in
    // little-endian order and 00 3C in big-endian order.
    for (char c : ascii) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

struct Encoding {
    const char* name;
    std::string xml;
    const char* nodes;  // null: refused as an encoding the reader cannot check
};

// The accepted single-byte cases use different bytes for one letter, 0xB0 and 0xC0, and both must
// come out as the UTF-8 bytes D0 90. Among the refused ones are inputs whose declaration
// contradicts their byte order mark, and one where the encoding name follows 2000 blanks. The
// UCS-4 string needs its length of 16 because it contains zero bytes.
const Encoding kEncodings[] = {
    {"ISO-8859-5", "<?xml version=\"1.0\" encoding=\"iso-8859-5\"?><a>\xB0</a>", "<a> T(\xD0\x90) </a>"},
    {"windows-1251", "<?xml version='1.0' encoding='windows-1251'?><a>\xC0</a>", "<a> T(\xD0\x90) </a>"},
    {"UTF-16LE declared UTF-16", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a x=\"1\"/>", false),
     "<a x=1> </a>"},
    {"UTF-16BE declared UTF-16BE", utf16("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?><a/>", true), "<a> </a>"},
    {"a stylesheet instruction is no declaration", "<?xml-stylesheet href=\"s\"?><a/>", "<a> </a>"},
    {"ASCII declared IBM037", "<?xml version=\"1.0\" encoding=\"IBM037\"?>\x4C\x81\x6E\x4C\x61\x81\x6E", nullptr},
    {"UTF-7", "<?xml version=\"1.0\" encoding=\"UTF-7\"?><a b+AD0-''/>", nullptr},
    {"Shift_JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>", nullptr},
    {"UTF-16 declared ISO-8859-1", utf16("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", false) + "<a/>", nullptr},
    {"UTF-16LE declared UTF-16BE", utf16("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?><a/>", false), nullptr},
    {"EBCDIC", "\x4C\x6F\xA7\x94\x93\x40\xA5\x85", nullptr},
    {"UCS-4", std::string("\0\0\0<\0\0\0a\0\0\0/\0\0\0>", 16), nullptr},
    {"a declaration padded past 1024 characters",
     "<?xml version=\"1.0\"" + std::string(2000, ' ') + "encoding=\"IBM037\"?>", nullptr},
};

class XmlReaderEncodingTest : public ::testing::TestWithParam<Encoding> {};

TEST_P(XmlReaderEncodingTest, ReadsOnlyEncodingsWhoseMarkupItCanCheck)
{
    if (GetParam().nodes) {
        EXPECT_EQ(walk(GetParam().xml), GetParam().nodes);
        return;
    }
    // Some of these inputs are also broken as XML, so the code shows that the encoding was judged
    // before the markup.
    XMLReaderException e = failureOf(GetParam().xml);
    EXPECT_EQ(e.code(), XMLReaderException::kEncodingRefused) << e.what();
}

INSTANTIATE_TEST_SUITE_P(Inputs, XmlReaderEncodingTest, ::testing::ValuesIn(kEncodings), caseName<Encoding>);

TEST(XmlReaderHostileTest, AnEndlessUnclosedElementEndsWithTheInput)
{
    auto stream = generated("<a>", " ", 5'000'000, "<b>");
    XMLReaderException e = failureOfStream(stream.get());
    // All 5,000,006 bytes are consumed: the run of blanks hits no limit, and the error comes from
    // the missing end tags.
    EXPECT_EQ(stream->bytesRead, stream->size()) << e.what();
    EXPECT_EQ(e.line(), 1) << e.what();
    EXPECT_GT(e.code(), 0) << "the parser's own error, not a limit of the reader: " << e.what();
}

TEST(XmlReaderHostileTest, AFailingStreamIsTheInner)
{
    auto stream = generated("<a>", " ", 1'000'000, "</a>");
    // The document has 1,000,007 bytes, so the stream fails long before its end.
    stream->failAfter = 100'000;
    XMLReaderException e = failureOfStream(stream.get());
    EXPECT_EQ(e.code(), XMLReaderException::kInputFailed);
    // Stops the test here when there is no inner exception, since the next line follows the
    // pointer.
    ASSERT_NE(e.inner(), nullptr);
    EXPECT_EQ(e.inner()->message(), u"the disk went away");
}

const std::string kBillionLaughs =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE lolz [\n"
    " <!ENTITY lol \"lol\">\n"
    " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
    " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
    " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
    " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
    " <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
    " <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
    " <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
    " <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
    " <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
    "]>\n";

// Walks a document the settings let through; the values it sees must stay small.
void expectRefusedOrSmall(const std::string& xml, const XmlReaderSettings& settings)
{
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), settings);
    // Sums the sizes of all values and attribute values, including those seen before an exception
    // ends the walk.
    size_t seen = 0;
    try {
        while (reader->next()) {
            seen += reader->value().size();
            for (uint32_t i = 0; i < reader->attributeCount(); ++i) seen += reader->attributeValue(i).size();
        }
    } catch (const XMLReaderException& e) {
        // The declarations take up 13 lines, so an error has to be placed on the root element or
        // later.
        EXPECT_GT(e.line(), 13) << "the place in the document: " << e.what();
    }
    EXPECT_LT(seen, 1000u);
}

TEST(XmlReaderHostileTest, EntityExpansionIsNeverDone)
{
    XmlReaderSettings withDoctype;
    withDoctype.allowDocumentType = true;
    const std::string modest = "<!DOCTYPE lolz [<!ENTITY lol \"lol\">]><lolz>&lol;</lolz>";
    // The default settings refuse even a harmless document type; the entity tests below it need
    // allowDocumentType.
    EXPECT_EQ(failureOf(modest).code(), XMLReaderException::kDocumentTypeRefused);
    EXPECT_EQ(walk(modest, withDoctype), "D(lolz) <lolz> &lol; </lolz>") << "the reference stays a reference";

    // Tries the reference in text, in an attribute and in both, each time with the document type
    // refused and allowed.
    for (const char* root : {"<lolz>&lol9;</lolz>", "<lolz a=\"&lol9;\"/>", "<lolz>&lol9;<b a=\"&lol9;\"/></lolz>"}) {
        expectRefusedOrSmall(kBillionLaughs + root, {});
        expectRefusedOrSmall(kBillionLaughs + root, withDoctype);
    }
}

class XmlReaderExternalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the address of this object go into the name, to keep the folders of
        // different tests and runs apart.
        folder_ = std::filesystem::temp_directory_path() /
                  ("xml-reader-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        // The file is closed when the temporary stream dies at the end of the statement, so the
        // content is written before the test body runs.
        std::ofstream(folder_ / "secret.txt") << "SECRET";
        std::ofstream(folder_ / "leak.ent") << "<!ENTITY leak \"SECRET\">";
    }
    // Runs after a failed check as well, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // The path is absolute and starts with a slash on POSIX systems, which gives the usual three
    // slashes of a file URL.
    std::string url(const char* file) const { return "file://" + (folder_ / file).string(); }

    std::filesystem::path folder_;
};

TEST_F(XmlReaderExternalTest, ExternalEntitiesAndDtdsAreNeverLoaded)
{
    XmlReaderSettings withDoctype;
    withDoctype.allowDocumentType = true;
    const std::string general = "<!DOCTYPE a [<!ENTITY x SYSTEM \"" + url("secret.txt") + "\">]><a>&x;</a>";
    EXPECT_EQ(failureOf(general).code(), XMLReaderException::kDocumentTypeRefused);
    EXPECT_EQ(walk(general, withDoctype), "D(a) <a> &x; </a>");

    // Here the outside file would supply the declaration of leak through a parameter entity; in
    // the next string it is the external subset of the document type.
    const std::string parameter = "<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + url("leak.ent") + "\"> %p;]><a>&leak;</a>";
    const std::string subset = "<!DOCTYPE a SYSTEM \"" + url("leak.ent") + "\"><a>&leak;</a>";
    for (const std::string& xml : {parameter, subset}) {
        std::string nodes;
        try {
            nodes = walk(xml, withDoctype);
        } catch (const XMLReaderException& e) {
            // Refusing the document and walking it without the declaration are both accepted, so
            // the message takes the place of the nodes and goes through the same check.
            nodes = e.what();
        }
        // The word in capitals does not occur in either document, so finding it would mean that a
        // file had been read.
        EXPECT_EQ(nodes.find("SECRET"), std::string::npos) << nodes;
    }
}

}  // namespace

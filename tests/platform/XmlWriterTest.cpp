#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/Stream.h"
#include "core/TextOutput.h"
#include "core/Utf.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"

namespace {

using xml2::IXmlWriter;
using xml2::XMLException;
using xml2::XmlWriterSettings;

std::string bytesOf(core::IByteStream& stream)
{
    stream.seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes = core::read_all(stream, 1u << 30);
    return std::string(bytes.begin(), bytes.end());
}

// The document that write produces between startDocument and endDocument.
std::string written(const std::function<void(IXmlWriter&)>& write, const XmlWriterSettings& settings = {},
                    bool standalone = false)
{
    auto stream = core::create_memory_stream();
    auto output = core::create_text_output();
    output->openTextOutput(u"UTF-8", stream.get(), true);
    auto writer = xml2::create_xml_writer();
    writer->startDocument(output.get(), settings);
    if (standalone) writer->setOutputFlag(true);
    write(*writer);
    writer->endDocument();
    return bytesOf(*stream);
}

XmlWriterSettings flat()
{
    XmlWriterSettings settings;
    settings.indent = false;
    settings.omitDeclaration = true;
    return settings;
}

TEST(XmlWriterTest, DeclarationAndIndentation)
{
    std::string xml = written(
        [](IXmlWriter& w) {
            w.startElement(u"r");
            w.startElement(u"a");
            w.writeAttribute(u"x", u"1");
            w.startElement(u"b");
            w.endElement();
            w.endElement();
            w.startElement(u"c");
            w.writeText(u"text");
            w.startElement(u"d");
            w.startElement(u"e");
            w.endElement();
            w.endElement();
            w.endElement();
            w.startElement(u"f");
            w.writeText(u"");
            w.endElement();
            w.endElement();
        },
        {}, true);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<r>\n"
              "\t<a x=\"1\">\n"
              "\t\t<b/>\n"
              "\t</a>\n"
              "\t<c>text<d><e/></d></c>\n"
              "\t<f></f>\n"
              "</r>\n");
}

TEST(XmlWriterTest, SettingsOfTheRecord)
{
    auto document = [](IXmlWriter& w) {
        w.startElement(u"r");
        w.startElement(u"a");
        w.endElement();
        w.endElement();
    };
    EXPECT_EQ(written(document, flat()), "<r><a/></r>");
    XmlWriterSettings spaces;
    spaces.indentation = u"  ";
    spaces.compactEmptyElements = false;
    EXPECT_EQ(written(document, spaces), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  <a></a>\n</r>\n");
}

struct Escape {
    const char* name;
    std::u16string text;
    const char* asText;
    const char* asAttribute;
};

const Escape kEscapes[] = {
    {"markup", u"a<b>&c", "a&lt;b&gt;&amp;c", "a&lt;b&gt;&amp;c"},
    {"quotes", u"\"'", "\"'", "&quot;'"},
    {"white space", u"1\t2\n3\r4", "1\t2\n3&#13;4", "1&#9;2&#10;3&#13;4"},
    {"end of a CDATA section", u"]]>", "]]&gt;", "]]&gt;"},
    {"characters XML forbids",
     u"a\u0001b" + std::u16string(1, u'\0') + u"c\uFFFEd\uFFFF" + std::u16string(1, char16_t(0xD800)) + u"e", "abcde",
     "abcde"},
    {"markup between runs of plain characters",
     u"<tag> & \uE000\uFFFD\U0001F600" + std::u16string(1, char16_t(0xDC00)) + u"end\"",
     "&lt;tag&gt; &amp; \xEE\x80\x80\xEF\xBF\xBD\xF0\x9F\x98\x80" "end\"",
     "&lt;tag&gt; &amp; \xEE\x80\x80\xEF\xBF\xBD\xF0\x9F\x98\x80" "end&quot;"},
    {"beyond ASCII", u"\u041F\u0440\u0438 \U0001F600", "\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80",
     "\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80"},
};

class XmlWriterEscapeTest : public ::testing::TestWithParam<Escape> {};

TEST_P(XmlWriterEscapeTest, EscapesTextAndAttributes)
{
    const Escape& row = GetParam();
    std::string xml = written(
        [&](IXmlWriter& w) {
            w.startElement(u"a");
            w.writeAttribute(u"v", row.text);
            w.writeText(row.text);
            w.endElement();
        },
        flat());
    EXPECT_EQ(xml, std::string("<a v=\"") + row.asAttribute + "\">" + row.asText + "</a>");
}

INSTANTIATE_TEST_SUITE_P(Texts, XmlWriterEscapeTest, ::testing::ValuesIn(kEscapes),
                         [](const ::testing::TestParamInfo<Escape>& row) {
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(XmlWriterTest, MarkupGoesInAsItStandsBetweenTheElementsAroundIt)
{
    const auto document = [](XmlWriterSettings settings) {
        return written(
            [](IXmlWriter& w) {
                w.startElement(u"rows");
                w.writeAttribute(u"n", u"2");
                w.writeMarkup(u"<row r=\"1\"/>");
                w.writeMarkup(u"");
                w.writeMarkup(u"<row r=\"2\">&amp;</row>");
                w.startElement(u"end");
                w.writeMarkup(u"");
                w.endElement();
                w.endElement();
            },
            settings);
    };
    EXPECT_EQ(document(flat()), "<rows n=\"2\"><row r=\"1\"/><row r=\"2\">&amp;</row><end/></rows>");
    // As after text, no indentation goes around it or the elements after it.
    XmlWriterSettings indented = flat();
    indented.indent = true;
    EXPECT_EQ(document(indented), "<rows n=\"2\"><row r=\"1\"/><row r=\"2\">&amp;</row><end/></rows>\n");
}

TEST(XmlWriterTest, RefusesForbiddenCharactersWhenAsked)
{
    XmlWriterSettings strict = flat();
    strict.dropInvalidCharacters = false;
    try {
        written(
            [](IXmlWriter& w) {
                w.startElement(u"a");
                w.writeText(u"x\u0001");
            },
            strict);
        ADD_FAILURE() << "no XMLException";
    } catch (const XMLException& e) {
        EXPECT_EQ(e.code(), XMLException::kWriterMisuse);
        EXPECT_NE(std::string(e.what()).find("U+0001"), std::string::npos) << e.what();
    }
}

TEST(XmlWriterTest, Namespaces)
{
    std::string xml = written(
        [](IXmlWriter& w) {
            w.startElementNS(u"document", u"urn:d");
            w.writeNamespace(u"w", u"urn:w");
            w.startElementNS(u"child", u"urn:d");  // the default namespace is in scope
            w.endElement();
            w.startElementNS(u"p", u"urn:w");  // bound to w
            w.writeAttribute(u"w:val", u"1");
            w.endElement();
            w.startElement(u"w:tbl");
            w.writeAttribute(u"xmlns:m", u"urn:m");
            w.startElement(u"m:x");
            w.endElement();
            w.endElement();
            w.startElementNS(u"o", u"urn:other");  // declares a default of its own
            w.startElementNS(u"q", u"urn:d");      // urn:d is no longer the default: declared again
            w.endElement();
            w.endElement();
            w.startElementNS(u"n", u"");  // no namespace: the default is undeclared
            w.endElement();
            w.startElementNS(u"g", u"urn:g");
            w.writeNamespace(u"", u"urn:taken");  // the default is taken, so a prefix is made
            w.endElement();
            w.endElement();
        },
        flat());
    EXPECT_EQ(xml,
              "<document xmlns:w=\"urn:w\" xmlns=\"urn:d\"><child/><w:p w:val=\"1\"/>"
              "<w:tbl xmlns:m=\"urn:m\"><m:x/></w:tbl>"
              "<o xmlns=\"urn:other\"><q xmlns=\"urn:d\"/></o>"
              "<n xmlns=\"\"/>"
              "<ns1:g xmlns=\"urn:taken\" xmlns:ns1=\"urn:g\"/></document>");
}

struct Misuse {
    const char* name;
    std::function<void(IXmlWriter&)> calls;
};

const Misuse kMisuses[] = {
    {"end without element", [](IXmlWriter& w) { w.endElement(); }},
    {"text before the root", [](IXmlWriter& w) { w.writeText(u"x"); }},
    {"markup before the root", [](IXmlWriter& w) { w.writeMarkup(u"<x/>"); }},
    {"second root",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.endElement();
         w.startElement(u"b");
     }},
    {"attribute after text",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.writeText(u"x");
         w.writeAttribute(u"k", u"v");
     }},
    {"attribute twice",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.writeAttribute(u"k", u"1");
         w.writeAttribute(u"k", u"2");
     }},
    {"undeclared element prefix",
     [](IXmlWriter& w) {
         w.startElement(u"w:a");
         w.endElement();
     }},
    {"undeclared attribute prefix",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.writeAttribute(u"w:k", u"v");
         w.endElement();
     }},
    {"element name with a digit first", [](IXmlWriter& w) { w.startElement(u"1a"); }},
    {"element name with a space", [](IXmlWriter& w) { w.startElement(u"a b"); }},
    {"empty element name", [](IXmlWriter& w) { w.startElement(u""); }},
    {"two colons", [](IXmlWriter& w) { w.startElement(u"a:b:c"); }},
    {"local name with a colon", [](IXmlWriter& w) { w.startElementNS(u"a:b", u"urn:x"); }},
    {"attribute name with a quote",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.writeAttribute(u"k\"", u"v");
     }},
    {"the xmlns prefix declared",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.writeNamespace(u"xmlns", u"urn:x");
     }},
    {"a prefix without namespace",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.writeNamespace(u"p", u"");
     }},
    {"a prefix declared twice",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.writeNamespace(u"p", u"urn:1");
         w.writeNamespace(u"p", u"urn:2");
     }},
    {"standalone after the root",
     [](IXmlWriter& w) {
         w.startElement(u"a");
         w.setOutputFlag(true);
     }},
    {"a document without root", [](IXmlWriter&) {}},
    {"a second startDocument", [](IXmlWriter& w) { w.startDocument(nullptr, {}); }},
};

class XmlWriterMisuseTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(XmlWriterMisuseTest, RaisesTheWriterMisuse)
{
    try {
        written(GetParam().calls, flat());
        ADD_FAILURE() << "no XMLException";
    } catch (const XMLException& e) {
        EXPECT_EQ(e.code(), XMLException::kWriterMisuse) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, XmlWriterMisuseTest, ::testing::ValuesIn(kMisuses),
                         [](const ::testing::TestParamInfo<Misuse>& row) {
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(XmlWriterTest, RefusesSettingsItCannotWrite)
{
    auto output = core::create_text_output();
    for (auto change : std::initializer_list<std::function<void(XmlWriterSettings&)>>{
             [](XmlWriterSettings& s) { s.encoding = u"UTF-16"; },
             [](XmlWriterSettings& s) { s.version = u"1.1"; },
             [](XmlWriterSettings& s) { s.indentation = u"--"; }}) {
        XmlWriterSettings settings;
        change(settings);
        auto writer = xml2::create_xml_writer();
        EXPECT_THROW(writer->startDocument(output.get(), settings), XMLException);
    }
    EXPECT_THROW(xml2::create_xml_writer()->startElement(u"a"), XMLException) << "before startDocument";
}

TEST(XmlWriterTest, EndDocumentEndsOpenElementsAndAWriterWritesAgain)
{
    auto stream = core::create_memory_stream();
    auto output = core::create_text_output();
    output->openTextOutput(u"utf-8", stream.get(), true);
    auto writer = xml2::create_xml_writer();
    auto state = core::query<xml2::IXmlWriterObject>(writer);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->output(), nullptr);
    writer->startDocument(output.get(), flat());
    EXPECT_EQ(state->output(), output.get());
    writer->startElement(u"a");
    writer->startElement(u"b");
    writer->writeText(u"t");
    EXPECT_EQ(state->openElementCount(), 2u);
    writer->endDocument();
    EXPECT_EQ(state->openElementCount(), 0u);
    EXPECT_EQ(state->output(), nullptr);
    writer->startDocument(output.get(), flat());
    writer->startElement(u"c");
    writer->endDocument();
    EXPECT_EQ(bytesOf(*stream), "<a><b>t</b></a><c/>");
}

// ---- checks against other tools ----

std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return "cannot run " + command;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = pclose(pipe);
    if (status != 0) out += "\nexit status " + std::to_string(status);
    return out;
}

// Writes a document with namespaces, escaping, forbidden characters and text beyond ASCII.
void writeRichDocument(IXmlWriter& w)
{
    w.startElementNS(u"document", u"urn:example:document");
    w.writeAttribute(u"xmlns:w", u"http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    w.writeAttribute(u"title", u"Q&A <\"quoted\">\ttab\nline\r");
    for (int i = 0; i < 50; ++i) {
        w.startElement(u"w:p");
        w.startElement(u"w:t");
        w.writeAttribute(u"xml:space", u"preserve");
        w.writeText(u" Text \u0001\uFFFF & <tag> ]]> \u041F\u0440\u0438\u0432\u0435\u0442 \U0001F600 ");
        w.endElement();
        w.startElementNS(u"empty", u"urn:example:other");
        w.endElement();
        w.endElement();
    }
    w.endElement();
}

TEST(XmlWriterTest, XmllintAcceptsTheWrittenDocument)
{
    std::string xml = written(writeRichDocument, {}, true);
    auto path = std::filesystem::temp_directory_path() /
                ("xml-writer-test-" + std::to_string(reinterpret_cast<uintptr_t>(&xml)) + ".xml");
    std::ofstream(path, std::ios::binary) << xml;
    EXPECT_EQ(run("xmllint --noout '" + path.string() + "'"), "");
    EXPECT_EQ(run("xmllint --noout --nsclean --format '" + path.string() + "' >/dev/null"), "");
    std::filesystem::remove(path);
}

TEST(XmlWriterTest, TheReaderReadsBackWhatWasWritten)
{
    std::string xml = written(writeRichDocument, {}, true);
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    ASSERT_TRUE(reader->next());
    std::u16string title;
    ASSERT_TRUE(reader->getAttribute(u"title", title));
    EXPECT_EQ(title, u"Q&A <\"quoted\">\ttab\nline\r");
    int texts = 0;
    while (reader->next()) {
        if (reader->nodeType() != xml2::XmlNodeType::Text) continue;
        EXPECT_EQ(reader->value(), u" Text  & <tag> ]]> \u041F\u0440\u0438\u0432\u0435\u0442 \U0001F600 ");
        ++texts;
    }
    EXPECT_EQ(texts, 50);
}

}  // namespace

// The reader's UTF-8 forms of names and values: the same texts as the UTF-16 forms, under the
// same size limit.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "core/Utf.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace {

using xml2::XmlReaderSettings;

// The reader reads the bytes of xml, which must stay alive while it does.
core::ComPtr<xml2::IXmlReader> opened(const std::string& xml, const XmlReaderSettings& settings = {})
{
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), settings);
    return reader;
}

TEST(XmlReaderUtf8Test, GivesTheTextsOfTheUtf16Forms)
{
    // With both set to false, the comment and the instruction of the first document are nodes too,
    // and their names and values are compared.
    XmlReaderSettings everything;
    everything.ignoreComments = false;
    everything.ignoreProcessingInstructions = false;
    // The third document is Latin-1: its single byte E9 must come out as the two UTF-8 bytes C3
    // A9, so the UTF-8 forms cannot be plain views of the input there.
    const std::string kDocuments[] = {
        "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\" p:a=\"1&amp;2\" b=' x\ty '><c/>t&#xE9;xt<!--c--><?pi d?></p:r>",
        "<\xC3\xA9l \xE4\xB8\xAD=\"\xF0\x9F\x98\x80\">\xE2\x82\xAC<![CDATA[<&>]]>\n</\xC3\xA9l>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"caf\xE9\">caf\xE9</a>",  // read by libxml2
    };
    for (const std::string& xml : kDocuments) {
        auto reader = opened(xml, everything);
        // A second interface on the same reader: next() moves the node that both describe.
        auto bytes = core::query<xml2::IXmlReaderUtf8>(reader.get());
        ASSERT_TRUE(bytes);
        size_t nodes = 0;
        while (reader->next()) {
            ++nodes;
            EXPECT_EQ(bytes->nameUtf8(), core::utf16_to_utf8(reader->name()));
            EXPECT_EQ(bytes->localNameUtf8(), core::utf16_to_utf8(reader->localName()));
            EXPECT_EQ(bytes->valueUtf8(), core::utf16_to_utf8(reader->value()));
            for (uint32_t i = 0; i < reader->attributeCount(); ++i) {
                EXPECT_EQ(bytes->attributeNameUtf8(i), core::utf16_to_utf8(reader->attributeName(i)));
                EXPECT_EQ(bytes->attributeValueUtf8(i), core::utf16_to_utf8(reader->attributeValue(i)));
                std::string_view value;
                // Looking up the name just given by index must lead back to the value at that
                // index, since no two attributes of an element share a name.
                EXPECT_TRUE(bytes->getAttributeUtf8(bytes->attributeNameUtf8(i), value));
                EXPECT_EQ(value, bytes->attributeValueUtf8(i));
            }
            // A name that is not there gives false and leaves the output argument as it was.
            std::string_view kept = "kept";
            EXPECT_FALSE(bytes->getAttributeUtf8("absent", kept));
            EXPECT_EQ(kept, "kept");
            // The count is the first index past the end; on a node without attributes that is
            // index 0.
            EXPECT_THROW(bytes->attributeNameUtf8(reader->attributeCount()), core::IllegalArgumentException);
            EXPECT_THROW(bytes->attributeValueUtf8(reader->attributeCount()), core::IllegalArgumentException);
        }
        EXPECT_GE(nodes, 3u) << xml;
    }
}

TEST(XmlReaderUtf8Test, ValuesOverTheLimitAreRefusedAsInUtf16)
{
    XmlReaderSettings settings;
    // Both values have five characters, one over the limit. next() still succeeds; the refusal
    // comes when a value is asked for, and the reader can go on to the text afterwards.
    settings.maxValueSize = 4;
    const std::string xml = "<a x=\"12345\">12345</a>";
    auto reader = opened(xml, settings);
    auto bytes = core::query<xml2::IXmlReaderUtf8>(reader.get());
    ASSERT_TRUE(reader->next());
    std::string_view value;
    EXPECT_THROW(bytes->getAttributeUtf8("x", value), xml2::XMLReaderException);
    ASSERT_TRUE(reader->next());
    EXPECT_THROW(bytes->valueUtf8(), xml2::XMLReaderException);
}

}  // namespace

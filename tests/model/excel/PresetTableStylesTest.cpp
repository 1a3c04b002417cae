// Reading one preset table style: its differential formats and table-style record, attributes
// that do not parse, children of other names, and a style with more parts than the limit.
#include "model/excel/PresetTableStyles.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "xml2/XmlReader.h"

namespace tabra::excel {
namespace {

// The style of the document's first child element.
PresetTableStyle readStyle(const std::string& xml)
{
    const core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    // Stops at the root's start tag; the same loop once more then reaches the root's first child,
    // whose name is passed on as the style's.
    while (reader->next() && reader->nodeType() != xml2::XmlNodeType::StartElement) {
    }
    while (reader->next() && reader->nodeType() != xml2::XmlNodeType::StartElement) {
    }
    PresetTableStyle style;
    readPresetTableStyles(style, reader->localName(), *reader);
    // Reading has to leave the reader on an end tag, also when the style has no content.
    EXPECT_EQ(reader->nodeType(), xml2::XmlNodeType::EndElement);
    return style;
}

TEST(PresetTableStyleReading, ReadsFormatsAndElementsAndPassesOverWhatItDoesNotKnow)
{
    // Only a dxfs directly under the style counts, so the one inside notes is passed over. Names
    // are matched without their prefix, and the count of 9 is not relied on: two dxf children give
    // two formats.
    const PresetTableStyle style = readStyle(R"(<root><Mine>
        <notes><dxfs><dxf><font><b/></font></dxf></dxfs></notes>
        <x:dxfs xmlns:x="urn:s" count="9">
          <x:dxf><x:font><x:b val="0"/><x:i/><x:u/><x:color rgb="ff102030" tint="-0.5"/><x:sz val="11"/></x:font></x:dxf>
          <other/>
          <dxf><fill><patternFill patternType="gray125"><fgColor indexed="64"/><bgColor auto="1"/></patternFill></fill>
               <border><left style="thin"/><diagonal><color theme="oops"/></diagonal></border></dxf>
        </x:dxfs>
        <tableStyles><tableStyle pivot="false" table="maybe">
          <tableStyleElement type="wholeTable" dxfId="1"/>
          <tableStyleElement type="headerRow" dxfId="x" size="-3"/>
          <tableStyleElement type="secondColumnStripe" size="4"/>
          <unknown type="lastColumn"/>
        </tableStyle></tableStyles>
      </Mine><Next/></root>)");
    ASSERT_EQ(style.dxfs.size(), 2u);
    const DifferentialFont& font = *style.dxfs[0].font;
    // A val of 0 turns bold off, while i without a val means on and u without one means single.
    EXPECT_FALSE(font.bold);
    EXPECT_TRUE(font.italic);
    EXPECT_EQ(font.underline, u"single");
    EXPECT_EQ(font.color, (StyleColor{StyleColor::Kind::Argb, 0xFF102030u, -0.5}));
    EXPECT_FALSE(style.dxfs[0].fill);
    const DifferentialFill& fill = *style.dxfs[1].fill;
    EXPECT_EQ(fill.patternType, u"gray125");
    EXPECT_EQ(fill.foreground, (StyleColor{StyleColor::Kind::Indexed, 64, 0}));
    // A colour marked auto equals a default StyleColor.
    EXPECT_EQ(fill.background, StyleColor{});
    const DifferentialBorder& border = *style.dxfs[1].border;
    // Only sides that are written get an entry, here left and diagonal.
    ASSERT_EQ(border.size(), 2u);
    EXPECT_EQ(border.at(u"left").style, u"thin");
    // Without a colour element the colour stays unset, which differs from the automatic colour of
    // the diagonal.
    EXPECT_FALSE(border.at(u"left").color);
    EXPECT_EQ(border.at(u"diagonal").color, StyleColor{});  // a theme that does not parse is automatic

    const TableStyle& table = style.tableStyle;
    EXPECT_EQ(table.name, u"Mine");  // no name of its own: the style's
    EXPECT_FALSE(table.pivot);
    // The word maybe is not a truth value, so table falls back to true, whereas the false of pivot
    // is read.
    EXPECT_TRUE(table.table);
    // The unknown element has a type too but is left out, so three of the four children remain.
    ASSERT_EQ(table.elements.size(), 3u);
    EXPECT_EQ(table.elements[0].dxfId, 1u);
    // The x gives no index at all rather than 0, which would point to the first format.
    EXPECT_EQ(table.elements[1].dxfId, std::nullopt);
    // A size of -3 is not accepted and becomes 1.
    EXPECT_EQ(table.elements[1].size, 1u);
    EXPECT_EQ(table.elements[2].type, u"secondColumnStripe");
    EXPECT_EQ(table.elements[2].size, 4u);
}

TEST(PresetTableStyleReading, AnEmptyStyleHasNoParts)
{
    const PresetTableStyle style = readStyle("<root><Empty/></root>");
    EXPECT_TRUE(style.dxfs.empty());
    EXPECT_TRUE(style.tableStyle.elements.empty());
}

TEST(PresetTableStyleReading, AStyleWithMorePartsThanTheLimitIsRefused)
{
    std::string many = "<root><Big><dxfs>";
    // The <= writes one element more than the limit.
    for (size_t i = 0; i <= kMaxPresetStyleParts; ++i) many += "<dxf/>";
    EXPECT_THROW(readStyle(many + "</dxfs></Big></root>"), core::IllegalArgumentException);
    // The elements of a table style are held to the same limit by themselves, with no dxf present.
    many = "<root><Big><tableStyles><tableStyle>";
    for (size_t i = 0; i <= kMaxPresetStyleParts; ++i) many += "<tableStyleElement type=\"wholeTable\"/>";
    EXPECT_THROW(readStyle(many + "</tableStyle></tableStyles></Big></root>"), core::IllegalArgumentException);
}

TEST(PresetTableStyles, PutReplacesTheStyleOfTheName)
{
    PresetTableStyles styles;
    PresetTableStyle first;
    // The two formats tell the old style from its replacement, which has none.
    first.dxfs.resize(2);
    styles.put(u"A", first);
    styles.put(u"B", {});
    styles.put(u"A", {});
    // A was put twice, so three calls leave two styles.
    EXPECT_EQ(styles.styles().size(), 2u);
    EXPECT_TRUE(styles.find(u"A")->dxfs.empty());
    EXPECT_EQ(styles.find(u"C"), nullptr);
}

}  // namespace
}  // namespace tabra::excel

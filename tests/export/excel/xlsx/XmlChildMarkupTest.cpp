// Rows and cells built as markup beside the writer: the part is byte for byte the one the writer
// makes of the same calls, given in pieces or at once; values that would need escaping and
// children of another namespace are refused.
#include "export/excel/xlsx/XmlChildMarkup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "core/Exception.h"
#include "export/excel/xlsx/XmlElementWriter.h"
#include "export/excel/xlsx/schema/XlsxSchema.h"

namespace tabra::xlsx {
namespace {

using namespace schema;

// A few rows: a blank with a style, a shared string, a truth value, numbers, a row of no cells
// with a height, a hidden one.
template <typename Writer>
void writeRows(Writer& xml)
{
    xml.startChild(sheetData::child::row);
    xml.attribute(row::attr::r, int64_t{1});
    xml.startChild(row::child::c);
    xml.attribute(c::attr::r, std::u16string_view(u"A1"));
    xml.attribute(c::attr::s, int64_t{3});
    xml.endElement();
    xml.startChild(row::child::c);
    xml.attribute(c::attr::r, std::u16string_view(u"B1"));
    xml.attribute(c::attr::t, std::u16string_view(u"s"));
    xml.startChild(c::child::v);
    if constexpr (std::is_same_v<Writer, XmlChildMarkup>) xml.number(12);
    else xml.text(u"12");
    xml.endElement();
    xml.endElement();
    xml.endElement();
    for (const double value : {-0.5, 1e20, 45292.25, std::numeric_limits<double>::quiet_NaN()}) {
        xml.startChild(sheetData::child::row);
        xml.attribute(row::attr::r, int64_t{2});
        xml.attribute(row::attr::ht, 15.75);
        xml.attribute(row::attr::customHeight, true);
        xml.startChild(row::child::c);
        xml.attribute(c::attr::r, std::u16string_view(u"XFD1048576"));
        xml.startChild(c::child::v);
        if constexpr (std::is_same_v<Writer, XmlChildMarkup>) {
            xml.number(value);
        } else {
            std::u16string text;
            appendNumber(text, value);
            xml.text(text);
        }
        xml.endElement();
        xml.endElement();
        xml.endElement();
    }
    xml.startChild(sheetData::child::row);
    xml.attribute(row::attr::r, int64_t{7});
    xml.attribute(row::attr::hidden, true);
    xml.attribute(row::attr::outlineLevel, int64_t{1});
    xml.endElement();
}

std::string part(bool asMarkup, size_t piece)
{
    XmlElementWriter xml(worksheetPart::type);
    xml.startChild(worksheetPart::child::worksheet);
    xml.startChild(worksheet::child::sheetData);
    if (asMarkup) {
        XmlChildMarkup markup(xml.currentType());
        writeRows(markup);
        // Given in pieces at any cut, the writer takes it as one.
        const std::u16string whole(markup.text());
        for (size_t at = 0; at < whole.size(); at += piece) xml.writeMarkup(std::u16string_view(whole).substr(at, piece));
    } else {
        writeRows(xml);
    }
    xml.endElement();
    xml.endElement();
    const std::vector<uint8_t> bytes = xml.finish();
    return std::string(bytes.begin(), bytes.end());
}

TEST(XmlChildMarkup, ThePartIsTheOneTheWriterMakesOfTheSameCalls)
{
    const std::string written = part(false, 0);
    ASSERT_NE(written.find("<c r=\"A1\" s=\"3\"/>"), std::string::npos) << written;
    for (const size_t piece : {size_t{1}, size_t{7}, size_t{100000}}) EXPECT_EQ(part(true, piece), written) << piece;
}

TEST(XmlChildMarkup, NoRowsLeaveTheElementEmpty)
{
    XmlElementWriter xml(worksheetPart::type);
    xml.startChild(worksheetPart::child::worksheet);
    xml.startChild(worksheet::child::sheetData);
    XmlChildMarkup markup(xml.currentType());
    xml.writeMarkup(markup.text());
    xml.endElement();
    xml.endElement();
    const std::vector<uint8_t> bytes = xml.finish();
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("<sheetData/></worksheet>"), std::string::npos);
}

TEST(XmlChildMarkup, RefusesWhatWouldNeedEscapingOrAnotherNamespace)
{
    XmlChildMarkup markup(sheetData::type);
    markup.startChild(sheetData::child::row);
    for (const std::u16string_view value : {u"A\"1", u"a&b", u"<", u"A 1", u"\u00C41"})
        EXPECT_THROW(markup.attribute(row::attr::r, value), core::Exception) << std::string(value.begin(), value.end());
    markup.endElement();
    EXPECT_THROW(markup.endElement(), core::Exception);
    EXPECT_THROW(markup.number(1), core::Exception);

    XmlChildMarkup drawing(wsDr::type);
    drawing.startChild(wsDr::child::twoCellAnchor);
    drawing.startChild(twoCellAnchor::child::pic);
    drawing.startChild(pic::child::spPr);
    EXPECT_THROW(drawing.startChild(spPr::child::xfrm), core::Exception);
}

}  // namespace
}  // namespace tabra::xlsx

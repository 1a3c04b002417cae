// Data-style elements read into records: the parts each kind knows with their attributes, maps,
// text properties handed to the style reader, and the table that keeps the styles by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "import/ods/numbers/OdsDataStyleReader.h"
#include "import/ods/numbers/OdsDataStyleTable.h"
#include "import/ods/numbers/OdsXmlFixture.h"

namespace tabra::ods::test {
namespace {

using Part = OdsDataStylePartKind;

// Reads the one style in the XML and checks that the reader is left on that element's end tag,
// which a caller's loop relies on to find the next sibling. The check is an EXPECT because ASSERT
// macros cannot be used in a function that returns a value. The text properties reader is left
// empty; none of the styles passed here contain such properties.
OdsDataStyleRecord readFirst(const std::string& xml, std::u16string_view localName, OdsDataStyleKind kind)
{
    // This document is gone when the function returns, while the tests go on comparing names and
    // texts, so the record has to own its strings.
    OdsXml doc(xml, localName);
    OdsDataStyleRecord style = readDataStyle(doc.reader(), kind, {});
    EXPECT_TRUE(doc.standsOnEnd(localName));
    return style;
}

// Booleans ignore case, so "TRUE" groups, but "yes" counts as false.
TEST(OdsDataStyleReader, NumberPartAttributes)
{
    const OdsDataStyleRecord style = readFirst(
        "<number:number-style style:name=\"N2\" number:language=\"en\">"
        "<number:number number:decimal-places=\"2\" number:grouping=\"true\" number:min-integer-digits=\"1\"/>"
        "<number:number number:grouping=\"TRUE\"/><number:number number:grouping=\"yes\"/>"
        "</number:number-style>",
        u"number-style", OdsDataStyleKind::Number);
    EXPECT_EQ(style.name, u"N2");
    EXPECT_EQ(style.kind, OdsDataStyleKind::Number);
    ASSERT_EQ(style.parts.size(), 3u);
    const OdsNumberPart* first = style.parts[0].number();
    // The accessor gives a pointer, so it is asserted before use; a null one would otherwise crash
    // the whole test program.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->decimalPlaces, 2);
    EXPECT_TRUE(first->grouping);
    EXPECT_EQ(first->minIntegerDigits, 1);
    ASSERT_TRUE(style.parts[1].number());
    // -1 marks decimal places that were not written, which keeps them apart from a written 0.
    EXPECT_EQ(style.parts[1].number()->decimalPlaces, -1);
    EXPECT_TRUE(style.parts[1].number()->grouping);
    EXPECT_FALSE(style.parts[2].number()->grouping);
}

// A huge count is cut to kMaxDataStyleDigits, so a file cannot ask for a billion digits. "two" and
// "-3" are treated as if the attribute were missing. "1E9" is read as a number with an exponent
// and then cut as well.
TEST(OdsDataStyleReader, CountsAreBoundedAndUnreadableOnesAbsent)
{
    const OdsDataStyleRecord style = readFirst(
        "<number:number-style style:name=\"N\"><number:number number:decimal-places=\"1000000000\"/>"
        "<number:number number:decimal-places=\"two\"/><number:number number:decimal-places=\"-3\"/>"
        "<number:fraction number:denominator-value=\"8\" number:min-integer-digits=\"1E9\"/></number:number-style>",
        u"number-style", OdsDataStyleKind::Number);
    ASSERT_EQ(style.parts.size(), 4u);
    EXPECT_EQ(style.parts[0].number()->decimalPlaces, kMaxDataStyleDigits);
    EXPECT_EQ(style.parts[1].number()->decimalPlaces, -1);
    EXPECT_EQ(style.parts[2].number()->decimalPlaces, -1);
    ASSERT_TRUE(style.parts[3].fraction());
    EXPECT_EQ(style.parts[3].fraction()->denominatorValue, 8);
    EXPECT_EQ(style.parts[3].fraction()->minIntegerDigits, kMaxDataStyleDigits);
    // A missing numerator count is 0, unlike missing decimal places, which are -1.
    EXPECT_EQ(style.parts[3].fraction()->minNumeratorDigits, 0);
}

// An empty text element still makes a part, and a single blank survives, so neither may be dropped
// as white space. The three UTF-8 bytes of the currency sign arrive as one UTF-16 unit.
TEST(OdsDataStyleReader, TextPartsKeepTheirCharacters)
{
    const OdsDataStyleRecord style = readFirst(
        "<number:currency-style style:name=\"C\"><number:text>-</number:text><number:text/><number:text> </number:text>"
        "<number:currency-symbol number:language=\"en\">\xE2\x82\xAC</number:currency-symbol></number:currency-style>",
        u"currency-style", OdsDataStyleKind::Currency);
    ASSERT_EQ(style.parts.size(), 4u);
    EXPECT_EQ(style.parts[0].kind, Part::Text);
    EXPECT_EQ(style.parts[0].text, u"-");
    EXPECT_EQ(style.parts[1].text, u"");
    EXPECT_EQ(style.parts[2].text, u" ");
    EXPECT_EQ(style.parts[3].kind, Part::CurrencySymbol);
    EXPECT_EQ(style.parts[3].text, u"\u20AC");
}

// Which parts are accepted depends on the kind of style: a fraction belongs to a number style but
// is passed over here, so seven elements give six parts and the indexes after the seconds move up
// by one.
TEST(OdsDataStyleReader, DateAndTimeParts)
{
    const OdsDataStyleRecord style = readFirst(
        "<number:date-style style:name=\"D\"><number:day number:style=\"long\"/>"
        "<number:month number:textual=\"true\" number:possessive-form=\"True\" number:calendar=\"gregorian\"/>"
        "<number:year number:style=\"short\"/><number:seconds number:style=\"long\" number:decimal-places=\"2\"/>"
        "<number:fraction/><number:am-pm/><number:week-of-year number:calendar=\"gregorian\" number:style=\"long\"/>"
        "</number:date-style>",
        u"date-style", OdsDataStyleKind::Date);
    ASSERT_EQ(style.parts.size(), 6u);  // the fraction is no part of a date
    EXPECT_EQ(style.parts[0].kind, Part::Day);
    EXPECT_TRUE(style.parts[0].calendar()->isLong());
    const OdsCalendarPart* month = style.parts[1].calendar();
    ASSERT_TRUE(month);
    EXPECT_TRUE(month->textual);
    EXPECT_TRUE(month->possessiveForm);
    EXPECT_EQ(month->calendar, u"gregorian");
    EXPECT_TRUE(style.parts[2].calendar()->isShort());
    EXPECT_EQ(style.parts[3].calendar()->style, u"long");
    // Calendar parts keep decimal places as the written text, where number parts hold an integer.
    EXPECT_EQ(style.parts[3].calendar()->decimalPlaces, u"2");
    EXPECT_EQ(style.parts[4].kind, Part::AmPm);
    EXPECT_EQ(style.parts[5].kind, Part::WeekOfYear);
    EXPECT_EQ(style.parts[5].calendar()->calendar, u"gregorian");
    // The week of the year takes only its calendar; the style="long" written on it is not kept.
    EXPECT_EQ(style.parts[5].calendar()->style, u"");
}

// A day is no part of a time style, and the other two elements carry text that must vanish with
// them. The minutes behind them are still found, so skipping an element must end exactly at its
// own end tag.
TEST(OdsDataStyleReader, UnknownPartsLeaveNoTrace)
{
    const OdsDataStyleRecord style = readFirst(
        "<number:time-style style:name=\"T\"><number:hours/><number:day/>"
        "<number:embedded-text number:position=\"1\">x</number:embedded-text><number:fill-character> </number:fill-character>"
        "<number:minutes number:style=\"long\"/></number:time-style>",
        u"time-style", OdsDataStyleKind::Time);
    ASSERT_EQ(style.parts.size(), 2u);
    EXPECT_EQ(style.parts[0].kind, Part::Hours);
    EXPECT_EQ(style.parts[1].kind, Part::Minutes);
}

// A record has room for one map, so the second replaces the first as a whole. The condition is
// compared with its entities already decoded: &lt; has become <.
TEST(OdsDataStyleReader, TheLastMapIsKept)
{
    const OdsDataStyleRecord style = readFirst(
        "<number:number-style style:name=\"N\"><number:number/>"
        "<style:map style:condition=\"value()&gt;=0\" style:apply-style-name=\"P0\"/>"
        "<style:map style:condition=\"value()&lt;0\" style:apply-style-name=\"P1\" style:base-cell-address=\"A1\"/>"
        "</number:number-style>",
        u"number-style", OdsDataStyleKind::Number);
    ASSERT_TRUE(style.map);
    EXPECT_EQ(style.map->condition, u"value()<0");
    EXPECT_EQ(style.map->applyStyleName, u"P1");
    EXPECT_EQ(style.map->baseCellAddress, u"A1");
}

TEST(OdsDataStyleReader, TextPropertiesGoToTheStyleReader)
{
    OdsXml doc("<number:number-style style:name=\"N\"><style:text-properties fo:color=\"#ff0000\"><x/></style:text-properties>"
               "<number:number/></number:number-style>",
               u"number-style");
    // The style reader's result stands for itself here: only its identity is looked at.
    const auto owner = std::make_shared<int>(0);
    // Shares ownership with the int but carries its address under the other type. The pointer may
    // only be compared, never dereferenced, since no OdsTextProperties object lies behind it.
    const std::shared_ptr<const OdsTextProperties> converted(owner, reinterpret_cast<const OdsTextProperties*>(owner.get()));
    std::u16string color;
    // The callback has to consume the whole element, nested <x/> included, so that the number part
    // after it is read as a child of the style. The attribute is fetched before skip(), which
    // moves the reader off the start tag.
    const OdsTextPropertiesReader reader = [&](xml2::IXmlReader& xml) {
        xml.getAttribute(u"fo:color", color);
        xml.skip();
        return converted;
    };
    const OdsDataStyleRecord style = readDataStyle(doc.reader(), OdsDataStyleKind::Number, reader);
    EXPECT_EQ(color, u"#ff0000");
    EXPECT_EQ(style.textProperties, converted);
    // The properties have a field of their own and do not count as a part.
    EXPECT_EQ(style.parts.size(), 1u);
    EXPECT_TRUE(doc.standsOnEnd(u"number-style"));
}

// The table tells by its return value whether it took the element, and the loop writes that down
// as + or - before each name.
TEST(OdsDataStyleTable, KeepsStylesByNameAndReadsOnlyDataStyles)
{
    OdsXml doc("<office:styles><number:boolean-style style:name=\"BOOL1\"><number:boolean/></number:boolean-style>"
               "<style:style style:name=\"ce1\"/><number:text-style style:name=\"T1\"><number:text-content/></number:text-style>"
               "<number:number-style style:name=\"BOOL1\"/></office:styles>",
               u"styles");
    OdsDataStyleTable table;
    std::u16string kinds;
    while (doc.reader().next()) {
        if (doc.reader().nodeType() != xml2::XmlNodeType::StartElement) continue;
        // The name is copied before the call because reading a style moves the reader on to
        // another node.
        const std::u16string name(doc.reader().localName());
        kinds += table.readDataStyle(doc.reader()) ? u"+" + name : u"-" + name;
    }
    // No "boolean" or "text-content" appears, which shows that a style taken by the table is read
    // together with its children, so the loop never meets them.
    EXPECT_EQ(kinds, u"+boolean-style-style+text-style+number-style");
    // Three data styles were read, but two share the name BOOL1, so two entries remain.
    EXPECT_EQ(table.size(), 2u);
    ASSERT_TRUE(table.find(u"BOOL1"));
    EXPECT_EQ(table.find(u"BOOL1")->kind, OdsDataStyleKind::Number);  // the later one replaced it
    ASSERT_TRUE(table.find(u"T1"));
    ASSERT_EQ(table.find(u"T1")->parts.size(), 1u);
    EXPECT_EQ(table.find(u"T1")->parts[0].kind, Part::TextContent);
    // An element the table refused must not be found by its name either.
    EXPECT_FALSE(table.find(u"ce1"));
}

}  // namespace
}  // namespace tabra::ods::test

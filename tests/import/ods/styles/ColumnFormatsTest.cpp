// Column formats from column styles and default cell styles, and their fixed completion.
#include "import/ods/styles/ColumnFormats.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "import/ods/styles/CellStyleApplication.h"
#include "import/ods/styles/StyleFixture.h"
#include "model/measure/UnitScale.h"

namespace tabra::ods::test {
namespace {

// A small set of styles is read before each test, and columnFormat then turns a column style name,
// a default cell style name and a visibility into a format and a page break flag. The last test
// works on ColumnDefaults instead, which fills gaps in one format according to the properties
// another one has. Colours, fonts and lines are stored as indexes, so the tests look them up
// before comparing.
class ColumnFormats : public StyleFixture {
protected:
    void SetUp() override
    {
        read("<style:style style:name=\"co1\" style:family=\"table-column\"><style:table-column-properties "
             "style:column-width=\"2.54cm\" fo:break-before=\"page\"/></style:style>"
             "<style:style style:name=\"Default\"><style:table-cell-properties fo:background-color=\"#FF0000\"/></style:style>"
             "<style:style style:name=\"ce1\"><style:table-cell-properties fo:background-color=\"#00FF00\"/></style:style>"
             "<number:number-style style:name=\"N1\"><number:number/></number:number-style>");
    }

    // The applier is built from the tables before SetUp reads any style into them, so it depends
    // on seeing what is added later.
    CellStyleApplier applier{tables};
};

TEST_F(ColumnFormats, AColumnTakesItsWidthVisibilityAndDefaultCellStyle)
{
    const OdsColumnFormat column = columnFormat(tables, applier, {u"co1", u"ce1", u"collapse"});
    // 2.54cm is one inch, which comes to 96 device units at 96 per inch.
    EXPECT_EQ(UnitScale::toDevice(conversion.unitScale(), static_cast<int32_t>(*column.format.findProperty(kPropWidth))), 96);
    EXPECT_TRUE(column.pageBreak);
    EXPECT_EQ(column.format.findProperty(kPropHidden), 1u);
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*column.format.findProperty(kPropBackColor))), rgb(0, 255, 0));
    // The value type of the default cell style is a text's.
    EXPECT_EQ(column.format.findProperty(kPropHorizontalAlignment), 0u);
}

TEST_F(ColumnFormats, TheDefaultCellStyleDefaultIsNotApplied)
{
    // Default is defined with a red background in SetUp, so an empty mask proves that it was
    // passed over and not merely missing. The visible state adds no property either.
    const OdsColumnFormat column = columnFormat(tables, applier, {u"", u"Default", u"visible"});
    EXPECT_EQ(column.format.mask(), 0u);
    EXPECT_FALSE(column.pageBreak);
}

TEST_F(ColumnFormats, AColumnStyleNameOfADataStyleIsTheWrongFormatError)
{
    // N1 exists, but as a number style, and that is an error. A name that is found nowhere just
    // leaves the format empty.
    EXPECT_THROW(columnFormat(tables, applier, {u"N1", u"", u""}), core::FileException);
    EXPECT_EQ(columnFormat(tables, applier, {u"missing", u"", u""}).format.mask(), 0u);
}

TEST_F(ColumnFormats, HugeSpansAreTheRestOfTheSheet)
{
    // Both arguments matter: 1100 is larger than 1023, yet with 400 in front it does not count as
    // huge. The differences are 1020 for the first case, 1017 for the second and 700 for the
    // third.
    EXPECT_TRUE(isHugeColumnSpan(3, 1023));
    EXPECT_FALSE(isHugeColumnSpan(3, 1020));
    EXPECT_FALSE(isHugeColumnSpan(400, 1100));
    EXPECT_TRUE(isHugeColumnSpan(3, int64_t{3} + 16383));
}

TEST_F(ColumnFormats, CompletionGivesTheFixedValuesOfWhatTheReferenceHas)
{
    const ColumnDefaults defaults(conversion, 97);
    // The zeros are placeholders. Only the presence of a property in the reference counts, as the
    // completed values below, such as 51 and 255, differ from them.
    CellFormat reference;
    for (const int property : {kPropFont, kPropLeftBorder, kPropHeight, kPropWidth, kPropHorizontalAlignment, kPropPattern, kPropTextOrientation,
                               kPropProtection, kPropTextPosition, kPropValueType, kPropBackColor})
        reference.setProperty(property, 0);
    CellFormat format;
    format.setProperty(kPropWidth, 123);
    defaults.complete(format, reference);
    // A property the format already has is left alone, so the width stays 123.
    EXPECT_EQ(format.findProperty(kPropWidth), 123u);
    EXPECT_EQ(format.findProperty(kPropTextOrientation), 0u);
    EXPECT_EQ(format.findProperty(kPropHeight), 51u);
    EXPECT_EQ(format.findProperty(kPropHorizontalAlignment), 5u);
    EXPECT_EQ(format.findProperty(kPropPattern), 255u);
    EXPECT_EQ(format.findProperty(kPropProtection), 1u);
    EXPECT_EQ(format.findProperty(kPropTextPosition), 5u);
    // The value type is in the reference but is not completed, while the top border stays out
    // because the reference lacks it.
    EXPECT_FALSE(format.hasProperty(kPropValueType));
    EXPECT_FALSE(format.hasProperty(kPropTopBorder));
    const core::Font& font = document->getFont(*format.findProperty(kPropFont));
    EXPECT_EQ(font.logFont().faceName(), u"Arial");
    EXPECT_EQ(font.logFont().height, 100);
    EXPECT_EQ(lineOf(static_cast<int32_t>(*format.findProperty(kPropLeftBorder))).type, 0u);
    const core::Color& back = document->getColor(static_cast<int32_t>(*format.findProperty(kPropBackColor)));
    // The background is a style colour, identified by its number, and not a fixed RGB value.
    EXPECT_TRUE(back.isStyle());
    EXPECT_EQ(back.id().number, core::kStyleColorBack);
}

}  // namespace
}  // namespace tabra::ods::test

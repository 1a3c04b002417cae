/*
 * Checks the CellFormat record and the table that describes its 42 properties. A mask bit says
 * whether a property is present, and a flag, 8-bit, 16-bit or 32-bit field holds its value. The
 * table tests compare names, widths and pools with kRows, and the record tests build formats
 * through setProperty, then read, reset, compare, order and copy them. Equality, ordering and the
 * holder set depend on each other: records with the same properties must compare equal however
 * they were built, or a pool would hold duplicates.
 */
#include "model/format/CellFormat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Exception.h"
#include "model/format/CellFormatHolder.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using W = PropertyWidth;
using P = FormatPool;

struct PropertyRow {
    int number;
    const char16_t* name;
    W width;
    P pool;
};

// The 42 properties as the document's XML and ZEDO forms name them.
constexpr PropertyRow kRows[] = {
    {0, u"font", W::Signed16, P::Font},
    {1, u"leftBorder", W::Unsigned8, P::Line},
    {2, u"topBorder", W::Unsigned8, P::Line},
    {3, u"rightBorder", W::Unsigned8, P::Line},
    {4, u"bottomBorder", W::Unsigned8, P::Line},
    {5, u"borderColor", W::Bits32, P::Color},
    {6, u"height", W::Signed16, P::None},
    {7, u"width", W::Signed16, P::None},
    {8, u"horizontalAlignment", W::Unsigned8, P::None},
    {9, u"verticalAlignment", W::Unsigned8, P::None},
    {10, u"textColor", W::Bits32, P::Color},
    {11, u"backColor", W::Bits32, P::Color},
    {12, u"pattern", W::Unsigned8, P::None},
    {13, u"patternColor", W::Bits32, P::Color},
    {14, u"textPlacement", W::Unsigned8, P::None},
    {15, u"fillType", W::Bits32, P::None},
    {16, u"protection", W::Flag, P::None},
    {17, u"hidden", W::Flag, P::None},
    {18, u"textOrientation", W::Bits32, P::None},
    {19, u"detailsUse", W::Bits32, P::None},
    {20, u"bySelectedColumns", W::Flag, P::None},
    {21, u"markNegatives", W::Flag, P::None},
    {22, u"containsValue", W::Flag, P::None},
    {23, u"valueType", W::Bits32, P::ValueType},
    {24, u"format", W::Bits32, P::FormatString},
    {25, u"controlType", W::Bits32, P::ControlType},
    {26, u"hyperLink", W::Flag, P::None},
    {27, u"quickDrag", W::Flag, P::None},
    {28, u"autoMarkIncomplete", W::Flag, P::None},
    {29, u"markIncomplete", W::Flag, P::None},
    {30, u"indent", W::Bits32, P::None},
    {31, u"autoIndent", W::Bits32, P::None},
    {32, u"editFormat", W::Bits32, P::FormatString},
    {33, u"columnSizeChange", W::Unsigned8, P::None},
    {34, u"mask", W::Bits32, P::MaskString},
    {35, u"picIndex", W::Bits32, P::Picture},
    {36, u"picHorizontalAlignment", W::Unsigned8, P::None},
    {37, u"picVerticalAlignment", W::Unsigned8, P::None},
    {38, u"pictureSizeMode", W::Bits32, P::None},
    {39, u"textPosition", W::Bits32, P::None},
    {40, u"autoWidthCalculation", W::Flag, P::None},
    {41, u"widthWeightFactor", W::Bits32, P::None},
};
// A property added to the table without a row here stops the build.
static_assert(std::size(kRows) == kCellFormatPropertyCount);

// A value that fits every field and is not 0.
uint32_t sampleValue(W width)
{
    switch (width) {
    case W::Flag: return 1;
    case W::Unsigned8: return 0xA5;
    // Positive as a signed 16-bit number, so sign extension leaves it alone and it reads back as
    // it was set.
    case W::Signed16: return 0x1234;
    case W::Bits32: return 0xDEADBEEF;
    }
    // Reached by no listed width; it gives every path a return value for compilers that do not
    // treat the switch as complete.
    return 1;
}

TEST(CellFormatPropertiesTest, EveryPropertyHasItsNumberNameWidthAndPool)
{
    for (const PropertyRow& row : kRows) {
        SCOPED_TRACE(row.number);
        const CellFormatPropertyInfo& info = cellFormatPropertyInfo(row.number);
        EXPECT_EQ(info.name, row.name);
        EXPECT_EQ(info.width, row.width);
        EXPECT_EQ(info.pool, row.pool);
        EXPECT_EQ(cellFormatPropertyName(row.number), row.name);
        // Looking up the name must lead back to the number, so names have to be unique.
        EXPECT_EQ(findCellFormatProperty(row.name), row.number);
    }
    // Numbers outside 0 to 41 give an empty name rather than an error.
    EXPECT_EQ(cellFormatPropertyName(42), u"");
    EXPECT_EQ(cellFormatPropertyName(-1), u"");
    // The lookup is case-sensitive: "font" is property 0, "Font" is unknown.
    EXPECT_EQ(findCellFormatProperty(u"Font"), -1);
    EXPECT_EQ(findCellFormatProperty(u""), -1);
}

TEST(CellFormatPropertiesTest, MasksCoverTheirProperties)
{
    // 42 properties fill bits 0 to 41, which makes 0x3FFFFFFFFFF.
    EXPECT_EQ(kAllCellFormatProperties, 0x3FFFFFFFFFFull);
    EXPECT_EQ(kColorPropertiesMask, propertyBit(5) | propertyBit(10) | propertyBit(11) | propertyBit(13));
    // This mask covers the low 48 bits, six more than the properties use.
    EXPECT_EQ(kFormatPartOfCombinedMask, 0xFFFFFFFFFFFFull);
    for (const PropertyRow& row : kRows) {
        // Tested in both directions: each colour property is in the mask, and no other property
        // is.
        EXPECT_EQ((kColorPropertiesMask & propertyBit(row.number)) != 0, row.pool == P::Color) << row.number;
    }
}

TEST(CellFormatTest, EachPropertyIsSetReadAndResetAloneOnItsOwnBit)
{
    for (const PropertyRow& row : kRows) {
        SCOPED_TRACE(row.number);
        CellFormat f;
        const uint32_t value = sampleValue(row.width);
        f.setProperty(row.number, value);
        EXPECT_EQ(f.mask(), propertyBit(row.number));
        uint32_t out = 0;
        EXPECT_TRUE(f.getProperty(row.number, out));
        EXPECT_EQ(out, value);
        for (int other = 0; other < kCellFormatPropertyCount; ++other) {
            if (other == row.number) continue;
            EXPECT_FALSE(f.hasProperty(other)) << other;
        }
        EXPECT_TRUE(f.resetProperty(row.number));
        // Equality with a new record means that the reset leaves no trace of the old value for a
        // comparison to see.
        EXPECT_EQ(f, CellFormat());
        // The result tells whether there was anything to remove, so a second reset gives false.
        EXPECT_FALSE(f.resetProperty(row.number));
    }
}

TEST(CellFormatTest, NewAndClearedRecordsHaveNoProperty)
{
    CellFormat f;
    // 1 fits every width, flags included, so one value serves for all properties.
    for (int n = 0; n < kCellFormatPropertyCount; ++n) f.setProperty(n, 1);
    f.clear();
    const CellFormat fresh;
    // The cast gives both pointers the same type, which a braced list in a range-for needs.
    for (const CellFormat* record : {static_cast<const CellFormat*>(&f), &fresh}) {
        EXPECT_EQ(record->mask(), 0u);
        for (int n = 0; n < kCellFormatPropertyCount; ++n) {
            // 77 is a marker: getProperty must leave the output untouched when the property is
            // absent.
            uint32_t out = 77;
            EXPECT_FALSE(record->getProperty(n, out));
            EXPECT_EQ(out, 77u);
        }
    }
    EXPECT_EQ(f, fresh);
}

TEST(CellFormatTest, ValuesAreStoredByTheWidthOfTheirField)
{
    struct Case {
        int property;
        uint32_t value;
        uint32_t readBack;
        uint32_t stored;
    };
    // Font 65535 and font -1 share the stored field 0xFFFF, and both read back as 0xFFFFFFFF. A
    // 16-bit field thus accepts -32768 to 65535, but values above 32767 come back negative.
    const Case cases[] = {
        {kPropHidden, 5, 1, 1},                                  // flags keep value != 0
        {kPropHidden, 0, 0, 0},
        {kPropFont, 65535, 0xFFFFFFFF, 0xFFFF},                  // 16 bits, sign-extended on reading
        {kPropFont, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFF},             // -1 alike
        {kPropHeight, static_cast<uint32_t>(-5), static_cast<uint32_t>(-5), 0xFFFB},
        {kPropWidth, 0x7FFF, 0x7FFF, 0x7FFF},
        {kPropWidth, 0xFFFF8000, 0xFFFF8000, 0x8000},
        {kPropLeftBorder, 255, 255, 255},                        // 8 bits, zero-extended
        {kPropTextOrientation, static_cast<uint32_t>(-900), static_cast<uint32_t>(-900), static_cast<uint32_t>(-900)},
        {kPropPicIndex, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        CellFormat f;
        f.setProperty(c.property, c.value);
        uint32_t out = 0;
        ASSERT_TRUE(f.getProperty(c.property, out));
        EXPECT_EQ(out, c.readBack);
        // storedValue gives the raw field without sign extension, so height -5 is 0xFFFB here and
        // 0xFFFFFFFB from getProperty.
        EXPECT_EQ(f.storedValue(c.property), c.stored);
    }
    CellFormat f;
    f.setProperty(kPropFont, 65535);
    // Code that uses the font as an index has to cast it to 16 unsigned bits, since font() itself
    // is signed.
    EXPECT_EQ(static_cast<uint16_t>(f.font()), 0xFFFF);
    EXPECT_EQ(f.font(), -1);
}

TEST(CellFormatTest, ValuesBeyondANarrowFieldAreRefusedNotCut)
{
    struct Case {
        int property;
        uint32_t value;
    };
    const Case cases[] = {
        {kPropFont, 0x10000},          // a font index past 16 bits
        {kPropFont, 0xFFFF7FFF},       // below the smallest signed 16-bit number
        {kPropHeight, 70000},
        {kPropWidth, 0x12345},
        {kPropLeftBorder, 256},        // a line index past 8 bits
        {kPropTopBorder, 0xFFFFFFFF},
        {kPropRightBorder, 300},
        {kPropBottomBorder, 1000},
        {kPropPattern, 256},
        {kPropColumnSizeChange, 0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        CellFormat f;
        // Starting from 1 shows that a refused value leaves the earlier one in place.
        f.setProperty(c.property, 1);
        // fitsProperty answers the same question without throwing, so callers can test a value
        // before setting it.
        EXPECT_FALSE(CellFormat::fitsProperty(c.property, c.value));
        EXPECT_THROW(f.setProperty(c.property, c.value), core::IllegalArgumentException);
        EXPECT_EQ(f.storedValue(c.property), 1u);
    }
    CellFormat f;
    EXPECT_THROW(f.setProperty(42, 0), core::IllegalArgumentException);
    EXPECT_THROW(f.setProperty(-1, 0), core::IllegalArgumentException);
    EXPECT_EQ(f.mask(), 0u);
    // Neither 64 nor -1 is a valid shift count for a 64-bit mask, so hasProperty has to reject
    // them before it forms a bit.
    EXPECT_FALSE(f.hasProperty(64));
    EXPECT_FALSE(f.hasProperty(-1));
}

TEST(CellFormatTest, HiddenNeedsThePropertyAndANonZeroFlag)
{
    CellFormat f;
    EXPECT_FALSE(f.isHidden());
    f.setProperty(kPropHidden, 5);
    EXPECT_TRUE(f.isHidden());
    f.setProperty(kPropHidden, 0);
    // Hidden set to 0 is present but false, which is not the same as absent: the mask differs, and
    // so the records do too.
    EXPECT_TRUE(f.hasProperty(kPropHidden));
    EXPECT_FALSE(f.isHidden());
}

TEST(CellFormatTest, RawAccessorsGiveTheStoredFields)
{
    CellFormat f;
    f.setProperty(kPropLeftBorder, 1);
    f.setProperty(kPropTopBorder, 2);
    f.setProperty(kPropRightBorder, 3);
    f.setProperty(kPropBottomBorder, 4);
    f.setProperty(kPropHorizontalAlignment, 6);
    f.setProperty(kPropVerticalAlignment, 8);
    f.setProperty(kPropPattern, 255);
    f.setProperty(kPropTextPlacement, 3);
    f.setProperty(kPropFillType, 2);
    f.setProperty(kPropTextOrientation, static_cast<uint32_t>(-450));
    f.setProperty(kPropIndent, 4);
    f.setProperty(kPropPicIndex, 9);
    EXPECT_EQ(f.leftBorder(), 1);
    EXPECT_EQ(f.topBorder(), 2);
    EXPECT_EQ(f.rightBorder(), 3);
    EXPECT_EQ(f.bottomBorder(), 4);
    EXPECT_EQ(f.horizontalAlignment(), 6);
    EXPECT_EQ(f.verticalAlignment(), 8);
    EXPECT_EQ(f.pattern(), 255);
    EXPECT_EQ(f.textPlacement(), 3);
    EXPECT_EQ(f.fillType(), 2u);
    // Text orientation is signed, so -450 comes back as it was set, while indent and picIndex are
    // unsigned.
    EXPECT_EQ(f.textOrientation(), -450);
    EXPECT_EQ(f.indent(), 4u);
    EXPECT_EQ(f.picIndex(), 9u);
    // The font was never set. Its accessor gives 0, which is also a valid index, so only
    // hasProperty can tell the two apart.
    EXPECT_EQ(f.font(), 0);
}

TEST(CellFormatTest, RecordsWithTheSamePropertiesInAnyOrderAreEquivalent)
{
    CellFormat a;
    a.setProperty(kPropFont, 3);
    a.setProperty(kPropBackColor, 7);
    a.setProperty(kPropHidden, 1);
    CellFormat b;
    // 9 is stored as 1, so this flag equals the one in a.
    b.setProperty(kPropHidden, 9);
    b.setProperty(kPropBackColor, 7);
    // Setting and then resetting the width must leave nothing behind, in the mask or in the
    // comparison.
    b.setProperty(kPropWidth, 5);
    b.resetProperty(kPropWidth);
    b.setProperty(kPropFont, 3);
    EXPECT_EQ(a, b);
    // Neither record orders before the other, which is what a std::set takes as equality. This has
    // to agree with operator==.
    EXPECT_FALSE(cellFormatLess(a, b));
    EXPECT_FALSE(cellFormatLess(b, a));
}

TEST(CellFormatTest, OrderingComparesMasksThenFieldsInStoredOrder)
{
    auto with = [](std::initializer_list<std::pair<int, uint32_t>> values) {
        CellFormat f;
        for (auto [n, v] : values) f.setProperty(n, v);
        return f;
    };
    struct Case {
        CellFormat smaller;
        CellFormat larger;
        const char* why;
    };
    // In the second row the masks are bit 41 alone against bits 0 and 41, so the first is smaller
    // although its value 9 exceeds 0. In the last three rows the masks are equal and two fields
    // disagree, so the result shows which field is compared first.
    const Case cases[] = {
        {CellFormat(), with({{kPropRightBorder, 0}}), "a present 0 orders after absence"},
        {with({{kPropWidthWeightFactor, 9}}), with({{kPropFont, 0}, {kPropWidthWeightFactor, 0}}), "the mask decides first"},
        {with({{kPropFont, 1}}), with({{kPropFont, 2}}), "then the values"},
        {with({{kPropFont, 1}}), with({{kPropFont, 0xFFFF}}), "as unsigned values"},
        // The 32-bit mask field comes before patternColor in the stored order.
        {with({{kPropMask, 1}, {kPropPatternColor, 9}}), with({{kPropMask, 2}, {kPropPatternColor, 0}}), "stored order"},
        // height is stored before font although its number is larger.
        {with({{kPropFont, 9}, {kPropHeight, 1}}), with({{kPropFont, 0}, {kPropHeight, 2}}), "16-bit fields"},
        {with({{kPropLeftBorder, 9}, {kPropPattern, 1}}), with({{kPropLeftBorder, 0}, {kPropPattern, 2}}), "8-bit fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(cellFormatLess(c.smaller, c.larger));
        EXPECT_FALSE(cellFormatLess(c.larger, c.smaller));
        EXPECT_NE(c.smaller, c.larger);
    }
}

TEST(CellFormatTest, HolderSetFindsEqualRecordsOnce)
{
    CellFormat a;
    a.setProperty(kPropFont, 1);
    CellFormat b;
    b.setProperty(kPropRightBorder, 0);
    // The comparator also accepts a bare CellFormat, so find below needs no holder built for the
    // search.
    std::set<RefPtr<CellFormatHolder>, CellFormatHolderLess> pool;
    for (const CellFormat& f : {a, b, a, CellFormat(), b}) pool.insert(makeRef<CellFormatHolder>(f));
    // Five insertions give three entries, because a and b each occur twice and the empty format
    // counts as a record of its own.
    EXPECT_EQ(pool.size(), 3u);
    auto found = pool.find(a);
    ASSERT_NE(found, pool.end());
    EXPECT_EQ((*found)->format(), a);
    // The set holds the only reference; the holder made for the duplicate is gone.
    EXPECT_EQ((*found)->refCount(), 1u);
}

TEST(CellFormatTest, CopyToTakesPresentAndRemovesAbsentSelectedProperties)
{
    CellFormat source;
    source.setProperty(kPropFont, 4);
    source.setProperty(kPropTextColor, 8);
    CellFormat target;
    target.setProperty(kPropFont, 1);
    target.setProperty(kPropHidden, 1);
    target.setProperty(kPropWidth, 30);

    CellFormat all = target;
    // A selection of 0 means the properties present in the source. Hidden is absent there, so the
    // target keeps it.
    CellFormat::copyTo(source, all, 0, false);  // every property present in source
    EXPECT_EQ(all.storedValue(kPropFont), 4u);
    EXPECT_EQ(all.storedValue(kPropTextColor), 8u);
    EXPECT_TRUE(all.hasProperty(kPropHidden));

    CellFormat missing = target;
    // The last argument limits the copy to properties that the target lacks: font stays 1, and the
    // missing text colour becomes 8.
    CellFormat::copyTo(source, missing, 0, true);
    EXPECT_EQ(missing.storedValue(kPropFont), 1u);
    EXPECT_EQ(missing.storedValue(kPropTextColor), 8u);

    CellFormat selected = target;
    // A non-zero selection also covers properties that the source lacks, and those are removed
    // from the target. Font is not selected, so it stays 1 although the source has 4.
    CellFormat::copyTo(source, selected, propertyBit(kPropHidden) | propertyBit(kPropTextColor), false);
    EXPECT_FALSE(selected.hasProperty(kPropHidden));  // absent in the source: removed
    EXPECT_EQ(selected.storedValue(kPropHidden), 0u);
    EXPECT_EQ(selected.storedValue(kPropTextColor), 8u);
    EXPECT_EQ(selected.storedValue(kPropFont), 1u);

    CellFormat kept = target;
    // With the last argument true, a selected property that is absent in the source is not
    // removed.
    CellFormat::copyTo(source, kept, propertyBit(kPropHidden), true);
    EXPECT_TRUE(kept.hasProperty(kPropHidden));
}

TEST(CellFormatTest, EqualMaskMarksAgreeingProperties)
{
    CellFormat a;
    a.setProperty(kPropFont, 1);
    a.setProperty(kPropHidden, 1);
    a.setProperty(kPropHeight, 20);
    CellFormat b;
    b.setProperty(kPropFont, 1);
    b.setProperty(kPropHeight, 21);
    b.setProperty(kPropWidth, 8);
    // A bit is set when both records lack the property or both hold the same value. Font agrees at
    // 1, height differs with 20 against 21, and hidden and width are each present in one record
    // only.
    const uint64_t m = CellFormat::equalMask(a, b);
    EXPECT_TRUE(m & propertyBit(kPropFont));
    EXPECT_FALSE(m & propertyBit(kPropHidden));
    EXPECT_FALSE(m & propertyBit(kPropHeight));
    EXPECT_FALSE(m & propertyBit(kPropWidth));
    EXPECT_TRUE(m & propertyBit(kPropTextColor));
    // Bits above the 42 properties count as agreeing, so two empty records give all 64 bits.
    EXPECT_EQ(m & ~kAllCellFormatProperties, ~kAllCellFormatProperties);
    EXPECT_EQ(CellFormat::equalMask(CellFormat(), CellFormat()), ~uint64_t{0});
}

}  // namespace
}  // namespace tabra

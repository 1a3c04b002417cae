/*
 * Checks how a CellFormat travels through a list stream: a 64-bit mask tells which properties
 * follow, then their values come in ascending order of mask position. Tests write to the context's
 * out, call startReading and read back through in(). The version in FakeDocument selects the form
 * that the reader expects: the current list of mask and values, or older forms with bare items,
 * shifted positions or inline colours. Other tests feed in truncated, corrupted and out-of-range
 * data, and check pool indexes against the sizes of their pools.
 */
#include "model/format/CellFormatStream.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/stream/RecordStreamFakes.h"

namespace tabra {
namespace {

using test::FakeContext;
using test::FakeDocument;

// Each version selects an older form. kBeforeOwnList has bare items under the current bit numbers,
// kMiddle has bare items under shifted positions, and kEarly has a list that carries four colours
// whatever its mask says.
constexpr FormatVersion kMiddle{1, 0, 25};
constexpr FormatVersion kEarly{1, 0, 19};
constexpr FormatVersion kBeforeOwnList{7, 9, 9};

// Every property present, with values that reach the ends of their fields.
CellFormat fullFormat()
{
    CellFormat f;
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        switch (cellFormatPropertyInfo(n).width) {
        case PropertyWidth::Flag: f.setProperty(n, 1); break;
        // The remainder keeps the value within 0xF0 to 0xFF: property 33 gets 0xF1.
        case PropertyWidth::Unsigned8: f.setProperty(n, 0xF0 + static_cast<uint32_t>(n % 16)); break;
        // Property 6 gets -7, which its 16-bit field keeps as 0xFFF9.
        case PropertyWidth::Signed16: f.setProperty(n, static_cast<uint32_t>(-1 - n)); break;
        case PropertyWidth::Bits32: f.setProperty(n, 0x80000000u + static_cast<uint32_t>(n)); break;
        }
    }
    // Codes with a range that the reader clamps.
    f.setProperty(kPropTextPlacement, 3);
    // 2 is the largest fill type that survives reading, since 3 reads as 0. Without these two
    // overrides the loop's values, 0xFE and 0x8000000F, would be out of range and the round trip
    // would not give back the same record.
    f.setProperty(kPropFillType, 2);
    return f;
}

CellFormat roundTrip(const CellFormat& f, FakeDocument& doc)
{
    FakeContext ctx(doc);
    CellFormat::writeListStream(ctx, f);
    ctx.startReading();
    CellFormat read;
    CellFormat::readListStream(ctx, read);
    // The reader must consume exactly what the writer produced, or whatever follows a format in a
    // larger stream would be misread.
    EXPECT_TRUE(ctx.in().atEnd());
    return read;
}

TEST(CellFormatStreamTest, AnEmptyFormatIsAListHoldingOnlyTheMask)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    CellFormat::writeListStream(ctx, CellFormat());
    core::ListOutStream expected;
    expected.putBeginOfList();
    expected.putUInt64(0);
    expected.putEndOfList();
    // Comparing bytes fixes the written form itself, which a round trip alone would not do.
    EXPECT_EQ(ctx.out.data(), expected.data());
    EXPECT_EQ(roundTrip(CellFormat(), doc), CellFormat());
}

TEST(CellFormatStreamTest, EveryPropertyRoundTrips)
{
    FakeDocument doc;
    const CellFormat full = fullFormat();
    EXPECT_EQ(roundTrip(full, doc), full);
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        SCOPED_TRACE(n);
        CellFormat one;
        uint32_t value = 0;
        // getProperty returns 16-bit values sign-extended, and setProperty accepts them in that
        // form, so the copy holds the same field.
        full.getProperty(n, value);
        one.setProperty(n, value);
        EXPECT_EQ(roundTrip(one, doc), one);
    }
}

TEST(CellFormatStreamTest, PoolValuesTravelAsTheContextsStreamIds)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    // With identityIds off, the context numbers the values of each kind from 0 as it meets them.
    // Font 40 and height -5 therefore both travel as 0. Height refers to no pool but passes
    // through the context all the same.
    ctx.identityIds = false;
    CellFormat f;
    f.setProperty(kPropFont, 40);
    f.setProperty(kPropHeight, static_cast<uint32_t>(-5));
    CellFormat::writeListStream(ctx, f);
    ctx.startReading();
    core::ListInStream& in = ctx.in();
    in.getBeginOfList();
    EXPECT_EQ(in.getUInt64(), propertyBit(kPropFont) | propertyBit(kPropHeight));
    EXPECT_EQ(in.getInt(), 0) << "the first font id";
    EXPECT_EQ(in.getInt(), 0) << "the first value the context saw for property 6";
    in.getEndOfList();

    FakeContext identity(doc);
    CellFormat::writeListStream(identity, f);
    identity.startReading();
    identity.in().getBeginOfList();
    identity.in().getUInt64();
    EXPECT_EQ(identity.in().getInt(), 40);
    // -5 in 16 bits is 0xFFFB, so the stream holds 65531 and the sign returns only when the
    // property is read.
    EXPECT_EQ(identity.in().getInt(), 0xFFFB) << "16-bit fields are written zero-extended";
}

TEST(CellFormatStreamTest, ReadersSkipItemsThatLaterWritersAppend)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    ctx.out.putBeginOfList();
    ctx.out.putUInt64(propertyBit(kPropWidth));
    ctx.out.putInt(96);
    ctx.out.putString(u"appended");
    // The nested list has an end marker of its own. The reader must skip the whole nested list and
    // not take that marker for the end of the format.
    ctx.out.putBeginOfList();
    ctx.out.putInt(1);
    ctx.out.putEndOfList();
    ctx.out.putEndOfList();
    ctx.out.putInt(12345);  // the next item of the enclosing list
    ctx.startReading();
    CellFormat f;
    CellFormat::readListStream(ctx, f);
    EXPECT_EQ(f.storedValue(kPropWidth), 96u);
    EXPECT_EQ(f.mask(), propertyBit(kPropWidth));
    // Reading 12345 next proves that the reader stopped just past its own end marker.
    EXPECT_EQ(ctx.in().getInt(), 12345);
}

TEST(CellFormatStreamTest, AMaskBitAboveThePropertiesIsKeptAndCanBeResetAlone)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    ctx.out.putBeginOfList();
    ctx.out.putUInt64(propertyBit(50) | propertyBit(kPropWidth));
    // Bit 50 belongs to no property and brings no value, so this single item is the width.
    ctx.out.putInt(96);
    ctx.out.putEndOfList();
    ctx.startReading();
    CellFormat f;
    CellFormat::readListStream(ctx, f);
    ASSERT_TRUE(f.hasProperty(50));
    // Resetting bit 50 clears that bit alone and reports true. A second reset finds nothing to
    // clear and reports false.
    EXPECT_TRUE(f.resetProperty(50));
    EXPECT_EQ(f.mask(), propertyBit(kPropWidth));
    EXPECT_EQ(f.storedValue(kPropWidth), 96u);
    EXPECT_FALSE(f.resetProperty(50));
    EXPECT_EQ(f.mask(), propertyBit(kPropWidth));
}

TEST(CellFormatStreamTest, OutOfRangeCodesReadAsZero)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    ctx.out.putBeginOfList();
    ctx.out.putUInt64(propertyBit(kPropTextPlacement) | propertyBit(kPropFillType));
    ctx.out.putInt(7);
    ctx.out.putInt(3);
    ctx.out.putEndOfList();
    ctx.startReading();
    CellFormat f;
    CellFormat::readListStream(ctx, f);
    // An out-of-range code is no error: the property stays present and only its value becomes 0.
    EXPECT_TRUE(f.hasProperty(kPropTextPlacement));
    EXPECT_EQ(f.storedValue(kPropTextPlacement), 0u);
    EXPECT_TRUE(f.hasProperty(kPropFillType));
    EXPECT_EQ(f.storedValue(kPropFillType), 0u);
}

TEST(CellFormatStreamTest, ValuesBeyondTheirFieldAreListStreamErrors)
{
    struct Case {
        int property;
        int64_t value;
    };
    // Each value lies outside its field. 70000 and -40000 fit 16 bits neither as unsigned nor as
    // signed numbers, 256 is one past 8 bits, and the last two are one step beyond the 32-bit
    // limits.
    const Case cases[] = {
        {kPropFont, 70000},        {kPropFont, -40000},        {kPropHeight, 65536},      {kPropWidth, 0x10000},
        {kPropLeftBorder, 256},    {kPropTopBorder, -1},       {kPropRightBorder, 1000},  {kPropBottomBorder, 0x1FF},
        {kPropBackColor, int64_t{1} << 32}, {kPropIndent, -(int64_t{1} << 31) - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        FakeDocument doc;
        FakeContext ctx(doc);
        ctx.out.putBeginOfList();
        ctx.out.putUInt64(propertyBit(c.property));
        ctx.out.putInt64(c.value);
        ctx.out.putEndOfList();
        ctx.startReading();
        CellFormat f;
        EXPECT_THROW(CellFormat::readListStream(ctx, f), core::ListStreamException);
        // A value that fails must not leave its property marked as present.
        EXPECT_FALSE(f.hasProperty(c.property));
    }
}

TEST(CellFormatStreamTest, FormsWithoutAListOfTheirOwnReadBareItems)
{
    FakeDocument doc;
    doc.version = kBeforeOwnList;
    FakeContext ctx(doc);
    ctx.out.putUInt64(propertyBit(kPropHidden) | propertyBit(kPropFont));
    // Values follow bit order, not the order in the mask expression: 2 is the font, bit 0, and 1
    // is the hidden flag, bit 17.
    ctx.out.putInt(2);
    ctx.out.putInt(1);
    ctx.out.putInt(99);
    ctx.startReading();
    CellFormat f;
    CellFormat::readListStream(ctx, f);
    EXPECT_EQ(f.storedValue(kPropFont), 2u);
    EXPECT_TRUE(f.isHidden());
    // No end marker closes this form, so the reader must stop after the values that the mask
    // promises and leave 99 to its caller.
    EXPECT_EQ(ctx.in().getInt(), 99);
}

TEST(CellFormatStreamTest, TheMiddleFormDropsFourMaskPositionsAndCarriesColoursInline)
{
    FakeDocument doc;
    doc.version = kMiddle;
    FakeContext ctx(doc);
    // Stored positions: 6 (dropped), 7 (property 6), 13 (property 11, backColor), 18 (property 14).
    ctx.out.putUInt64(propertyBit(6) | propertyBit(7) | propertyBit(13) | propertyBit(18));
    ctx.out.putInt(60);          // height
    ctx.out.putInt(0x0000FF);    // backColor: RGB value
    ctx.out.putInt(0);           // and its colour kind
    ctx.out.putInt(9);           // textPlacement, clamped
    ctx.startReading();
    CellFormat f;
    CellFormat::readListStream(ctx, f);
    EXPECT_TRUE(ctx.in().atEnd());
    EXPECT_EQ(f.mask(), propertyBit(kPropHeight) | propertyBit(kPropBackColor) | propertyBit(kPropTextPlacement));
    EXPECT_EQ(f.storedValue(kPropHeight), 60u);
    EXPECT_EQ(f.storedValue(kPropTextPlacement), 0u);
    ASSERT_EQ(doc.colors.size(), 1u);
    EXPECT_EQ(doc.colors[0], core::Color::fromRgb(0x0000FF));
    // The inline colour was added to the document's colours, and the property holds its index
    // there, 0, rather than the RGB value.
    EXPECT_EQ(f.storedValue(kPropBackColor), 0u);
}

TEST(CellFormatStreamTest, AnInlineColourOfNoKnownKindIsAnError)
{
    // Kinds 7 and -1 are unknown. The middle pair has kind 0, RGB, but a value with bits above the
    // 24 of an RGB colour.
    for (const auto& [value, kind] : {std::pair<int32_t, int32_t>{5, 7}, {0x7F000000, 0}, {1, -1}}) {
        FakeDocument doc;
        doc.version = kMiddle;
        FakeContext ctx(doc);
        // borderColor is position 5, below the first dropped position, so its bit is the same in
        // this form.
        ctx.out.putUInt64(propertyBit(kPropBorderColor));
        ctx.out.putInt(value);
        ctx.out.putInt(kind);
        ctx.startReading();
        CellFormat f;
        EXPECT_THROW(CellFormat::readListStream(ctx, f), core::ListStreamException);
        // The pair must be checked before anything is added to the document's colours.
        EXPECT_TRUE(doc.colors.empty());
    }
}

TEST(CellFormatStreamTest, TheEarlyFormAlwaysCarriesItsColoursAndMapsItsLastBits)
{
    FakeDocument doc;
    doc.version = kEarly;
    FakeContext ctx(doc);
    // Bits 26 and 29 stand for valueType and containsValue here, which are properties 23 and 22
    // today. Bit 63 brings no value and must not reach the record's mask.
    const uint64_t stored = propertyBit(0) | propertyBit(10) | propertyBit(26) | propertyBit(29) | (uint64_t{1} << 63);
    ctx.out.putBeginOfList();
    ctx.out.putUInt64(stored);
    ctx.out.putInt(3);  // font
    // All four colours are in the stream although only bit 10 is set. Each value equals its
    // property number, so the checks below can tell which colour went where.
    for (int colour : {5, 10, 11, 13}) {
        ctx.out.putInt(colour);  // an inline colour value
        ctx.out.putInt(0);
        if (colour == 10) ctx.out.putInt(77);  // stored bit 10: a value replaces the colour
    }
    ctx.out.putInt(4);  // bit 26: valueType
    ctx.out.putInt(2);  // bit 29: containsValue
    ctx.out.putString(u"rest of the list");
    ctx.out.putEndOfList();
    ctx.startReading();
    CellFormat f;
    uint64_t storedMask = 0;
    CellFormat::readEarlyListStream(ctx, storedMask, f);
    // The caller gets the mask as stored, bit 63 included, while the record's own mask is the
    // mapped one.
    EXPECT_EQ(storedMask, stored);
    EXPECT_TRUE(ctx.in().atEnd());
    EXPECT_EQ(f.storedValue(kPropFont), 3u);
    EXPECT_EQ(f.storedValue(kPropTextColor), 77u);
    // The inline text colour is still added to the document, even though 77 takes its place in the
    // record.
    EXPECT_EQ(doc.colors.size(), 4u);
    EXPECT_EQ(doc.colors[f.storedValue(kPropBorderColor)], core::Color::fromRgb(5));
    EXPECT_EQ(doc.colors[f.storedValue(kPropPatternColor)], core::Color::fromRgb(13));
    EXPECT_EQ(f.storedValue(kPropValueType), 4u);
    // The stored 2 becomes 1, because flags keep only whether a value is non-zero.
    EXPECT_EQ(f.storedValue(kPropContainsValue), 1u);
    EXPECT_EQ(f.mask(), propertyBit(kPropFont) | kColorPropertiesMask | propertyBit(kPropValueType) |
                            propertyBit(kPropContainsValue));

    // readListStream takes the early form for such a stream.
    ctx.startReading();
    CellFormat viaReader;
    CellFormat::readListStream(ctx, viaReader);
    // Equality also requires that the second reading gives the colours the same indexes as the
    // first.
    EXPECT_EQ(viaReader, f);
}

TEST(CellFormatStreamTest, EveryPrefixOfAStreamIsAListStreamError)
{
    struct Case {
        FormatVersion version;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        FakeDocument doc;
        FakeContext ctx(doc);
        CellFormat::writeListStream(ctx, fullFormat());
        cases.push_back({kCurrentFormatVersion, ctx.out.data()});
    }
    {
        core::ListOutStream middle;
        // Position 7 promises one int and position 13 two. With no end marker, the mask alone
        // tells the reader that a shortened stream lacks data.
        middle.putUInt64(propertyBit(7) | propertyBit(13));
        middle.putInt(60);
        middle.putInt(0xFF);
        middle.putInt(0);
        cases.push_back({kMiddle, middle.data()});
    }
    {
        core::ListOutStream early;
        early.putBeginOfList();
        // The four colours come first despite their missing bits, then the one value that bit 26
        // promises.
        early.putUInt64(propertyBit(26));
        for (int colour = 0; colour < 4; ++colour) {
            early.putInt(colour);
            early.putInt(0);
        }
        early.putInt(1);
        early.putEndOfList();
        cases.push_back({kEarly, early.data()});
    }
    for (const Case& c : cases) {
        FakeDocument doc;
        // The version must match the bytes, because readListStream chooses the form by it.
        doc.version = c.version;
        FakeContext ctx(doc);
        test::expectEveryPrefixRaises(ctx, c.bytes, [&] {
            CellFormat f;
            CellFormat::readListStream(ctx, f);
        });
    }
}

TEST(CellFormatStreamTest, CorruptedStreamsAreListStreamErrors)
{
    std::vector<std::vector<uint8_t>> streams;
    auto add = [&](auto build) {
        core::ListOutStream out;
        build(out);
        streams.push_back(out.take());
    };
    add([](core::ListOutStream& out) {  // a string where a value belongs
        out.putBeginOfList();
        out.putUInt64(propertyBit(kPropFont));
        out.putString(u"1");
        out.putEndOfList();
    });
    add([](core::ListOutStream& out) {  // a negative mask
        out.putBeginOfList();
        // As an unsigned number, -1 would set all 64 bits. It must be refused as a mask, not read
        // as every property present.
        out.putInt64(-1);
        out.putEndOfList();
    });
    add([](core::ListOutStream& out) {  // fewer values than the mask promises
        out.putBeginOfList();
        out.putUInt64(propertyBit(kPropFont) | propertyBit(kPropWidth));
        out.putInt(1);
        out.putEndOfList();
    });
    // A bare mask is how some older forms begin, but the current form requires the start of a
    // list.
    add([](core::ListOutStream& out) { out.putUInt64(0); });  // no list
    streams.push_back({0x01, 0x05, 0x00, 0xEE});               // an unknown tag in place of the end
    for (size_t i = 0; i < streams.size(); ++i) {
        SCOPED_TRACE(i);
        FakeDocument doc;
        FakeContext ctx(doc);
        ctx.startReading(streams[i].data(), streams[i].size());
        CellFormat f;
        EXPECT_THROW(CellFormat::readListStream(ctx, f), core::ListStreamException);
    }
}

TEST(CellFormatStreamTest, PoolIndexesAreCheckedAgainstThePoolSizes)
{
    const FormatPoolSizes sizes{.fonts = 2, .lines = 3, .colors = 4, .valueTypes = 1, .formatStrings = 2,
                                .controlTypes = 1, .maskStrings = 1, .pictures = 2};
    struct Case {
        int property;
        uint32_t lastValid;
    };
    // The last valid index is the pool size minus one, so 2 fonts allow 0 and 1. picIndex is the
    // exception: 2 pictures allow 2, since its 0 needs no picture and the count starts at 1.
    const Case cases[] = {
        {kPropFont, 1},        {kPropLeftBorder, 2},  {kPropTopBorder, 2},    {kPropRightBorder, 2},
        {kPropBottomBorder, 2}, {kPropBorderColor, 3}, {kPropTextColor, 3},    {kPropBackColor, 3},
        {kPropPatternColor, 3}, {kPropValueType, 0},   {kPropFormat, 1},       {kPropEditFormat, 1},
        {kPropControlType, 0}, {kPropMask, 0},        {kPropPicIndex, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        CellFormat f;
        f.setProperty(c.property, c.lastValid);
        EXPECT_NO_THROW(checkPoolIndexes(f, sizes, 0));
        f.setProperty(c.property, c.lastValid + 1);
        try {
            checkPoolIndexes(f, sizes, 321);
            ADD_FAILURE() << "no error";
        } catch (const core::ListStreamException& e) {
            // The offset passed in must come back in the exception unchanged, so that the error
            // points at its place in the stream.
            EXPECT_EQ(e.offset(), 321u);
            EXPECT_NE(e.message().find(cellFormatPropertyName(c.property)), std::u16string::npos);
        }
    }
    CellFormat noPools;
    noPools.setProperty(kPropHeight, 400);
    noPools.setProperty(kPropPicIndex, 0);
    // Height names no pool, so 400 passes even with all pools empty, as does picIndex 0.
    EXPECT_NO_THROW(checkPoolIndexes(noPools, FormatPoolSizes{}, 0));
    CellFormat font;
    // font() gives this value as -1, which a signed comparison would find below 100. The check
    // must treat it as 65535.
    font.setProperty(kPropFont, 0xFFFF);
    EXPECT_THROW(checkPoolIndexes(font, FormatPoolSizes{.fonts = 100}, 0), core::ListStreamException);
}

}  // namespace
}  // namespace tabra

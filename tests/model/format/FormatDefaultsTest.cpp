/*
 * Checks how one attribute value is judged to be a default, and how two cell formats are compared
 * into a 64-bit mask where a set bit means agreement. The default test is given pools, because
 * some values are only indexes into them, and a default font. The comparison takes its default
 * test as a callable, so its tests pass a plain function or a recorder and need no pools.
 */
#include "model/format/FormatDefaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tabra {
namespace {

// Pools whose entry 0 is the default and entry 1 is not, for fonts, lines and colours alike.
class TwoEntryPools final : public FormatAttributePools {
public:
    TwoEntryPools()
    {
        core::Y4LogFont bold;
        bold.weight = core::kBoldFontWeight;
        fonts_ = {core::Font(), core::Font(bold)};
    }
    // The bounds-checked access throws for an index above 1, so a lookup of an entry that does not
    // exist fails the test instead of reading past the vector.
    const core::Font& getFont(uint64_t index) override { return fonts_.at(index); }
    core::Y4Line getLine(int32_t index) override
    {
        return index == 0 ? core::Y4Line(0, 0, core::kDefaultLineStyleClass) : core::Y4Line(1, 1, core::kDefaultLineStyleClass);
    }
    // A negative index becomes a huge unsigned one in the cast, and the bounds check then throws.
    const core::Color& getColor(int32_t index) override { return colors_.at(static_cast<size_t>(index)); }

private:
    std::vector<core::Font> fonts_;
    std::vector<core::Color> colors_ = {core::Color(), core::Color::fromRgb(0)};
};

TEST(FormatDefaultsTest, EveryAttributeHasItsDefault)
{
    // The default value of each attribute, or none for the attributes that never are default.
    const std::optional<uint32_t> defaults[kCellFormatPropertyCount] = {
        0, 0, 0, 0, 0,           // font and borders: pool entry 0 is the default
        0,                       // borderColor
        std::nullopt,            // height
        std::nullopt,            // width
        5, 8,                    // alignments
        0, 0,                    // text and back colour
        255,                     // pattern
        0,                       // patternColor
        0, 0,                    // textPlacement, fillType
        1,                       // protection
        0, 0, 0, 0, 0, 0,        // hidden .. containsValue
        std::nullopt, std::nullopt, std::nullopt,  // valueType, format, controlType
        0, 0, 0, 0, 0, 0,        // hyperLink .. autoIndent
        std::nullopt,            // editFormat
        0,                       // columnSizeChange
        std::nullopt, std::nullopt,  // mask, picIndex
        4, 2, 2,                 // picture alignments and size mode
        5,                       // textPosition
        0,                       // autoWidthCalculation
        std::nullopt,            // widthWeightFactor
    };
    TwoEntryPools pools;
    const core::Font defaultFont;
    for (uint32_t n = 0; n < kCellFormatPropertyCount; ++n) {
        SCOPED_TRACE(n);
        // For a pooled attribute the value is an index, so the value that must not be default is
        // chosen differently below.
        const bool pooled = cellFormatPropertyInfo(static_cast<int>(n)).pool != FormatPool::None;
        if (!defaults[n]) {
            // An attribute without a default must refuse even 0, which is the default of many
            // others.
            for (uint32_t value : {0u, 1u, 5u}) EXPECT_FALSE(isDefaultAttributeValue(pools, defaultFont, n, value));
            continue;
        }
        EXPECT_TRUE(isDefaultAttributeValue(pools, defaultFont, n, *defaults[n]));
        // Pool entry 1 is the known non-default entry. Plain values use the neighbour of the
        // default, so pattern is tried with 256, which must not be cut to a byte and taken for 0.
        EXPECT_FALSE(isDefaultAttributeValue(pools, defaultFont, n, pooled ? 1 : *defaults[n] + 1));
    }
    // The table above lists 42 values, numbered 0 to 41, so 42 is the first number past them;
    // unknown attributes are never default.
    EXPECT_FALSE(isDefaultAttributeValue(pools, defaultFont, 42, 0));
    EXPECT_FALSE(isDefaultAttributeValue(pools, defaultFont, 0xFFFFFFFF, 0));
}

TEST(FormatDefaultsTest, TheFontDefaultIsTheEnvironmentsFont)
{
    TwoEntryPools pools;
    core::Y4LogFont bold;
    bold.weight = core::kBoldFontWeight;
    // With a bold default font the answers turn round: entry 1 equals it and is default, while the
    // plain entry 0 no longer is.
    EXPECT_TRUE(isDefaultAttributeValue(pools, core::Font(bold), kPropFont, 1));
    EXPECT_FALSE(isDefaultAttributeValue(pools, core::Font(bold), kPropFont, 0));
}

// The document's own test: horizontalAlignment 5 is default, nothing else.
bool alignmentFiveIsDefault(uint32_t attribute, uint32_t value)
{
    return attribute == kPropHorizontalAlignment && value == 5;
}

TEST(FormatDefaultsTest, FormatsAgreeWhereEqualAbsentOrDefault)
{
    // Attributes absent from both formats agree, and so do the bits above the last attribute,
    // which is why the whole mask is set.
    EXPECT_EQ(compareCellFormat(CellFormat(), CellFormat(), alignmentFiveIsDefault), ~uint64_t{0});

    CellFormat a;
    a.setProperty(kPropHorizontalAlignment, 5);
    const CellFormat b;
    // Absent on one side and default on the other counts as agreement, whichever format is passed
    // first.
    EXPECT_TRUE(compareCellFormat(a, b, alignmentFiveIsDefault) & propertyBit(kPropHorizontalAlignment));
    EXPECT_TRUE(compareCellFormat(b, a, alignmentFiveIsDefault) & propertyBit(kPropHorizontalAlignment));
    a.setProperty(kPropHorizontalAlignment, 4);
    EXPECT_FALSE(compareCellFormat(a, b, alignmentFiveIsDefault) & propertyBit(kPropHorizontalAlignment));

    // Pool attributes agree by index, not by the entries the indexes name.
    CellFormat fontA;
    fontA.setProperty(kPropFont, 1);
    CellFormat fontB;
    fontB.setProperty(kPropFont, 2);
    const uint64_t m = compareCellFormat(fontA, fontB, alignmentFiveIsDefault);
    EXPECT_FALSE(m & propertyBit(kPropFont));
    // Putting the font bit back gives a full mask, so the differing font cleared that one bit and
    // no other.
    EXPECT_EQ(m | propertyBit(kPropFont), ~uint64_t{0});
    // The callable calls no font value default, so this agreement comes from the equal indexes
    // alone.
    EXPECT_TRUE(compareCellFormat(fontA, fontA, alignmentFiveIsDefault) & propertyBit(kPropFont));
}

TEST(FormatDefaultsTest, TheDefaultTestSeesTheValueOfTheFormatThatHasIt)
{
    std::vector<std::pair<uint32_t, uint32_t>> asked;
    // Answering false to every question makes an attribute that only one format has count as a
    // difference.
    auto record = [&](uint32_t attribute, uint32_t value) {
        asked.emplace_back(attribute, value);
        return false;
    };
    CellFormat a;
    a.setProperty(kPropHeight, static_cast<uint32_t>(-5));
    CellFormat b;
    b.setProperty(kPropPattern, 3);
    b.setProperty(kPropWidth, 9);
    a.setProperty(kPropWidth, 9);
    const uint64_t m = compareCellFormat(a, b, record);
    // Width is equal in both formats, so the callable is not asked about it. Height comes from the
    // first format and pattern from the second, and the height -5 arrives as its unsigned bit
    // pattern.
    EXPECT_EQ(asked, (std::vector<std::pair<uint32_t, uint32_t>>{{kPropHeight, 0xFFFFFFFB}, {kPropPattern, 3}}));
    EXPECT_TRUE(m & propertyBit(kPropWidth));
    EXPECT_FALSE(m & propertyBit(kPropHeight));
    EXPECT_FALSE(m & propertyBit(kPropPattern));
}

}  // namespace
}  // namespace tabra

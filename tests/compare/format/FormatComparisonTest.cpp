/*
 * Checks which properties of two cell formats count as different, and how single values are
 * compared and put into words. A format holds a number for each property; for fonts, lines and
 * format strings that number is an index into the pool of one document, so formats are compared
 * together with a context that knows both documents. The selection and the result are masks in
 * which bit n stands for property n. Formats built from the pool of a must go in as the first
 * format, those from b as the second.
 */
#include "compare/format/FormatComparison.h"

#include <gtest/gtest.h>

#include "compare/ComparedDocuments.h"
#include "compare/format/FormatPropertyComparer.h"
#include "core/Color.h"
#include "core/Line.h"

namespace tabra {
namespace {

// Selects every property. The shift needs the property count to stay below 64.
constexpr uint64_t kAll = (uint64_t{1} << kCellFormatPropertyCount) - 1;

struct Documents {
    core::ComPtr<ITabraDocument> a = test::newDocument();
    core::ComPtr<ITabraDocument> b = test::newDocument();
    // Members are initialised in the order they are declared, so a and b must stand above the
    // context built from them.
    ComparisonContext context{a, b, core::LocaleKeySet{}};
};

// The value is stored as given: a pool index for a font or a border, the plain number for an
// alignment or a height.
CellFormat withProperty(int n, uint32_t value)
{
    CellFormat format;
    format.setProperty(n, value);
    return format;
}

core::ComPtr<IPropertyValueComparer> newComparer()
{
    core::ComPtr<IPropertyValueComparer> comparer;
    // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
    // returns one.
    EXPECT_EQ(core::create_plain<FormatPropertyComparer>(IPropertyValueComparer::iid, comparer.putVoid()), S_OK);
    return comparer;
}

// The tests start from this font and change one field, so a difference found can come only from
// that field.
core::Font defaultCellFont(ITabraDocument& document)
{
    core::Font font;
    document.getEffectiveCellFont(0, 0, font);
    return font;
}

TEST(FormatComparisonTest, PoolValuesCompareByValueNotByIndex)
{
    Documents d;
    core::Font courier = defaultCellFont(*d.a);
    courier.logFont().setFaceName(u"Courier New");
    d.b->addFont(test::largeFont());  // the same font lands at another index in b
    const auto inA = static_cast<uint32_t>(d.a->addFont(courier));
    const auto inB = static_cast<uint32_t>(d.b->addFont(courier));
    // With equal indexes the next check would pass even if only the indexes were compared.
    ASSERT_NE(inA, inB);
    EXPECT_EQ(compareFormats(d.context, withProperty(kPropFont, inA), withProperty(kPropFont, inB), kAll), 0u);
    const auto large = static_cast<uint32_t>(d.a->addFont(test::largeFont()));
    // If both pools start alike and grow by one for each new font, these two different fonts share
    // an index, so a comparison of indexes would miss the difference.
    EXPECT_EQ(compareFormats(d.context, withProperty(kPropFont, large), withProperty(kPropFont, inB), kAll), 1u);
}

TEST(FormatComparisonTest, APropertyOnOneSideOnlyCountsWhenItShowsOtherThanANewCell)
{
    Documents d;
    const CellFormat none;
    struct Case {
        const char* name;
        CellFormat format;
        uint64_t expected;
    };
    core::Font bold = defaultCellFont(*d.a);
    // Only the weight differs from the font of a new cell, and the table below expects that not to
    // count, while another face does.
    bold.logFont().weight = core::kBoldFontWeight;
    core::Font courier = defaultCellFont(*d.a);
    courier.logFont().setFaceName(u"Courier New");
    core::Y4Line invisible;
    invisible.type = 0;
    core::Y4Line visible;
    visible.type = 1;
    // Every pool entry is added to a, because each format is passed as the first one; the second
    // has no property at all.
    const Case cases[] = {
        {"the font of a new cell", withProperty(kPropFont, static_cast<uint32_t>(d.a->addFont(defaultCellFont(*d.a)))), 0},
        {"a weight of its own only", withProperty(kPropFont, static_cast<uint32_t>(d.a->addFont(bold))), 0},
        {"another face", withProperty(kPropFont, static_cast<uint32_t>(d.a->addFont(courier))), 1u << kPropFont},
        {"a border of no line", withProperty(kPropLeftBorder, static_cast<uint32_t>(d.a->addLine(invisible))), 0},
        {"a visible border", withProperty(kPropLeftBorder, static_cast<uint32_t>(d.a->addLine(visible))), 1u << kPropLeftBorder},
        {"an empty format string", withProperty(kPropFormat, static_cast<uint32_t>(d.a->addFormatString(core::LocalWString()))), 0},
        {"alignment 0", withProperty(kPropHorizontalAlignment, 0), 0},
        {"alignment 2", withProperty(kPropHorizontalAlignment, 2), 1u << kPropHorizontalAlignment},
    };
    for (const Case& c : cases) EXPECT_EQ(compareFormats(d.context, c.format, none, kAll), c.expected) << c.name;
}

TEST(FormatComparisonTest, SizesCompareRawWhenSelected)
{
    Documents d;
    const CellFormat a = withProperty(kPropHeight, 300);
    const CellFormat b = withProperty(kPropHeight, 400);
    EXPECT_EQ(compareFormats(d.context, a, b, kAll), uint64_t{1} << kPropHeight);
    // The same two heights with only the height bit cleared: a property that is not selected stays
    // out of the result even when it differs.
    EXPECT_EQ(compareFormats(d.context, a, b, kAll & ~(uint64_t{1} << kPropHeight)), 0u);
}

TEST(FormatComparisonTest, ColourRules)
{
    auto comparer = newComparer();
    EXPECT_TRUE(comparer->equalColor(core::Color(), core::Color()));
    EXPECT_FALSE(comparer->equalColor(core::Color(core::CompositeID(3)), core::Color()));
    EXPECT_TRUE(comparer->equalColor(core::Color(10, 20, 30), core::Color(10, 20, 30)));
    // One step in a single channel is enough to make two colours different.
    EXPECT_FALSE(comparer->equalColor(core::Color(10, 20, 30), core::Color(10, 20, 31)));
}

// Answers with the number it was asked for, so the expected strings show which texts were
// requested without depending on their wording. The capital T marks a title and the small t a
// text.
struct Texts : core::ObjectRoot, IComparisonTextSource {
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IComparisonTextSource>(this, iid); }
    std::u16string title(int32_t n) override { return u"T" + core::utf8_to_utf16(std::to_string(n)); }
    std::u16string text(int32_t n) override { return u"t" + core::utf8_to_utf16(std::to_string(n)); }
};

TEST(FormatComparisonTest, DescribesAFontInWords)
{
    core::ComPtr<IUnknown> texts;
    ASSERT_EQ(core::create_plain<Texts>(IUnknown::iid, texts.putVoid()), S_OK);
    auto comparer = newComparer();
    core::Font font;
    font.logFont().setFaceName(u"Arial");
    font.logFont().height = 100;
    font.logFont().weight = core::kBoldFontWeight;
    font.logFont().italic = 1;
    Description out;
    // The two flags say that the first side has a font and the second has none, so the second
    // description stays empty whatever the default font holds.
    comparer->describeFont(true, false, font, core::Font(), out, texts.get());
    EXPECT_EQ(out.title, u"T1");
    // The height 100 is written as 10, so it is counted in tenths. The bold weight and the italic
    // flag appear as texts 62 and 63 of the source.
    EXPECT_EQ(out.first, u"Arial, 10, t62, t63");
    EXPECT_EQ(out.second, u"");
}

}  // namespace
}  // namespace tabra

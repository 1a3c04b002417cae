// The document's format comparison: the attributes on which two formats agree, defaults looked up
// in the document's own pools.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// Checks compareCellFormat, which answers with a 64-bit mask of agreeing attributes, and
// isDefaultAttributeValue, which judges a single value. The constructor puts a default and a
// differing font, line and color into the document's pools, and both tests use the returned
// indexes as attribute values. A pool attribute stores only such an index, so whether it equals an
// absent one can be told only by the document that owns the pools.
class SheetDocumentFormatComparisonTest : public testing::Test {
protected:
    SheetDocumentFormatComparisonTest()
    {
        core::Y4LogFont bold;
        bold.weight = core::kBoldFontWeight;
        defaultFont = static_cast<uint32_t>(document->addFont(core::Font()));
        boldFont = static_cast<uint32_t>(document->addFont(core::Font(bold)));
        plainLine = static_cast<uint32_t>(document->addLine(core::Y4Line(0, 0, core::kDefaultLineStyleClass)));
        thickLine = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass)));
        autoColor = static_cast<uint32_t>(document->addColor(core::Color(core::Color::kAutoColor, core::kNullCompositeID)));
        red = static_cast<uint32_t>(document->addColor(core::Color::fromRgb(0x0000FF)));
    }

    // Must stay a member with an initializer: the constructor body already adds to the document's
    // pools, and members are initialized before that body runs.
    core::ComPtr<ITabraDocument> document = test::newDocument();
    uint32_t defaultFont = 0, boldFont = 0, plainLine = 0, thickLine = 0, autoColor = 0, red = 0;
};

// One attribute set on a and, unless absent, on b.
struct AgreementCase {
    const char* what;
    int attribute;
    uint32_t a;
    // An empty value means that b never gets the attribute, which differs from storing 0: a height
    // of 0 does not agree with an absent height.
    std::optional<uint32_t> b;
    bool agree;
};

TEST_F(SheetDocumentFormatComparisonTest, TheMaskTellsWhereTheFormatsAgree)
{
    const std::vector<AgreementCase> cases = {
        {"equal alignments", kPropHorizontalAlignment, 1, 1, true},
        {"different alignments", kPropHorizontalAlignment, 1, 2, false},
        {"the default alignment against none", kPropHorizontalAlignment, 5, std::nullopt, true},
        {"another alignment against none", kPropHorizontalAlignment, 4, std::nullopt, false},
        {"the default font against none", kPropFont, defaultFont, std::nullopt, true},
        {"a bold font against none", kPropFont, boldFont, std::nullopt, false},
        {"the plain border against none", kPropTopBorder, plainLine, std::nullopt, true},
        {"a thick border against none", kPropTopBorder, thickLine, std::nullopt, false},
        {"the automatic colour against none", kPropBackColor, autoColor, std::nullopt, true},
        {"red against none", kPropBackColor, red, std::nullopt, false},
        // Two fonts are compared by index, even where both index the default font.
        {"fonts of other indexes", kPropFont, defaultFont, boldFont, false},
        {"a height of 0 against none", kPropHeight, 0, std::nullopt, false},
        {"pattern 255 against none", kPropPattern, 255, std::nullopt, true},
        {"protection 1 against none", kPropProtection, 1, std::nullopt, true},
        {"protection 0 against none", kPropProtection, 0, std::nullopt, false},
    };
    for (const AgreementCase& c : cases) {
        SCOPED_TRACE(c.what);
        CellFormat a;
        a.setProperty(c.attribute, c.a);
        CellFormat b;
        if (c.b) b.setProperty(c.attribute, *c.b);
        const uint64_t bit = propertyBit(c.attribute);
        // Both argument orders are tried because the answer must not depend on which of the two
        // formats lacks the attribute.
        for (const uint64_t mask : {document->compareCellFormat(a, b), document->compareCellFormat(b, a)}) {
            EXPECT_EQ((mask & bit) != 0, c.agree);
            // Every other attribute is absent from both and agrees, as do the bits above 41.
            EXPECT_EQ(mask | bit, ~uint64_t{0});
        }
    }
    EXPECT_EQ(document->compareCellFormat(CellFormat(), CellFormat()), ~uint64_t{0});
}

TEST_F(SheetDocumentFormatComparisonTest, DefaultsOfPoolAttributesAreLookedUpInThePools)
{
    EXPECT_TRUE(document->isDefaultAttributeValue(kPropFont, defaultFont));
    EXPECT_FALSE(document->isDefaultAttributeValue(kPropFont, boldFont));
    EXPECT_TRUE(document->isDefaultAttributeValue(kPropBorderColor, autoColor));
    EXPECT_FALSE(document->isDefaultAttributeValue(kPropTextColor, red));
    // Height has no default value that stands for absence, so 0 is refused here just as it
    // disagrees with none in the table above.
    EXPECT_FALSE(document->isDefaultAttributeValue(kPropHeight, 0));
    // 42 lies just above the last attribute bit, 41; such a number gives false and does not throw.
    EXPECT_FALSE(document->isDefaultAttributeValue(42, 0));
}

}  // namespace
}  // namespace tabra

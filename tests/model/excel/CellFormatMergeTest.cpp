// Laying a table style's format over a cell's format in a document's pools.
#include "model/excel/CellFormatMerge.h"

#include <gtest/gtest.h>

#include "core/Font.h"
#include "core/Line.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// Gives each test a document of its own, whose pools hold the fonts and lines that cell formats
// name by index.
class CellFormatMerging : public ::testing::Test {
protected:
    // Adds a font to the document's pool and returns its index, which is what kPropFont holds.
    // Each font starts as Serif Face with height 140 before the change is applied, so two fonts
    // differ just in what their lambdas set. The lambdas must capture nothing, as they are passed
    // as plain function pointers.
    uint32_t font(void (*change)(core::Y4LogFont&))
    {
        core::Font f;
        f.setFaceName(u"Serif Face");
        f.logFont().height = 140;
        change(f.logFont());
        return static_cast<uint32_t>(document->addFont(f));
    }
    // Follows the format's font index back into the pool. If the format has no font, the
    // expectation fails and font 0 is looked up instead.
    const core::Y4LogFont& logFontOf(const CellFormat& format)
    {
        uint32_t index = 0;
        EXPECT_TRUE(format.getProperty(kPropFont, index));
        return document->getFont(index).logFont();
    }
    // Drops the result of getProperty, so the value alone does not tell a missing property from
    // one that is 0; hasProperty answers that.
    static uint32_t get(const CellFormat& format, int n)
    {
        uint32_t value = 0;
        format.getProperty(n, value);
        return value;
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
};

// Weight 700 and italic come from the source, and the underline of the destination survives
// although the source has none. Face name and height stay those of the destination, so Other Face
// and 300 must not appear.
TEST_F(CellFormatMerging, TakesTheStrongerFontAttributesOfBoth)
{
    CellFormat destination, source;
    destination.setProperty(kPropFont, font([](core::Y4LogFont& f) { f.underline = 1; }));
    source.setProperty(kPropFont, font([](core::Y4LogFont& f) {
        f.weight = 700;
        f.italic = 1;
        f.setFaceName(u"Other Face");
        f.height = 300;
    }));
    mergeCellFormat(destination, source, false, *document);
    const core::Y4LogFont& merged = logFontOf(destination);
    EXPECT_EQ(merged.faceName(), u"Serif Face");
    EXPECT_EQ(merged.height, 140);
    EXPECT_EQ(merged.weight, 700);
    EXPECT_EQ(merged.italic, 1);
    EXPECT_EQ(merged.underline, 1);
    EXPECT_EQ(merged.strikeOut, 0);
}

TEST_F(CellFormatMerging, TakesColoursAndPatternWhereMissingOrOverridden)
{
    CellFormat source;
    for (int n : {kPropTextColor, kPropBorderColor, kPropBackColor, kPropPattern, kPropPatternColor}) source.setProperty(n, 7);
    CellFormat kept;
    kept.setProperty(kPropBackColor, 3);
    // Copied before either merge, so that both formats start with back colour 3 and differ in the
    // override flag alone.
    CellFormat overridden = kept;
    mergeCellFormat(kept, source, false, *document);
    mergeCellFormat(overridden, source, true, *document);
    EXPECT_EQ(get(kept, kPropBackColor), 3u);
    EXPECT_EQ(get(overridden, kPropBackColor), 7u);
    for (int n : {kPropTextColor, kPropBorderColor, kPropPattern, kPropPatternColor}) {
        EXPECT_TRUE(kept.hasProperty(n));
        EXPECT_EQ(get(kept, n), 7u);
    }
    // Properties outside the merge stay as they are.
    CellFormat source2 = source;
    source2.setProperty(kPropHorizontalAlignment, 2);
    CellFormat destination;
    mergeCellFormat(destination, source2, true, *document);
    EXPECT_FALSE(destination.hasProperty(kPropHorizontalAlignment));
}

// A source border counts when its line is visible, whatever the override flag. The source's
// invisible left border must not wipe out the visible one, even when overriding, and the bottom
// border it lacks stays in place.
TEST_F(CellFormatMerging, TakesOnlyVisibleBorders)
{
    const uint32_t visible = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
    const uint32_t invisible = static_cast<uint32_t>(document->addLine(core::Y4Line(0, 1, core::kDefaultLineStyleClass)));
    // If the pool gave both lines the same index, the checks on the left border below would prove
    // nothing.
    ASSERT_NE(visible, invisible);
    CellFormat source;
    source.setProperty(kPropTopBorder, visible);
    source.setProperty(kPropLeftBorder, invisible);
    for (bool override : {false, true}) {
        CellFormat destination;
        destination.setProperty(kPropLeftBorder, visible);
        destination.setProperty(kPropBottomBorder, visible);
        mergeCellFormat(destination, source, override, *document);
        EXPECT_EQ(get(destination, kPropTopBorder), visible);
        EXPECT_EQ(get(destination, kPropLeftBorder), visible) << override;
        EXPECT_TRUE(destination.hasProperty(kPropBottomBorder));
    }
}

TEST_F(CellFormatMerging, BordersTheSourceLacksAreNotTakenFromPoolLineZero)
{
    const int32_t first = document->addLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass));
    ASSERT_EQ(first, 0);
    ASSERT_NE(document->getLine(0).type, 0u);
    CellFormat destination;
    mergeCellFormat(destination, CellFormat(), true, *document);
    for (int n : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder}) EXPECT_FALSE(destination.hasProperty(n));
}

// Merging always settles on a font, even when neither format names one: the result equals pool
// font 0. The mask holds one bit per property, so comparing it with the font bit shows that
// nothing else was set.
TEST_F(CellFormatMerging, EmptyFormatsGainOnlyTheFont)
{
    CellFormat destination;
    mergeCellFormat(destination, CellFormat(), false, *document);
    EXPECT_TRUE(destination.hasProperty(kPropFont));
    EXPECT_EQ(logFontOf(destination), document->getFont(0).logFont());
    EXPECT_EQ(destination.mask(), uint64_t{1} << kPropFont);
}

}  // namespace
}  // namespace tabra

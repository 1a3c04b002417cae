// The fonts of cell formats as the CSS writer measures and writes them.
#include "export/html/css/FormatFonts.h"
#include "export/html/css/FormatFontCache.h"

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "model/ComponentServicesStub.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::html {
namespace {

// A component environment whose default font is 12 pt Courier New.
class CourierDefault : public test::ComponentServicesStub {
public:
    core::Font getDefaultFont() override
    {
        core::Font font;
        font.setFaceName(u"Courier New");
        // Positive heights count tenths of a point, so 120 is 12 pt.
        font.logFont().height = 120;
        font.setSize(120);
        return font;
    }
};

// Puts the Courier New environment into the process before making the document, so that formats
// without a font of their own resolve to a face and height the tests can recognise.
class FormatFontsTest : public testing::Test {
protected:
    FormatFontsTest()
    {
        core::register_core_services(process_.process());
        core::register_print_settings(process_.process());
        EXPECT_EQ(core::create_plain<CourierDefault>(IComponentServices::iid, environment_.putVoid()), S_OK);
        process_.process().registerService(IComponentServices::iid, environment_.get());
        document = test::newDocument();
    }

    // The format stores just the number that addFont returns, so it has a meaning only together
    // with this document.
    CellFormat withFont(const core::Font& font)
    {
        CellFormat format;
        format.setProperty(kPropFont, static_cast<uint32_t>(document->addFont(font)));
        return format;
    }

    // Destroyed in reverse order: the document goes first, then the environment, and the process
    // they were set up in last.
    test::CurrentProcess process_;
    core::ComPtr<IComponentServices> environment_;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(FormatFontsTest, CompletesTheFormatsFontFromTheDefaultFont)
{
    EXPECT_EQ(formatFont(*document, CellFormat()).faceName(), u"Courier New");
    // The optional height replaces that of the default font.
    EXPECT_EQ(formatFont(*document, CellFormat(), 90).logFont().height, 90);

    core::Font italic;
    // A relative font contributes just the attributes named in its mask. Italic comes from the
    // format here, the height of 120 from the default font, and the result is a complete logical
    // font.
    italic.setKind(core::kRelativeFont);
    italic.setAttributeMask(core::kFontItalic);
    italic.logFont().italic = 1;
    const core::Font resolved = formatFont(*document, withFont(italic));
    EXPECT_EQ(resolved.kind(), core::kLogicalFont);
    EXPECT_EQ(resolved.logFont().italic, 1);
    EXPECT_EQ(resolved.logFont().height, 120);

    // 12 pt are 16 pixels at 96 dots per inch, and 16 * 1.25 = 20. The minus sign marks a height
    // in pixels.
    EXPECT_EQ(scaledFormatFont(*document, CellFormat(), 1.25).logFont().height, -20);  // 12 pt enlarged
    EXPECT_EQ(scaledFormatFont(*document, CellFormat(), 1.0, -13).logFont().height, -13);
}

TEST_F(FormatFontsTest, ADecorationNeedsAFontOfTheFormat)
{
    EXPECT_FALSE(hasTextDecoration(*document, CellFormat()));
    core::Font struck;
    struck.logFont().strikeOut = 1;
    EXPECT_TRUE(hasTextDecoration(*document, withFont(struck)));
    // Having a font is not enough: it must also be struck out or underlined.
    EXPECT_FALSE(hasTextDecoration(*document, withFont(core::Font())));
}

TEST_F(FormatFontsTest, TheWritesCacheGivesTheFontsOfTheFormats)
{
    core::Font relative;
    relative.setKind(core::kRelativeFont);
    relative.setAttributeMask(core::kFontItalic);
    relative.logFont().italic = 1;
    core::Font underlined;
    underlined.setFaceName(u"Arial");
    underlined.logFont().underline = 1;
    core::Font struck;
    struck.logFont().strikeOut = 1;
    // Carries the same font as formats[2] and differs only in its alignment, so the two must share
    // one cache entry.
    CellFormat sized = withFont(underlined);
    sized.setProperty(kPropHorizontalAlignment, 2);
    const CellFormat formats[] = {CellFormat(), withFont(relative), withFont(underlined),
                                  sized,        withFont(struck),   withFont(core::Font())};
    FontMetricsCache metrics;
    FormatFontCache cache(*document, metrics);
    // The first pass fills the cache and the second reads from it; both must agree with the
    // uncached formatFont.
    for (int pass = 0; pass < 2; ++pass)
        for (const CellFormat& format : formats) {
            EXPECT_EQ(cache.font(format), formatFont(*document, format));
        }
    // Compares addresses, as equal values would not show that the entry is shared.
    EXPECT_EQ(&cache.font(formats[2]), &cache.font(formats[3])) << "one entry per font";
}

TEST_F(FormatFontsTest, ThePoolsDecorationsAreThoseOfItsFontsAndLaterFontsAreLookedAt)
{
    core::Font underlined;
    underlined.logFont().underline = 1;
    core::Font struck;
    struck.logFont().strikeOut = 1;
    const CellFormat plain = withFont(core::Font());
    const CellFormat under = withFont(underlined);
    // The order matters: `later` must get its font after this line, so that pool.of meets a font
    // that was not there when the pool was read.
    const PoolTextDecorations pool(*document);
    // A font added after the pool's decorations were found.
    const CellFormat later = withFont(struck);
    // The uncached hasTextDecoration is the yardstick. The checks after the loop pin down the
    // answers themselves, so both being wrong in the same way would not pass.
    for (const CellFormat& format : {CellFormat(), plain, under, later})
        EXPECT_EQ(pool.of(*document, format), hasTextDecoration(*document, format));
    EXPECT_TRUE(pool.of(*document, under));
    EXPECT_TRUE(pool.of(*document, later));
    EXPECT_FALSE(pool.of(*document, plain));
}

TEST_F(FormatFontsTest, ATurnedTextTurnsItsFont)
{
    CellFormat format;
    format.setProperty(kPropTextOrientation, 900);
    // The orientation goes unchanged into both escapement and orientation; a format without one
    // leaves the escapement at 0.
    const core::Font turned = cellFontWithOrientation(*document, format);
    EXPECT_EQ(turned.logFont().escapement, 900);
    EXPECT_EQ(turned.logFont().orientation, 900);
    EXPECT_EQ(turned.logFont().outPrecision, 7);
    EXPECT_EQ(cellFontWithOrientation(*document, CellFormat()).logFont().escapement, 0);
}

TEST_F(FormatFontsTest, MeasuresEachFontOnceAndPadsByItsAverageCharacterWidth)
{
    // No graphics services are registered yet, so measuring gives empty metrics instead of
    // failing.
    FontMetricsCache withoutGraphics;
    FormatFontCache unmeasured(*document, withoutGraphics);
    EXPECT_EQ(unmeasured.scaledMetrics(CellFormat(), 1.0), core::FontMetrics{});

    core::register_graphics_services(process_.process());
    // New caches are made after the registration, so the empty metrics from above cannot be
    // reused.
    FontMetricsCache measured;
    FormatFontCache cache(*document, measured);
    // Kept as a reference and read again after the 1.25 entry is added, so cache entries must stay
    // at their addresses.
    const core::FontMetrics& first = cache.scaledMetrics(CellFormat(), 1.0);
    EXPECT_GT(first.averageCharWidth, 0);
    EXPECT_EQ(&cache.scaledMetrics(CellFormat(), 1.0), &first) << "measured once";
    EXPECT_NE(&cache.scaledMetrics(CellFormat(), 1.25), &first);
    EXPECT_EQ(measured.metrics(scaledFormatFont(*document, CellFormat(), 1.25).logFont()),
              cache.scaledMetrics(CellFormat(), 1.25));

    const TextPaddings plain = cellTextPaddings(cache, CellFormat(), 0, 1.0);
    // Half the average width in whole pixels: a width of 7 pads by 3.
    EXPECT_EQ(plain.left, first.averageCharWidth / 2);
    EXPECT_EQ(plain.right, first.averageCharWidth / 2);
    CellFormat indented;
    indented.setProperty(kPropIndent, 2);
    const TextPaddings wide = cellTextPaddings(cache, indented, 0, 1.0);
    // Each step of the effective indent adds 7 pixels on the left: two steps would add 14 to the
    // plain padding.
    EXPECT_EQ(wide.left, plain.left + 7 * static_cast<int32_t>(document->getEffectiveIndent(indented, 0)));
    EXPECT_GT(wide.left, plain.left);
}

}  // namespace
}  // namespace tabra::html

// Widths the measuring context lays out against HarfBuzz's own shaping command, hb-shape, run on
// the font file the platform measures with, at the same pixel size.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/CoreServices.h"
#include "core/FontResolver.h"
#include "core/GraphicsServices.h"
#include "core/Process.h"
#include "core/Utf.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/TextLayout.h"
#include "support/HbShape.h"

namespace tabra {
namespace {

TEST(MeasureContextInteropTest, LaidOutWidthsAgreeWithHbShape)
{
    core::ZOKA_Process process;
    core::register_core_services(process);
    core::register_graphics_services(process);
    // Must come before the first context is created, because initialization finds its graphics
    // services through the current process.
    core::set_current_process(&process);
    const struct {
        int32_t resolution;
        int32_t zoom;
        int32_t size;  // tenths of a point
        std::u16string text;
        // Tabs are written out as the spaces that reach the next fourth column: in the fourth case
        // the first tab stands at column 2 and gives two spaces, the second at column 5 and gives
        // three.
        std::u16string shaped;  // what hb-shape is given
    } cases[] = {
        {96, 100, 100, u"a\tb", u"a   b"},
        {96, 100, 100, u"X", u"X"},
        {96, 50, 100, u"Wave To You", u"Wave To You"},
        {96, 200, 120, u"ab\tc\td", u"ab  c   d"},
        {600, 100, 100, u"Съешь же ещё", u"Съешь же ещё"},
    };
    for (const auto& c : cases) {
        core::ComPtr<IMeasureContext> measure = createInitializedMeasureContext(nullptr, {c.resolution, c.resolution});
        measure->setZoom(c.zoom);
        MeasureContext& m = *static_cast<MeasureContext*>(measure.get());
        core::Font font;
        font.setFaceName(u"Arial");
        font.setSize(c.size);
        const core::Y4LogFont& logFont = m.cachedLogFont(font);
        // The height is negative, as usual for a size in em pixels, so it is negated.
        const std::optional<int32_t> expected =
            test::hbShapeWidth(core::resolve_font_face(logFont).file, -logFont.height, c.shaped);
        if (!expected) GTEST_SKIP() << "hb-shape is not available";
        // The layout adds this margin on both sides, and hb-shape knows nothing of it.
        const int32_t margin = m.cachedFont(font)->metrics().averageCharWidth / 2;
        // With wrapping off, the width follows the text and not the box of one pixel.
        const core::Rect laidOut = measure->layoutText(c.text, {0, 0, 1, 1}, font, kAlignLeft, 0, true, 0);
        EXPECT_EQ(laidOut.width() - 2 * margin, *expected) << core::utf16_to_utf8(c.text);
        // The record's character width is that of "X" in the default font at full scale, so it is
        // comparable only at zoom 100.
        if (c.text == u"X" && c.zoom == 100) {
            EXPECT_EQ(measure->getZoomScale().charWidth, *expected);
        }
    }
    core::set_current_process(nullptr);
    process.shutdown();
}

}  // namespace
}  // namespace tabra

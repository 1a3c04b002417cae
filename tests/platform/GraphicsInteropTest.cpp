// Widths measured by the measuring context against HarfBuzz's own shaping command, hb-shape,
// run on the same font file at the same pixel size.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/FontResolver.h"
#include "core/Graphics.h"
#include "core/Utf.h"
#include "support/HbShape.h"

namespace {

// Each case follows the path of a real font: its size is resolved to pixels, a font file is chosen
// for the face, and the same text is then measured by the context and by the command on that file.
TEST(GraphicsInteropTest, WidthsAgreeWithHbShapeToThePixel)
{
    auto context = core::create_graphics_factory()->createMeasuringContext();
    const struct {
        const char16_t* face;
        int32_t size;        // tenths of a point
        int32_t resolution;  // dots per inch
        const char16_t* text;
        bool kerning;
    } cases[] = {
        {u"Arial", 100, 96, u"Hello, World", true},
        {u"Liberation Sans", 100, 96, u"Tabular report, page 12 of 340: AWAY, Tóth & Ярослав", true},
        {u"Arial", 100, 96, u"The quick brown fox jumps over the lazy dog 0123456789", true},
        {u"Arial", 100, 96, u"AVATAR Wave To You, Mr. Tyler", true},
        {u"Arial", 100, 96, u"AVATAR Wave To You, Mr. Tyler", false},
        {u"Arial", 100, 96, u"Съешь же ещё этих мягких французских булок", true},
        {u"Times New Roman", 120, 96, u"Total: 1 234 567,89 руб.", true},
        {u"Courier New", 100, 96, u"fixed pitch", true},
        {u"Arial", 100, 600, u"Printed at 600 dots per inch", true},
    };
    for (const auto& c : cases) {
        core::Font font;
        font.setFaceName(c.face);
        font.setSize(c.size);
        core::Y4LogFont logFont;
        // Turns tenths of a point into a pixel height, stored as a negative number: 100 gives -13
        // at 96 dpi and -83 at 600 dpi.
        context->resolveLogFont(font, logFont, c.resolution, nullptr, core::kInvalidY4StyleEntryId, 100, 0, false);
        // Asking the resolver for the file keeps both sides on the same font, even when the named
        // face is replaced by another.
        std::string file = core::resolve_font_face(logFont).file;
        std::u16string text = c.text;
        std::optional<int32_t> expected = tabra::test::hbShapeWidth(file, -logFont.height, text, c.kerning);
        // The skip leaves the test function at once, so without the tool none of the remaining
        // cases run.
        if (!expected) GTEST_SKIP() << "hb-shape is not available";
        core::Rect rect;
        context->measureTextExtent(text.data(), int32_t(text.size()), 0, 0, logFont, c.kerning, rect);
        EXPECT_EQ(rect.width(), *expected)
            << core::utf16_to_utf8(text) << " in " << file << " at " << -logFont.height << " px";
    }
}

TEST(GraphicsInteropTest, ArialIsMeasuredWithLiberationSans)
{
    core::Y4LogFont arial;
    arial.setFaceName(u"Arial");
    // The full path is compared, so this needs the Liberation fonts installed in exactly this
    // directory.
    EXPECT_EQ(core::resolve_font_face(arial).file, "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
}

}  // namespace

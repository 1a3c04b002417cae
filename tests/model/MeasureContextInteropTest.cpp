// Widths the measuring context lays out against HarfBuzz's own shaping command, hb-shape, run on
// the font file the platform measures with, at the same pixel size.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "core/CoreServices.h"
#include "core/FontResolver.h"
#include "core/GraphicsServices.h"
#include "core/Process.h"
#include "core/Utf.h"
#include "model/ImportMeasureContext.h"
#include "model/TextLayout.h"

namespace tabra {
namespace {

// The sum of the advances hb-shape gives for the text, or none when hb-shape cannot run.
std::optional<int32_t> hbShapeWidth(const std::string& fontFile, int32_t pixels, const std::u16string& text)
{
    // The process id in the name keeps test programs running at the same time from overwriting
    // each other's text.
    const auto textFile =
        std::filesystem::temp_directory_path() / ("tabra-measure-" + std::to_string(::getpid()) + ".txt");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before hb-shape opens it.
    std::ofstream(textFile) << core::utf16_to_utf8(text);
    const std::string command = "hb-shape --font-size=" + std::to_string(pixels) + " --output-format=json --text-file='" +
                                textFile.string() + "' '" + fontFile + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    std::filesystem::remove(textFile);
    // Output without a single advance covers a pipe that did not open as well as a missing
    // command, whose error text goes to /dev/null.
    if (out.find("\"ax\"") == std::string::npos) return std::nullopt;
    // Captures whole-number advances with an optional minus sign; advances of 7, -1 and 6 add up
    // to 12.
    static const std::regex advance("\"ax\":(-?[0-9]+)");
    int32_t sum = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), advance), end; it != end; ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

// Each case lays out a text at its resolution, zoom and size, then compares the width without its
// side margins with the sum from hb-shape.
TEST(MeasureContextInteropTest, LaidOutWidthsAgreeWithHbShape)
{
    core::ZOKA_Process process;
    core::register_core_services(process);
    core::register_graphics_services(process);
    core::set_current_process(&process);
    const struct {
        int32_t resolution;
        int32_t zoom;
        int32_t size;  // tenths of a point
        std::u16string text;
        // Tabs are written out as spaces up to the next multiple of four characters: in "ab\tc\td"
        // the first tab follows 2 characters and becomes 2 spaces, the second follows 5 and
        // becomes 3.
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
        // The log font carries the pixel size as a negative height, so it is negated for the
        // command line. Taking file and size from the context's own log font makes both sides
        // measure the same font.
        const std::optional<int32_t> expected =
            hbShapeWidth(core::resolve_font_face(logFont).file, -logFont.height, c.shaped);
        if (!expected) GTEST_SKIP() << "hb-shape is not available";
        // Half an average character on each side, rounded down: an average width of 7 gives a
        // margin of 3, so 6 is taken off the laid out width, not 7.
        const int32_t margin = m.cachedFont(font)->metrics().averageCharWidth / 2;
        const core::Rect laidOut = measure->layoutText(c.text, {0, 0, 1, 1}, font, kAlignLeft, 0, true, 0);
        EXPECT_EQ(laidOut.width() - 2 * margin, *expected) << core::utf16_to_utf8(c.text);
        // At zoom 100 the character width of the zoom scale must be the width of a single X.
        if (c.text == u"X" && c.zoom == 100) {
            EXPECT_EQ(measure->getZoomScale().charWidth, *expected);
        }
    }
    core::set_current_process(nullptr);
    process.shutdown();
}

}  // namespace
}  // namespace tabra

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/FontResolver.h"
#include "core/Settings.h"
#include "core/Utf.h"

namespace {

core::Y4LogFont logFont(std::u16string face, int32_t weight = core::kNormalFontWeight, bool italic = false,
                        uint8_t pitchAndFamily = core::kDefaultPitchAndFamily)
{
    core::Y4LogFont font;
    font.setFaceName(face);
    font.weight = weight;
    font.italic = italic ? 1 : 0;
    font.pitchAndFamily = pitchAndFamily;
    return font;
}

std::string fileName(const core::FontFace& face) { return std::filesystem::path(face.file).filename().string(); }

// The output of one of fontconfig's own commands.
std::string fcCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The file name of fc-match's best match for a pattern.
std::string fcMatch(const std::string& pattern)
{
    return std::filesystem::path(fcCommand("fc-match -f '%{file}' '" + pattern + "'")).filename().string();
}

TEST(FontResolverTest, WindowsFacesGetTheirMetricCompatibleSubstitutes)
{
    const struct {
        const char16_t* face;
        int32_t weight;
        bool italic;
        const char* file;
        const char* fcPattern;
    } cases[] = {
        {u"Arial", 400, false, "LiberationSans-Regular.ttf", "Arial"},
        {u"Arial", 700, false, "LiberationSans-Bold.ttf", "Arial:bold"},
        {u"Arial", 400, true, "LiberationSans-Italic.ttf", "Arial:italic"},
        {u"arial", 700, true, "LiberationSans-BoldItalic.ttf", "Arial:bold:italic"},
        {u"Times New Roman", 400, false, "LiberationSerif-Regular.ttf", "Times New Roman"},
        {u"TIMES NEW ROMAN", 700, false, "LiberationSerif-Bold.ttf", "Times New Roman:bold"},
        {u"Courier New", 400, false, "LiberationMono-Regular.ttf", "Courier New"},
        {u"Liberation Sans", 400, false, "LiberationSans-Regular.ttf", "Liberation Sans"},
        {u"DejaVu Sans", 400, false, "DejaVuSans.ttf", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        core::FontFace face = core::resolve_font_face(logFont(c.face, c.weight, c.italic));
        EXPECT_EQ(fileName(face), c.file) << core::utf16_to_utf8(c.face);
        std::string independent = fcMatch(c.fcPattern);
        if (!independent.empty()) {
            EXPECT_EQ(fileName(face), independent) << c.fcPattern;
        }
    }
    EXPECT_EQ(core::resolve_font_face(logFont(u"Arial")).family, u"Liberation Sans");
}

TEST(FontResolverTest, UnknownFacesFallBackByPitchAndFamily)
{
    const struct {
        uint8_t pitchAndFamily;
        const char* file;
    } cases[] = {
        {0x22, "DejaVuSans.ttf"},      // variable pitch, swiss
        {0x12, "DejaVuSerif.ttf"},     // roman
        {0x32, "DejaVuSansMono.ttf"},  // modern
        {0x01, "DejaVuSansMono.ttf"},  // fixed pitch
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileName(core::resolve_font_face(logFont(u"No Such Face Anywhere", 400, false, c.pitchAndFamily))),
                  c.file)
            << int(c.pitchAndFamily);
}

TEST(FontResolverTest, AnEmptyFaceNameIsTheDefaultFace)
{
    core::Settings& settings = core::settings();
    std::u16string saved = settings.defaultFontFace();
    settings.setDefaultFontFace(u"Courier New");
    EXPECT_EQ(fileName(core::resolve_font_face(logFont(u""))), "LiberationMono-Regular.ttf");
    settings.setDefaultFontFace(saved);
}

TEST(FontResolverTest, FindsFacesForCharactersTheFaceLacks)
{
    core::Y4LogFont arial = logFont(u"Arial");
    core::FontFace primary = core::resolve_font_face(arial);
    EXPECT_EQ(core::find_fallback_face(arial, U'A'), primary);
    EXPECT_EQ(core::find_fallback_face(arial, U'Ж'), primary);  // Liberation Sans has Cyrillic
    // The snowman and the Arabic letters are in DejaVu Sans only.
    EXPECT_EQ(fileName(core::find_fallback_face(arial, U'\u2603')), "DejaVuSans.ttf");
    EXPECT_EQ(fileName(core::find_fallback_face(arial, U'\u0645')), "DejaVuSans.ttf");
    // Without a face for CJK ideographs the face itself answers.
    if (fcCommand("fc-list -f '%{file}' ':charset=4e2d'").empty()) {
        EXPECT_EQ(core::find_fallback_face(arial, U'\u4E2D'), primary);
    }
}

}  // namespace

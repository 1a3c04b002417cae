// Faces are chosen by fontconfig from what the machine has installed, so every choice is checked
// against fontconfig's own commands: fc-match for the same pattern, and fc-query or fc-list for the
// properties of the chosen face (its weight, slant and characters), and hb-shape for its advances.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/FontResolver.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "support/CommandOutput.h"
#include "support/HbShape.h"

namespace {

using tabra::test::commandOutput;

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

// fc-match's best match for the pattern the resolver builds: the face and its generic family,
// the weight, the slant, scalable faces only.
std::string fcMatch(const std::string& faces, bool bold = false, bool italic = false, const std::string& extra = "")
{
    const std::string pattern = faces + ":weight=" + (bold ? "bold" : "regular") + ":slant=" +
                                (italic ? "italic" : "roman") + ":scalable=true" + extra;
    return commandOutput("fc-match -f '%{file}' '" + pattern + "'");
}

// A property of the face itself, as fc-query reads it from the font file.
std::string faceProperty(const core::FontFace& face, const std::string& property)
{
    return commandOutput("fc-query --index " + std::to_string(face.index) + " -f '%{" + property + "}' '" +
                         face.file + "'");
}

// A number property; a variable face gives its range ("[min max]"), read as its lower end.
int intProperty(const core::FontFace& face, const std::string& property)
{
    const std::string text = faceProperty(face, property);
    return std::atoi(text.c_str() + (text.starts_with('[') ? 1 : 0));
}

constexpr int kFcWeightBold = 200;
constexpr int kFcSlantItalic = 100;

// Whether the face gives a narrow and a wide letter the same advance, as hb-shape shapes them.
bool isMonospaced(const core::FontFace& face)
{
    const auto narrow = tabra::test::hbShapeWidth(face.file, 100, u"i");
    const auto wide = tabra::test::hbShapeWidth(face.file, 100, u"M");
    if (!narrow || !wide) throw std::runtime_error("hb-shape could not shape with " + face.file);
    return *narrow == *wide;
}

TEST(FontResolverTest, FacesAreThoseFontconfigMatches)
{
    const struct {
        const char16_t* face;
        int32_t weight;
        bool italic;
        const char* fcFaces;
    } cases[] = {
        {u"Arial", 400, false, "Arial,sans-serif"},
        {u"Arial", 700, false, "Arial,sans-serif"},
        {u"Arial", 400, true, "Arial,sans-serif"},
        {u"arial", 700, true, "Arial,sans-serif"},
        {u"Times New Roman", 400, false, "Times New Roman,sans-serif"},
        {u"TIMES NEW ROMAN", 700, false, "Times New Roman,sans-serif"},
        {u"Courier New", 400, false, "Courier New,sans-serif"},
        {u"Liberation Sans", 400, false, "Liberation Sans,sans-serif"},
        {u"DejaVu Sans", 400, false, "DejaVu Sans,sans-serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(core::utf16_to_utf8(c.face) + " " + std::to_string(c.weight) + (c.italic ? " italic" : ""));
        const core::FontFace face = core::resolve_font_face(logFont(c.face, c.weight, c.italic));
        const bool bold = c.weight >= 700;
        const std::string independent = fcMatch(c.fcFaces, bold, c.italic);
        ASSERT_FALSE(independent.empty()) << "fc-match gave no face";
        EXPECT_EQ(face.file, independent);
        EXPECT_EQ(intProperty(face, "weight") >= kFcWeightBold, bold);
        EXPECT_EQ(intProperty(face, "slant") >= kFcSlantItalic, c.italic);
        // The family named is the face's own first family name.
        const std::string families = faceProperty(face, "family");
        EXPECT_EQ(core::utf16_to_utf8(face.family), families.substr(0, families.find(',')));
    }
}

TEST(FontResolverTest, UnknownFacesFallBackByPitchAndFamily)
{
    const struct {
        uint8_t pitchAndFamily;
        const char* generic;
        bool monospaced;
    } cases[] = {
        {0x22, "sans-serif", false},  // variable pitch, swiss
        {0x12, "serif", false},       // roman
        {0x32, "monospace", true},    // modern
        {0x01, "monospace", true},    // fixed pitch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.pitchAndFamily));
        const core::FontFace face =
            core::resolve_font_face(logFont(u"No Such Face Anywhere", 400, false, c.pitchAndFamily));
        EXPECT_EQ(face.file, fcMatch(std::string("No Such Face Anywhere,") + c.generic));
        EXPECT_EQ(isMonospaced(face), c.monospaced);
    }
}

TEST(FontResolverTest, AnEmptyFaceNameIsTheDefaultFace)
{
    core::Settings& settings = core::settings();
    const std::u16string saved = settings.defaultFontFace();
    settings.setDefaultFontFace(u"Courier New");
    const core::FontFace face = core::resolve_font_face(logFont(u""));
    settings.setDefaultFontFace(saved);
    EXPECT_EQ(face, core::resolve_font_face(logFont(u"Courier New")));
    EXPECT_EQ(face.file, fcMatch("Courier New,sans-serif"));
}

TEST(FontResolverTest, AnEmptyFaceNameFollowsTheDefaultFaceWhenItChanges)
{
    core::Settings& settings = core::settings();
    const std::u16string saved = settings.defaultFontFace();
    std::vector<std::pair<core::FontFace, std::string>> answers;  // resolved, fc-match's file
    for (const std::u16string face : {u"Courier New", u"Times New Roman", u"Courier New"}) {
        settings.setDefaultFontFace(face);
        answers.emplace_back(core::resolve_font_face(logFont(u"")),
                             fcMatch(core::utf16_to_utf8(face) + ",sans-serif"));
    }
    settings.setDefaultFontFace(saved);
    for (const auto& [face, file] : answers) EXPECT_EQ(face.file, file);
    EXPECT_NE(answers[0].first, answers[1].first);
    EXPECT_EQ(answers[0].first, answers[2].first);
}

TEST(FontResolverTest, FindsFacesForCharactersTheFaceLacks)
{
    const core::Y4LogFont arial = logFont(u"Arial");
    const core::FontFace primary = core::resolve_font_face(arial);
    EXPECT_EQ(core::find_fallback_face(arial, U'A'), primary);
    for (const char32_t character : {U'\u2603', U'\u0645', U'\u0416', U'\u4E2D'}) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(character));
        SCOPED_TRACE(hex);
        const core::FontFace face = core::find_fallback_face(arial, character);
        const std::string havingIt = commandOutput("fc-list -f '%{file}\\n' ':charset=" + std::string(hex) + "'");
        if (havingIt.empty()) {
            // Without a face for the character the face itself answers.
            EXPECT_EQ(face, primary);
            continue;
        }
        EXPECT_NE(havingIt.find(face.file + "\n"), std::string::npos) << face.file << " lacks the character";
        if (havingIt.find(primary.file + "\n") != std::string::npos) {
            EXPECT_EQ(face, primary);
        } else {
            EXPECT_EQ(face.file, fcMatch("Arial,sans-serif", false, false, std::string(":charset=") + hex));
        }
    }
}

}  // namespace

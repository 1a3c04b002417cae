// Runs of header and footer text with their font, size and toggle codes, within 255 characters.
#include "model/export/HeaderFooterFontCodes.h"

#include <gtest/gtest.h>

#include "core/Utf.h"
#include "model/format/FormattedTextRun.h"

namespace tabra {
namespace {

// Heights are tenths of a point when positive: the default 100 is written as size 10. The other
// defaults give a run without any toggle, so a case names only what it is about.
FormattedTextRun runOf(std::u16string_view text, std::u16string_view face, int32_t height = 100, int32_t weight = 400,
                       bool italic = false, bool underline = false, bool strikeOut = false)
{
    FormattedTextRun run;
    // A reference into the run's own font, so the assignments below need no writing back.
    core::Y4LogFont& logFont = run.font.logFont();
    logFont.setFaceName(face);
    logFont.height = height;
    logFont.weight = weight;
    logFont.italic = italic ? 1 : 0;
    logFont.underline = underline ? 1 : 0;
    logFont.strikeOut = strikeOut ? 1 : 0;
    run.text = text;
    return run;
}

// The face ends at its first comma, because a comma separates face from style within the code.
// Bold begins above weight 500: 500 is still normal, 501 is bold. An empty face keeps its comma
// and style.
TEST(HeaderFooterFontCodesTest, TheFontCodeNamesTheFirstFaceAndTheStyle)
{
    struct Case {
        std::u16string face;
        int32_t weight;
        bool italic;
        std::u16string code;
    };
    const Case cases[] = {
        {u"Arial", 400, false, u"&\"Arial,normal\""},
        {u"Arial", 500, false, u"&\"Arial,normal\""},
        {u"Arial", 500, true, u"&\"Arial,italic\""},
        {u"Arial", 501, false, u"&\"Arial,bold\""},
        {u"Arial", 501, true, u"&\"Arial,bold italic\""},
        {u"Arial, Helvetica, sans-serif", 700, false, u"&\"Arial,bold\""},
        {u"", 400, false, u"&\",normal\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontCode(runOf(u"x", c.face, 100, c.weight, c.italic)), c.code) << core::utf16_to_utf8(c.face) << c.weight;
}

// Besides the text it appends, appendFontRun reports whether the whole run went in. An empty run
// counts as fitting, though it adds no codes at all.
TEST(HeaderFooterFontCodesTest, ARunIsWrittenInItsCodesWithinTheLimit)
{
    const std::u16string filled(240, u'x');
    struct Case {
        const char* name;
        std::u16string before;
        FormattedTextRun run;
        std::u16string appended;
        bool fits;
    };
    // A space parts the size from a leading digit, since "&1012" would read as size 1012. Toggles
    // open before the size and are repeated after the text to close. The height of -16 is in
    // pixels: 16 * 72 / 96 = 12 points. In the last case 238 + 11 (face) + 2 (toggle) + 3 (size) +
    // 1 (text) = 255, so the closing "&U" has no room and the run counts as cut.
    const Case cases[] = {
        {"plain", u"&L", runOf(u"abc", u"Arial"), u"&\"Arial,normal\"&10abc", true},
        {"digit first", u"", runOf(u"12", u"Arial"), u"&\"Arial,normal\"&10 12", true},
        {"toggles", u"", runOf(u"u", u"A", 120, 400, false, true, true), u"&\"A,normal\"&U&S&12u&U&S", true},
        {"pixel height", u"", runOf(u"p", u"A", -16), u"&\"A,normal\"&12p", true},
        {"empty", u"&C", runOf(u"", u"A"), u"", true},
        // 240 + 14 characters of codes leave room for one of the text.
        {"cut", filled, runOf(u"abc", u"A"), u"&\"A,normal\"&10a", false},
        {"no room", filled + u"x", runOf(u"abc", u"A"), u"", false},
        // A cut never splits a doubled "&" or a field code.
        {"cut before a code", filled, runOf(u"&&b", u"A"), u"", false},
        {"cut after a code", filled.substr(1), runOf(u"&Pb", u"A"), u"&\"A,normal\"&10&P", false},
        {"closing toggles left out", std::u16string(238, u'x'), runOf(u"u", u"A", 100, 400, false, true), u"&\"A,normal\"&U&10u",
         false},
    };
    for (const Case& c : cases) {
        std::u16string text = c.before;
        // The run is appended to text in place, so what it added is whatever follows the length of
        // c.before.
        EXPECT_EQ(appendFontRun(text, c.run), c.fits) << c.name;
        EXPECT_EQ(text.substr(c.before.size()), c.appended) << c.name;
        EXPECT_LE(text.size(), kMaxHeaderFooterLength) << c.name;
    }
}

}  // namespace
}  // namespace tabra

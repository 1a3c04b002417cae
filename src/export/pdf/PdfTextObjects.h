#pragma once
// The pieces of PDF text objects in page content: glyph codes as two octal-escaped bytes (the
// Identity-H encoding of the embedded fonts), the kerned and justified TJ string of a run, the
// order runs are drawn in, the text position (with a matrix for turned text), the stroked
// underline and strike-out lines and the simulated-bold prologue. Lengths are in points.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Kerning.h"
#include "export/pdf/PdfFontCache.h"
#include "export/pdf/PdfTextRuns.h"

namespace tabra::pdf {

// "\ooo\ooo": the high and the low byte of the code.
std::string glyphCodeEscapes(int32_t code);
void appendGlyphCodeEscapes(std::string& out, int32_t code);
// The glyph's code in the entry; a glyph not yet in the entry enters it with code 0.
int32_t glyphCode(FontCacheEntry& entry, uint16_t glyph);

// Justification of the run path: the TJ adjustment (thousandths of the font size) before each
// space glyph and the points each justified space adds to where the next run starts. No break
// characters: no justification.
struct RunJustification {
    double adjust = 0;
    double spacing = 0;
};
RunJustification runJustification(int32_t extraWidth, int32_t breakCount, double fontSize);
// The adjustment of the single-run path; 0 without break characters.
double legacyJustification(int32_t extraWidth, int32_t breakCount, double fontSize);

// The indexes of the runs in drawing order: the first run's direction is the base; groups of
// runs of one direction go in the base's order, the runs of a group in the group's.
std::vector<size_t> visualRunOrder(const std::vector<PdfTextRun>& runs);

// The line a text is drawn on: the top-left corner of its line box, the ascent of its font and
// its angle (tenths of a degree, counter-clockwise).
class TextFrame {
public:
    TextFrame(double left, double top, double ascent, int32_t angle);

    // "x y Td\n" of the baseline at advance along it, or "a b c d e f Tm \n" when turned.
    std::string position(double advance) const;
    // A stroked line of the width, depth below the top of the line box, from advance to
    // advance + length along the line, in its own graphics state.
    std::string line(double depth, double width, double advance, double length) const;

private:
    double left_;
    double top_;
    double ascent_;
    bool turned_;
    double cos_ = 1;
    double sin_ = 0;
};

// Where the decoration lines of a line of text lie below the top of the line box, and the width
// of the underline.
struct TextDecoration {
    double underlineDepth = 0;
    double underlineWidth = 0.5;
    double strikeDepth = 0;
};
// ascent and descent of the text metrics; the underline offset below the baseline and its
// thickness from the font metrics (all in points).
TextDecoration textDecoration(double ascent, double descent, double underlineOffset, double underlineThickness);
inline constexpr double kStrikeOutWidth = 0.5;

// The body of one run's "[(" ... ")] TJ": kerning between neighbouring glyphs, the justification
// before each space glyph (adding its spacing to advance), and glyphs placed against the next one
// moved by their shaped offsets.
std::string kernedString(const PdfTextRun& run, FontCacheEntry& entry, double fontSize,
                         const RunJustification& justification, const core::KerningPairs& kerning, double& advance);

// The lines that turn on simulated bold: a stroked outline of 0.35 points in the fill colour.
std::string simulatedBoldPrologue(uint32_t fillColor);
// "r g b" of a 0x00BBGGRR colour, each component byte / 255.
std::string colorComponents(uint32_t color);

}  // namespace tabra::pdf

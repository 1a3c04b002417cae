/*
 * Builds the operator strings that draw text in page content; nothing is written to a stream here.
 * visualRunOrder settles the order of the runs, TextFrame gives the place each one starts at, and
 * kernedString gives its glyphs and adds the justification spacing to the caller's advance. The
 * glyph advances are not added there, so a run's own width has to come from elsewhere. Upright and
 * turned lines share one geometry through the frame's sine and cosine.
 */
#include "export/pdf/PdfTextObjects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/pdf/PdfContentNumbers.h"
#include "pdf/PdfObjects.h"

namespace tabra::pdf {

namespace {

constexpr double kThousandths = 1000;
constexpr double kTenthsPerDegree = 10;
constexpr double kSimulatedBoldWidth = 0.35;
constexpr double kColorScale = 255;
constexpr uint32_t kByteMask = 0xFF;
constexpr int32_t kHighByteShift = 8;
// A byte as a string escape: a backslash and three octal digits.
constexpr int kOctalDigitBits = 3;
constexpr uint32_t kOctalDigitMask = 7;
constexpr size_t kOctalEscapeLength = 4;

bool isJustified(int32_t extraWidth, int32_t breakCount) noexcept { return breakCount != 0 && extraWidth != 0; }

std::string numberPair(double a, double b) { return formatNumber(a) + " " + formatNumber(b); }

}  // namespace

void appendGlyphCodeEscapes(std::string& out, int32_t code)
{
    const auto value = static_cast<uint32_t>(code);
    char escapes[2 * kOctalEscapeLength];
    size_t at = 0;
    // Code 321 is 0x0141: the high byte 1 gives \001 and the low byte 65 gives \101. The two
    // escapes of four characters fill the buffer exactly.
    for (const uint32_t byte : {(value >> kHighByteShift) & kByteMask, value & kByteMask}) {
        escapes[at++] = '\\';
        for (int shift = 2 * kOctalDigitBits; shift >= 0; shift -= kOctalDigitBits)
            escapes[at++] = static_cast<char>('0' + ((byte >> shift) & kOctalDigitMask));
    }
    out.append(escapes, at);
}

std::string glyphCodeEscapes(int32_t code)
{
    std::string escapes;
    appendGlyphCodeEscapes(escapes, code);
    return escapes;
}

int32_t glyphCode(FontCacheEntry& entry, uint16_t glyph) { return entry.codes.try_emplace(glyph, 0).first->second; }

RunJustification runJustification(int32_t extraWidth, int32_t breakCount, double fontSize)
{
    if (!isJustified(extraWidth, breakCount) || fontSize == 0) return {};
    // Whole device units per break, truncated: 100 units over 3 breaks adjust by 33 each.
    const auto perBreak = static_cast<double>(int64_t(extraWidth) / breakCount);
    const double spacing = extraWidth / kDeviceUnitsPerPoint / breakCount;
    // The spacing is rounded down to a half point, with an exact half dropped too: 2.7 gives 2.5,
    // but 2.5 gives 2.
    const double whole = std::floor(spacing);
    return {perBreak / kDeviceUnitsPerPoint / fontSize * kThousandths, whole + (spacing - whole > 0.5 ? 0.5 : 0)};
}

double legacyJustification(int32_t extraWidth, int32_t breakCount, double fontSize)
{
    if (!isJustified(extraWidth, breakCount) || fontSize == 0) return 0;
    return extraWidth / kDeviceUnitsPerPoint / breakCount / fontSize * kThousandths;
}

std::vector<size_t> visualRunOrder(const std::vector<PdfTextRun>& runs)
{
    struct Group {
        size_t first, end;
    };
    std::vector<Group> groups;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (groups.empty() || runs[i].direction != runs[groups.back().first].direction)
            groups.push_back({i, i + 1});
        else
            groups.back().end = i + 1;
    }
    // Runs with directions R, R, L, L form two groups; the base is R, so the L group goes first
    // and the answer is 2, 3, 1, 0.
    if (!runs.empty() && runs.front().direction == TextDirection::rightToLeft)
        std::reverse(groups.begin(), groups.end());
    std::vector<size_t> order;
    for (const Group& group : groups) {
        const bool reversed = runs[group.first].direction == TextDirection::rightToLeft;
        for (size_t k = 0; k < group.end - group.first; ++k)
            order.push_back(reversed ? group.end - 1 - k : group.first + k);
    }
    return order;
}

TextFrame::TextFrame(double left, double top, double ascent, int32_t angle)
    : left_(left), top_(top), ascent_(ascent), turned_(angle != 0)
{
    if (turned_) {
        const double radians = angle / kTenthsPerDegree * std::numbers::pi / 180;
        cos_ = std::cos(radians);
        sin_ = std::sin(radians);
    }
}

std::string TextFrame::position(double advance) const
{
    // Td moves relative to the current line start, so the upright form gives page coordinates only
    // at the start of a text object; Tm sets the matrix outright.
    if (!turned_) return numberPair(left_ + advance, top_ - ascent_) + " Td\n";
    // The baseline point, advance along and ascent down, is turned about the top-left corner: at
    // 90 degrees it lies at left + ascent, top + advance.
    const double e = left_ + ascent_ * sin_ + advance * cos_;
    const double f = top_ - ascent_ * cos_ + advance * sin_;
    return numberPair(cos_, sin_) + " " + numberPair(-sin_, cos_) + " " + numberPair(e, f) + " Tm \n";
}

std::string TextFrame::line(double depth, double width, double advance, double length) const
{
    const double x1 = left_ + depth * sin_ + advance * cos_;
    const double y1 = top_ - depth * cos_ + advance * sin_;
    return "q\n" + formatNumber(width) + " w " + numberPair(x1, y1) + " m " +
           numberPair(x1 + length * cos_, y1 + length * sin_) + " l S\nQ\n";
}

TextDecoration textDecoration(double ascent, double descent, double underlineOffset, double underlineThickness)
{
    // The underline lies its offset below the baseline; the strike-out line half a point less
    // than the descent above it.
    return {ascent + underlineOffset, underlineThickness, ascent - (descent - 0.5)};
}

std::string kernedString(const PdfTextRun& run, FontCacheEntry& entry, double fontSize,
                         const RunJustification& justification, const core::KerningPairs& kerning, double& advance)
{
    const size_t n = run.glyphs.size();
    const double unitsPerEm = run.unitsPerEm != 0 ? run.unitsPerEm : kThousandths;
    const double scale = fontSize / unitsPerEm;
    auto placement = [&run](size_t i) { return i < run.placements.size() ? run.placements[i] : core::GlyphPlacement{}; };
    std::string out;
    out.reserve(n * 2 * kOctalEscapeLength);
    double acc = 0;  // thousandths of the size since the last move of the line start
    for (size_t i = 0; i < n;) {
        const core::GlyphPlacement p = placement(i);
        if (!p.attached || i + 1 == n) {
            if (i > 0) {
                if (const int32_t k = kerning.pair(run.glyphs[i - 1], run.glyphs[i]); k != 0)
                    out += ")" + formatNumber(-k * kThousandths / unitsPerEm) + "(";
            }
            // TJ numbers are subtracted from the pen position, in thousandths of the font size, so
            // the minus sign widens the gap. Glyph 0 stands for missing characters and is not
            // taken for a space.
            if (justification.adjust != 0 && run.glyphs[i] == run.spaceGlyph && run.spaceGlyph != 0) {
                out += ")-" + formatNumber(justification.adjust) + "(";
                advance += justification.spacing;
            }
            appendGlyphCodeEscapes(out, glyphCode(entry, run.glyphs[i]));
            acc += p.advance;
            i += 1;
            continue;
        }
        // A glyph without advance drawn against the next one: each at its shaped offset from the
        // pen, which stays where the pair begins.
        const core::GlyphPlacement next = placement(i + 1);
        // TD moves from the start of the current text line, not from the pen, so acc has to bridge
        // the advances shown since the last move.
        out += ")] TJ " + numberPair(scale * (p.x + acc * unitsPerEm / kThousandths), scale * p.y) + " TD [(" +
               glyphCodeEscapes(glyphCode(entry, run.glyphs[i])) + ")] TJ " +
               numberPair(scale * (next.x - p.x), scale * (next.y - p.y)) + " TD [(" +
               glyphCodeEscapes(glyphCode(entry, run.glyphs[i + 1]));
        acc = next.advance;
        i += 2;
    }
    return out;
}

std::string colorComponents(uint32_t color)
{
    std::string out;
    // Red is the low byte: 0x000000FF gives 1 0 0, the reverse of the byte order of the gradient
    // stops.
    appendNumbers(out, {(color & kByteMask) / kColorScale, (color >> 8 & kByteMask) / kColorScale,
                        (color >> 16 & kByteMask) / kColorScale});
    return out;
}

std::string simulatedBoldPrologue(uint32_t fillColor)
{
    // Mode 2 fills and strokes, so the stroke colour has to equal the fill. Nothing here undoes
    // the mode, width or colours; they last until the graphics state is restored.
    const std::string components = colorComponents(fillColor);
    return formatNumber(kSimulatedBoldWidth) + " w\n2 Tr\n" + components + " sc\n" + components + " SC\n";
}

}  // namespace tabra::pdf

#pragma once
// Text cut into runs for PDF output: stretches of one direction, one Unicode block and one script,
// cut again where the font lacks a character that another face has; paired brackets of
// right-to-left stretches mirrored; Arabic set in Arial drawn with Almarai. Runs of one font and
// direction are joined again and shaped, and their glyphs registered with their fonts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FontResolver.h"
#include "core/TextShaping.h"
#include "export/pdf/PdfFontCache.h"

namespace tabra::pdf {

enum class TextDirection : uint8_t { rightToLeft = 0, leftToRight = 1 };

struct DirectionSegment {
    TextDirection direction;
    std::u16string text;
};

struct BracketPair {
    size_t openSegment, openIndex;
    size_t closeSegment, closeIndex;
};

struct TextPiece {
    TextDirection direction;
    int32_t script = 0;
    int32_t block = 0;
    std::u16string text;
};

struct PdfTextRun {
    int32_t fontNumber = 0;
    core::Font font;      // the prepared font the run is drawn with
    core::FontFace face;  // the face the run's characters map to glyphs with
    std::u16string text;  // logical order
    std::vector<uint16_t> glyphs;  // first one per character, after shaping the shaped glyphs
    std::vector<core::GlyphPlacement> placements;  // one per shaped glyph
    // One per glyph: the index in text of the first character of the glyph's cluster (see
    // core::ShapedText); before shaping each character is its own cluster.
    std::vector<uint32_t> clusters;
    uint16_t spaceGlyph = 0;
    int32_t script = 0;
    int32_t block = 0;
    uint32_t unitsPerEm = 0;
    TextDirection direction = TextDirection::leftToRight;
    // Set when registering the glyphs: some glyph shows other text here than its font's text of
    // it, so the run's text is given to the text layer apart from its glyphs.
    bool needsActualText = false;
};

// The Unicode block of Arabic and the face Arabic set in Arial is drawn with.
inline constexpr int32_t kArabicBlock = 12;
inline constexpr char16_t kArabicReplacementFace[] = u"Almarai";

std::vector<DirectionSegment> splitByDirection(std::u16string_view text, TextDirection base);
std::vector<BracketPair> pairBrackets(const std::vector<DirectionSegment>& segments);
void mirrorPairedBrackets(std::vector<DirectionSegment>& segments, const std::vector<BracketPair>& pairs);
std::vector<TextPiece> splitByBlock(const std::vector<DirectionSegment>& segments);
std::vector<TextPiece> splitByScript(const std::vector<TextPiece>& blockPieces);
std::vector<PdfTextRun> mergeRuns(std::vector<PdfTextRun> runs);

// Gives the pieces their fonts, starting from the current font (a prepared font registered in the
// cache); the current font is what it was when this returns.
std::vector<PdfTextRun> resolveRunFonts(const std::vector<TextPiece>& pieces, PdfFontCache& cache,
                                        const core::Font& currentFont);

// Shapes the run with its face and registers its glyphs with the run's font, each with the text of
// its cluster; the codes are the glyph identifiers (the embedded subsets keep them).
void shapeRun(PdfTextRun& run, PdfFontCache& cache);

// The text each glyph of the run shows, one per glyph: the whole cluster for the one glyph of a
// cluster, one character each where a cluster has as many glyphs as characters, else the whole
// cluster for its first glyph in logical order and none for the others.
std::vector<std::u16string_view> glyphTexts(const PdfTextRun& run);

// All steps: the runs of a text drawn with the current font.
std::vector<PdfTextRun> makeTextRuns(std::u16string_view text, TextDirection base, PdfFontCache& cache,
                                     const core::Font& currentFont);

}  // namespace tabra::pdf

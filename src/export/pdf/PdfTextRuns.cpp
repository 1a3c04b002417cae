/*
 * Turns a text into runs of one font and one direction each, with glyphs ready for drawing. The
 * text is cut by direction, paired brackets in right-to-left parts are swapped, and the parts are
 * cut by block and script so that fonts can be chosen piece by piece. Neighbours with the same
 * font and direction are then joined and shaped as a whole. Printable ASCII in a left-to-right
 * text can skip the cutting. The font cache is shared: fonts are registered while runs are formed,
 * glyphs after shaping. Runs come out in text order, not drawing order.
 */
#include "export/pdf/PdfTextRuns.h"

#include <algorithm>
#include <optional>

#include "core/String.h"
#include "core/UnicodeProperties.h"

namespace tabra::pdf {

namespace {

// Direction classes (ICU's UCharDirection).
bool isRightToLeftClass(core::UnicodeCharDirection c) { return c == 1 || c == 13 || c == 14 || c == 15; }
// Digits (2 European, 5 Arabic) are in neither class, so characterDirections takes them as left to
// right even between right-to-left letters.
bool isNeutralClass(core::UnicodeCharDirection c)
{
    return c == 3 || c == 4 || c == 6 || c == 7 || c == 8 || c == 9 || c == 10 || c == 17;
}

constexpr int32_t kInheritedScript = 1;

// The directions of the text's characters. A neutral takes the direction of the character after
// it, resolved with the same direction before it, when that agrees with the direction before it
// (or the neutral is the first character), else the base direction; the last character keeps the
// direction before it. A stretch of neutrals is resolved in one pass from its end.
std::vector<TextDirection> characterDirections(std::u16string_view text, TextDirection base)
{
    const size_t n = text.size();
    std::vector<int> kind(n);  // 0 right-to-left, 1 left-to-right, -1 neutral
    for (size_t i = 0; i < n; ++i) {
        const auto c = core::get_unicode_char_direction(text[i]);
        kind[i] = isRightToLeftClass(c) ? 0 : isNeutralClass(c) ? -1 : 1;
    }
    // kind uses the numbers of TextDirection, so right to left has to stay 0 and left to right 1
    // for the casts here and below.
    const int baseDirection = static_cast<int>(base);
    std::vector<TextDirection> directions(n);
    std::vector<int> stretch(n, -1);  // the resolution of the current stretch of neutrals
    int before = baseDirection;
    int resolvedWith = -1;  // the direction before the stretch that stretch holds the resolution for
    for (size_t i = 0; i < n; ++i) {
        int r = kind[i];
        if (r < 0) {
            // A resolution holds only for the direction before it that it was computed with. Take
            // base left to right and a Hebrew letter, two spaces, a Latin letter: the spaces lie
            // between unlike directions and take the base; the first one changes the direction
            // before the second, which is then resolved anew.
            if (resolvedWith != before) {
                size_t end = i;
                while (end < n && kind[end] < 0) ++end;
                int next = end < n ? kind[end] : before;
                for (size_t k = end; k-- > i;) {
                    if (k + 1 == n) next = before;
                    else next = (next == before || k == 0) ? next : baseDirection;
                    stretch[k] = next;
                }
                resolvedWith = before;
            }
            r = stretch[i];
        } else {
            resolvedWith = -1;
        }
        directions[i] = static_cast<TextDirection>(r);
        if (r != before) resolvedWith = -1;
        before = r;
    }
    return directions;
}

char16_t bracketTwin(char16_t c)
{
    switch (c) {
    case u'(': return u')';
    case u')': return u'(';
    case u'[': return u']';
    case u']': return u'[';
    case u'{': return u'}';
    case u'}': return u'{';
    default: return c;
    }
}

bool isOpeningBracket(char16_t c) { return c == u'(' || c == u'[' || c == u'{'; }
bool isClosingBracket(char16_t c) { return c == u')' || c == u']' || c == u'}'; }

core::Font withFace(core::Font font, std::u16string_view face)
{
    font.setFaceName(face);
    return font;
}

bool hasGlyph(const core::FontFace& face, char16_t c) { return core::nominal_glyph(face, c) != 0; }

constexpr char16_t kFirstPrintableAscii = u' ';
constexpr char16_t kLastPrintableAscii = u'~';

bool isPrintableAscii(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char16_t c) { return c >= kFirstPrintableAscii && c <= kLastPrintableAscii; });
}

// The one run of a left-to-right text of printable ASCII that the current font's face has every
// character of, made in one pass: ASCII holds no right-to-left characters, neutrals between
// left-to-right ones stay left to right, and its one block and its Latin and common script pieces
// all take the current font and are joined again. Plain text comes shaped already (its shaped
// glyphs are its nominal ones). None when a character lacks a glyph.
struct AsciiRun {
    PdfTextRun run;
    bool shaped = false;
};

std::optional<AsciiRun> printableAsciiRun(std::u16string_view text, PdfFontCache& cache, const core::Font& currentFont)
{
    AsciiRun ascii;
    PdfTextRun& run = ascii.run;
    run.face = core::resolve_font_face(currentFont.logFont());
    std::optional<core::ShapedText> plain = core::plain_shaped_text(run.face, text);
    if (plain) {
        run.glyphs = std::move(plain->glyphs);
        run.placements = std::move(plain->placements);
        run.unitsPerEm = plain->unitsPerEm;
        ascii.shaped = true;
    } else {
        for (char16_t c : text) {
            const uint16_t glyph = core::nominal_glyph(run.face, c);
            // The caller then takes the full path with font fallback; the cache has not been
            // touched yet.
            if (glyph == 0) return std::nullopt;
            run.glyphs.push_back(glyph);
        }
    }
    if (ascii.shaped) {
        run.clusters = std::move(plain->clusters);
    } else {
        run.clusters.resize(text.size());
        for (size_t i = 0; i < text.size(); ++i) run.clusters[i] = static_cast<uint32_t>(i);
    }
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == u' ') run.spaceGlyph = run.glyphs[i];
    run.text.assign(text);
    run.font = currentFont;
    run.fontNumber = cache.registerFont(currentFont);
    run.script = core::get_unicode_script_code(text.front());
    run.block = core::get_unicode_block_code(text.front());
    run.direction = TextDirection::leftToRight;
    return ascii;
}

// Registers the run's glyphs with its font, each with the text it shows, and notes whether the
// font's texts of them give the run's text.
void registerRunGlyphs(PdfTextRun& run, PdfFontCache& cache)
{
    FontCacheEntry& entry = cache.entry(run.fontNumber);
    const std::vector<std::u16string_view> texts = glyphTexts(run);
    bool agrees = true;
    // registerGlyph stands left of the && so that it runs for each glyph, also after one has
    // disagreed.
    for (size_t i = 0; i < texts.size(); ++i)
        agrees = registerGlyph(entry, run.glyphs[i], GlyphCodeRule::identity, texts[i]) && agrees;
    run.needsActualText = !agrees;
}

}  // namespace

std::vector<DirectionSegment> splitByDirection(std::u16string_view text, TextDirection base)
{
    std::vector<DirectionSegment> segments;
    const std::vector<TextDirection> directions = characterDirections(text, base);
    DirectionSegment current{base, {}};
    for (size_t i = 0; i < text.size(); ++i) {
        // The check for empty text keeps a text that starts against the base from producing an
        // empty first segment.
        if (directions[i] != current.direction && !current.text.empty()) {
            segments.push_back(std::move(current));
            current.text.clear();
        }
        current.direction = directions[i];
        current.text.push_back(text[i]);
    }
    if (!current.text.empty()) segments.push_back(std::move(current));
    return segments;
}

std::vector<BracketPair> pairBrackets(const std::vector<DirectionSegment>& segments)
{
    struct Open {
        char16_t character;
        size_t segment, index;
    };
    std::vector<Open> stack;
    std::vector<BracketPair> pairs;
    for (size_t s = 0; s < segments.size(); ++s) {
        for (size_t i = 0; i < segments[s].text.size(); ++i) {
            const char16_t c = segments[s].text[i];
            if (isOpeningBracket(c)) {
                stack.push_back({c, s, i});
            } else if (isClosingBracket(c)) {
                // The nearest open bracket of the same shape wins, and openings above it are
                // dropped as unclosed: in ( [ ) ] the round pair matches and the square closing
                // bracket finds nothing.
                for (size_t k = stack.size(); k-- > 0;) {
                    if (stack[k].character != bracketTwin(c)) continue;
                    pairs.push_back({stack[k].segment, stack[k].index, s, i});
                    stack.resize(k);
                    break;
                }
            }
        }
    }
    return pairs;
}

void mirrorPairedBrackets(std::vector<DirectionSegment>& segments, const std::vector<BracketPair>& pairs)
{
    for (const BracketPair& pair : pairs) {
        char16_t& open = segments[pair.openSegment].text[pair.openIndex];
        char16_t& close = segments[pair.closeSegment].text[pair.closeIndex];
        // Each bracket follows its own segment's direction, so a pair that spans two directions
        // may have just one half swapped. A bracket belongs to one pair at most, so none is
        // swapped twice.
        const char16_t openTwin = bracketTwin(open);
        const char16_t closeTwin = bracketTwin(close);
        if (segments[pair.openSegment].direction == TextDirection::rightToLeft) open = openTwin;
        if (segments[pair.closeSegment].direction == TextDirection::rightToLeft) close = closeTwin;
    }
}

std::vector<TextPiece> splitByBlock(const std::vector<DirectionSegment>& segments)
{
    std::vector<TextPiece> pieces;
    for (const DirectionSegment& segment : segments) {
        TextPiece current{segment.direction, 0, 0, {}};
        for (char16_t c : segment.text) {
            const int32_t block = core::get_unicode_block_code(c);
            // A new block starts a new piece even within a word: a and é lie in Basic Latin and
            // Latin-1 Supplement. mergeRuns joins them again if both get the same font.
            if (block != current.block) {
                if (!current.text.empty()) pieces.push_back(current);
                current.text.clear();
                current.block = block;
            }
            current.text.push_back(c);
        }
        if (!current.text.empty()) pieces.push_back(std::move(current));
    }
    return pieces;
}

std::vector<TextPiece> splitByScript(const std::vector<TextPiece>& blockPieces)
{
    std::vector<TextPiece> pieces;
    for (const TextPiece& piece : blockPieces) {
        TextPiece current{piece.direction, 0, piece.block, {}};
        for (char16_t c : piece.text) {
            const int32_t script = core::get_unicode_script_code(c);
            // An inherited mark stays with the piece it follows. At the start of a piece it has
            // nothing to follow, since the block cut came first, and it stays under the initial
            // script 0.
            if (script != kInheritedScript && script != current.script) {
                if (!current.text.empty()) pieces.push_back(current);
                current.text.clear();
                current.script = script;
            }
            current.text.push_back(c);
        }
        if (!current.text.empty()) pieces.push_back(std::move(current));
    }
    return pieces;
}

std::vector<PdfTextRun> resolveRunFonts(const std::vector<TextPiece>& pieces, PdfFontCache& cache,
                                        const core::Font& currentFont)
{
    std::vector<PdfTextRun> runs;
    const core::Font baseFont = currentFont;
    core::Font current = currentFont;
    bool replaced = false;
    auto startRun = [&](const core::Font& font, const TextPiece& piece) {
        PdfTextRun run;
        run.font = font;
        run.fontNumber = cache.registerFont(font);
        run.face = core::resolve_font_face(font.logFont());
        run.script = piece.script;
        run.block = piece.block;
        run.direction = piece.direction;
        return run;
    };
    auto store = [&](PdfTextRun& run) {
        // A run stays empty when its first character already needs another font; it is dropped,
        // though startRun has registered its font by then.
        if (!run.text.empty()) runs.push_back(std::move(run));
    };
    for (const TextPiece& piece : pieces) {
        const bool arabic = piece.block == kArabicBlock;
        // The replacement applies to the Arabic block when the current font is Arial, and the
        // first piece outside that block brings the original font back.
        if (arabic && !replaced && core::compare_nocase(current.faceName(), u"Arial") == 0) {
            replaced = true;
            current = withFace(current, kArabicReplacementFace);
        } else if (!arabic && replaced) {
            replaced = false;
            current = baseFont;
        }
        core::Font last = current;
        PdfTextRun run = startRun(current, piece);
        bool inFallback = false;
        for (char16_t c : piece.text) {
            // The run leaves the fallback at the first character the current font has again. One
            // letter the current font lacks, between two it has, therefore gives three runs if a
            // fallback is found.
            if (inFallback && hasGlyph(core::resolve_font_face(current.logFont()), c)) {
                store(run);
                run = startRun(current, piece);
                last = current;
                inFallback = false;
            } else if (!hasGlyph(run.face, c)) {
                const core::FontFace lastFace = core::resolve_font_face(last.logFont());
                const core::FontFace fallback = core::find_fallback_face(last.logFont(), c);
                // A fallback counts only if it differs from the font last used and really has the
                // glyph; otherwise the character stays in the run as glyph 0.
                if (fallback != lastFace && hasGlyph(fallback, c)) {
                    store(run);
                    last = withFace(baseFont, fallback.family);
                    run = startRun(last, piece);
                    inFallback = true;
                }
            }
            const uint16_t glyph = core::nominal_glyph(run.face, c);
            // Taken before the character is appended, so the cluster is the character's own index.
            run.clusters.push_back(static_cast<uint32_t>(run.text.size()));
            run.text.push_back(c);
            run.glyphs.push_back(glyph);
            if (c == u' ') run.spaceGlyph = glyph;
        }
        store(run);
    }
    return runs;
}

std::vector<PdfTextRun> mergeRuns(std::vector<PdfTextRun> runs)
{
    std::vector<PdfTextRun> merged;
    for (PdfTextRun& run : runs) {
        if (merged.empty() || merged.back().fontNumber != run.fontNumber || merged.back().direction != run.direction) {
            merged.push_back(std::move(run));
            continue;
        }
        PdfTextRun& built = merged.back();
        // Clusters count from the start of their run, so they move by the length already built:
        // with 3 characters there, cluster 0 becomes 3. The length is read before the text is
        // appended.
        const auto offset = static_cast<uint32_t>(built.text.size());
        for (uint32_t cluster : run.clusters) built.clusters.push_back(offset + cluster);
        built.text += run.text;
        built.glyphs.insert(built.glyphs.end(), run.glyphs.begin(), run.glyphs.end());
        built.placements.insert(built.placements.end(), run.placements.begin(), run.placements.end());
        if (built.spaceGlyph == 0) built.spaceGlyph = run.spaceGlyph;
    }
    return merged;
}

void shapeRun(PdfTextRun& run, PdfFontCache& cache)
{
    core::ShapedText shaped = core::shape_text(run.face, run.text, run.direction == TextDirection::rightToLeft);
    // Without a shaping result the run keeps the glyphs and clusters it came with. Registration
    // follows the shaping, since the font has to hold the glyphs that are really drawn.
    if (!shaped.glyphs.empty()) {
        run.glyphs = std::move(shaped.glyphs);
        run.placements = std::move(shaped.placements);
        run.clusters = std::move(shaped.clusters);
        run.unitsPerEm = shaped.unitsPerEm;
    }
    registerRunGlyphs(run, cache);
}

std::vector<std::u16string_view> glyphTexts(const PdfTextRun& run)
{
    // The answer consists of views into run.text, which has to outlive them unchanged. A glyph
    // without a cluster keeps an empty text.
    const std::u16string_view text = run.text;
    const size_t n = std::min(run.glyphs.size(), run.clusters.size());
    bool oneEach = n == text.size();
    for (size_t i = 0; i < n && oneEach; ++i) oneEach = run.clusters[i] == i;
    std::vector<std::u16string_view> texts(run.glyphs.size());
    if (oneEach) {
        for (size_t i = 0; i < n; ++i) texts[i] = text.substr(i, 1);
        return texts;
    }
    // Each distinct cluster value starts a stretch of text that runs to the next value: for
    // "office" with an ffi ligature the clusters 0, 1, 4, 5 give the ligature the characters 1 to
    // 3.
    std::vector<uint32_t> starts(run.clusters.begin(), run.clusters.begin() + std::ptrdiff_t(n));
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<uint32_t> glyphsOf(starts.size(), 0), seen(starts.size(), 0);
    auto clusterOf = [&](size_t i) {
        return size_t(std::lower_bound(starts.begin(), starts.end(), run.clusters[i]) - starts.begin());
    };
    for (size_t i = 0; i < n; ++i) ++glyphsOf[clusterOf(i)];
    const bool backward = run.direction == TextDirection::rightToLeft;  // shaped glyphs in visual order
    for (size_t k = 0; k < n; ++k) {
        // Ranks are given in reading order, so right-to-left glyphs are walked from the back.
        const size_t i = backward ? n - 1 - k : k;
        const size_t cluster = clusterOf(i);
        // Clamped because substr throws when the start lies beyond the text.
        const size_t start = std::min<size_t>(starts[cluster], text.size());
        const size_t end = cluster + 1 < starts.size() ? std::min<size_t>(starts[cluster + 1], text.size()) : text.size();
        const uint32_t rank = seen[cluster]++;
        // One glyph takes the whole cluster; as many glyphs as characters take one each; otherwise
        // the first takes all and the rest stay empty, so the text is not repeated. With two
        // glyphs for one character, the first gets it and the second nothing.
        if (glyphsOf[cluster] == 1) texts[i] = text.substr(start, end - start);
        else if (glyphsOf[cluster] == end - start) texts[i] = text.substr(start + rank, 1);
        else if (rank == 0) texts[i] = text.substr(start, end - start);
    }
    return texts;
}


std::vector<PdfTextRun> makeTextRuns(std::u16string_view text, TextDirection base, PdfFontCache& cache,
                                     const core::Font& currentFont)
{
    // The empty check is needed because printableAsciiRun reads text.front(), and isPrintableAscii
    // is true for an empty text.
    if (base == TextDirection::leftToRight && !text.empty() && isPrintableAscii(text)) {
        if (std::optional<AsciiRun> ascii = printableAsciiRun(text, cache, currentFont)) {
            // A run shaped already only needs its glyphs registered; shapeRun does both.
            if (ascii->shaped) registerRunGlyphs(ascii->run, cache);
            else shapeRun(ascii->run, cache);
            std::vector<PdfTextRun> runs;
            runs.push_back(std::move(ascii->run));
            return runs;
        }
    }
    std::vector<DirectionSegment> segments = splitByDirection(text, base);
    mirrorPairedBrackets(segments, pairBrackets(segments));
    // Runs are joined before they are shaped, so that ligatures and joined letters can form across
    // the former piece borders.
    std::vector<PdfTextRun> runs =
        mergeRuns(resolveRunFonts(splitByScript(splitByBlock(segments)), cache, currentFont));
    for (PdfTextRun& run : runs) shapeRun(run, cache);
    return runs;
}

}  // namespace tabra::pdf

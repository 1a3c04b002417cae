/*
 * Shapes a whole text in one face into glyphs, their placements and the index of the UTF-16 unit
 * each came from. Left-to-right text first tries the plain path, which needs no HarfBuzz buffer;
 * text that path declines, and right-to-left text, goes through HarfBuzz. Both paths, and the
 * lookup of single characters, share a small per-thread list of fonts scaled to the face's own
 * units.
 */
#include "core/TextShaping.h"

#include <hb.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "FontFaceCache.h"
#include "PlainShaping.h"
#include "core/Exception.h"
#include "core/String.h"

namespace core {

namespace {

constexpr int32_t kThousandths = 1000;
// The longest text shaped in one piece, in UTF-16 units.
constexpr size_t kMaxShapedTextLength = size_t(1) << 24;
// Any size serves: the face's HarfBuzz face is what shaping needs of the cache.
constexpr int32_t kCachedPixelSize = 64;

// A HarfBuzz font whose scale equals the face's units per em, so positions come out in font units
// whatever pixel size the cached face has. It owns the font and shares the sized face, hence no
// copying.
struct UnitFont {
    explicit UnitFont(const FontFace& face) : sized(detail::sized_face(face, kCachedPixelSize))
    {
        hb_face_t* hbFace = hb_font_get_face(sized->font());
        unitsPerEm = hb_face_get_upem(hbFace);
        font = hb_font_create(hbFace);
        hb_font_set_scale(font, static_cast<int>(unitsPerEm), static_cast<int>(unitsPerEm));
        // Must come after the font is created and scaled, since lookUp reads it.
        for (char32_t c = 0; c < kAsciiEnd; ++c) asciiGlyphs[c] = lookUp(c);
    }
    ~UnitFont() { hb_font_destroy(font); }
    UnitFont(const UnitFont&) = delete;
    UnitFont& operator=(const UnitFont&) = delete;

    uint16_t glyphOf(char32_t character) const
    {
        return character < kAsciiEnd ? asciiGlyphs[character] : lookUp(character);
    }

    uint16_t lookUp(char32_t character) const
    {
        hb_codepoint_t glyph = 0;
        // Glyph 0, the font's missing-glyph entry, stands for a character the face lacks.
        return hb_font_get_nominal_glyph(font, character, &glyph) ? static_cast<uint16_t>(glyph) : 0;
    }

    static constexpr char32_t kAsciiEnd = 0x80;
    std::shared_ptr<const detail::SizedFace> sized;
    hb_font_t* font = nullptr;
    unsigned unitsPerEm = 0;
    std::array<uint16_t, kAsciiEnd> asciiGlyphs{};  // the glyphs of ASCII characters, looked up once
};

// The unit fonts of the faces asked for last on this thread: text runs look their characters up
// one by one in one face, and neighbouring cells take turns with a few.
constexpr size_t kKeptUnitFonts = 8;

// Finds or makes the face's font and moves it to the back of the list. The reference stays valid
// while entries move, because each font is held by pointer, but ends once enough other faces are
// asked for on this thread to push the entry out.
const UnitFont& unitFontOf(const FontFace& face)
{
    struct Kept {
        FontFace face;
        std::unique_ptr<const UnitFont> font;
    };
    thread_local std::vector<Kept> kept;  // the latest last
    if (!kept.empty() && kept.back().face == face) return *kept.back().font;
    auto found = std::find_if(kept.begin(), kept.end(), [&face](const Kept& k) { return k.face == face; });
    if (found == kept.end()) {
        // Made before the oldest entry is dropped, so a constructor that throws leaves the list
        // unchanged.
        auto font = std::make_unique<const UnitFont>(face);
        if (kept.size() >= kKeptUnitFonts) kept.erase(kept.begin());
        kept.push_back({face, std::move(font)});
    } else {
        // Moves the found entry to the end and keeps the order of the rest: asking for A in [A, B,
        // C] leaves [B, C, A].
        std::rotate(found, found + 1, kept.end());
    }
    return *kept.back().font;
}

// Joins a surrogate pair starting at index: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600. An unpaired surrogate is returned as it stands.
char32_t characterAt(std::u16string_view text, size_t index)
{
    const char16_t unit = text[index];
    if (unit >= 0xD800 && unit < 0xDC00 && index + 1 < text.size() && text[index + 1] >= 0xDC00 &&
        text[index + 1] < 0xE000)
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[index + 1]) - 0xDC00);
    return unit;
}

// The limit of 16,777,216 units also keeps the text's size within the int that HarfBuzz takes.
void checkLength(std::u16string_view text)
{
    if (text.size() > kMaxShapedTextLength)
        throw Exception(u"a text of more than " + string_ito(int64_t(kMaxShapedTextLength)) +
                        u" units cannot be shaped in one piece");
}

// Font units to thousandths of an em, cut toward zero: 1229 units at 2048 per em give 1229000 /
// 2048 = 600.
int32_t thousandths(int64_t units, unsigned unitsPerEm) { return static_cast<int32_t>(units * kThousandths / unitsPerEm); }

}  // namespace

// Returns nothing when the text needs full shaping, which tells shape_text to go on with HarfBuzz.
std::optional<ShapedText> plain_shaped_text(const FontFace& face, std::u16string_view text)
{
    checkLength(text);
    const UnitFont& unit = unitFontOf(face);
    // Kept between calls so that its storage is reused.
    thread_local std::vector<detail::PlainGlyph> glyphs;
    if (!detail::plain_glyphs(unit.font, text, true, glyphs)) return std::nullopt;
    ShapedText shaped;
    shaped.unitsPerEm = unit.unitsPerEm;
    shaped.glyphs.reserve(glyphs.size());
    shaped.placements.reserve(glyphs.size());
    shaped.clusters.reserve(glyphs.size());
    for (const detail::PlainGlyph& glyph : glyphs) {
        shaped.clusters.push_back(static_cast<uint32_t>(shaped.glyphs.size()));  // one glyph per unit
        shaped.glyphs.push_back(glyph.glyph);
        GlyphPlacement placement;
        placement.advance = thousandths(glyph.advance, unit.unitsPerEm);
        // Tests the advance in font units, not the converted one: 1 unit of 2048 converts to 0
        // thousandths but is not attached.
        placement.attached = glyph.advance == 0 ? 1 : 0;
        placement.sourceGlyph = glyph.glyph;
        shaped.placements.push_back(placement);
    }
    return shaped;
}

ShapedText shape_text(const FontFace& face, std::u16string_view text, bool rightToLeft)
{
    if (!rightToLeft) {
        if (std::optional<ShapedText> plain = plain_shaped_text(face, text)) return std::move(*plain);
    }
    checkLength(text);
    const UnitFont& unit = unitFontOf(face);
    ShapedText shaped;
    shaped.unitsPerEm = unit.unitsPerEm;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    // Set before the guess, which fills in only the properties still unset, so the caller's
    // direction holds whatever the script.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(unit.font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, HarfBuzz's codepoint field holds a glyph index, no longer a character.
        shaped.glyphs.push_back(static_cast<uint16_t>(infos[i].codepoint));
        GlyphPlacement placement;
        // The offsets stay in font units, unlike the advance below.
        placement.x = positions[i].x_offset;
        placement.y = positions[i].y_offset;
        placement.advance = thousandths(positions[i].x_advance, unit.unitsPerEm);
        placement.attached = positions[i].x_advance == 0 ? 1 : 0;
        // The cluster is the index of a UTF-16 unit in the text, so for a ligature this is the
        // unshaped glyph of its first character. Right-to-left glyphs come in visual order, with
        // clusters running downward.
        placement.sourceGlyph = unit.glyphOf(characterAt(text, infos[i].cluster));
        shaped.placements.push_back(placement);
        shaped.clusters.push_back(infos[i].cluster);
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

uint16_t nominal_glyph(const FontFace& face, char32_t character) { return unitFontOf(face).glyphOf(character); }

}  // namespace core

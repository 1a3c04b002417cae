#pragma once
// Text shaped with an installed face in font units (HarfBuzz): the glyphs in visual order with
// their offsets and advances, and the nominal glyphs of characters (the face's cmap).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/FontResolver.h"

namespace core {

struct GlyphPlacement {
    int32_t x = 0;        // offset in font units
    int32_t y = 0;        // offset in font units, up
    int32_t advance = 0;  // thousandths of the font size
    uint8_t attached = 0;  // the glyph is placed against the next glyph (it has no advance)
    uint8_t padding = 0;
    uint16_t sourceGlyph = 0;  // the nominal glyph of the glyph's first character
};
static_assert(sizeof(GlyphPlacement) == 16);

struct ShapedText {
    std::vector<uint16_t> glyphs;
    std::vector<GlyphPlacement> placements;  // one per glyph
    // One per glyph: the index in the text of the first unit of the glyph's cluster, the
    // characters the glyph shows together with the other glyphs of its cluster (a ligature's
    // cluster holds all the characters it joins; the glyphs of a cluster are side by side).
    std::vector<uint32_t> clusters;
    uint32_t unitsPerEm = 0;
};

// Shapes the text in the direction; the script and language are guessed from the text. Raises
// core::Exception when the face cannot be read or the text is longer than 2^24 units.
ShapedText shape_text(const FontFace& face, std::u16string_view text, bool rightToLeft);

// The left-to-right shaping of a text that shaping leaves as it is, every character drawn with its
// nominal glyph at the glyph's advance, read from the face without shaping; none when shaping
// might do more (shape_text then shapes it). Raises as shape_text does.
std::optional<ShapedText> plain_shaped_text(const FontFace& face, std::u16string_view text);

// The face's glyph for the character, 0 when it has none.
uint16_t nominal_glyph(const FontFace& face, char32_t character);

}  // namespace core

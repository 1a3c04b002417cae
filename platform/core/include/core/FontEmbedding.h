#pragma once
// A font file made for embedding in a document: the subset of an installed face that holds the
// glyphs a document drew, with the metrics a PDF font descriptor gives. The subset keeps every
// glyph at its identifier (the glyphs that were not asked for are empty), so a glyph's identifier
// in the subset is the one in the face.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FontResolver.h"
#include "core/Geometry.h"

namespace core {

// The bits of a set of glyph identifiers: bit i in bit i mod 32 of word i / 32.
struct GlyphBitSet {
    std::vector<uint32_t> words;
    uint32_t count = 0;  // the number of bits
    bool test(uint32_t bit) const noexcept { return bit < count && (words[bit / 32] >> (bit % 32) & 1u) != 0; }
};

enum class FontFileKind : int32_t { OpenTypeCff = 0, TrueType = 1 };

// Lengths are in thousandths of the em.
struct EmbeddableFont {
    std::u16string postScriptName;
    int32_t flags = 0;  // the font descriptor's flags: fixed pitch 1, nonsymbolic 32, italic 64
    int32_t ascent = 0;
    int32_t descent = 0;  // positive below the baseline
    int32_t capHeight = 0;
    int32_t stemV = 0;
    Rect bbox;  // left, top (the highest point), right, bottom (the lowest)
    int32_t italicAngle = 0;
    std::vector<int32_t> widths;  // of glyph 0, 1, 2, ... up to the highest glyph kept
    std::vector<uint8_t> fontData;
    GlyphBitSet glyphSet;  // the glyphs the file holds, glyph 0 always
    FontFileKind fileKind = FontFileKind::TrueType;
};

// The subset of the face with glyph 0 and the glyphs; none when the face cannot be embedded: its
// file cannot be read or subset, its licence forbids embedding, or a glyph is not in the face.
std::optional<EmbeddableFont> make_embeddable_font(const FontFace& face, std::span<const uint16_t> glyphs);

}  // namespace core

namespace core {

// A copy of one table of the face's font file, the tag given as its four characters ("OS/2");
// none when the file cannot be read or has no such table.
std::optional<std::vector<uint8_t>> font_table(const FontFace& face, std::string_view tag);

}  // namespace core

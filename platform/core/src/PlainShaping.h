#pragma once
// Text that shaping leaves as it is: every character drawn with the face's nominal glyph (its
// cmap entry) at the glyph's own advance (hmtx), no offsets. Most cell texts are such, and taking
// glyphs and advances straight from the font gives them without running the shaper.
//
// A text is plain in a font when it is shaped left to right with the default features (kerning on,
// or off when asked) and the script HarfBuzz guesses from it, and
// - each character is a letter, digit, punctuation, symbol or space of the Latin, Greek or
//   Cyrillic blocks (or common to them) that the face has a glyph for: no marks, controls, format
//   or default-ignorable characters, nothing the normalizer or the right-to-left steps change;
// - the face has no AAT tables, and a kern table, where the plan applies it (no kerning in the
//   GPOS table for the script and language), of pairs only;
// - no glyph of the text is a mark by the face's glyph classes, is input of a substitution lookup
//   of the shaping plan, or is where a positioning lookup of the plan other than a pair adjustment
//   (or one that skips base glyphs or ligatures) is tried;
// - each glyph is where at most one pair adjustment of the plan (a lookup, or the kern table) is
//   tried, and it moves nothing for the glyph and the one after it: the two characters shaped
//   alone come out plain. A pair adjustment only ever adds what it has for the glyph at the cursor
//   and the next one, so pairs that add nothing alone add nothing in the text either, whichever
//   pairs the lookup skips after one it applied.
// Thread-safe: what it learns of faces and fonts is kept per thread, bounded in size.
#include <hb.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace core::detail {

struct PlainGlyph {
    uint16_t glyph = 0;
    int32_t advance = 0;  // in the font's scale
};

// The glyphs of text in the font when the text is plain; false (out undefined) when it may not be.
bool plain_glyphs(hb_font_t* font, std::u16string_view text, bool kerning, std::vector<PlainGlyph>& out);

// The sum of the advances of text in the font when the text is plain.
bool plain_width(hb_font_t* font, std::u16string_view text, bool kerning, int64_t& width);

}  // namespace core::detail

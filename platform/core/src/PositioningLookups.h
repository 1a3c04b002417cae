#pragma once
// The lookups of a face's glyph positioning table as far as plain shaping needs them: for each
// lookup, its type, its flags and the glyphs it is tried at (the glyph under the cursor a subtable
// must cover for the lookup to apply there: the first coverage of single, pair, cursive and
// contextual subtables, the mark coverage of mark attachments).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace core::detail {

enum class PositioningType : uint8_t {
    single = 1,
    pair = 2,
    cursive = 3,
    markToBase = 4,
    markToLigature = 5,
    markToMark = 6,
    context = 7,
    chainedContext = 8,
};

struct PositioningLookup {
    PositioningType type = PositioningType::single;  // of every subtable, extensions resolved
    uint16_t flags = 0;
    std::vector<uint16_t> startGlyphs;  // sorted, without repeats
};

// The lookups of the table's bytes, by index; none when the table cannot be read whole (a lookup
// of mixed or unknown types, an offset or a count that leads out of the table, more covered
// glyphs than kMaxCoveredGlyphs in all). glyphCount bounds the glyphs kept.
std::optional<std::vector<PositioningLookup>> read_positioning_lookups(std::span<const uint8_t> table,
                                                                       uint32_t glyphCount);

// The most covered glyphs read from one table, repeats counted: bounds the work a crafted table
// can ask for.
inline constexpr size_t kMaxCoveredGlyphs = size_t(1) << 22;

}  // namespace core::detail

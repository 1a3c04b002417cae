#pragma once
// The kerning pairs of a face as its "kern" table gives them (the horizontal subtables of format
// 0): the adjustment, in font units, of the space between two glyphs drawn side by side. A face
// without the table, or with one that cannot be read, has no pairs.
#include <cstdint>
#include <span>
#include <unordered_map>

#include "core/FontResolver.h"

namespace core {

class KerningPairs {
public:
    KerningPairs() = default;
    // The pairs of the table's bytes; a table that breaks off keeps the pairs read before the break.
    explicit KerningPairs(std::span<const uint8_t> kernTable);

    // The adjustment between the left and the right glyph; 0 for a pair the table lacks.
    int32_t pair(uint16_t left, uint16_t right) const noexcept;
    bool empty() const noexcept { return pairs_.empty(); }

private:
    std::unordered_map<uint32_t, int16_t> pairs_;
};

// The pairs of the face's "kern" table.
KerningPairs kerning_pairs(const FontFace& face);

}  // namespace core

#include "core/Kerning.h"

#include "core/FontEmbedding.h"

namespace core {

namespace {

constexpr size_t kTableHeaderSize = 4;     // version, number of subtables
constexpr size_t kSubtableHeaderSize = 6;  // version, length, coverage
constexpr size_t kFormat0HeaderSize = 8;   // number of pairs, search range, entry selector, range shift
constexpr size_t kPairSize = 6;            // left, right, value
constexpr uint16_t kHorizontalCoverage = 0x0001;
constexpr uint16_t kMinimumCoverage = 0x0002;
constexpr uint16_t kCrossStreamCoverage = 0x0004;

uint16_t readU16(std::span<const uint8_t> bytes, size_t at) noexcept
{
    return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

uint32_t pairKey(uint16_t left, uint16_t right) noexcept { return uint32_t(left) << 16 | right; }

}  // namespace

KerningPairs::KerningPairs(std::span<const uint8_t> table)
{
    // Only the version 0 table (the Windows form); the 32-bit Apple version starts with 0x0001.
    if (table.size() < kTableHeaderSize || readU16(table, 0) != 0) return;
    const uint16_t subtables = readU16(table, 2);
    size_t at = kTableHeaderSize;
    for (uint16_t s = 0; s < subtables && at + kSubtableHeaderSize <= table.size(); ++s) {
        const uint16_t length = readU16(table, at + 2);
        const uint16_t coverage = readU16(table, at + 4);
        const size_t body = at + kSubtableHeaderSize;
        const bool format0 = (coverage >> 8) == 0;
        const bool plainHorizontal =
            (coverage & kHorizontalCoverage) != 0 && (coverage & (kMinimumCoverage | kCrossStreamCoverage)) == 0;
        if (format0 && plainHorizontal && body + kFormat0HeaderSize <= table.size()) {
            const uint16_t count = readU16(table, body);
            size_t pairAt = body + kFormat0HeaderSize;
            for (uint16_t p = 0; p < count && pairAt + kPairSize <= table.size(); ++p, pairAt += kPairSize) {
                const auto value = static_cast<int16_t>(readU16(table, pairAt + 4));
                pairs_.emplace(pairKey(readU16(table, pairAt), readU16(table, pairAt + 2)), value);
            }
        }
        // A length below the header cannot be right; the subtables after it are not found.
        if (length < kSubtableHeaderSize) break;
        at += length;
    }
}

int32_t KerningPairs::pair(uint16_t left, uint16_t right) const noexcept
{
    const auto found = pairs_.find(pairKey(left, right));
    return found == pairs_.end() ? 0 : found->second;
}

KerningPairs kerning_pairs(const FontFace& face)
{
    const std::optional<std::vector<uint8_t>> table = font_table(face, "kern");
    return table ? KerningPairs(*table) : KerningPairs();
}

}  // namespace core

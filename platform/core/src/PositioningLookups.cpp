/*
 * Walks a big-endian table from its header to the lookup list, then to each lookup, its subtables
 * and their coverage tables, collecting start glyphs on the way. One bounds-checked reader serves
 * the whole walk and its failure flag stays set: a bad read yields 0 and clears ok(), so the steps
 * go on without testing each value. Loops stop on the flag, and the check at the end of read()
 * turns a failure anywhere into no result at all.
 */
#include "PositioningLookups.h"

#include <algorithm>

namespace core::detail {

namespace {

constexpr uint16_t kExtensionType = 9;
constexpr size_t kHeaderSize = 10;  // versions, script, feature and lookup list offsets
constexpr size_t kLookupListOffsetAt = 8;

// Big-endian reads that note when they leave the table instead of reading past it.
class TableReader {
public:
    explicit TableReader(std::span<const uint8_t> table) : table_(table) {}

    uint16_t u16(size_t at)
    {
        // Subtracting after the first test keeps a huge offset from wrapping, as at + 2 could. In
        // a 10-byte table a read at 8 passes and one at 9 fails.
        if (at > table_.size() || table_.size() - at < 2) return fail();
        return static_cast<uint16_t>(table_[at] << 8 | table_[at + 1]);
    }
    uint32_t u32(size_t at) { return uint32_t(u16(at)) << 16 | u16(at + 2); }
    uint16_t fail()
    {
        ok_ = false;
        return 0;
    }
    bool ok() const noexcept { return ok_; }

private:
    std::span<const uint8_t> table_;
    bool ok_ = true;
};

// Meant for one pass over one table: the failure flag and the covered count run on across lookups
// and are not reset.
class LookupListReader {
public:
    LookupListReader(std::span<const uint8_t> table, uint32_t glyphCount) : in_(table), glyphCount_(glyphCount) {}

    std::optional<std::vector<PositioningLookup>> read()
    {
        const size_t list = in_.u16(kLookupListOffsetAt);
        const uint16_t count = in_.u16(list);
        std::vector<PositioningLookup> lookups(in_.ok() ? count : 0);
        // Offsets in the list count from the start of the list; the one for lookup 3 is at list +
        // 8.
        for (uint16_t i = 0; i < count && in_.ok(); ++i) readLookup(list + in_.u16(list + 2 + 2 * size_t(i)), lookups[i]);
        if (!in_.ok()) return std::nullopt;
        return lookups;
    }

private:
    void readLookup(size_t at, PositioningLookup& lookup)
    {
        const uint16_t type = in_.u16(at);
        lookup.flags = in_.u16(at + 2);
        const uint16_t subtables = in_.u16(at + 4);
        for (uint16_t s = 0; s < subtables && in_.ok(); ++s) {
            size_t subtable = at + in_.u16(at + 6 + 2 * size_t(s));
            uint16_t subtableType = type;
            // An extension holds the real type and a 32-bit offset counted from the extension
            // subtable itself. One that names another extension fails the range check below, so a
            // single step resolves it.
            if (type == kExtensionType) {
                if (in_.u16(subtable) != 1) in_.fail();
                subtableType = in_.u16(subtable + 2);
                subtable += in_.u32(subtable + 4);
            }
            if (subtableType < uint16_t(PositioningType::single) ||
                subtableType > uint16_t(PositioningType::chainedContext) || (s > 0 && subtableType != uint16_t(lookup.type)))
                in_.fail();
            // Set before the subtable is read, because readSubtable chooses the layout by it, and
            // the next subtable is compared with it.
            lookup.type = static_cast<PositioningType>(subtableType);
            readSubtable(subtable, lookup);
        }
        std::sort(lookup.startGlyphs.begin(), lookup.startGlyphs.end());
        lookup.startGlyphs.erase(std::unique(lookup.startGlyphs.begin(), lookup.startGlyphs.end()),
                                 lookup.startGlyphs.end());
    }

    void readSubtable(size_t at, PositioningLookup& lookup)
    {
        const uint16_t format = in_.u16(at);
        size_t coverage = at + in_.u16(at + 2);
        const bool contextual =
            lookup.type == PositioningType::context || lookup.type == PositioningType::chainedContext;
        if (contextual && format == 3) {
            // The first coverage of the input sequence.
            size_t input = at + 2;
            // Skips the backtrack count and its offsets to reach the input count. With 2 backtrack
            // coverages input is at + 8, and the first input coverage offset is at + 10.
            if (lookup.type == PositioningType::chainedContext) input += 2 + 2 * size_t(in_.u16(at + 2));
            if (in_.u16(input) == 0) in_.fail();
            coverage = at + in_.u16(lookup.type == PositioningType::chainedContext ? input + 2 : at + 6);
        } else if (contextual && format != 1 && format != 2) {
            in_.fail();
        }
        readCoverage(coverage, lookup.startGlyphs);
    }

    void readCoverage(size_t at, std::vector<uint16_t>& glyphs)
    {
        const uint16_t format = in_.u16(at);
        const uint16_t count = in_.u16(at + 2);
        if (format == 1) {
            for (uint16_t i = 0; i < count && in_.ok(); ++i) add(in_.u16(at + 4 + 2 * size_t(i)), glyphs);
        } else if (format == 2) {
            for (uint16_t i = 0; i < count && in_.ok(); ++i) {
                const size_t range = at + 4 + 6 * size_t(i);
                const uint16_t first = in_.u16(range);
                const uint16_t last = in_.u16(range + 2);
                if (last < first) in_.fail();
                // The counter is wider than a glyph number: a 16-bit one would wrap at a range
                // ending in 65535 and not leave the loop.
                for (uint32_t glyph = first; glyph <= last && in_.ok(); ++glyph) add(uint16_t(glyph), glyphs);
            }
        } else {
            in_.fail();
        }
    }

    void add(uint16_t glyph, std::vector<uint16_t>& glyphs)
    {
        // Counts before the glyph filter and over the whole table, so repeats and glyphs beyond
        // the face use up the limit too. A glyph at or above glyphCount is dropped without failing
        // the table.
        if (++covered_ > kMaxCoveredGlyphs) in_.fail();
        if (glyph < glyphCount_) glyphs.push_back(glyph);
    }

    TableReader in_;
    uint32_t glyphCount_;
    size_t covered_ = 0;
};

}  // namespace

std::optional<std::vector<PositioningLookup>> read_positioning_lookups(std::span<const uint8_t> table,
                                                                       uint32_t glyphCount)
{
    if (table.size() < kHeaderSize) return std::nullopt;
    return LookupListReader(table, glyphCount).read();
}

}  // namespace core::detail

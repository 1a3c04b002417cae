/*
 * Finds a cell format's index in two steps, so that the maker runs once for each distinct
 * combination. indexOfStable looks by the format's address and, failing that, asks indexOf, which
 * compares the format by value and calls the maker only when that fails too. Two stable formats
 * with equal content at different addresses therefore share one index, each under its own address
 * key.
 */
#include "export/excel/workbook/CellFormatIndexCache.h"

#include <bit>

namespace tabra {

namespace {

// Mixes a word into the hash (the 64-bit golden-ratio step).
size_t mixed(size_t hash, uint64_t word) noexcept
{
    return hash ^ (word + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2));
}

// The number-format id and the options in one word.
uint64_t packedOptions(std::optional<uint16_t> numberFormat, const XfOptions& options) noexcept
{
    // The low bit marks a value as present, so level 0 (packed as 1) differs from no level (0).
    // The word is compared as part of StableKey, not only hashed, so different options need
    // different words: number format 5 with forceWrap alone gives 11 << 2 | 2 = 46.
    const uint64_t level = options.rowOutlineLevel ? uint64_t{static_cast<uint32_t>(*options.rowOutlineLevel)} << 1 | 1 : 0;
    const uint64_t number = numberFormat ? uint64_t{*numberFormat} << 1 | 1 : 0;
    return level << 32 | number << 2 | uint64_t{options.forceWrap} << 1 | uint64_t{options.centreAcross};
}

}  // namespace

size_t CellFormatIndexCache::StableKeyHash::operator()(const StableKey& key) const noexcept
{
    return mixed(mixed(0, reinterpret_cast<uintptr_t>(key.format)), key.options);
}

size_t CellFormatIndexCache::KeyHash::operator()(const Key& key) const noexcept
{
    const uint64_t mask = key.format.mask();
    size_t hash = mixed(0, mask);
    // Absent properties are zero: only the present ones tell formats apart.
    for (uint64_t bits = mask & kAllCellFormatProperties; bits != 0; bits &= bits - 1) {
        // The lowest set bit is the property: the mask 0b1010 visits 1, then 3.
        const int property = std::countr_zero(bits);
        hash = mixed(hash, uint64_t{key.format.storedValue(property)} << 8 | static_cast<uint64_t>(property));
    }
    const XfOptions& options = key.options;
    const uint64_t level = options.rowOutlineLevel ? uint64_t{static_cast<uint32_t>(*options.rowOutlineLevel)} << 1 | 1 : 0;
    const uint64_t number = key.numberFormat ? uint64_t{*key.numberFormat} << 1 | 1 : 0;
    hash = mixed(hash, number << 2 | uint64_t{options.forceWrap} << 1 | uint64_t{options.centreAcross});
    return mixed(hash, level);
}

uint32_t CellFormatIndexCache::indexOf(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options)
{
    Key key{format, numberFormat, options};
    if (const auto found = indexes_.find(key); found != indexes_.end()) return found->second;
    const uint32_t index = maker_(format, numberFormat, options);
    // Stored only after the maker has returned, so nothing is kept if it throws.
    indexes_.emplace(std::move(key), index);
    return index;
}

uint32_t CellFormatIndexCache::indexOfStable(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options)
{
    const StableKey key{&format, packedOptions(numberFormat, options)};
    if (const auto found = stableIndexes_.find(key); found != stableIndexes_.end()) return found->second;
    const uint32_t index = indexOf(format, numberFormat, options);
    stableIndexes_.emplace(key, index);
    return index;
}

}  // namespace tabra

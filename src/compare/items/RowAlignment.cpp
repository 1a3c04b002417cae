#include "compare/items/RowAlignment.h"

#include "compare/items/RowTexts.h"

namespace tabra {

std::vector<AlignedItem<uint32_t>> alignRows(const RowTexts& first, const RowTexts& second)
{
    // The items are places: the first's index, or the second's with this bit (the alignment
    // compares items of either sequence).
    constexpr uint32_t kOfSecond = uint32_t{1} << 31;
    std::vector<uint32_t> placesOfFirst(first.size());
    std::vector<uint32_t> placesOfSecond(second.size());
    for (uint32_t i = 0; i < placesOfFirst.size(); ++i) placesOfFirst[i] = i;
    for (uint32_t j = 0; j < placesOfSecond.size(); ++j) placesOfSecond[j] = j | kOfSecond;
    const auto textsOf = [&](uint32_t place) -> const RowTexts& { return place & kOfSecond ? second : first; };
    std::vector<AlignedItem<uint32_t>> aligned = alignSequences(placesOfFirst, placesOfSecond, [&](uint32_t a, uint32_t b) {
        return textsOf(a).similar(a & ~kOfSecond, textsOf(b), b & ~kOfSecond);
    });
    for (AlignedItem<uint32_t>& entry : aligned) entry.second &= ~kOfSecond;
    return aligned;
}

}  // namespace tabra

/*
 * Translates the search flags for the platform's substring functions and ranks the parts of a
 * cell.
 */
#include "model/search/SearchFlags.h"

#include <algorithm>
#include <iterator>

#include "core/String.h"

namespace tabra {

uint32_t platformFindFlags(uint32_t searchFlags) noexcept
{
    const uint32_t matchCase = (searchFlags & kSearchMatchCase) ? core::kFindMatchCase : 0;
    // Doubling turns 0x1 into 2 and 0x2 into 4.
    return matchCase + 2 * (searchFlags & (kSearchWholeWord | kSearchEntireCell));
}

int32_t searchPartRank(int32_t part) noexcept
{
    if (part == kNoPart) return 0;
    // kPartDetailParameter ranks 3; an unknown part ranks 7.
    const auto* found = std::find(std::begin(kSearchPartOrder), std::end(kSearchPartOrder), part);
    return static_cast<int32_t>(found - std::begin(kSearchPartOrder)) + 1;
}

}  // namespace tabra

#pragma once
// What the reading of one sheet passed over because the document cannot hold it, tallied while
// the sheet is read and told to the caller's warning sink (core/Warnings.h) when it is done.
#include <cstdint>
#include <string_view>

namespace tabra::xlsx {

struct PassedOver {
    uint64_t rows = 0;       // rows whose number is unreadable or outside the grid, with their cells
    uint64_t cells = 0;      // cells whose reference is unreadable or outside the grid
    uint64_t merges = 0;     // merged areas with an unreadable reference or past the most a sheet keeps
    uint64_t cutMerges = 0;  // merged areas larger than one may span, cut to that size
    uint64_t breaks = 0;     // page breaks with an unreadable line, outside the grid or past the most kept

    // One warning for each kind that was passed over; where names the sheet's part.
    void report(std::u16string_view where) const;
};

}  // namespace tabra::xlsx

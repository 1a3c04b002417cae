#pragma once
// A rectangle of cells.
#include <cstdint>

namespace tabra::excel {

// Zero-based and inclusive; -1 for a missing part; not normalised.
struct CellRect {
    int32_t left = -1;
    int32_t top = -1;
    int32_t right = -1;
    int32_t bottom = -1;
};

}  // namespace tabra::excel

#pragma once
// What putting an area of one document into another carries, and what clearing an area removes.
#include <cstdint>

namespace tabra {

struct PutAreaOptions {
    // Bits 0 to 47: the cell format properties (bit n = property n); bits 48 to 54: the
    // properties of the cells' content records (bit 48 + k = content property k). All 64 bits
    // set: everything.
    uint64_t mask = ~uint64_t{0};
    // Set to false by callers; not read.
    bool reserved = false;
    bool columnSets = true;
    bool namedAreas = true;
    bool drawings = true;
    bool merges = true;
    bool groupsAndPageBreaks = true;
    bool headerFooter = true;
};

}  // namespace tabra

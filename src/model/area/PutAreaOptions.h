#pragma once
// What template output carries from the source document into the target (putAreaFromDocument),
// what clearing an area with options removes, and where the source's first row and column land.
#include <cstdint>

#include "core/Geometry.h"
#include "model/area/AreaRef.h"

namespace tabra {

struct PutAreaOptions {
    // Bits 0 to 47: the format properties carried (bit n for property n). Bits 48 to 54: the
    // properties of the cells' content records carried (bit 48 + k for presence bit k).
    static constexpr uint64_t kAllFormatBits = 0xFFFFFFFFFFFFull;
    static constexpr int kFirstContentBit = 48;
    static constexpr uint64_t kEverything = ~uint64_t{0};

    uint64_t mask = kEverything;
    // Not read by template output.
    bool reserved = false;
    // The column sets of the rows, the default column set and (whole document) the column groups.
    bool columnSets = true;
    // Named areas, names of drawings and embedded tables.
    bool namedAreas = true;
    bool drawings = true;
    bool merges = true;
    // Row and column groups; for whole-document output also the page breaks.
    bool groupsAndPageBreaks = true;
    // Whole-document output: the three header and the three footer parts.
    bool headerFooter = true;
};

// The offset (column, row) by which every source cell moves: the position when given, else the
// area's smaller first column (columns, rectangles) and smaller first row (rows, rectangles).
core::Point outputOffset(const AreaRef& area, const core::Point* position) noexcept;

}  // namespace tabra

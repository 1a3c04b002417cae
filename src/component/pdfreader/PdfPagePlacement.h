#pragma once
// PdfPagePlacement: where an object goes on a page of a PDF file, as the description objects give
// it in their properties PageNumber, Left, Top, Width and Height (in that order, five rows). A
// field of -1 is not given: Undefined to a script.
#include <cstdint>

#include "core/Value.h"

namespace tabra {

struct PdfPagePlacement {
    static constexpr int kRows = 5;

    int32_t pageNumber = -1;
    int32_t left = -1;
    int32_t top = -1;
    int32_t width = -1;
    int32_t height = -1;

    // The value of a row counted from PageNumber: Undefined when not given; Width and Height as their absolute value (a
    // negative width is a width all the same; the writer gets the value as set and orders the
    // corners). False outside the five rows.
    bool get(int row, core::GenericValue& out) const;
    // Sets the row from a number, or to not given from Undefined; anything else raises the
    // property type mismatch. False outside the five rows.
    bool set(int row, const core::GenericValue& value);
};

}  // namespace tabra

#pragma once
// What pagination takes from a document's print settings: fitting to the page, the page margins,
// the pages per sheet and the print area.
#include <cstdint>

#include "core/Geometry.h"

namespace tabra {

// The four page margins in millimetres.
struct PageMarginsMm {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const PageMarginsMm&, const PageMarginsMm&) = default;
};

struct PrintLayoutParams {
    // 1 when the print area is fitted to the page; left as the caller set it otherwise.
    int32_t fitToPage = 0;
    PageMarginsMm margins;
    int32_t perPage = 1;
    // The print area as a half-open rectangle (columns 0 and 0 for a rows area), core::kEmptyRect
    // for the whole document.
    core::Rect printArea;
};

}  // namespace tabra

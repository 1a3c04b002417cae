#pragma once
// The size of a printed page in the device units of a measuring context, converted from the
// paper's size in millimetres.
#include <cstdint>

#include "core/Geometry.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

struct PageSize {
    int32_t width = 0;   // device units
    int32_t height = 0;
    core::Rect rect;     // (0, 0, width, height)
    friend bool operator==(const PageSize&, const PageSize&) = default;
};

// From this platform compatibility version on, the page size is taken at 100 % zoom.
inline constexpr int32_t kPageSizeAtFullZoomVersion = 80215;
// From this version on, a page side is limited to kPageSideLimitMm, below it to
// kEarlierPageSideLimitMm.
inline constexpr int32_t kPageSideLimitVersion = 80313;
inline constexpr double kPageSideLimitMm = 5000;
inline constexpr double kEarlierPageSideLimitMm = 50000;

// The page of widthMm by heightMm at the metrics' resolutions and effective scale (at 100 % zoom
// from kPageSizeAtFullZoomVersion on), each side rounded half up and held within 32 bits;
// landscape exchanges width and height. The metrics' zoom stays; their effective scale is
// recomputed from it when the version takes the page at 100 %.
PageSize computePageSize(ZoomScale& metrics, double widthMm, double heightMm, bool landscape, int32_t version);

}  // namespace tabra

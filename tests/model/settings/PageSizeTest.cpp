// The page size in device units: a side in millimetres at the resolution and effective scale,
// rounded half up, limited by the platform version, turned for landscape, and the caller's
// metrics left as they came.
#include "model/settings/PageSize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tabra {
namespace {

struct PageSizeCase {
    const char* name;
    int32_t zoom;
    bool enlarged;
    int32_t horizontalResolution;
    int32_t verticalResolution;
    double widthMm;
    double heightMm;
    bool landscape;
    int32_t version;
    int32_t width;   // expected, device units
    int32_t height;
};

class PageSizeTest : public testing::TestWithParam<PageSizeCase> {};

TEST_P(PageSizeTest, ConvertsAndRestoresTheMetrics)
{
    const PageSizeCase& c = GetParam();
    ZoomScale metrics;
    metrics.zoom = c.zoom;
    metrics.enlarged = c.enlarged;
    metrics.horizontalResolution = c.horizontalResolution;
    metrics.verticalResolution = c.verticalResolution;
    metrics.updateEffectiveScale();
    const int32_t effectiveScale = metrics.effectiveScale;

    const PageSize size = computePageSize(metrics, c.widthMm, c.heightMm, c.landscape, c.version);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_EQ(size.rect, (core::Rect{0, 0, c.width, c.height}));
    EXPECT_EQ(metrics.zoom, c.zoom);
    EXPECT_EQ(metrics.effectiveScale, effectiveScale);
}

// Expected sides: resolution * millimetres / 25.4 * effective scale / 100, half up.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSizeTest,
    testing::Values(
        // A4 at screen resolution: 793.70 and 1122.52; from 80215 on the zoom does not count.
        PageSizeCase{"A4ZoomIgnored", 250, false, 96, 96, 210, 297, false, 80215, 794, 1123},
        PageSizeCase{"A4ZoomedBeforeFullZoomVersion", 250, false, 96, 96, 210, 297, false, 80214, 1984, 2806},
        // The print resolution: 4960.63 and 7015.75.
        PageSizeCase{"A4AtPrintResolution", 100, false, 600, 600, 210, 297, false, 80316, 4961, 7016},
        // Enlarged: an effective scale of 125 (992.13 and 1403.15), kept at 100 % zoom.
        PageSizeCase{"EnlargedAtFullZoom", 40, true, 96, 96, 210, 297, false, 80316, 992, 1403},
        PageSizeCase{"OwnResolutionPerAxis", 100, false, 300, 600, 100, 100, false, 80316, 1181, 2362},
        PageSizeCase{"LandscapeExchangesSides", 100, false, 300, 600, 100, 100, true, 80316, 2362, 1181},
        // 6000 mm: 5000 mm (18897.64) from 80313, kept below (22677.17).
        PageSizeCase{"SideLimitedFromLimitVersion", 100, false, 96, 96, 6000, 10, false, 80313, 18898, 38},
        PageSizeCase{"SideKeptBeforeLimitVersion", 100, false, 96, 96, 6000, 10, false, 80312, 22677, 38},
        PageSizeCase{"EarlierLimitStillHolds", 100, false, 96, 96, 60000, 10, false, 80312, 188976, 38},
        // Exactly one half rounds up, just below it down: 1 dpi at 10 % is 0.5 for 127 mm.
        PageSizeCase{"HalfRoundsUp", 10, false, 1, 1, 127, 126, false, 80214, 1, 0},
        // A side beyond 32 bits is held at the limit.
        PageSizeCase{"HugeResolutionHeld", 100, false, std::numeric_limits<int32_t>::max(), 96, 5000, 0, false, 80316,
                     std::numeric_limits<int32_t>::max(), 0}),
    [](const testing::TestParamInfo<PageSizeCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tabra

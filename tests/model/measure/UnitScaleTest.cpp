/*
 * Checks the arithmetic that turns column widths and quarter points into device units and back,
 * against values worked out by hand. A small helper builds scale records, which the conversion
 * tests pass to static converters, so no real device is needed. Widths are tried in two modes: one
 * goes through the resolution and the fixed character width, the other through a measured
 * character width. Rounding, zero divisors and products beyond 32 bits have cases of their own.
 */
#include "model/measure/UnitScale.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/CoreServices.h"
#include "core/Geometry.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
namespace {

ZoomScale record(bool deviceIndependent, int32_t resolution, int32_t zoom, int32_t charWidth)
{
    ZoomScale z;
    z.deviceIndependent = deviceIndependent;
    z.horizontalResolution = z.verticalResolution = resolution;
    z.zoom = zoom;
    // The effective scale is derived from the zoom, so it is refreshed after the zoom is set;
    // otherwise a zoom of 50 would still convert at 100.
    z.updateEffectiveScale();
    z.charWidth = charWidth;
    z.fixedCharWidth = 21;
    z.fixedCharHeight = 44;
    return z;
}

TEST(ZoomScaleTest, StartsAtFullScaleWithoutResolutions)
{
    const ZoomScale z;
    EXPECT_EQ(z.zoom, 100);
    EXPECT_EQ(z.scale, 100);
    EXPECT_FALSE(z.enlarged);
    EXPECT_EQ(z.effectiveScale, 100);
    EXPECT_EQ(z.horizontalResolution, 0);
    EXPECT_EQ(z.verticalResolution, 0);
    EXPECT_EQ(z.charWidth, 0);
    EXPECT_EQ(z.fontHeight, 0);
    EXPECT_EQ(z.fixedCharWidth, 0);
    EXPECT_EQ(z.fixedCharHeight, 0);
    // No process, so no platform environment to ask.
    EXPECT_FALSE(z.deviceIndependent);
}

TEST(ZoomScaleTest, ComputesTheEffectiveScale)
{
    // The result is cut toward zero, not rounded: 150 enlarged is 187.5 and gives 187, -50
    // enlarged is -62.5 and gives -62.
    const struct {
        int32_t zoom, scale;
        bool enlarged;
        int32_t effective;
    } cases[] = {
        {100, 100, false, 100}, {100, 100, true, 125}, {150, 100, true, 187}, {50, 100, false, 50},
        {200, 100, false, 200}, {100, 150, false, 150}, {75, 75, false, 56},  {75, 75, true, 70},
        {0, 100, true, 0},      {-50, 100, true, -62},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomScale::effectiveScaleOf(c.zoom, c.scale, c.enlarged), c.effective)
            << c.zoom << " x " << c.scale << (c.enlarged ? " enlarged" : "");
}

TEST(ZoomScaleTest, IsDeviceIndependentAbove80305)
{
    core::ZOKA_Process process;
    core::register_core_services(process);
    core::set_current_process(&process);
    const int32_t saved = core::settings().compatibilityVersion();
    core::settings().setCompatibilityVersion(80305);
    EXPECT_FALSE(ZoomScale().deviceIndependent);
    core::settings().setCompatibilityVersion(80306);
    EXPECT_TRUE(ZoomScale().deviceIndependent);
    // The version goes back while the process is still current, and the current process is reset
    // before the local object leaves scope. The checks above are EXPECTs, so this cleanup runs
    // even when one fails.
    core::settings().setCompatibilityVersion(saved);
    core::set_current_process(nullptr);
    process.shutdown();
}

TEST(UnitScaleTest, ConvertsColumnWidthsInBothModes)
{
    const struct {
        const char* name;
        ZoomScale z;
        int32_t width;
        int32_t device;
    } cases[] = {
        // MulDiv(72, 21, 8) = 189, MulDiv(189, 9600, 28800) = 63; MulDiv(72, 700, 800) = 63.
        {"independent 96", record(true, 96, 100, 7), 72, 63},
        {"measured 96", record(false, 96, 100, 7), 72, 63},
        {"independent zoom 50", record(true, 96, 50, 7), 72, 32},
        {"measured zoom 50", record(false, 96, 50, 7), 72, 32},
        {"independent zoom 200", record(true, 96, 200, 7), 72, 126},
        {"measured zoom 200", record(false, 96, 200, 7), 72, 126},
        {"independent 600", record(true, 600, 100, 44), 72, 394},
        {"measured 600", record(false, 600, 100, 44), 72, 396},
        // The measured mode does not look at the resolution, the independent one not at charWidth.
        {"independent other char", record(true, 96, 100, 9), 72, 63},
        {"measured other char", record(false, 96, 100, 9), 72, 81},
        // A hidden column has width 0.
        {"hidden independent", record(true, 96, 100, 7), 0, 0},
        {"hidden measured", record(false, 600, 200, 44), 0, 0},
        {"negative", record(true, 96, 100, 7), -72, -63},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitScale::toDevice(c.z, c.width), c.device) << c.name;
        // Rounding can cost one unit on the way back: 72 at zoom 50 is 31.5, held as 32, and 32 *
        // 800 / 350 is 73.14, which gives 73.
        EXPECT_NEAR(UnitScale::fromDevice(c.z, c.device), c.width, 1) << c.name;
    }
    EXPECT_EQ(UnitScale::fromDevice(record(true, 96, 100, 7), 63), 72);
    EXPECT_EQ(UnitScale::fromDevice(record(false, 96, 100, 7), 63), 72);
}

TEST(UnitScaleTest, ConvertsQuarterPointsToVerticalDeviceUnits)
{
    // 60 quarter points are 15 points: 20 pixels at 96 dots per inch.
    EXPECT_EQ(UnitScale::mulDiv28800(record(true, 96, 100, 7), 60), 20);
    // 60 * 60000 / 28800 = 125, where 60000 is the resolution times the effective scale. The
    // measured mode below uses the resolution here too.
    EXPECT_EQ(UnitScale::mulDiv28800(record(true, 600, 100, 7), 60), 125);
    EXPECT_EQ(UnitScale::mulDiv28800(record(false, 96, 50, 7), 60), 10);
    EXPECT_EQ(UnitScale::mulDiv28800(record(false, 96, 200, 7), 0), 0);
}

TEST(UnitScaleTest, AnUnmeasuredRecordGivesMulDivsAnswerInsteadOfDividingByZero)
{
    ZoomScale empty;
    empty.deviceIndependent = false;
    EXPECT_EQ(UnitScale::toDevice(empty, 72), 0);
    // MulDiv answers -1 for a divisor of 0, and charWidth is 0 here. In toDevice the same zero is
    // a factor, so that result is 0.
    EXPECT_EQ(UnitScale::fromDevice(empty, 63), -1);
    empty.deviceIndependent = true;
    EXPECT_EQ(UnitScale::fromDevice(empty, 63), -1);
    EXPECT_EQ(UnitScale::mulDiv28800(empty, 60), 0);
}

TEST(UnitScaleTest, HoldsProductsBeyond32BitsAtTheLimit)
{
    ZoomScale z = record(false, 96, 100, 7);
    z.charWidth = 100000;
    z.effectiveScale = 100000;
    // 100000 * 100000 does not fit 32 bits, so the factor is held at 2147483647 and the width
    // becomes 21474836.
    EXPECT_EQ(UnitScale::toDevice(z, 8), MulDiv(8, std::numeric_limits<int32_t>::max(), 800));
}

}  // namespace
}  // namespace tabra

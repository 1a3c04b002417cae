#pragma once
// The zoom and resolution record of a measuring context: every conversion between document
// units and device units rests on it (model/measure/UnitScale.h).
#include <cstdint>

namespace tabra {

// Above this platform compatibility version column widths convert through a fixed character
// width (fixedCharWidth) instead of the measured width of "X".
inline constexpr int32_t kDeviceIndependentWidthVersion = 80305;
// The enlarged scale multiplies the effective scale by kEnlargedScaleNumerator / 1000.
inline constexpr int32_t kEnlargedScaleNumerator = 1250;

struct ZoomScale {
    // Zoom and scale 100, not enlarged, no resolutions or character sizes yet; deviceIndependent
    // from the platform environment's compatibility version (false without a platform
    // environment).
    ZoomScale();

    int32_t zoom = 100;            // percent
    int32_t scale = 100;           // a further scale, percent
    bool enlarged = false;         // the effective scale is multiplied by 1.25
    int32_t effectiveScale = 100;  // see effectiveScaleOf
    int32_t horizontalResolution = 0;  // dots per inch
    int32_t verticalResolution = 0;    // dots per inch
    int32_t charWidth = 0;         // width of "X" in the context's default font, device units
    int32_t fontHeight = 0;        // height of the default font, device units
    int32_t fixedCharWidth = 0;    // width of one character in quarter points (device-independent mode)
    int32_t fixedCharHeight = 0;   // kept beside fixedCharWidth; read by nobody here
    bool deviceIndependent = false;  // column widths convert through fixedCharWidth

    // MulDiv(zoom, scale, 100); when enlarged that value * 1250 / 1000, truncated toward zero and
    // held within 32 bits.
    static int32_t effectiveScaleOf(int32_t zoom, int32_t scale, bool enlarged) noexcept;
    // effectiveScale = effectiveScaleOf(zoom, scale, enlarged).
    void updateEffectiveScale() noexcept { effectiveScale = effectiveScaleOf(zoom, scale, enlarged); }
};

}  // namespace tabra

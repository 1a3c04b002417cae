#include "export/pdf/PdfFontPreparation.h"

#include <algorithm>
#include <climits>

#include "core/Geometry.h"

namespace tabra::pdf {

namespace {

constexpr int32_t kScreenResolution = 96;
constexpr int32_t kTenthsPerInch = 720;
constexpr int32_t kTenthsPerInchAtScreen = 72000;
constexpr int32_t kUnscaledZoom = 100;
constexpr double kPointsPerInch = 72;
constexpr int32_t kBoldWeight = 700;
// fsSelection is the big-endian word at byte 62 of the table; its bold bit is 0x20 of byte 63.
constexpr size_t kFsSelectionLowByte = 63;
constexpr uint8_t kFsSelectionBold = 0x20;

}  // namespace

int32_t fontPreparationZoom(int32_t resolutionY, int32_t effectiveZoom) noexcept
{
    // Fits: the export's resolution is fixed and the layouter holds zoom and scale to 10000 percent.
    return static_cast<int32_t>(int64_t(resolutionY) * effectiveZoom / kScreenResolution);
}

int32_t preparedFontHeight(int32_t height, int32_t orientation, int32_t zoom) noexcept
{
    if (orientation != 0 && height > 0) height = core::MulDiv(-height, kScreenResolution, kTenthsPerInch);
    if (height > 0) {
        return core::MulDiv(-height, zoom * kScreenResolution, kTenthsPerInchAtScreen);
    }
    if (orientation != 0 && zoom != kUnscaledZoom) return core::MulDiv(height, zoom, kUnscaledZoom);
    return height;
}

double preparedFontSize(int32_t tenths, int32_t zoom, int32_t resolutionY) noexcept
{
    if (resolutionY <= 0) return 0;
    // The device height preparedFontHeight gives before rounding, in points.
    return double(tenths) * zoom * kScreenResolution * kPointsPerInch / (double(kTenthsPerInchAtScreen) * resolutionY);
}

int32_t measuredFontHeight(int32_t sizeWord, int32_t height) noexcept
{
    const int32_t given = sizeWord != 0 ? sizeWord : height;
    if (given >= 0) return given;
    // Rounded half up, held within 32 bits (the most negative height has no positive twin).
    const int64_t tenths = (-int64_t(given) * kTenthsPerInch + kScreenResolution / 2) / kScreenResolution;
    return static_cast<int32_t>(std::min<int64_t>(tenths, INT32_MAX));
}

bool simulatesBold(int32_t weight, std::optional<std::span<const uint8_t>> os2Table) noexcept
{
    // A table too short to hold fsSelection says nothing, as a face without the table.
    if (weight < kBoldWeight || !os2Table || os2Table->size() <= kFsSelectionLowByte) return false;
    return ((*os2Table)[kFsSelectionLowByte] & kFsSelectionBold) == 0;
}

}  // namespace tabra::pdf

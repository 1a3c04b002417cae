#include "export/docx/DocxUnits.h"

#include "model/common/ModelUtilities.h"
#include "model/measure/MeasureContext.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

namespace {

constexpr int64_t kTwipsPerInch = 1440;
constexpr int64_t kEmuPerInch = 914400;
// The factor Word's own conversions use (56.7, not 1440 / 25.4): an A4 page is 11907 x 16839.
constexpr float kTwipsPerMillimetre = 56.7f;
// Twips per 1/288 inch are 5, and a width unit is an eighth of a character: basis x 20 / 32.
constexpr int64_t kTwipsPerBasisUnitNumerator = 20;
constexpr int64_t kWidthUnitsDenominator = 32;
constexpr int32_t kFallbackResolution = 96;

int64_t roundedRatio(int64_t value, int64_t numerator, int64_t denominator)
{
    const int64_t product = value * numerator;
    const int64_t half = denominator / 2;
    return product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
}

}  // namespace

int32_t characterWidthBasis(const ZoomScale& metrics) { return metrics.fixedCharWidth > 0 ? metrics.fixedCharWidth : kFixedCharWidth; }

int64_t columnWidthToTwips(int64_t width, const ZoomScale& metrics)
{
    return roundedRatio(width, int64_t{characterWidthBasis(metrics)} * kTwipsPerBasisUnitNumerator, kWidthUnitsDenominator);
}

int64_t millimetresToTwips(double millimetres) { return truncateToInt(millimetres * kTwipsPerMillimetre); }

int64_t devicePixelsToTwips(int64_t pixels, int32_t resolution)
{
    return roundedRatio(pixels, kTwipsPerInch, resolution > 0 ? resolution : kFallbackResolution);
}

int64_t devicePixelsToEmu(int64_t pixels, int32_t resolution)
{
    return roundedRatio(pixels, kEmuPerInch, resolution > 0 ? resolution : kFallbackResolution);
}

}  // namespace tabra

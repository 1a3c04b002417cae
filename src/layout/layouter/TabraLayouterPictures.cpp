// Cell pictures: their size inside a cell, their frames and the format getters the painter uses.
#include <algorithm>

#include "layout/layouter/CellPicturePlacement.h"
#include "layout/layouter/LayouterDefaultFont.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/layouter/WideMulDiv.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/MeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/pool/CellPictureImage.h"

namespace tabra {

namespace {

constexpr int32_t kFullZoom = 100;

}  // namespace

uint32_t TabraLayouter::getPictureHorizontalAlignment(const CellFormat& format)
{
    return pictureHorizontalAlignmentOf(format);
}

uint32_t TabraLayouter::getPictureVerticalAlignment(const CellFormat& format)
{
    return pictureVerticalAlignmentOf(format);
}

// From kMergedSizeModesVersion on, the two legacy codes are folded into their current
// counterparts; below it they are returned unchanged. A format without the property counts as
// kSizeModeFit.
uint32_t TabraLayouter::getPictureSizeMode(const CellFormat& format)
{
    const uint32_t mode = format.propertyOr(kPropPictureSizeMode, kSizeModeFit);
    if (compatibilityVersion_ >= kMergedSizeModesVersion) {
        if (mode == kSizeModeLegacyNatural) return kSizeModeNatural;
        if (mode == kSizeModeLegacyNaturalOrFit) return kSizeModeNaturalOrFit;
    }
    return mode;
}

uint32_t TabraLayouter::getTextPosition(const CellFormat& format)
{
    return textPositionOf(format, getPictureSizeMode(format));
}

// True when the text is placed toward the very edge the picture is aligned to, as with a
// left-aligned picture and its text on the left. One matching axis is enough.
bool TabraLayouter::isTextOnPictureSide(const CellFormat& format)
{
    const uint32_t t = getTextPosition(format);
    const uint32_t h = getPictureHorizontalAlignment(format);
    const uint32_t v = getPictureVerticalAlignment(format);
    return (h == kAlignLeft && t == kTextLeft) || (h == kAlignRight && t == kTextRight) ||
           (v == kAlignBottom && t == kTextBelow) || (v == kAlignTop && t == kTextAbove);
}

int32_t TabraLayouter::onePixelFrame()
{
    // The lower bound keeps the frame visible at small zooms: 40 percent rounds to 0 and becomes
    // 1, while 200 percent gives 2.
    const int32_t pixel = std::max(1, core::MulDiv(1, metrics().effectiveScale, kFullZoom));
    return core::MulDiv(pixel, metrics_->verticalResolution, kFontResolutionDpi);
}

// The width of one side; callers subtract or add it twice. Stretched and tiled pictures fill the
// cell to its edges and have no frame.
int32_t TabraLayouter::getFrameWidth(uint32_t sizeMode)
{
    if (sizeMode == kSizeModeStretch || sizeMode == kSizeModeTile) return 0;
    return onePixelFrame();
}

int32_t TabraLayouter::fontLineHeight(const CellFormat& format)
{
    core::Font font = layouterDefaultFont();
    document().resolveCellFont(format, font);
    return measureContext_->getFontHeight(font);
}

int32_t TabraLayouter::getTextLineInnerHeight(const core::Font& font)
{
    // The result is dropped here; the call stands before the first use of measureContext_.
    metrics();
    return measureContext_->getFontHeight(font) - 2 * getFrameWidth(kSizeModeTextLine) - 1;
}

core::Size TabraLayouter::placePicture(core::Size& out, const CellFormat& format, core::Size available)
{
    out = placePicture(format, available, false);
    return out;
}

// Returns the picture's size without its frame, or an empty size when there is no image. With
// heightFree the row height is still being sought, so available.cy does not limit the picture.
// Stretch and tile return the available size as it is, so a measuring caller that passes a height
// of 0 gets 0 back and its row is not raised.
core::Size TabraLayouter::placePicture(const CellFormat& format, core::Size available, bool heightFree)
{
    const uint32_t mode = getPictureSizeMode(format);
    const core::Size natural = cellPictureImageSize(document(), format);
    if (natural == core::Size{}) return {};
    if (mode == kSizeModeStretch || mode == kSizeModeTile) return available;
    const ZoomScale& z = metrics();
    int32_t p = core::MulDiv(natural.cx, z.effectiveScale, kFullZoom);
    int32_t q = core::MulDiv(natural.cy, z.effectiveScale, kFullZoom);
    if (unscaled_) {
        p = horizontalDevice(p);
        q = verticalDevice(q);
    }
    const int32_t pw = core::MulDiv(p, z.verticalResolution, kFontResolutionDpi);
    const int32_t ph = core::MulDiv(q, z.horizontalResolution, kFontResolutionDpi);
    const int32_t frame = getFrameWidth(mode);
    const int32_t width = std::max(available.cx - 2 * frame, 0);
    // With the height free, the picture's own height is the limit, so fit() can shrink it to the
    // width but not enlarge it.
    const int32_t height = heightFree ? ph : std::max(available.cy - 2 * frame, 0);
    const auto fit = [&]() -> core::Size {
        if (pw <= 0 || ph <= 0) return {};
        // Comparing cross products in 64 bits finds the tighter side without division or overflow.
        // In a 100 by 50 space a 200 by 50 picture gives 5000 <= 10000 and becomes 100 by 25; a 50
        // by 100 one is limited by the height and becomes 25 by 50.
        if (int64_t{width} * ph <= int64_t{height} * pw) return {width, wideMulDiv(width, ph, pw)};
        return {wideMulDiv(height, pw, ph), height};
    };
    switch (mode) {
    case kSizeModeNaturalOrFit:
        if (pw <= width && ph <= height) return {pw, ph};
        return fit();
    case kSizeModeFit:
        return fit();
    case kSizeModeNatural:
        // Each side is cut on its own, so the proportions may change here, unlike in fit().
        return {std::min(width, pw), std::min(height, ph)};
    case kSizeModeTextLine: {
        if (ph <= 0) return {};
        // With a font height of 20 and a frame of 1 this is 18 while the height is free and 17
        // otherwise, the latter matching getTextLineInnerHeight.
        const int32_t line = fontLineHeight(format) - 2 * frame - (heightFree ? 0 : 1);
        return {std::min(width, wideMulDiv(line, pw, ph)), std::min(height, line)};
    }
    default:
        return {};
    }
}

}  // namespace tabra

/*
 * Works out how a drawing's picture sits in its frame. placePicture points both rectangles at the
 * drawing's geometry, then compares picture and frame as device sizes and lets the size mode set
 * the two flags and, for a picture laid inside, its own contentRect. pictureSizeOf falls back to
 * the frame size, so a drawing without a picture leaves by the equal-size exit.
 */
#include "export/ods/shapes/ShapePicturePlacement.h"

#include "core/Exception.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "export/ods/shapes/ShapeGeometry.h"
#include "export/ods/sheet/SheetData.h"
#include "image/PictureService.h"
#include "model/export/CellPictureGeometry.h"
#include "model/format/CellPictureCodes.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

namespace {

// The picture's size in pixels; the error image's for one that cannot be read, the frame's when
// there is none.
core::Size pictureSizeOf(const ShapeEntry& entry, core::Size frame)
{
    if (!entry.hasPicture) return frame;
    if (const core::ComPtr<image::IPictureImage> image = core::query<image::IPictureImage>(entry.picture.object()))
        return image->size();
    core::IPictureService* service = getPictureService();
    if (!service) return frame;
    try {
        if (const core::ComPtr<image::IPictureImage> image = service->getImageOrError(entry.picture)) return image->size();
    } catch (const core::Exception&) {
        // Not even the error image: the frame stands for the picture.
    }
    return frame;
}

// The proportions compared to two decimals.
bool sameRatio(core::Size a, core::Size b)
{
    // Keeps a zero height out of the division; two sizes of zero height count as alike whatever
    // their widths. Otherwise 800 by 600 and 1001 by 750 both give 133 and match.
    if (a.cy == 0 || b.cy == 0) return a.cy == b.cy;
    return roundedShare(a.cx, 100, a.cy) == roundedShare(b.cx, 100, b.cy);
}

}  // namespace

void placePicture(ShapeEntry& entry, SheetData& sheet)
{
    const uint32_t mode = getDrawingPictureSizeMode(*entry.drawing);
    if (mode > kSizeModeNaturalOrFit) return;
    entry.frameRect = entry.contentRect = shapeGeometry(entry, sheet);
    const core::Size frame = frameDeviceSize(entry, sheet);
    const core::Size picture = pictureSizeOf(entry, frame);
    const bool smaller = picture.cx < frame.cx && picture.cy < frame.cy;
    const auto set = [&](bool clip, bool inFrame) {
        entry.clipPicture = clip;
        entry.pictureInFrame = inFrame;
    };
    set(false, false);
    if (picture == frame) return;
    switch (mode) {
    case kSizeModeNatural:
        // A 50 by 200 picture in a 100 by 100 frame neither covers it nor is smaller both ways, so
        // it is laid inside and clipped too.
        if (picture.cx >= frame.cx && picture.cy >= frame.cy) {
            set(true, false);
        } else {
            set(!smaller, true);
            entry.contentRect = placePictureUnscaled(entry, picture, sheet);
        }
        return;
    case kSizeModeTile:
        set(true, false);
        return;
    case kSizeModeNaturalOrFit:
        if (smaller) {
            set(false, true);
            entry.contentRect = placePictureUnscaled(entry, picture, sheet);
            return;
        }
        [[fallthrough]];
    case kSizeModeFit:
        // With equal proportions both flags stay false and contentRect stays the frame.
        if (!sameRatio(picture, frame)) {
            set(false, true);
            entry.contentRect = placePictureProportional(entry, picture, sheet);
        }
        return;
    default:
        return;
    }
}

}  // namespace tabra::ods

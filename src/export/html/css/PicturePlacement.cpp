/*
 * Gathers what is needed to place a picture from the picture service and the cell's format. Values
 * are resolved in order of dependence: the alignments and size mode come before the text position,
 * which is chosen from them. The folder flag belongs to the caller and carries over between calls.
 */
#include "export/html/css/PicturePlacement.h"

#include <optional>

#include "core/Geometry.h"
#include "export/html/css/ImagesFolder.h"
#include "export/html/css/PictureLayout.h"
#include "image/ImageException.h"
#include "image/PictureService.h"
#include "model/format/CellFormatProperties.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

constexpr uint32_t kAlignAutomatic = 5;
constexpr uint32_t kAlignBottom = 8;

}  // namespace

PicturePlacement picturePlacement(const core::Y4Picture& picture, const CellFormat& format, int32_t zoomPercent,
                                  int32_t compatibilityVersion, const std::u16string& imagesFolderPath,
                                  bool& folderCreated)
{
    PicturePlacement placement;
    // Without a service or with an empty picture, width and height keep their default 0. Otherwise
    // a 64 x 32 picture at 150 percent becomes 96 x 48.
    if (core::IPictureService* pictures = getPictureService(); pictures && !picture.isEmpty()) {
        try {
            const core::Size size = pictures->getNaturalSize(picture, core::kFullPictureScale);
            placement.width = core::MulDiv(size.cx, zoomPercent, 100);
            placement.height = core::MulDiv(size.cy, zoomPercent, 100);
        } catch (const image::ImageException&) {
            // A picture that cannot be read has no size; it is placed at its box.
        }
    }
    const uint32_t horizontal = format.findProperty(kPropPicHorizontalAlignment).value_or(0);
    // Automatic is resolved to left here, so the returned placement never holds 5 for it.
    placement.horizontalAlignment = horizontal == kAlignAutomatic ? 0 : horizontal;
    placement.verticalAlignment = format.findProperty(kPropPicVerticalAlignment).value_or(kAlignBottom);
    placement.sizeMode = pictureSizeMode(format.findProperty(kPropPictureSizeMode), compatibilityVersion);
    placement.textPosition = pictureTextPosition(placement.sizeMode, format.findProperty(kPropTextPosition),
                                                 placement.horizontalAlignment, placement.verticalAlignment);
    placement.folderPath = imagesFolderPath;
    // This runs even when the size could not be read, since the picture may still be saved.
    ensureImagesFolder(imagesFolderPath, folderCreated);
    return placement;
}

}  // namespace tabra::html

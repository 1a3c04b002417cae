#pragma once
// The picture service: the format, the natural size and the image of a picture value. A picture's
// content is its bytes, its rendered object (an image::IPictureImage), or the file its URL names
// (a file URL or local path, a component resource URL, or kErrorImageUrl).
// Pictures that cannot be read raise image::ImageException; getImageOrError gives the error image
// instead. Every operation is thread-safe. image/ImageServices.h registers it in a process.
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Picture.h"
#include "core/PictureContext.h"
#include "image/PictureFormat.h"
#include "image/PictureImage.h"

namespace core {

inline constexpr GUID kPictureServiceId = core::guid("{BF3FA556-B7B3-48CB-8408-53B9B9ACD045}");

// The URL of the error image: a small fixed placeholder, built in.
inline constexpr std::u16string_view kErrorImageUrl = u"y4res://core/errorImage.png";

// The scale (percent) that renders a picture at its natural size.
inline constexpr int32_t kFullPictureScale = 100;

// No picture file larger than this is read.
inline constexpr uint64_t kMaxPictureFileBytes = 256u << 20;

struct IPictureService : IUnknown {
    static constexpr GUID iid = kPictureServiceId;

    // The format of the picture's content; kUnknownPictureFormat for an empty picture or content
    // that cannot be had or is no known format.
    virtual image::PictureFormat getFormat(const Y4Picture& picture) = 0;

    // The natural size in pixels times scalePercent / 100, read from the picture's header (raster
    // formats, TIFF, EMF, placeable WMF, SVG with a size or a view box).
    virtual Size getNaturalSize(const Y4Picture& picture, int32_t scalePercent) = 0;

    // The image of the picture: decoded pixels for PNG, JPEG, GIF (its first frame) and BMP, the
    // bytes and the size where known for the other formats.
    virtual ComPtr<image::IPictureImage> getImage(const Y4Picture& picture) = 0;

    // getImage, or the error image for a picture that cannot be read.
    virtual ComPtr<image::IPictureImage> getImageOrError(const Y4Picture& picture) = 0;

    // The picture ready to show: a held picture with the content's bytes and its image as the
    // rendered object, other fields copied. The empty picture for an empty picture or a library
    // picture without bytes (its picture context resolves those).
    virtual Y4Picture buildPicture(const Y4Picture& picture) = 0;

    // The rendered object of the picture bound to the context: its image (an
    // image::IPictureImage), or null when the picture's content cannot be had. The image is the
    // picture at its natural size whatever the scale, the direction and the caller's flag (the
    // painter scales and mirrors when it draws); the images of this service do not depend on the
    // context.
    virtual ComPtr<IUnknown> render(const Y4Picture& picture, IPictureContext* context, int32_t scalePercent,
                                    bool rightToLeft, bool flag) = 0;

protected:
    ~IPictureService() = default;
};

ComPtr<IPictureService> create_picture_service();

}  // namespace core

/*
 * Turns drawn pixels grey, either in a context the caller already has or for a whole picture,
 * which is drawn into a raster context of its natural size, passed through the same pixel loop and
 * written out again.
 */
#include "layout/graphics/GreyPixels.h"

#include <cmath>
#include <cstddef>

#include "core/Exception.h"
#include "image/ImageException.h"
#include "image/PictureImage.h"
#include "image/PictureService.h"
#include "layout/graphics/RasterGraphicsContext.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// The weights add up to 1, so a grey never exceeds the largest of its three colours: it fits a
// byte and, in premultiplied pixels, stays within alpha. Pure red of 255 gives 54.
constexpr double kRedWeight = 0.2126, kGreenWeight = 0.7152, kBlueWeight = 0.0722;

}  // namespace

void turnPixelsGrey(IGraphicsContext& context)
{
    core::Size size;
    uint8_t* pixels = context.beginPixelAccess(size);
    if (!pixels) return;
    const size_t count = size_t(size.cx) * size_t(size.cy);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels + i * 4;  // blue, green, red, alpha
        if (p[0] == p[1] && p[1] == p[2]) continue;
        const uint8_t grey = uint8_t(std::lround(kRedWeight * p[2] + kGreenWeight * p[1] + kBlueWeight * p[0]));
        p[0] = p[1] = p[2] = grey;
    }
    context.endPixelAccess();
}

core::Y4Picture greyPicture(const core::Y4Picture& picture)
{
    core::IPictureService* pictures = getPictureService();
    if (!pictures || picture.isEmpty()) return picture;
    core::Size size;
    try {
        size = pictures->getNaturalSize(picture, core::kFullPictureScale);
    } catch (const image::ImageException&) {
        return picture;
    }
    // Widened to 64 bits before multiplying, as 65536 x 65536 would overflow 32 bits.
    if (size.cx <= 0 || size.cy <= 0 || int64_t(size.cx) * size.cy > kMaxRasterPixels) return picture;
    const core::ComPtr<IGraphicsContext> context = createRasterGraphicsContext(size);
    context->drawPicture(picture, 0, {0, 0}, size, 1.0f);
    turnPixelsGrey(*context);
    core::Y4Picture out;
    context->getPictureInFormat(out, image::kPngPicture);
    return out;
}

}  // namespace tabra

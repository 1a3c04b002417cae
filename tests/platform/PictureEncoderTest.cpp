// The PNG encoder: what it writes decodes to the same pixels, alpha included; sizes without
// pixels or beyond the limit are refused before anything is allocated.
#include "image/PictureEncoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Picture.h"
#include "core/Process.h"
#include "image/ImageException.h"
#include "image/ImageServices.h"
#include "image/PictureFormat.h"
#include "image/PictureImage.h"
#include "image/PictureService.h"

namespace {

// Three by two pixels, blue, green, red, alpha each: opaque colours, a half-transparent grey and
// a fully transparent pixel.
const std::vector<uint8_t> kPixels = {
    0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255,  //
    128, 128, 128, 128, 10, 20, 30, 255, 0, 0, 0, 0,
};

TEST(PictureEncoderTest, PngDecodesToTheSamePixels)
{
    const std::vector<uint8_t> png = image::encode_png(kPixels.data(), {3, 2});
    EXPECT_EQ(image::sniff_picture_format(png.data(), png.size()), image::kPngPicture);

    // Read back by the platform's picture service (the layout tests read such pictures with Pillow).
    core::ZOKA_Process process;
    image::register_image_services(process);
    core::ComPtr<core::IPictureService> service = core::create_picture_service();
    core::ComPtr<image::IPictureImage> image = service->getImage(core::Y4Picture::fromBytes(png));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (core::Size{3, 2}));
    EXPECT_EQ(std::vector<uint8_t>(image->pixels(), image->pixels() + kPixels.size()), kPixels);
    EXPECT_TRUE(image->hasAlpha());
    process.shutdown();
}

TEST(PictureEncoderTest, SizesWithoutPixelsOrBeyondTheLimitAreRefused)
{
    const core::Size refused[] = {{0, 2}, {3, 0}, {-1, 5}, {100000, 100000}};
    for (const core::Size size : refused) EXPECT_THROW(image::encode_png(kPixels.data(), size), image::ImageException);
    EXPECT_THROW(image::encode_png(nullptr, {3, 2}), image::ImageException);
}

}  // namespace

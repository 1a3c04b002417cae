// The sheet background's bitmap: a core header, rows from the bottom padded to four bytes,
// transparency over white; PIL reads the same pixels from it.
#include "export/excel/writer/XlsBackgroundBitmap.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/Picture.h"
#include "export/excel/biff/BiffBytes.h"
#include "image/PictureEncoder.h"
#include "image/PictureImage.h"
#include "image/PictureService.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

// Two rows of three pixels (blue, green, red, alpha), the top row first.
const Bytes kPixels = {
    0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255,   // red, green, blue
    0, 0, 0, 255,   255, 255, 255, 255, 0, 0, 0, 0,   // black, white, transparent
};

// Sends the pixels through a PNG, which keeps colour and alpha exactly, so the bitmap is made from
// a picture the service has decoded. The encoder gets a bare pointer, so bgra must hold width *
// height * 4 bytes.
core::ComPtr<image::IPictureImage> decoded(const Bytes& bgra, core::Size size)
{
    return core::create_picture_service()->getImage(core::Y4Picture::fromBytes(image::encode_png(bgra.data(), size)));
}

TEST(XlsBackgroundBitmap, RowsRunFromTheBottomInThreeBytesAPixelPaddedToFour)
{
    const core::ComPtr<image::IPictureImage> picture = decoded(kPixels, {3, 2});
    ASSERT_TRUE(picture);
    const Bytes dib = coreDibOfPicture(*picture);
    // A row of three pixels takes 9 bytes and is padded to 12; with two rows and the 12-byte
    // header that makes 36.
    ASSERT_EQ(dib.size(), 12u + 2 * 12);
    // Little-endian fields: the header's own size 12 in four bytes, then in two bytes each the
    // width 3, the height 2, one plane and 24 bits a pixel.
    EXPECT_EQ(Bytes(dib.begin(), dib.begin() + 12), (Bytes{12, 0, 0, 0, 3, 0, 2, 0, 1, 0, 24, 0}));
    // The bottom row comes first: black, white, then the transparent pixel, whose stored colour is
    // black but which comes out white, and three bytes of padding.
    EXPECT_EQ(Bytes(dib.begin() + 12, dib.begin() + 24), (Bytes{0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0}));
    EXPECT_EQ(Bytes(dib.begin() + 24, dib.end()), (Bytes{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}));
}

TEST(XlsBackgroundBitmap, APictureWithoutPixelsHasNoBitmap)
{
    // The service does give a picture for the SVG, so the empty result below is the answer of
    // coreDibOfPicture and not a failed decoding.
    const core::ComPtr<image::IPictureImage> svg =
        core::create_picture_service()->getImage(core::Y4Picture::fromBytes(Bytes{'<', 's', 'v', 'g', '/', '>'}));
    ASSERT_TRUE(svg);
    EXPECT_TRUE(coreDibOfPicture(*svg).empty());
}

TEST(XlsBackgroundBitmapInterop, PilReadsTheBitmapsPixels)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    Bytes pixels;
    // Blue follows the column and green the row, so a flipped, shifted or channel-swapped image
    // shows: pixel (6, 4) has blue 180, green 160 and red 99, read back as RGB (99, 160, 180).
    // Seven pixels take 21 bytes, so these rows need padding too.
    for (uint8_t y = 0; y < 5; ++y)
        for (uint8_t x = 0; x < 7; ++x) pixels.insert(pixels.end(), {static_cast<uint8_t>(30 * x), static_cast<uint8_t>(40 * y), 99, 255});
    const core::ComPtr<image::IPictureImage> picture = decoded(pixels, {7, 5});
    ASSERT_TRUE(picture);
    const Bytes dib = coreDibOfPicture(*picture);
    Bytes file;
    // A BMP file is the bitmap behind a 14-byte file header: "BM", the file's size, a reserved
    // zero and the offset of the pixels. With 24 bits a pixel there is no colour table, so the
    // pixels start right after both headers, at 26.
    BiffBytes(file).u8('B').u8('M').u32(static_cast<uint32_t>(14 + dib.size())).u32(0).u32(14 + 12).raw(dib);
    const std::string path = testing::TempDir() + "background.bmp";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Python opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const test::CommandResult read = test::runCommand(
        "/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + path +
        "').convert('RGB'); print(i.size, i.getpixel((0, 0)), i.getpixel((6, 0)), i.getpixel((6, 4)))\"");
    ASSERT_EQ(read.status, 0);
    EXPECT_EQ(read.out, "(7, 5) (99, 0, 0) (99, 0, 180) (99, 160, 180)\n");
}

}  // namespace
}  // namespace tabra

/*
 * Feeds the picture service with small files built in memory and checks format, size, pixels and
 * errors. Files come from the fixtures, from the builders below for headers and RLE data, and from
 * the corpus; the service tests hand them over as a Y4Picture. Broken input is checked on two
 * paths: getImage() raises an ImageException, getImageOrError() gives the built-in error image in
 * its place. Expected colours are written as 0xRRGGBBAA throughout, whatever the byte order of the
 * file or of the decoded image. The last tests cover the exception class and the registration of
 * the services.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "PictureFixtures.h"
#include "core/Graphics.h"
#include "core/GraphicsServices.h"
#include "core/Process.h"
#include "core/Utf.h"
#include "image/ImageException.h"
#include "image/ImageServices.h"
#include "image/PictureFormat.h"
#include "image/PictureImage.h"
#include "image/PictureService.h"
#include "support/Corpus.h"
#include "support/LargestAllocation.h"

namespace {

using fixtures::Bytes;
using image::IPictureImage;

// Splits each 0xRRGGBBAA value from its high byte down, so 0x0000FF80 becomes 0, 0, 255, 128, the
// byte order that fixtures::png expects.
Bytes pixelsRgba(std::initializer_list<uint32_t> rgbaValues)
{
    Bytes out;
    for (uint32_t v : rgbaValues)
        out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    return out;
}

// The BGRA bytes of the pixel at (x, y) as 0xRRGGBBAA.
uint32_t pixelAt(IPictureImage& image, int x, int y)
{
    // Rows lie one after another without padding: (1, 1) in a picture 4 pixels wide starts at byte
    // (4 + 1) * 4 = 20. Nothing checks the range or a null pixels(), so ask only for pixels inside
    // a decoded picture.
    const uint8_t* p = image.pixels() + (size_t(y) * size_t(image.size().cx) + size_t(x)) * 4;
    return uint32_t(p[2]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 8 | p[3];
}

// A JPEG header of the given size with one component and no image data behind it.
Bytes jpegHeader(uint16_t width, uint16_t height)
{
    Bytes out = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8};
    // A JPEG frame header has the height before the width, both high byte first: 300 x 200 is
    // written as 0, 200, 1, 44.
    out.insert(out.end(), {uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width), 1, 1, 0x11, 0});
    out.insert(out.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0xFF, 0xD9});
    return out;
}

// A TIFF header and a directory of two entries: the width as a SHORT, the height as a LONG.
Bytes tiff(bool bigEndian, uint16_t width, uint32_t height)
{
    Bytes out;
    // Writes the low bytes of the value in the byte order of the file: 42 in two bytes is 0, 42
    // for "MM" and 42, 0 for "II".
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * (bigEndian ? bytes - 1 - i : i))));
    };
    fixtures::append(out, bigEndian ? "MM" : "II");
    // After the mark 42 comes the offset of the directory, 8, which is right behind this header,
    // and then its number of entries.
    put(42, 2), put(8, 4), put(2, 2);
    // An entry is tag, type, count and a value field of four bytes. A SHORT fills only the first
    // two of them in either byte order, hence the two zero bytes after the width.
    put(256, 2), put(3, 2), put(1, 4), put(width, 2), put(0, 2);
    put(257, 2), put(4, 2), put(1, 4), put(height, 4);
    return out;
}

// A BMP of RLE8 codes: the header and palette of fixtures::bmp, then the codes.
Bytes rleBmp(int32_t width, int32_t height, const Bytes& palette, const Bytes& codes)
{
    // Without pixels bmp() ends after the palette, which is where its header says the data begins,
    // so the codes can simply be appended. The sizes in the header stay as they were and don't
    // count the codes.
    Bytes out = fixtures::bmp(width, height, 8, {}, palette);
    // Byte 30 is the low byte of the compression field: 14 bytes of file header and 16 bytes into
    // the header that follows.
    out[30] = 1;  // compression: RLE8
    out.insert(out.end(), codes.begin(), codes.end());
    return out;
}

// Makes a new service for each test, so no test sees a picture that another one has read.
class PictureServiceTest : public ::testing::Test {
protected:
    core::ComPtr<core::IPictureService> service = core::create_picture_service();

    // Raises an ImageException for a picture that can't be read. In the tests of this class
    // image(...) is this method while image::... is still the namespace, because a name before ::
    // is looked up among namespaces and types only.
    core::ComPtr<IPictureImage> image(const Bytes& bytes)
    {
        return service->getImage(core::Y4Picture::fromBytes(bytes));
    }
};

TEST(PictureFormatTest, SniffsMagicBytes)
{
    // 44 bytes are the fewest that reach the end of the signature at byte 40. The record type 1 at
    // the start alone would not tell an EMF.
    Bytes emf(44, 0);
    emf[0] = 1;
    emf[40] = ' ', emf[41] = 'E', emf[42] = 'M', emf[43] = 'F';
    // The last four rows are near misses: a byte order mark with no markup behind it, "BM" with
    // too little after it, "GIF" without its version, and no bytes at all, for which data() may be
    // null.
    const struct {
        Bytes bytes;
        image::PictureFormat format;
    } cases[] = {
        {fixtures::png(1, 1, pixelsRgba({0})), image::kPngPicture},
        {{0xFF, 0xD8, 0xFF, 0xE0}, image::kJpegPicture},
        {{'G', 'I', 'F', '8', '7', 'a'}, image::kGifPicture},
        {{'G', 'I', 'F', '8', '9', 'a'}, image::kGifPicture},
        {fixtures::bmp(1, 1, 24, {0, 0, 0}), image::kBmpPicture},
        {{'I', 'I', 42, 0}, image::kTiffPicture},
        {{'M', 'M', 0, 42}, image::kTiffPicture},
        {emf, image::kEmfPicture},
        {{0xD7, 0xCD, 0xC6, 0x9A, 0, 0}, image::kWmfPicture},
        {{1, 0, 9, 0, 0, 3}, image::kWmfPicture},
        {{0, 0, 1, 0, 1, 0}, image::kIcoPicture},
        {{'P', 'K', 3, 4}, image::kZipPicture},
        {{0xEF, 0xBB, 0xBF, ' '}, image::kUnknownPictureFormat},
        {{'B', 'M', 0, 0}, image::kUnknownPictureFormat},
        {{'G', 'I', 'F'}, image::kUnknownPictureFormat},
        {{}, image::kUnknownPictureFormat},
    };
    for (const auto& c : cases)
        EXPECT_EQ(image::sniff_picture_format(c.bytes.data(), c.bytes.size()), c.format) << int(c.format);
    // The svg element may come after an XML declaration, a byte order mark, blanks or a comment,
    // so the sniffer has to look past the first bytes.
    for (std::string svg : {"<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
                            "\xEF\xBB\xBF  <!-- drawing -->\n<svg width=\"1\" height=\"1\"></svg>"})
        EXPECT_EQ(image::sniff_picture_format(reinterpret_cast<const uint8_t*>(svg.data()), svg.size()),
                  image::kSvgPicture);
    // Markup alone is not enough: without an svg element it stays unknown.
    std::string html = "<html><body>no picture</body></html>";
    EXPECT_EQ(image::sniff_picture_format(reinterpret_cast<const uint8_t*>(html.data()), html.size()),
              image::kUnknownPictureFormat);
}

TEST_F(PictureServiceTest, DecodesPngPixels)
{
    Bytes bytes = fixtures::png(2, 2, pixelsRgba({0xFF0000FF, 0x00FF00FF, 0x0000FF80, 0x00000000}));
    auto decoded = image(bytes);
    EXPECT_EQ(decoded->format(), image::kPngPicture);
    EXPECT_EQ(decoded->size(), (core::Size{2, 2}));
    EXPECT_EQ(pixelAt(*decoded, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(*decoded, 1, 0), 0x00FF00FFu);
    // For the pixels that are not opaque only the alpha is compared, which leaves open what colour
    // values the decoder keeps under it.
    EXPECT_EQ(pixelAt(*decoded, 0, 1) & 0xFF, 0x80u);
    EXPECT_EQ(pixelAt(*decoded, 1, 1) & 0xFF, 0u);
    EXPECT_TRUE(decoded->hasAlpha());
    EXPECT_FALSE(decoded->isErrorImage());
    // The image keeps the file it was read from, byte for byte, beside its pixels.
    EXPECT_EQ(decoded->bytes(), bytes);
}

TEST_F(PictureServiceTest, DecodesTheFirstGifFrameOnItsScreen)
{
    Bytes palette = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    // Four pixels at (1, 1) on the 4 x 3 screen; the last one has index 0, which this frame
    // declares transparent.
    fixtures::GifFrame first{1, 1, 2, 2, {1, 2, 3, 0}, 0};
    // Covers the whole screen in red. Had it been drawn too, (0, 0) and (2, 2) would be red and
    // not transparent.
    fixtures::GifFrame second{0, 0, 4, 3, Bytes(12, 1)};
    auto decoded = image(fixtures::gif(4, 3, palette, {first, second}));
    EXPECT_EQ(decoded->format(), image::kGifPicture);
    ASSERT_EQ(decoded->size(), (core::Size{4, 3}));
    EXPECT_EQ(pixelAt(*decoded, 0, 0), 0x00000000u);  // outside the frame: transparent
    EXPECT_EQ(pixelAt(*decoded, 1, 1), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(*decoded, 2, 1), 0x00FF00FFu);
    EXPECT_EQ(pixelAt(*decoded, 1, 2), 0x0000FFFFu);
    EXPECT_EQ(pixelAt(*decoded, 2, 2), 0x00000000u);  // the transparent index
    EXPECT_TRUE(decoded->hasAlpha());
}

TEST_F(PictureServiceTest, ReadsOnlyTheFirstOfManyGifFrames)
{
    // The one pixel of each frame has palette entry 1, the colour 9, 8, 7. The test passes only if
    // the 4999 frames behind the first do no harm.
    std::vector<fixtures::GifFrame> frames(5000, fixtures::GifFrame{0, 0, 1, 1, {1}});
    auto decoded = image(fixtures::gif(1, 1, {0, 0, 0, 9, 8, 7}, frames));
    EXPECT_EQ(pixelAt(*decoded, 0, 0), 0x090807FFu);
}

TEST_F(PictureServiceTest, DecodesBmpRowsAndPalettes)
{
    // 24-bit BGR, 2 x 2, written bottom-up and top-down.
    Bytes bgr = {0, 0, 255, 0, 255, 0, 255, 0, 0, 10, 20, 30};
    // The fixture turns the rows round for height 2 and writes them as they are for -2, so both
    // files show the same picture and share the expected pixels.
    for (int32_t height : {2, -2}) {
        auto decoded = image(fixtures::bmp(2, height, 24, bgr));
        ASSERT_EQ(decoded->size(), (core::Size{2, 2}));
        EXPECT_EQ(pixelAt(*decoded, 0, 0), 0xFF0000FFu) << height;
        EXPECT_EQ(pixelAt(*decoded, 1, 0), 0x00FF00FFu) << height;
        EXPECT_EQ(pixelAt(*decoded, 0, 1), 0x0000FFFFu) << height;
        // The file has blue first: the bytes 10, 20, 30 are 0x0A, 0x14, 0x1E and read as red,
        // green, blue they make 1E140A.
        EXPECT_EQ(pixelAt(*decoded, 1, 1), 0x1E140AFFu) << height;
        EXPECT_FALSE(decoded->hasAlpha());
    }
    // Index 2 is the palette entry 0, 0, 200 in the order blue, green, red, hence C80000 for the
    // first pixel. The row of 3 bytes is padded to 4 in the file.
    auto indexed = image(fixtures::bmp(3, 1, 8, {2, 0, 1}, {0, 0, 0, 255, 255, 255, 0, 0, 200}));
    EXPECT_EQ(pixelAt(*indexed, 0, 0), 0xC80000FFu);
    EXPECT_EQ(pixelAt(*indexed, 1, 0), 0x000000FFu);
    EXPECT_EQ(pixelAt(*indexed, 2, 0), 0xFFFFFFFFu);
}

TEST_F(PictureServiceTest, DecodesRleBmpsWhoseCodesCanPaintThem)
{
    // Entry 1 is blue 30, green 20, red 10, which is the 0A141E of kPainted.
    Bytes palette = {0, 0, 0, 30, 20, 10};
    constexpr uint32_t kPainted = 0x0A141EFF;
    // Every row in runs of 255 pixels: more pixels than a picture may leave unpainted.
    Bytes runs;
    for (int row = 0; row < 1536; ++row) {
        // Each pair is a count and a palette index: 4 * 255 + 4 = 1024 pixels fill the row
        // exactly, and 0, 0 ends it.
        for (int run = 0; run < 4; ++run) runs.insert(runs.end(), {255, 1});
        runs.insert(runs.end(), {4, 1, 0, 0});
    }
    // The code 0, 1 ends the picture.
    runs.insert(runs.end(), {0, 1});
    auto painted = image(rleBmp(1024, 1536, palette, runs));
    EXPECT_EQ(pixelAt(*painted, 0, 0), kPainted);
    EXPECT_EQ(pixelAt(*painted, 1023, 1535), kPainted);
    // A sparse picture of ordinary size: the end code leaves all but two pixels to palette entry 0.
    auto sparse = image(rleBmp(1024, 1024, palette, {2, 1, 0, 1}));
    // RLE rows start at the bottom, so the single run of two pixels lies in row 1023 and not in
    // row 0.
    EXPECT_EQ(pixelAt(*sparse, 1, 1023), kPainted);
    EXPECT_EQ(pixelAt(*sparse, 2, 1023), 0x000000FFu);
    EXPECT_EQ(pixelAt(*sparse, 0, 0), 0x000000FFu);
}

TEST_F(PictureServiceTest, DecodesPicturesMadeByExcel)
{
    // Sizes as file(1) reports them: a progressive 512 x 512 JPEG and a 512 x 512 RGBA PNG.
    Bytes jpeg = tabra::test::corpusJpeg();
    Bytes png = tabra::test::corpusPng();
    // The size read for getNaturalSize() must agree with that of the decoded pixels, for a file of
    // either format.
    for (const Bytes* bytes : {&jpeg, &png}) {
        auto decoded = image(*bytes);
        EXPECT_EQ(decoded->size(), (core::Size{512, 512}));
        EXPECT_NE(decoded->pixels(), nullptr);
        EXPECT_EQ(service->getNaturalSize(core::Y4Picture::fromBytes(*bytes), 100), (core::Size{512, 512}));
    }
    EXPECT_FALSE(image(jpeg)->hasAlpha());
}

TEST_F(PictureServiceTest, NaturalSizesComeFromHeaders)
{
    Bytes emf;
    // The bounds 0, 0, 99, 49 would make 100 x 50 pixels. The frame counts instead: 5080
    // hundredths of a millimetre are 2 inches, or 192 pixels at 96 an inch, and 2540 are 96.
    for (int32_t v : {1, 88, 0, 0, 99, 49, 0, 0, 5080, 2540})
        fixtures::put32le(emf, uint32_t(v));  // frame 50.8 x 25.4 mm
    // Ten values of four bytes put this at byte 40; written low byte first it reads " EMF".
    fixtures::put32le(emf, 0x464D4520);
    Bytes wmf = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0};
    for (int v : {0, 0, 1440, 720, 1440}) fixtures::put16le(wmf, uint32_t(v));  // 1 x 0.5 inch at 1440 units an inch
    auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    Bytes ico(6 + 2 * 16, 0);  // two directory entries: 16 x 16, and 0 x 0 meaning 256 x 256
    // The entries of 16 bytes start at 6 and 22. Only the first gets a size; the zeros of the
    // second stand for 256, so it is the larger one although its bytes are smaller.
    ico[2] = 1, ico[4] = 2, ico[6] = 16, ico[7] = 16;
    // Some rows guard a detail: the negative BMP height -6 counts as 6, 2in is 2 * 96 = 192 and
    // 96pt is 96 / 72 * 96 = 128. In the view box case stroke-width must not be taken for a width,
    // commas separate as blanks do, and 300.4 becomes 300.
    const struct {
        const char* name;
        Bytes bytes;
        core::Size size;
    } cases[] = {
        {"PNG", fixtures::png(7, 5, Bytes(7 * 5 * 4, 0)), {7, 5}},
        {"GIF", fixtures::gif(9, 4, {0, 0, 0, 1, 1, 1}, {}), {9, 4}},
        {"BMP", fixtures::bmp(3, -6, 24, {}), {3, 6}},
        {"JPEG", jpegHeader(300, 200), {300, 200}},
        {"TIFF little-endian", tiff(false, 640, 480), {640, 480}},
        {"TIFF big-endian", tiff(true, 7, 5), {7, 5}},
        {"EMF frame", emf, {192, 96}},
        {"WMF placeable", wmf, {96, 48}},
        {"ICO, largest entry", ico, {256, 256}},
        {"SVG with units", text("<svg xmlns='http://www.w3.org/2000/svg' width='2in' height=\"96pt\">"), {192, 128}},
        {"SVG view box",
         text("<svg stroke-width='9' viewBox='0,0 300.4 150' xmlns='http://www.w3.org/2000/svg'>"),
         {300, 150}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service->getNaturalSize(core::Y4Picture::fromBytes(c.bytes), 100), c.size) << c.name;
    // The second argument is a percentage: the 96 x 48 of the WMF are halved.
    EXPECT_EQ(service->getNaturalSize(core::Y4Picture::fromBytes(wmf), 50), (core::Size{48, 24}));
}

TEST_F(PictureServiceTest, PicturesWithoutSizeRaiseAnImageError)
{
    auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    // A WMF without a placeable header, an SVG that has only a relative width, and a ZIP are known
    // formats that still state no size, so they fail just as plain text does.
    for (const Bytes& bytes : {Bytes{1, 0, 9, 0, 0, 3, 0, 0}, text("<svg width='100%'>"), Bytes{'P', 'K', 3, 4, 0},
                               text("no picture at all")})
        EXPECT_THROW(service->getNaturalSize(core::Y4Picture::fromBytes(bytes), 100), image::ImageException);
}

TEST_F(PictureServiceTest, OtherFormatsAreKeptAsBytes)
{
    // The rect has a width and height too; the size must come from the svg element.
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'><rect width='4' height='3'/></svg>";
    Bytes bytes(svg.begin(), svg.end());
    auto kept = image(bytes);
    EXPECT_EQ(kept->format(), image::kSvgPicture);
    EXPECT_EQ(kept->size(), (core::Size{40, 30}));
    // A null pixels() is how a picture that is kept but not decoded differs from a decoded one;
    // callers have to check it.
    EXPECT_EQ(kept->pixels(), nullptr);
    EXPECT_EQ(kept->bytes(), bytes);
    // getImage() accepts such a file and reports 0 x 0, whereas getNaturalSize() raises an error
    // for a WMF without a size.
    EXPECT_EQ(image({1, 0, 9, 0, 0, 3})->size(), (core::Size{0, 0}));  // a WMF without size
}

// With a null message only the type of the exception is checked.
struct HostileCase {
    const char* name;
    Bytes bytes;
    const char* message;  // a part of the error message, or null
};

// Files of a few bytes that claim a picture of 6324 x 6324 pixels, 160 MB of pixels.
std::vector<HostileCase> tinyFilesClaimingLargePictures()
{
    Bytes palette = {0, 0, 0, 255, 255, 255};
    Bytes gifWithoutImageData = fixtures::gif(6324, 6324, palette, {{0, 0, 1, 1, {1}}});
    // That is 13 + 6 + 10 + 1 = 30 bytes: the file stops right before the first block of LZW data.
    gifWithoutImageData.resize(13 + palette.size() + 10 + 1);  // header, palette, image descriptor, LZW code size
    // 6324 * 6324 = 39992976 is just below the limit of 40000000 pixels, so the check of the limit
    // lets these sizes pass and the missing data itself has to be noticed. In the GIF header 0xB4,
    // 0x18 is 0x18B4 = 6324, low byte first.
    return {
        {"RLE BMP of 60 bytes", rleBmp(6324, 6324, {0, 0, 0}, {0, 1}),
         "RLE data of 2 bytes cannot paint 6324 x 6324 pixels"},
        {"GIF header of 14 bytes", {'G', 'I', 'F', '8', '9', 'a', 0xB4, 0x18, 0xB4, 0x18, 0, 0, 0, 0x3B}, "no image"},
        {"GIF image without its data", gifWithoutImageData, nullptr},
    };
}

std::vector<HostileCase> hostileCases()
{
    Bytes png = fixtures::png(8, 8, Bytes(8 * 8 * 4, 0x7F));
    // The cut removes the end chunk (12 bytes), a CRC (4), the checksum of the zlib data (4) and
    // 40 bytes of the rows, so more than a whole row of 33 bytes is missing.
    Bytes truncatedPng(png.begin(), png.begin() + long(png.size() - 60));
    Bytes palette = {0, 0, 0, 255, 255, 255};
    Bytes gif = fixtures::gif(20, 20, palette, {{0, 0, 20, 20, Bytes(400, 1)}});
    Bytes truncatedGif(gif.begin(), gif.begin() + long(gif.size() / 2));
    Bytes rle = fixtures::bmp(4, 4, 8, {}, palette);
    rle[30] = 1;  // compression RLE8, its data cut short
    rle.resize(rle.size() - 10);
    Bytes oddHeader = fixtures::bmp(2, 2, 24, Bytes(12, 0));
    oddHeader[14] = 16;  // an OS/2 header size: known to the sniffer, not to the decoder
    Bytes noPalette = fixtures::bmp(2, 2, 8, {});
    // The fixture writes a colour count of 0, which for 8 bits means all 256 entries, or 1024
    // bytes. After the 54 bytes of headers this file has 6.
    noPalette.resize(60);
    Bytes lineEnds;
    // Line ends move down through all 1024 rows but paint nothing, so here the number of codes is
    // no sign of painted pixels.
    for (int row = 0; row < 1024; ++row) lineEnds.insert(lineEnds.end(), {0, 0});
    // Sizes fail in different ways. 6000 x 6000 is 36000000 pixels and within the limit, so that
    // BMP is refused for its missing rows. The smallest int32_t has no positive counterpart, so a
    // reader can't just negate the height. The GIF frame is beyond the limit although its screen
    // is 1 x 1, so screen and frame both need the check.
    std::vector<HostileCase> cases = {
        {"truncated PNG", truncatedPng, nullptr},
        {"PNG claiming 100000 x 100000 pixels", fixtures::png(100000, 100000, {}),
         "exceeds the limit of 40000000 pixels"},
        {"PNG of no pixels", fixtures::png(0, 5, {}), nullptr},
        {"JPEG with bogus dimensions", jpegHeader(65000, 65000), "exceeds the limit"},
        {"JPEG without image data", {0xFF, 0xD8, 0xFF, 0xD9}, nullptr},
        {"GIF screen of 65535 x 65535", fixtures::gif(65535, 65535, palette, {{0, 0, 1, 1, {1}}}), "exceeds the limit"},
        {"GIF frame of 65535 x 65535", fixtures::gif(1, 1, palette, {{0, 0, 65535, 65535, {1}}}), "exceeds the limit"},
        {"truncated GIF", truncatedGif, nullptr},
        {"GIF without image", fixtures::gif(4, 4, palette, {}), "no image"},
        {"BMP claiming 100000 x 100000 pixels", fixtures::bmp(100000, 100000, 24, {}), "exceeds the limit"},
        {"BMP of 6000 x 6000 pixels without its rows", fixtures::bmp(6000, 6000, 24, {}), "data ends"},
        {"BMP of the smallest height", fixtures::bmp(4, std::numeric_limits<int32_t>::min(), 24, {}), nullptr},
        {"BMP with an unknown header", oddHeader, "unknown header"},
        {"BMP palette beyond the data", noPalette, "data ends"},
        {"BMP with cut RLE data", rle, "data ends"},
        {"BMP without RLE data", rleBmp(4, 4, palette, {}), "data ends"},
        {"RLE BMP of 2048 x 1024 pixels and line ends only", rleBmp(2048, 1024, palette, lineEnds), "cannot paint"},
        {"unknown data", {'h', 'e', 'l', 'l', 'o'}, "no known picture format"},
        {"no bytes", {}, nullptr},
    };
    // The returned vector lives until the loop ends, so its cases can be moved out.
    for (HostileCase& tiny : tinyFilesClaimingLargePictures()) cases.push_back(std::move(tiny));
    return cases;
}

TEST_F(PictureServiceTest, HostilePicturesGiveTheErrorImage)
{
    for (const HostileCase& c : hostileCases()) {
        core::Y4Picture picture = core::Y4Picture::fromBytes(c.bytes);
        // Caught by hand because the message is looked at too. Reaching the line after getImage()
        // is the failure, and an exception of another type leaves the test and fails it.
        try {
            service->getImage(picture);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const image::ImageException& e) {
            if (c.message) {
                EXPECT_NE(core::utf16_to_utf8(e.message()).find(c.message), std::string::npos) << e.what();
            }
        }
        // The same picture goes through the other path, which has to turn the error into an image
        // and not raise it.
        EXPECT_TRUE(service->getImageOrError(picture)->isErrorImage()) << c.name;
    }
}

// Refused before their pixels are made: no allocation comes near the size they claim. The sparse
// RLE picture shows that the pixels of a picture are seen when they are made.
TEST_F(PictureServiceTest, TinyFilesClaimingLargePicturesMakeNoPixels)
{
    if (!tabra::test::allocationsSeen()) GTEST_SKIP() << "allocations are seen only with AddressSanitizer";
    // 1 MiB leaves room for buffers and messages, while the claimed pixels would take 6324 * 6324
    // * 4 bytes, about 160 MB.
    constexpr size_t kMostBytes = 1 << 20;
    for (const HostileCase& c : tinyFilesClaimingLargePictures()) {
        core::Y4Picture picture = core::Y4Picture::fromBytes(c.bytes);
        EXPECT_LT(tabra::test::largestAllocation([&] { service->getImageOrError(picture); }), kMostBytes) << c.name;
    }
    core::Y4Picture sparse = core::Y4Picture::fromBytes(rleBmp(1024, 1024, {0, 0, 0}, {0, 1}));
    // Its 4194304 bytes are four times kMostBytes. If this fails, the measurement misses the
    // pixels and the loop above proves nothing.
    EXPECT_GE(tabra::test::largestAllocation([&] { service->getImage(sparse); }), size_t(1024 * 1024 * 4));
}

TEST_F(PictureServiceTest, EveryCutOfAPictureIsReadOrRefused)
{
    std::vector<Bytes> files = {fixtures::png(5, 3, Bytes(5 * 3 * 4, 9)),
                                fixtures::gif(6, 2, {0, 0, 0, 255, 255, 255}, {{0, 0, 6, 2, Bytes(12, 1)}}),
                                fixtures::bmp(3, 3, 8, Bytes(9, 1), {1, 2, 3, 4, 5, 6}),
                                fixtures::bmp(3, 3, 24, Bytes(27, 1))};
    files.push_back(tabra::test::corpusJpeg());
    for (const Bytes& file : files) {
        // A file of fewer than 194 bytes is cut at every length, since the quotient is at most 1;
        // the 90 bytes of the 24-bit BMP give 90 cuts. Longer files are sampled at about 97
        // lengths to keep the test short.
        size_t step = std::max<size_t>(1, file.size() / 97);
        for (size_t length = 0; length < file.size(); length += step) {
            auto read =
                service->getImageOrError(core::Y4Picture::fromBytes(Bytes(file.begin(), file.begin() + long(length))));
            ASSERT_TRUE(read);
            // A cut file may still be readable, for instance when only its end mark is gone. Then
            // it must have pixels, as all the formats used here are decoded.
            if (!read->isErrorImage()) {
                EXPECT_NE(read->pixels(), nullptr);
            }
        }
    }
}

TEST_F(PictureServiceTest, TheErrorImageIsBuiltIn)
{
    auto error = service->getImage(core::Y4Picture::fromUrl(std::u16string(core::kErrorImageUrl)));
    EXPECT_TRUE(error->isErrorImage());
    EXPECT_EQ(error->format(), image::kPngPicture);
    EXPECT_EQ(error->size(), (core::Size{16, 16}));
    EXPECT_EQ(pixelAt(*error, 0, 0), 0xCC0000FFu);
    // The pointers are compared, not the pixels: an empty picture gives the very object that the
    // URL of the error image gives.
    EXPECT_EQ(service->getImageOrError(core::Y4Picture()).get(), error.get());
    EXPECT_EQ(service->getFormat(core::Y4Picture::fromUrl(std::u16string(core::kErrorImageUrl))), image::kPngPicture);
}

TEST_F(PictureServiceTest, ReadsPicturesByUrl)
{
    // The process id keeps test runs at the same time apart, and the blank in the name makes the
    // URL below need its %20.
    auto path = std::filesystem::temp_directory_path() / ("tabra-picture-" + std::to_string(::getpid()) + " 1.bmp");
    Bytes bytes = fixtures::bmp(2, 1, 24, {1, 2, 3, 4, 5, 6});
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the service reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    std::u16string url = u"file://" + core::utf8_to_utf16(path.parent_path().string()) + u"/" +
                         core::utf8_to_utf16("tabra-picture-" + std::to_string(::getpid()) + "%201.bmp");
    EXPECT_EQ(service->getImage(core::Y4Picture::fromUrl(url))->size(), (core::Size{2, 1}));
    // A bare path without a scheme works as well as a file URL.
    EXPECT_EQ(service->getFormat(core::Y4Picture::fromUrl(core::utf8_to_utf16(path.string()))), image::kBmpPicture);
    // Building reads the file into the picture, so it no longer depends on the URL.
    core::Y4Picture built = service->buildPicture(core::Y4Picture::fromUrl(url));
    EXPECT_EQ(built.kind(), core::kHeldPicture);
    EXPECT_EQ(built.bytes(), bytes);
    // Has to come before the loop, whose first URL is the one that just worked and must now fail
    // for want of the file.
    std::filesystem::remove(path);
    for (std::u16string bad :
         {url, std::u16string(u"http://example.org/a.png"), std::u16string(u"y4res://tabra/../../etc/passwd"),
          std::u16string(u"file://relative/a.png")})
        EXPECT_THROW(service->getImage(core::Y4Picture::fromUrl(bad)), image::ImageException)
            << core::utf16_to_utf8(bad);
}

TEST_F(PictureServiceTest, BuildsHeldPictures)
{
    Bytes bytes = fixtures::png(3, 2, Bytes(3 * 2 * 4, 200));
    core::Y4Picture source = core::Y4Picture::fromBytes(bytes);
    // The name is not part of the image data, so it shows that building carries over more than the
    // bytes.
    source.setName(u"logo");
    core::Y4Picture built = service->buildPicture(source);
    EXPECT_EQ(built.kind(), core::kHeldPicture);
    EXPECT_EQ(built.name(), u"logo");
    EXPECT_EQ(built.bytes(), bytes);
    // Building also puts the decoded image into the picture, beside its bytes.
    auto object = core::query<IPictureImage>(built.object().get());
    ASSERT_TRUE(object);
    EXPECT_EQ(object->size(), (core::Size{3, 2}));
    // The rendered object answers for the picture from then on.
    EXPECT_EQ(service->getImage(built).get(), object.get());
    EXPECT_EQ(service->getFormat(built), image::kPngPicture);

    // Nothing to build from, be it an empty picture or a mere id, gives an empty picture back;
    // bytes that are there but can't be read raise an error.
    EXPECT_TRUE(service->buildPicture(core::Y4Picture()).isEmpty());
    EXPECT_TRUE(service->buildPicture(core::Y4Picture::fromId(core::CompositeID(5))).isEmpty());
    EXPECT_THROW(service->buildPicture(core::Y4Picture::fromBytes({'x'})), image::ImageException);
    EXPECT_EQ(service->getFormat(core::Y4Picture()), image::kUnknownPictureFormat);
}

TEST(ImageExceptionTest, IsAPlatformExceptionThatKeepsItsClass)
{
    image::ImageException error(u"PNG picture: broken");
    // The copy is held as the base class, so classId() and rethrow() have to be virtual in effect:
    // throwing the base object itself would lose the ImageException that the catch blocks look
    // for.
    std::shared_ptr<const core::Exception> copy = error.clone();
    EXPECT_EQ(copy->classId(), image::ImageException::kClassId);
    EXPECT_THROW(copy->rethrow(), image::ImageException);
    EXPECT_EQ(copy->message(), u"PNG picture: broken");
}

TEST(ImageServicesTest, RegistersThePictureService)
{
    core::ZOKA_Process process;
    image::register_image_services(process);
    // The service is asked for by its id, and only after the registration that makes it known to
    // the process.
    EXPECT_NE(process.getService<core::IPictureService>(core::kPictureServiceId), nullptr);
    process.shutdown();
}

TEST(GraphicsServicesTest, RegistersTheFactory)
{
    core::ZOKA_Process process;
    core::register_graphics_services(process);
    auto factory = process.createObject<core::IGraphicsFactory>(core::kGraphicsFactoryClassId);
    ASSERT_TRUE(factory);
    // Checks that the factory works and is not merely found; the context is dropped at once,
    // before shutdown().
    EXPECT_TRUE(factory->createMeasuringContext());
    process.shutdown();
}

}  // namespace

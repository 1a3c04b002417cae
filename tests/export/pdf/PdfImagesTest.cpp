/*
 * Writes image resources with pdf::writeImage and checks them as PDF text, through qpdf and as
 * rendered pixels. The tests that render hand wholeFile a callback, which writes the image into
 * the fixture's output stream and returns the page resources naming its object, together with a
 * content stream that draws /Image1 over the page. Tests that write several images in a loop
 * replace output first, so that object numbers and text start afresh. The last test checks that
 * refused images leave the writer's state untouched.
 */
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "export/pdf/PdfImages.h"
#include "export/pdf/PdfTestSupport.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

using PdfImagesTest = PdfWholeFileTest;

core::ComPtr<core::IByteStream> bytesStream(const std::string& bytes)
{
    return core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Two pixels side by side: red, then blue.
pdf::ImageResource redBlueImage()
{
    pdf::ImageResource image;
    image.name = u"Image1";
    image.width = 2;
    image.height = 1;
    // The length is passed because the bytes contain zeros: without it the string would end after
    // the first 0xFF.
    image.data = bytesStream(std::string("\xFF\x00\x00\x00\x00\xFF", 6));
    return image;
}

// The image drawn over the whole A4 page.
std::string pageDrawing(uint32_t imageNumber)
{
    return pdf::formatBytes("<< /XObject << /Image1 %u 0 R >> >>", imageNumber);
}
// PDF draws an image into the unit square, so the matrix stretches it to 595 by 842 points. The
// name must be the one pageDrawing puts into the resources.
const char kDrawWholePage[] = "q 595 0 0 842 0 0 cm /Image1 Do Q\n";

// Colours of rendered pixels are 0xRRGGBB. The shift binds tighter than the mask, so 0xFF0000
// gives 255 here.
const auto red = [](uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); };
const auto green = [](uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); };
const auto blue = [](uint32_t c) { return static_cast<int>(c & 0xFF); };

TEST_F(PdfImagesTest, RgbAndIndexedImagesRenderTheirPixelsInterop)
{
    pdf::ImageResource indexed;
    indexed.width = 2;
    indexed.height = 1;
    indexed.colorKind = 2;
    indexed.bitsPerComponent = 1;
    // Each entry takes four bytes, and the fourth does not reach the file: the lookup string
    // expected below is FF0000 0000FF, with red first.
    indexed.palette = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0};  // red, blue as blue-green-red entries
    // Pixels are read from the top bit down: 0x40 is 01000000, so the first pixel takes entry 0
    // and the second entry 1.
    indexed.data = bytesStream(std::string("\x40", 1));            // pixels 0, 1
    for (const pdf::ImageResource& image : {redBlueImage(), indexed}) {
        output = core::create_memory_stream();
        std::map<uint32_t, uint32_t> ids;
        const std::string path = saved(wholeFile({}, [&](pdf::PDFWriterState& state) {
            return pageDrawing(pdf::writeImage(state, output.get(), 5, image, 0, ids));
        }, kDrawWholePage));
        EXPECT_EQ(ids.size(), 1u);
        if (image.colorKind != 1) {
            EXPECT_NE(written().find("/ColorSpace [ /Indexed\n/DeviceRGB\n1\n<FF0000 0000FF >\n]\n"), std::string::npos)
                << written();
        }
        int status = -1;
        const std::string check = runCommand("qpdf --check " + path, &status);
        EXPECT_EQ(status, 0) << check;
        EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
        const RenderedPage page = renderFirstPage(path, 18);
        ASSERT_GT(page.width, 100);
        // Each image pixel covers half the page, so a quarter and three quarters of the width are
        // well inside one colour, away from any blending at the border.
        const uint32_t left = page.at(page.width / 4, page.height / 2), right = page.at(3 * page.width / 4, page.height / 2);
        EXPECT_GT(red(left), 200);
        EXPECT_LT(blue(left), 50);
        EXPECT_GT(blue(right), 200);
        EXPECT_LT(red(right), 50);
    }
}

TEST_F(PdfImagesTest, SoftMaskExceptAtPdfA1)
{
    // PDF/A-1 forbids soft masks, so at level 1 neither the grey mask image nor the reference to
    // it may appear.
    for (int level : {0, 1, 2, 3}) {
        output = core::create_memory_stream();
        pdf::PDFWriterState state;
        pdf::ImageResource image = redBlueImage();
        image.softMask = bytesStream(std::string("\xFF\x00", 2));
        std::map<uint32_t, uint32_t> ids;
        const uint32_t number = pdf::writeImage(state, output.get(), 9, image, level, ids);
        // The map records the object number under the key the caller passed, here 9.
        EXPECT_EQ(ids.at(9), number);
        const std::string text = written();
        EXPECT_EQ(countOf(text, "/ColorSpace /DeviceGray\n"), level == 1 ? 0u : 1u) << level;
        EXPECT_EQ(countOf(text, "/SMask "), level == 1 ? 0u : 1u) << level;
        if (level != 1) {
            EXPECT_NE(text.find("/SMask 1 0 R\n"), std::string::npos);  // the mask image comes first
            EXPECT_EQ(number, 3u);
        }
    }
}

TEST_F(PdfImagesTest, TransparentHalfShowsThePageInterop)
{
    pdf::ImageResource image = redBlueImage();
    image.softMask = bytesStream(std::string("\xFF\x00", 2));  // the blue pixel fully transparent
    std::map<uint32_t, uint32_t> ids;
    const std::string path = saved(wholeFile({.pdfaLevel = 2}, [&](pdf::PDFWriterState& state) {
        return pageDrawing(pdf::writeImage(state, output.get(), 1, image, 2, ids));
    }, kDrawWholePage));
    const RenderedPage page = renderFirstPage(path, 18);
    ASSERT_GT(page.width, 100);
    EXPECT_GT(red(page.at(page.width / 4, page.height / 2)), 200);
    const uint32_t right = page.at(3 * page.width / 4, page.height / 2);
    // High red together with high green means the white page shows through. An opaque blue pixel
    // would leave both near zero.
    EXPECT_GT(red(right), 220);
    EXPECT_GT(green(right), 220);
}

TEST_F(PdfImagesTest, JpegFileIsCopiedUnchangedInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const std::string jpegPath = core::narrow(folder.path()) + "/green.jpg";
    int status = -1;
    const std::string made = runCommand("/usr/bin/python3 -c \"from PIL import Image; Image.new('RGB', (16, 16), "
                                        "(0, 160, 0)).save('" + jpegPath + "', quality=95)\"", &status);
    ASSERT_EQ(status, 0) << made;
    std::ifstream in(jpegPath, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(jpeg.size(), 100u);
    pdf::ImageResource image;
    image.width = 16;
    image.height = 16;
    image.encoding = pdf::kJpegEncoding;
    // With this flag and the JPEG encoding, data holds the encoded file itself instead of raw
    // pixels.
    image.hasSourceData = true;
    image.data = bytesStream(jpeg);
    std::map<uint32_t, uint32_t> ids;
    const std::string file = wholeFile({}, [&](pdf::PDFWriterState& state) {
        return pageDrawing(pdf::writeImage(state, output.get(), 1, image, 0, ids));
    }, kDrawWholePage);
    EXPECT_NE(file.find("/Filter /DCTDecode\n/Length"), std::string::npos);
    EXPECT_NE(file.find(">>\nstream\n" + jpeg + "\nendstream\n"), std::string::npos);
    const RenderedPage page = renderFirstPage(saved(file), 18);
    ASSERT_GT(page.width, 100);
    const uint32_t middle = page.at(page.width / 2, page.height / 2);
    // The limits leave room around the source colour (0, 160, 0), since JPEG is lossy.
    EXPECT_GT(green(middle), 130);
    EXPECT_LT(red(middle), 40);
}

TEST_F(PdfImagesTest, ImagesThatCannotBeWrittenAreRefused)
{
    pdf::ImageResource noPalette = redBlueImage();
    noPalette.colorKind = 2;
    pdf::ImageResource hugePalette = noPalette;
    // At four bytes an entry, this is one entry more than the limit.
    hugePalette.palette.assign(4 * (pdf::kMaxPaletteEntries + 1), 0);
    pdf::ImageResource noData = redBlueImage();
    noData.data = nullptr;
    for (const pdf::ImageResource& image : {noPalette, hugePalette, noData}) {
        pdf::PDFWriterState state;
        std::map<uint32_t, uint32_t> ids;
        EXPECT_THROW(pdf::writeImage(state, output.get(), 1, image, 0, ids), core::IllegalArgumentException);
        // The refusal must come before an object number is recorded, or the file would refer to an
        // image that was not written.
        EXPECT_TRUE(ids.empty());
        EXPECT_TRUE(state.xrefEntries.empty());
    }
}

}  // namespace
}  // namespace tabra::test

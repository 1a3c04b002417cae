// Pictures and images placed by the PDF page painter: one image resource per picture of a
// document and per part of an image, soft masks or flattening by PDF/A level, JPEG files kept as
// they are, the error picture, and the placement operators; pictures with alpha are also checked
// as pdftoppm renders them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <limits>

#include "export/pdf/PdfImageExtraction.h"
#include "export/pdf/PdfPainterFixture.h"
#include "image/PictureService.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::countOf;

// The bytes Python's imaging library saves for the image expression, in the format.
std::vector<uint8_t> pictureBytes(const std::string& image, const std::string& format)
{
    // Hex digits carry the binary file through the command's text output. The expression is pasted
    // into a double-quoted shell argument, so it may use single quotes but no double quotes.
    const std::string hex = test::runCommand("/usr/bin/python3 -c \"import io, sys; from PIL import Image; b = io.BytesIO(); " +
                                                image + ".save(b, '" + format + "'); sys.stdout.write(b.getvalue().hex())\"", nullptr);
    std::vector<uint8_t> bytes;
    // Two digits make one byte: "4C" becomes 76. A lone last digit is dropped, and empty output
    // gives an empty vector, which addPicture reports.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Reads the stream from its start, wherever its position was, up to a limit of 1 GiB. A null
// stream gives an empty string, just as an empty one does, so tests that need a mask to be absent
// check the pointer itself.
std::string bytesOf(core::IByteStream* stream)
{
    if (!stream) return {};
    stream->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(*stream, uint64_t{1} << 30);
    return {bytes.begin(), bytes.end()};
}

// Puts pictures into the document's pool and draws them through drawing items, or loads an image
// directly for the tests of extraction and drawImage.
class PdfPagePainterImagesTest : public test::PdfPainterFixture {
protected:
    void SetUp() override
    {
        PdfPainterFixture::SetUp();
        useComponentServices();
    }
    // The pool index of a picture of the bytes.
    uint32_t addPicture(const std::vector<uint8_t>& bytes)
    {
        EXPECT_FALSE(bytes.empty()) << "Python's imaging library did not run";
        core::ComPtr<PictureHolder> picture = PictureHolder::create();
        picture->setPicture(core::Y4Picture::fromBytes(bytes), nullptr);
        // Looking the picture up at the returned position tells whether that is already the index
        // getPicture takes. If something else comes back, the index is one higher, so position 0
        // becomes 1.
        const uint32_t position = document->addPicture(picture.get());
        // The pool answers the position in its list; its pictures are numbered from 1.
        return document->getPicture(position) == picture ? position : position + 1;
    }
    // A picture drawing of the pool's picture in the size mode.
    core::ComPtr<DrawingItem> pictureDrawing(uint32_t picture, uint32_t sizeMode = 1)
    {
        // Mode 0 is natural size, 1 stretches, 2 fits in proportion and 3 tiles;
        // SizeModesPlaceTheImage shows the placement of each.
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(document.get(), kPictureDrawing);
        item->setPictureId(picture);
        item->setPictureSizeMode(sizeMode);
        return item;
    }
    void drawPicture(DrawingItem& item, const core::Rect& rect)
    {
        painter->drawPicture(static_cast<IDrawingItem*>(&item), CellFormat(), rect, rect, 0);
    }
    core::ComPtr<image::IPictureImage> imageOf(const std::vector<uint8_t>& bytes)
    {
        return getPictureService()->getImageOrError(core::Y4Picture::fromBytes(bytes));
    }
    // The process id keeps test processes running at the same time from writing the same file.
    std::string pathFor(const std::string& name) { return name + std::to_string(::getpid()) + ".pdf"; }
};

TEST_F(PdfPagePainterImagesTest, PictureIsExtractedOncePerDocument)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // Width and height differ, so swapping them would be noticed below.
    const uint32_t picture = addPicture(pictureBytes("Image.new('RGB', (4, 3), (200, 30, 30))", "PNG"));
    const core::ComPtr<DrawingItem> first = pictureDrawing(picture);
    // A second drawing of the same pool picture: the resource must be shared by picture, not by
    // drawing item.
    const core::ComPtr<DrawingItem> second = pictureDrawing(picture);
    painter->beginPageState();
    drawPicture(*first, {0, 0, 100, 100});
    drawPicture(*second, {200, 200, 300, 300});
    painter->beginPageState();
    drawPicture(*first, {0, 0, 100, 100});
    ASSERT_EQ(painter->images().size(), 1u);
    const pdf::ImageResource& entry = painter->images().at(0);
    EXPECT_EQ(entry.name, u"Image1");
    EXPECT_EQ(entry.width, 4u);
    EXPECT_EQ(entry.height, 3u);
    EXPECT_EQ(countOf(painter->pages()[0].content, " cm /Image1 Do\n"), 2u);
    EXPECT_EQ(countOf(painter->pages()[1].content, " cm /Image1 Do\n"), 1u);
    // Pages record images by index from 0 while the names count from 1, so index 0 is Image1.
    EXPECT_EQ(painter->pages()[0].imagesUsed, (std::set<uint32_t>{0}));
    EXPECT_EQ(painter->pages()[1].imagesUsed, (std::set<uint32_t>{0}));
    // Stretched over the rectangle: 100 device units are 12 points.
    EXPECT_NE(painter->pages()[1].content.find("q\n12.00 0 0 12.00 0.00 84.00 cm /Image1 Do\nQ\n"), std::string::npos);

    // The same picture in the next document of the export is a resource of its own.
    painter->setDocumentIndex(1);
    drawPicture(*first, {0, 0, 100, 100});
    EXPECT_EQ(painter->images().size(), 2u);
    EXPECT_EQ(painter->images().at(1).name, u"Image2");
}

TEST_F(PdfPagePainterImagesTest, PixelsGoIntoRgbRowsFromTheTop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // Two rows: red green / blue white.
    const auto image = imageOf(pictureBytes(
        "Image.frombytes('RGB', (2, 2), bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255]))", "PNG"));
    const pdf::ImageResource whole = pdf::extractImage(*image, {0, 0, 2, 2}, {});
    // Three bytes per pixel, red first, with no padding between rows. The length is passed because
    // the data contains zeros.
    EXPECT_EQ(bytesOf(whole.data.get()), std::string("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12));
    EXPECT_FALSE(whole.softMask);
    EXPECT_FALSE(whole.hasSourceData);
    // The right and bottom edges are exclusive: columns 1 to 2 are one pixel wide, which leaves
    // green above white.
    const pdf::ImageResource part = pdf::extractImage(*image, {1, 0, 2, 2}, {});
    EXPECT_EQ(part.width, 1u);
    EXPECT_EQ(bytesOf(part.data.get()), std::string("\0\xFF\0\xFF\xFF\xFF", 6));
    pdf::ImageExtraction grey;
    grey.grey = true;
    // Pure red has a brightness of about 0.299 * 255 = 76, which is 0x4C. It is repeated in all
    // three channels, so the result is still an RGB image.
    EXPECT_EQ(bytesOf(pdf::extractImage(*image, {0, 0, 1, 1}, grey).data.get()), std::string("\x4C\x4C\x4C", 3));
    // The right edge 3 lies beyond the width of 2. extractImage refuses such a part instead of
    // cutting it, unlike drawImage.
    EXPECT_THROW(pdf::extractImage(*image, {0, 0, 3, 2}, {}), core::IllegalArgumentException);
    // Left and right are equal, so the part is empty, which is refused too.
    EXPECT_THROW(pdf::extractImage(*image, {1, 1, 1, 2}, {}), core::IllegalArgumentException);
}

TEST_F(PdfPagePainterImagesTest, AlphaIsASoftMaskOrFlattenedAtPdfA1)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const auto image = imageOf(pictureBytes("Image.new('RGBA', (2, 1), (255, 0, 0, 128))", "PNG"));
    pdf::ImageExtraction how;
    const pdf::ImageResource masked = pdf::extractImage(*image, {0, 0, 2, 1}, how);
    // One mask byte per pixel, holding the alpha of 128. The colour bytes stay at full red and are
    // not multiplied by the alpha.
    EXPECT_EQ(bytesOf(masked.softMask.get()), "\x80\x80");
    EXPECT_EQ(bytesOf(masked.data.get()), std::string("\xFF\0\0\xFF\0\0", 6));
    how.allowTransparency = false;
    // Colours passed in carry blue in the high byte, the reverse of the 0xRRGGBB of rendered
    // pixels.
    how.background = 0xFF0000;  // blue
    const pdf::ImageResource flat = pdf::extractImage(*image, {0, 0, 2, 1}, how);
    EXPECT_FALSE(flat.softMask);
    // Red keeps 128 of 255 parts, 0x80, and the blue background supplies the other 127, 0x7F.
    EXPECT_EQ(bytesOf(flat.data.get()), std::string("\x80\0\x7F\x80\0\x7F", 6));
}

TEST_F(PdfPagePainterImagesTest, TransparentPictureRendersOverTheFillOrFlattened)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    setA4Paper();
    const uint32_t picture = addPicture(pictureBytes("Image.new('RGBA', (4, 4), (255, 0, 0, 128))", "PNG"));
    // With a mask, half red over the blue page gives 0x80007F. At level 1 the picture is flattened
    // against white before it is placed, so the blue fill does not show: red stays at 255 while
    // green and blue come to 127, 0x7F.
    const struct {
        int32_t level;
        uint32_t expected;  // 0xRRGGBB in the middle of the picture
    } cases[] = {{0, 0x80007F}, {2, 0x80007F}, {1, 0xFF7F7F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A new painter for each level starts without images, so at(0) below is the image made at
        // this level.
        painter = PDFPagePainter::create(createMeasureGraphics());
        painter->setDocument(document.get());
        painter->setPaginator(paginator.get());
        painter->setLayouter(layouter.get());
        painter->setMeasureContext(measure.get());
        // The level has to be known before the picture is drawn, since it decides between a mask
        // and flattening.
        painter->setPdfaLevel(c.level);
        painter->beginPageState();
        // A4 at 600 dots per inch is 4961 by 7016 device units, so the fill covers the whole page.
        painter->fillRect({0, 0, 4961, 7016}, 0, 0xFF0000, 0);  // blue page
        drawPicture(*pictureDrawing(picture), {600, 600, 1800, 1800});
        EXPECT_EQ(static_cast<bool>(painter->images().at(0).softMask), c.level != 1);
        const std::string path = saved(fileOfCurrentPage(), pathFor("alpha"));
        int status = 0;
        const std::string check = test::runCommand("qpdf --check " + path, &status);
        EXPECT_EQ(status, 0) << check;
        const test::RenderedPage page = test::renderFirstPage(path, 72);
        ASSERT_GT(page.width, 0);
        // At 72 dots per inch a pixel is one point. The picture spans 600 to 1800 units, 72 to 216
        // points, so its middle is at 144.
        const uint32_t middle = page.at(144, 144);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((middle >> shift) & 0xFF), static_cast<int>((c.expected >> shift) & 0xFF), 3)
                << std::hex << middle;
        // This point lies outside the picture and shows that the fill itself is plain blue.
        EXPECT_EQ(page.at(20, 20), 0x0000FFu);
    }
}

TEST_F(PdfPagePainterImagesTest, JpegFilesAreKeptAsTheyAre)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const std::vector<uint8_t> colour = pictureBytes("Image.new('RGB', (8, 8), (10, 120, 240))", "JPEG");
    const std::vector<uint8_t> grey = pictureBytes("Image.new('L', (8, 8), 90)", "JPEG");
    EXPECT_EQ(pdf::readJpegFrame(colour).components, 3);
    EXPECT_EQ(pdf::readJpegFrame(grey).components, 1);
    EXPECT_EQ(pdf::readJpegFrame(colour).width, 8);
    // Zero components mean that no frame could be read. The inputs are no bytes, a start marker
    // alone, a frame header whose length of 0xFFFF runs past the data, and a real file cut off
    // after 20 bytes.
    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>{0xFF, 0xD8},
                                            std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xC0, 0xFF, 0xFF, 1},
                                            std::vector<uint8_t>(colour.begin(), colour.begin() + 20)})
        EXPECT_EQ(pdf::readJpegFrame(bad).components, 0);

    painter->beginPageState();
    drawPicture(*pictureDrawing(addPicture(colour)), {0, 0, 100, 100});
    drawPicture(*pictureDrawing(addPicture(grey)), {0, 0, 100, 100});
    const pdf::ImageResource& kept = painter->images().at(0);
    EXPECT_TRUE(kept.hasSourceData);
    EXPECT_EQ(kept.encoding, pdf::kJpegEncoding);
    // The stream holds the file byte for byte, so the picture loses no quality by being encoded
    // again.
    EXPECT_EQ(bytesOf(kept.data.get()), std::string(colour.begin(), colour.end()));
    // A grey JPEG file is no RGB image: its pixels are written instead.
    const pdf::ImageResource& decoded = painter->images().at(1);
    EXPECT_FALSE(decoded.hasSourceData);
    // Even a grey source is written as three bytes per pixel, 8 * 8 * 3 = 192.
    EXPECT_EQ(bytesOf(decoded.data.get()).size(), 8u * 8 * 3);

    setA4Paper();
    painter->beginPageState();
    drawPicture(*pictureDrawing(addPicture(colour)), {600, 600, 1800, 1800});
    const std::string path = saved(fileOfCurrentPage(), pathFor("jpeg"));
    // pdfimages lists the encoding of each image, so this confirms from outside that the JPEG data
    // went into the file.
    EXPECT_NE(test::runCommand("pdfimages -list " + path, nullptr).find("jpeg"), std::string::npos);
    const uint32_t middle = test::renderFirstPage(path, 72).at(144, 144);
    // JPEG is lossy, so the colour may be off by up to 6 in each channel.
    EXPECT_NEAR(static_cast<int>(middle >> 16), 10, 6);
    EXPECT_NEAR(static_cast<int>((middle >> 8) & 0xFF), 120, 6);
    EXPECT_NEAR(static_cast<int>(middle & 0xFF), 240, 6);
}

TEST_F(PdfPagePainterImagesTest, UnreadablePictureShowsTheErrorPicture)
{
    // The error picture is loaded through the same service to learn the size that the drawn
    // resource must have.
    const auto errorImage = getPictureService()->getImageOrError(core::Y4Picture::fromUrl(std::u16string(core::kErrorImageUrl)));
    ASSERT_TRUE(errorImage && errorImage->pixels());
    painter->beginPageState();
    // These bytes spell plain text, which no image decoder accepts.
    drawPicture(*pictureDrawing(addPicture({'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'})), {0, 0, 100, 100});
    ASSERT_EQ(painter->images().size(), 1u);
    EXPECT_EQ(painter->images().at(0).width, static_cast<uint32_t>(errorImage->size().cx));
    EXPECT_EQ(painter->images().at(0).height, static_cast<uint32_t>(errorImage->size().cy));
    // A vector picture, which the platform does not draw, shows it too, through the same resource.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>";
    drawPicture(*pictureDrawing(addPicture(std::vector<uint8_t>(svg.begin(), svg.end()))), {0, 0, 100, 100});
    // A missing pool entry and drawings of other kinds draw nothing.
    drawPicture(*pictureDrawing(999), {0, 0, 100, 100});
    // A drawing of another kind has no picture to place, even when it is passed to drawPicture.
    core::ComPtr<DrawingItem> rectangle = DrawingItem::create();
    rectangle->initialize(document.get(), kRectangleDrawing);
    drawPicture(*rectangle, {0, 0, 100, 100});
    painter->drawPicture(nullptr, CellFormat(), {0, 0, 100, 100}, {0, 0, 100, 100}, 0);
    // The error picture is shared: two unreadable pictures from different pool entries add one
    // resource, and the calls that draw nothing add none.
    EXPECT_EQ(painter->images().size(), 1u);
    EXPECT_EQ(countOf(drawn(), " Do\n"), 2u);
}

TEST_F(PdfPagePainterImagesTest, SizeModesPlaceTheImage)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // 8 x 4 pixels are 50 x 25 device units at 600 dots per inch.
    const uint32_t picture = addPicture(pictureBytes("Image.new('RGB', (8, 4), (0, 0, 0))", "PNG"));
    painter->beginPageState();
    // Natural size, traced: the image is 50 units wide but the rectangle just 20, so it is centred
    // on 110 and starts at 85, which is 10.20 points. It is 25 units high, which fits, so it stays
    // at the top edge and its bottom at 125 units becomes 96 - 15 = 81.00.
    const struct {
        uint32_t mode;
        core::Rect rect;
        // PDF counts y from the bottom, so a position y units down is 96 - 0.12 * y points. In the
        // proportional case the image becomes 600 by 300 units and sits 150 from the top, so its
        // bottom at 450 gives 42.00. For tiles, the second column starts at 50 units, 6.00 points,
        // and the second row ends at 50 units, giving 90.00.
        std::string expected;
    } cases[] = {
        // Natural size: centred where larger than the rectangle, at its top-left otherwise, clipped.
        {0, {100, 100, 120, 200}, "q\n12.00 72.00 2.40 12.00 re W n\nq\n6.00 0 0 3.00 10.20 81.00 cm /Image1 Do\nQ\nQ\n"},
        // Proportional: as large as fits, centred.
        {2, {0, 0, 600, 600}, "q\n72.00 0 0 36.00 0.00 42.00 cm /Image1 Do\nQ\n"},
        // Stretched.
        {1, {0, 0, 600, 100}, "q\n72.00 0 0 12.00 0.00 84.00 cm /Image1 Do\nQ\n"},
        // Tiled: two by two whole tiles for 60 x 30 units, the overflow clipped.
        {3, {0, 0, 60, 30}, "q\n0.00 92.40 7.20 3.60 re W n\n"
                            "q\n6.00 0 0 3.00 0.00 93.00 cm /Image1 Do\nQ\nq\n6.00 0 0 3.00 6.00 93.00 cm /Image1 Do\nQ\n"
                            "q\n6.00 0 0 3.00 0.00 90.00 cm /Image1 Do\nQ\nq\n6.00 0 0 3.00 6.00 90.00 cm /Image1 Do\nQ\nQ\n"},
    };
    for (const auto& c : cases) {
        const core::ComPtr<DrawingItem> item = pictureDrawing(picture, c.mode);
        // writtenBy gives just what this one call wrote, so the cases do not see each other's
        // operators.
        EXPECT_EQ(writtenBy([&] { drawPicture(*item, c.rect); }), c.expected) << c.mode;
    }
    // The size mode changes the placement, not the pixels, so all four drawings share one
    // resource.
    EXPECT_EQ(painter->images().size(), 1u);
}

TEST_F(PdfPagePainterImagesTest, PicturesBeyond32BitsOfDeviceUnitsStayCentredOrOneTile)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // At the largest zoom and scale a pixel is 62500 device units: 40000 pixels pass 2^31 of them.
    const uint32_t picture = addPicture(pictureBytes("Image.new('RGB', (40000, 1))", "PNG"));
    // 600 / 96 is 6.25 units a pixel, and zoom and scale each multiply that by 100, giving 62500.
    // The picture is then 2500000000 units wide, more than a signed 32-bit number holds.
    layouter->setZoom(10000);
    layouter->setScaleFactor(10000);
    painter->beginPageState();
    const core::ComPtr<DrawingItem> natural = pictureDrawing(picture, 0);
    const std::string placed = writtenBy([&] { drawPicture(*natural, {100, 100, 120, 200}); });
    double width = 0, height = 0, x = 0, y = 0;
    // Skips the clip rectangle to reach the image's own q and matrix. If the clip is missing, the
    // inner search gives npos and so does the outer one, which the assertion catches.
    const size_t matrix = placed.find("q\n", placed.find("re W n\n"));
    ASSERT_NE(matrix, std::string::npos) << placed;
    ASSERT_EQ(std::sscanf(placed.c_str() + matrix, "q\n%lf 0 0 %lf %lf %lf cm", &width, &height, &x, &y), 4) << placed;
    // The rectangle's middle, 110 device units, is 13.20 points.
    EXPECT_GT(width, 2.4);
    // x + width / 2 is the middle of the placed image. A width that had wrapped round would move
    // it far from the middle of the rectangle.
    EXPECT_NEAR(x + width / 2, 13.2, 0.1) << placed;
    // A tile as wide covers the rectangle once.
    const core::ComPtr<DrawingItem> tiled = pictureDrawing(picture, 3);
    // The tile count comes from dividing the rectangle by the tile width, so an overflowed width
    // could give a wrong number of tiles.
    EXPECT_EQ(countOf(writtenBy([&] { drawPicture(*tiled, {0, 0, 60, 30}); }), " Do\n"), 1u);
}

TEST_F(PdfPagePainterImagesTest, ImagesAreKeptPerPartAndCountedWithPictures)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const auto image = imageOf(pictureBytes("Image.new('RGB', (10, 10), (0, 255, 0))", "PNG"));
    painter->setResourceNamePrefix(u"Ed");
    painter->beginPageState();
    std::string content;
    // The result is the index of the image resource. The same part drawn again gives 0 again,
    // while the part from (5, 5) becomes a resource of its own with index 1.
    EXPECT_EQ(painter->drawImage(image.get(), {0, 0}, {600, 600}, {0, 0}, {10, 10}, content, false, true), 0);
    EXPECT_EQ(painter->drawImage(image.get(), {0, 0}, {600, 600}, {0, 0}, {10, 10}, content, false, true), 0);
    EXPECT_EQ(painter->drawImage(image.get(), {0, 0}, {600, 600}, {5, 5}, {5, 5}, content, false, true), 1);
    EXPECT_EQ(painter->images().at(1).width, 5u);
    // Each call appends to the string, so the two equal calls leave two equal blocks. 600 units
    // are 72 points, and the lower edge is at 96 - 72 = 24.
    EXPECT_EQ(countOf(content, "q\n72.00 0 0 72.00 0.00 24.00 cm /EdImage1 Do\nQ\n"), 2u);
    // The flag before the last was false, so the page does not list the images as used. The caller
    // placed them in a string of its own, not in the page.
    EXPECT_TRUE(painter->currentPage().imagesUsed.empty());
    // Parts outside the image and objects that are no images place nothing.
    EXPECT_EQ(painter->drawImage(image.get(), {0, 0}, {600, 600}, {10, 0}, {5, 5}, content, true, true), -1);
    // A part without width is refused with -1 like one that starts beyond the image.
    EXPECT_EQ(painter->drawImage(image.get(), {0, 0}, {600, 600}, {0, 0}, {0, 5}, content, true, true), -1);
    EXPECT_EQ(painter->drawImage(static_cast<IPaintTarget*>(painter.get()), {0, 0}, {600, 600}, {0, 0}, {5, 5}, content, true, true), -1);
    EXPECT_EQ(painter->drawImage(nullptr, {0, 0}, {600, 600}, {0, 0}, {5, 5}, content, true, true), -1);
    // Parts larger than the image are cut to it.
    EXPECT_EQ(painter->drawImage(image.get(), {0, 0}, {600, 600}, {-5, -5}, {100, 100}, content, true, true), 0);
    // The part from -5 to 95 is cut to the whole image, which is already resource 0. With the flag
    // set it now counts as used, while the failed calls before it, also with the flag set, added
    // nothing.
    EXPECT_EQ(painter->currentPage().imagesUsed, (std::set<uint32_t>{0}));

    // This variant writes into the page's own content, so the result is read with drawn() instead
    // of from the string.
    painter->drawImageDefault(image.get(), {0, 0}, {600, 600}, {0, 0}, {10, 10});
    EXPECT_EQ(drawn(), "q\n72.00 0 0 72.00 0.00 24.00 cm /EdImage1 Do\nQ\n");
    // A picture after them takes the next name.
    const core::ComPtr<DrawingItem> item = pictureDrawing(addPicture(pictureBytes("Image.new('RGB', (1, 1))", "PNG")));
    drawPicture(*item, {0, 0, 10, 10});
    // Pictures and images share one list and one count: two image parts came before, so the
    // picture has index 2 and the name EdImage3, prefix included.
    EXPECT_EQ(painter->images().at(2).name, u"EdImage3");
}

TEST_F(PdfPagePainterImagesTest, TransformedImagesFollowTheDeviceMatrix)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const auto image = imageOf(pictureBytes("Image.new('RGB', (2, 2))", "PNG"));
    painter->beginPageState();
    std::string content;
    // Under the identity, a device unit is 0.12 points and y is turned over, which gives the
    // scales 0.12 and -0.12 and the offset 96, the page height in points.
    const AffineMatrix identity{1, 0, 0, 1, 0, 0};
    EXPECT_EQ(painter->drawImageTransformed(image.get(), {0, 0}, {2, 2}, identity, content, true, true), 0);
    EXPECT_EQ(content, "q\n0.120000 0.000000 0.000000 -0.120000 0.000000 96.000000  cm /Image1 Do\nQ\n");
    // Calls append to the string, so it is cleared before each exact comparison.
    content.clear();
    // Converted to points: 600 * 0.12 = 72 wide, 300 * -0.12 = -36 high, and the origin at 100 *
    // 0.12 = 12 and 96 - 200 * 0.12 = 72.
    const AffineMatrix placed{600, 0, 0, 300, 100, 200};
    painter->drawImageTransformed(image.get(), {0, 0}, {2, 2}, placed, content, false, true);
    EXPECT_EQ(content, "q\n72.000000 0.000000 0.000000 -36.000000 12.000000 72.000000  cm /Image1 Do\nQ\n");
    content.clear();
    // With the last flag false the matrix is written as given, without conversion from device
    // units to points.
    painter->drawImageTransformed(image.get(), {0, 0}, {2, 2}, placed, content, false, false);
    EXPECT_EQ(content, "q\n600.000000 0.000000 0.000000 300.000000 100.000000 200.000000  cm /Image1 Do\nQ\n");
    EXPECT_EQ(painter->currentPage().imagesUsed, (std::set<uint32_t>{0}));
    EXPECT_EQ(painter->drawImageTransformed(nullptr, {0, 0}, {2, 2}, identity, content, true, true), -1);
    content.clear();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // PDF has no notation for NaN or infinity, so such elements must be written as 0 to keep the
    // content stream readable. The finite offsets of 1 pass through unchanged.
    painter->drawImageTransformed(image.get(), {0, 0}, {2, 2}, {nan, 0, 0, inf, 1, 1}, content, false, false);
    EXPECT_EQ(content, "q\n0.000000 0.000000 0.000000 0.000000 1.000000 1.000000  cm /Image1 Do\nQ\n");
}

}  // namespace
}  // namespace tabra

// A cell picture without text painted again at the size the page shows it, read back by Pillow.
#include "export/html/css/ShownSizePicture.h"

#include <gtest/gtest.h>

#include "export/html/legacy/LegacyPageFixture.h"
#include "layout/render/IDrawingRenderer.h"
#include "model/services/ServiceAccess.h"
#include "model/measure/ZoomScale.h"
#include "support/Oracle.h"

namespace tabra::html {
namespace {

// Decides which cell pictures are painted again at the size they are shown, and paints one to
// prove it. The fixture supplies the document and an output folder. The painting test goes from a
// picture stored in the document, through a renderer aimed at that document, to PNG bytes that
// Pillow opens and measures.
class ShownSizePictureTest : public test::LegacyPageTest {};

TEST_F(ShownSizePictureTest, OnlyTextFreePicturesOfTheirOwnSizeOrALinesHeightArePaintedAgain)
{
    // The second argument stands for text in the cell and the third for a kept SVG picture; either
    // one rules the painting out, even for a mode that would qualify.
    EXPECT_TRUE(paintsPictureAtShownSize(kOwnSizeCut, false, false));
    EXPECT_TRUE(paintsPictureAtShownSize(kOwnSize, false, false));
    EXPECT_TRUE(paintsPictureAtShownSize(kLineHeight, false, false));
    EXPECT_FALSE(paintsPictureAtShownSize(kProportional, false, false));
    EXPECT_FALSE(paintsPictureAtShownSize(kOwnSize, true, false)) << "a picture beside its text";
    EXPECT_FALSE(paintsPictureAtShownSize(kOwnSize, false, true)) << "a kept SVG picture";
}

TEST_F(ShownSizePictureTest, PaintsTheDocumentsPictureAtTheShownSize)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    core::ComPtr<PictureHolder> holder = PictureHolder::create();
    holder->setPicture(core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (40, 30), (0, 0, 255))", "BMP")),
                       nullptr);
    uint32_t number = document->addPicture(holder.get());
    // The number to look a picture up by may be one above what addPicture returned, so the lookup
    // itself settles which one names this holder.
    if (document->getPicture(number) != holder) ++number;
    ZoomScale metrics;
    metrics.horizontalResolution = 96;
    metrics.verticalResolution = 96;
    const core::ComPtr<IDrawingRenderer> renderer = core::query<IDrawingRenderer>(createDrawingRenderer().get());
    ASSERT_TRUE(renderer);
    // The target and its 96 dpi scale are set before anything is painted. The renderer gets the
    // address of metrics, which stays alive until the end of the test.
    renderer->setTarget(document.get(), &metrics, nullptr, nullptr);
    const core::ComPtr<IDrawingPainter> painter = core::query<IDrawingPainter>(renderer.get());
    ASSERT_TRUE(painter);

    const core::Y4Picture shown = pictureAtShownSize(*document, *painter, number, kOwnSizeCut, {16, 9});
    ASSERT_FALSE(shown.isEmpty());
    const std::string path = folder + "/shown.png";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Python opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(shown.bytes().data()),
                                                static_cast<std::streamsize>(shown.bytes().size()));
    // The stored BMP of 40 x 30 comes back as a PNG of 16 x 9, and the pixel near the middle is
    // still opaque blue.
    EXPECT_EQ(test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + path +
                                  "'); print(i.format, i.size, i.convert('RGBA').getpixel((8, 4)))\""),
              "PNG (16, 9) (0, 0, 255, 255)\n");

    // A width of 0 leaves nothing to paint and gives an empty picture.
    EXPECT_TRUE(pictureAtShownSize(*document, *painter, number, kOwnSize, {0, 9}).isEmpty());
}

}  // namespace
}  // namespace tabra::html

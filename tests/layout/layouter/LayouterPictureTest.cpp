// Cell pictures in the layouter: the format getters, frame widths and the size a picture takes in
// a cell by its size mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/ImageServices.h"
#include "layout/PngOfSize.h"
#include "layout/layouter/LayouterFixture.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellPictureCodes.h"
#include "model/pool/PictureHolder.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

// Properties not listed stay unset, which is what lets the cases below see the getters' defaults.
CellFormat formatOf(std::initializer_list<std::pair<int, uint32_t>> properties)
{
    CellFormat format;
    for (const auto& [property, value] : properties) format.setProperty(property, value);
    return format;
}

class LayouterPictureTest : public test::LayouterFixture {
protected:
    // Adds the image services and the picture holder's class to what the base fixture registered,
    // before a test creates its first holder.
    LayouterPictureTest()
    {
        image::register_image_services(process_.process());
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    }

    // The pool index of a new picture of the size.
    uint32_t addPicture(int32_t width, int32_t height)
    {
        // Returns 0 when no image could be made, so tests must check the index before using it.
        const std::vector<uint8_t> png = test::pngOfSize(width, height);
        if (png.empty()) return 0;
        core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(core::Y4Picture::fromBytes(png), nullptr);
        const uint32_t position = document->addPicture(holder.get());
        // The position returned by adding can be one less than the index under which the picture
        // is read. Reading it back and comparing holders settles which of the two applies, and the
        // result is the index a format has to carry.
        return document->getPicture(position) == holder ? position : position + 1;
    }
};

TEST_F(LayouterPictureTest, FormatGettersReadTheirPropertiesWithDefaults)
{
    bind();
    // Without a text position the text goes opposite the picture: right of a left-aligned one,
    // left of a right-aligned one. For a centred picture the vertical alignment decides: below at
    // the top, above at the bottom, over it in the middle. Alignment 5 falls back to left. A
    // stretched picture leaves no side free, so its text lies over it even when a position is set.
    // The last column is true where the text is set to the side the picture is aligned to.
    const struct {
        CellFormat format;
        uint32_t horizontal, vertical, sizeMode, textPosition;
        bool textOnPictureSide;
    } cases[] = {
        {formatOf({}), kAlignLeft, kAlignBottom, kSizeModeFit, kTextRight, false},
        {formatOf({{kPropPicHorizontalAlignment, 2}}), kAlignRight, kAlignBottom, kSizeModeFit, kTextLeft, false},
        {formatOf({{kPropPicHorizontalAlignment, 5}}), kAlignLeft, kAlignBottom, kSizeModeFit, kTextRight, false},
        {formatOf({{kPropPicHorizontalAlignment, 6}, {kPropPicVerticalAlignment, 0}}), kAlignCenter, kAlignTop,
         kSizeModeFit, kTextBelow, false},
        {formatOf({{kPropPicHorizontalAlignment, 6}}), kAlignCenter, kAlignBottom, kSizeModeFit, kTextAbove, false},
        {formatOf({{kPropPicHorizontalAlignment, 6}, {kPropPicVerticalAlignment, 24}}), kAlignCenter, kAlignMiddle,
         kSizeModeFit, kTextOverPicture, false},
        {formatOf({{kPropPictureSizeMode, 1}, {kPropTextPosition, 0}}), kAlignLeft, kAlignBottom, kSizeModeStretch,
         kTextOverPicture, false},
        {formatOf({{kPropTextPosition, 0}}), kAlignLeft, kAlignBottom, kSizeModeFit, kTextLeft, true},
        {formatOf({{kPropTextPosition, 5}, {kPropPicHorizontalAlignment, 2}}), kAlignRight, kAlignBottom, kSizeModeFit,
         kTextLeft, false},
        {formatOf({{kPropTextPosition, 3}}), kAlignLeft, kAlignBottom, kSizeModeFit, kTextBelow, true},
        {formatOf({{kPropPictureSizeMode, 5}}), kAlignLeft, kAlignBottom, kSizeModeNatural, kTextRight, false},
        {formatOf({{kPropPictureSizeMode, 6}}), kAlignLeft, kAlignBottom, kSizeModeNaturalOrFit, kTextRight, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(layouter->getPictureHorizontalAlignment(c.format), c.horizontal) << i;
        EXPECT_EQ(layouter->getPictureVerticalAlignment(c.format), c.vertical) << i;
        EXPECT_EQ(layouter->getPictureSizeMode(c.format), c.sizeMode) << i;
        EXPECT_EQ(layouter->getTextPosition(c.format), c.textPosition) << i;
        EXPECT_EQ(layouter->isTextOnPictureSide(c.format), c.textOnPictureSide) << i;
    }
    // Before version 80316 size modes 5 and 6 stay as they are.
    bind(80315);
    // Binding made a new layouter under the older version, so no state of the current version is
    // carried into these reads.
    EXPECT_EQ(layouter->getPictureSizeMode(formatOf({{kPropPictureSizeMode, 5}})), 5u);
    EXPECT_EQ(layouter->getPictureSizeMode(formatOf({{kPropPictureSizeMode, 6}})), 6u);
}

TEST_F(LayouterPictureTest, FramesAreOnePixelAtTheReferenceResolutionScaledByTheZoom)
{
    // The frame is dpi / 96 times the zoom: 3 at 300 %, and 600 / 96 = 6.25 gives 6. At 10 % the
    // 0.1 is raised to 1, so a mode with a frame does not lose it. Stretched and tiled pictures
    // have none.
    const struct {
        int32_t dpi, zoom;
        uint32_t mode;
        int32_t frame;
    } cases[] = {
        {96, 100, kSizeModeFit, 1},   {96, 100, kSizeModeStretch, 0}, {96, 100, kSizeModeTile, 0},
        {96, 300, kSizeModeNatural, 3}, {600, 100, kSizeModeFit, 6},    {96, 10, kSizeModeTextLine, 1},
    };
    for (const auto& c : cases) {
        bind(test::kCurrentVersion, c.dpi);
        layouter->setZoom(c.zoom);
        EXPECT_EQ(layouter->getFrameWidth(c.mode), c.frame) << c.dpi << " " << c.zoom << " " << c.mode;
    }
    bind();
    core::Font font;
    // The line's font height loses a frame of one unit above and below, and one unit more.
    EXPECT_EQ(layouter->getTextLineInnerHeight(font), measure->getFontHeight(font) - 2 - 1);
}

TEST_F(LayouterPictureTest, PicturesTakeTheirSizeByTheSizeModeInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    bind();
    const uint32_t picture = addPicture(100, 50);
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    const int32_t line = measure->getFontHeight(core::Font());
    // Fitting first takes the frame off both sides: 60 x 60 leaves 58 x 58, and the 100 x 50
    // picture becomes 58 x 29. With 300 x 60 the height limits it, and 116 x 58 shows that fitting
    // also enlarges. The natural size is cut per side without keeping the proportions, giving 58 x
    // 50, and an area smaller than its frame gives 0, not a negative size. Mode 9 is unknown and
    // places nothing.
    const struct {
        uint32_t mode;
        core::Size available, placed;
    } cases[] = {
        {kSizeModeFit, {60, 60}, {58, 29}},
        {kSizeModeFit, {300, 60}, {116, 58}},
        {kSizeModeStretch, {60, 60}, {60, 60}},
        {kSizeModeTile, {7, 9}, {7, 9}},
        {kSizeModeNaturalOrFit, {200, 200}, {100, 50}},
        {kSizeModeNaturalOrFit, {60, 60}, {58, 29}},
        {kSizeModeNatural, {60, 60}, {58, 50}},
        {kSizeModeNatural, {1, 1}, {0, 0}},
        {kSizeModeTextLine, {500, 500}, {2 * (line - 3), line - 3}},
        {9, {60, 60}, {0, 0}},
    };
    for (const auto& c : cases) {
        const CellFormat format = formatOf({{kPropPicIndex, picture}, {kPropPictureSizeMode, c.mode}});
        core::Size out;
        // The size is both returned and written to the output argument, and the two must agree.
        EXPECT_EQ(layouter->placePicture(out, format, c.available), c.placed) << c.mode << " " << c.available.cx;
        EXPECT_EQ(out, c.placed);
    }
    // At 200 % the picture's own size doubles.
    layouter->setZoom(200);
    core::Size out;
    // The available 500 x 500 is large enough that nothing is cut, so the result shows the zoom
    // alone.
    EXPECT_EQ(layouter->placePicture(out, formatOf({{kPropPicIndex, picture}, {kPropPictureSizeMode, kSizeModeNatural}}),
                                     {500, 500}),
              (core::Size{200, 100}));
    // A format without a picture, or with an index the pool does not have, places nothing.
    EXPECT_EQ(layouter->placePicture(out, formatOf({}), {60, 60}), (core::Size{}));
    EXPECT_EQ(layouter->placePicture(out, formatOf({{kPropPicIndex, picture + 5}}), {60, 60}), (core::Size{}));
}

TEST_F(LayouterPictureTest, AColumnPictureRaisesItsRowsInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    bind();
    const uint32_t picture = addPicture(40, 90);
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    // Reading the height before the column has its picture leaves a measured value behind, which
    // is why the rows are invalidated after the format is set.
    const int32_t plain = layouter->rowHeight(0);
    setColumnFormat(defaultSet(), 1,
                    {{kPropWidth, 72}, {kPropPicIndex, picture}, {kPropPictureSizeMode, kSizeModeNatural}});
    layouter->invalidateRows(0, 0, false);
    // 90 pixels and a frame of one pixel above and below, in document units at 96 dpi.
    EXPECT_EQ(layouter->rowHeight(0), (90 + 2) * 3);
    // The picture belongs to the column's format, so it raises a row far down that has no format
    // or content of its own.
    EXPECT_EQ(layouter->rowHeight(500), (90 + 2) * 3);
    EXPECT_LT(plain, (90 + 2) * 3);
    // A fixed height wins.
    setRowHeight(3, 45);
    // 45 units are 15 pixels, far less than the 92 the picture needs, and the row still keeps
    // them.
    EXPECT_EQ(layouter->rowHeight(3), 45);
}

}  // namespace
}  // namespace tabra

// The shape of a drawing: its types by kind, its anchor on the grid with the flips of a line
// drawn backwards, its line and fill, the crops of a picture and the text record of a text box.
#include "export/excel/drawings/XlsShapeProperties.h"

#include <gtest/gtest.h>

#include <optional>

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/grid/SheetGridFixture.h"
#include "export/excel/officeart/BiffObjScope.h"
#include "export/excel/records/OfficeArtShapeRecord.h"
#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/measure/UnitScale.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
namespace {

using test::formatWith;

// The records of one shape after building, with readers of their fields.
struct BuiltShape {
    OfficeArtBytesRecord fsp = makeOfficeArtFsp(1025, 1);
    OfficeArtFoptRecord fopt;
    OfficeArtFixed18Record anchor{officeArtHeaderWord(0xF010, 0, 0)};
    BiffFixed18Record common = makeFtCmoRecord(2, 1, 0);
    BiffTxoRecord txo;

    uint16_t shapeType() const { return static_cast<uint16_t>((fsp.id >> 4) & 0x0FFF); }
    uint32_t flags() const { return loadU32(fsp.body.data() + 4); }
    uint16_t objectType() const { return loadU16(common.body.data()); }
    uint16_t commonFlags() const { return loadU16(common.body.data() + 4); }
    uint16_t anchorField(size_t index) const { return loadU16(anchor.body.data() + 2 * index); }
    std::optional<uint32_t> property(uint16_t id) const
    {
        const uint32_t* value = fopt.findProperty(id);
        return value ? std::optional<uint32_t>(*value) : std::nullopt;
    }
};

class XlsShapePropertiesTest : public test::SheetGridFixture {
protected:
    void SetUp() override
    {
        bindLayouters();
        setWidths(defaultSet(), {72, 72, 72, 72});
    }

    BuiltShape built(const DrawingItem& drawing)
    {
        if (!grid) build(10);
        const XlsShapeSheet sheet{*document, *layouter, *rowLayouter, *grid, maps, *texts,
                                  [](const CellFormat&) { return uint16_t{7}; }};
        BuiltShape shape;
        XlsShapeRecords records{shape.fsp, shape.fopt, shape.anchor, shape.common, shape.txo};
        buildShapeProperties(sheet, drawing, records);
        return shape;
    }

    XlsSheetPictureMaps maps;
};

TEST_F(XlsShapePropertiesTest, TheKindSetsTheShapeAndObjectTypes)
{
    const struct {
        uint32_t kind;
        uint16_t shapeType, objectType;
    } cases[] = {
        {kLineDrawing, 20, 1},   {kRectangleDrawing, 1, 2}, {kTextDrawing, 1, 2},   {kCommentDrawing, 202, 25},
        {kEllipseDrawing, 3, 3}, {kPictureDrawing, 1, 2},   {kGroupDrawing, 1, 2},  {kControlDrawing, 1, 2},
    };
    for (const auto& c : cases) {
        const BuiltShape shape = built(*drawingOf(c.kind, {{0, 1, 0, 0}, {1, 2, 0, 0}}));
        EXPECT_EQ(shape.shapeType(), c.shapeType) << c.kind;
        EXPECT_EQ(shape.objectType(), c.objectType) << c.kind;
    }
    // A group is left as made: no anchor, no properties.
    const BuiltShape group = built(*drawingOf(kGroupDrawing, {{0, 1, 0, 0}, {1, 2, 0, 0}}));
    EXPECT_EQ(group.flags(), 0u);
    EXPECT_TRUE(group.fopt.properties.empty());
    EXPECT_EQ(built(*drawingOf(kRectangleDrawing, {{0, 1, 0, 0}, {1, 2, 0, 0}})).commonFlags(), 0x6011);
    EXPECT_EQ(built(*drawingOf(kCommentDrawing, {{0, 1, 0, 0}, {1, 2, 30, 30}})).commonFlags(), 0);
}

TEST_F(XlsShapePropertiesTest, ALineDrawnBackwardsKeepsItsDirectionInItsFlips)
{
    const struct {
        CellAnchorPair anchor;
        uint32_t flags;
    } cases[] = {
        {{{0, 0, 0, 0}, {2, 3, 0, 0}}, 0x0A00},  // top left to bottom right
        {{{2, 3, 0, 0}, {0, 0, 0, 0}}, 0x0AC0},  // bottom right to top left
        {{{2, 0, 0, 0}, {0, 3, 0, 0}}, 0x0A40},  // right to left, downwards
        {{{0, 3, 0, 0}, {2, 0, 0, 0}}, 0x0A80},  // left to right, upwards
    };
    for (const auto& c : cases) {
        const BuiltShape shape = built(*drawingOf(kLineDrawing, c.anchor));
        EXPECT_EQ(shape.flags(), c.flags);
        // The anchor runs from the top-left corner whatever the direction.
        EXPECT_EQ(shape.anchorField(1), 0);
        EXPECT_EQ(shape.anchorField(3), 0);
        EXPECT_EQ(shape.anchorField(5), 2);
        EXPECT_EQ(shape.anchorField(7), 3);
    }
    // Only a line is flipped.
    EXPECT_EQ(built(*drawingOf(kRectangleDrawing, {{2, 3, 0, 0}, {0, 0, 0, 0}})).flags(), 0x0A00u);
}

TEST_F(XlsShapePropertiesTest, ACornerInsideAGridCellGivesItsFractionOfTheCell)
{
    const ZoomScale& metrics = *rowLayouter->getMetrics();
    // Half of the column's device width as an anchor offset: a width of an even number of pixels.
    int32_t width = 72;
    while (UnitScale::toDevice(metrics, width) % 2 != 0) ++width;
    setWidths(defaultSet(), {72, static_cast<uint32_t>(width), 72});
    build(10);
    const int32_t pixels = UnitScale::toDevice(metrics, width);
    const int32_t half = core::MulDiv(pixels / 2, 28800, metrics.horizontalResolution * metrics.effectiveScale);
    const BuiltShape shape = built(*drawingOf(kRectangleDrawing, {{1, 1, half, 0}, {2, 2, 0, 0}}));
    EXPECT_EQ(shape.anchorField(1), 1);
    EXPECT_EQ(shape.anchorField(2), 512);
    EXPECT_EQ(shape.anchorField(4), 0);  // on a row line
}

// The anchor names grid columns and rows in 16-bit fields: a shape far below or right of the
// table stays on the last one a field can name rather than wrapping to one near the start.
TEST_F(XlsShapePropertiesTest, AShapePastTheLastAnchorRowOrColumnStaysOnTheLastOne)
{
    const struct {
        const char* what;
        CellAnchorPair anchor;
        uint16_t firstColumn, firstRow, lastColumn, lastRow;
    } cases[] = {
        {"rows past the field", {{1, 70000, 0, 0}, {2, 70002, 0, 0}}, 1, 0xFFFF, 2, 0xFFFF},
        {"only the last row past it", {{1, 65534, 0, 0}, {2, 65537, 0, 0}}, 1, 65534, 2, 0xFFFF},
        {"columns past the field", {{70000, 1, 0, 0}, {70001, 2, 0, 0}}, 0xFFFF, 1, 0xFFFF, 2},
    };
    for (const auto& c : cases) {
        const BuiltShape shape = built(*drawingOf(kRectangleDrawing, c.anchor));
        EXPECT_EQ(shape.anchorField(1), c.firstColumn) << c.what;
        EXPECT_EQ(shape.anchorField(3), c.firstRow) << c.what;
        EXPECT_EQ(shape.anchorField(5), c.lastColumn) << c.what;
        EXPECT_EQ(shape.anchorField(7), c.lastRow) << c.what;
    }
}

TEST_F(XlsShapePropertiesTest, LinesAndFillsFollowTheFormat)
{
    const int32_t dashed = document->addLine(core::Y4Line(2, 3, core::kDefaultLineStyleClass));
    const struct {
        uint32_t kind;
        CellFormat format;
        uint32_t lineFlags, dashing, lineColor, lineWidth, opacity;
    } cases[] = {
        // Outlined all round without a line property: a solid line of width 1.
        {kRectangleDrawing, formatWith(kPropRightBorder, 15), 0x0008000E, 0, 0x08000040, 9525, 0x10000},
        // Outlined on two sides: the shape has no line, its sides are separate lines.
        {kRectangleDrawing, formatWith(kPropRightBorder, 5), 0x00080006, 5, 0x08000041, 9525, 0x10000},
        {kTextDrawing, formatWith(kPropRightBorder, 3), 0x00080006, 5, 0x08000041, 9525, 0x10000},
        // A line and its width in EMU; a line is outlined whatever the sides say.
        {kLineDrawing, formatWith({{kPropLeftBorder, static_cast<uint32_t>(dashed)}, {kPropRightBorder, 5}}), 0x0008000E, 1,
         0x08000040, 3 * 9525, 0x10000},
        // Without a pattern the shape is transparent.
        {kRectangleDrawing, formatWith(kPropPattern, 255), 0x0008000E, 0, 0x08000040, 9525, 0},
        // An ellipse without a back colour is opaque all the same.
        {kEllipseDrawing, formatWith(kPropPattern, 255), 0x0008000E, 0, 0x08000040, 9525, 0x10000},
    };
    for (const auto& c : cases) {
        const BuiltShape shape = built(*drawingOf(c.kind, {{0, 0, 0, 0}, {1, 1, 0, 0}}, c.format));
        EXPECT_EQ(shape.property(511), c.lineFlags) << c.kind;
        EXPECT_EQ(shape.property(462), c.dashing) << c.kind;
        EXPECT_EQ(shape.property(448), c.lineColor) << c.kind;
        EXPECT_EQ(shape.property(459), c.lineWidth) << c.kind;
        EXPECT_EQ(shape.property(386), c.opacity) << c.kind;
        EXPECT_EQ(shape.property(471), 2u);
    }
    // A back colour reaches the fill as 0x00BBGGRR.
    const int32_t red = document->addColor(core::Color(0xFF, 0x10, 0x20));
    const BuiltShape filled = built(*drawingOf(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}},
                                              formatWith(kPropBackColor, static_cast<uint32_t>(red))));
    EXPECT_EQ(filled.property(385), 0x002010FFu);
    EXPECT_EQ(filled.property(384), 0u);
}

TEST_F(XlsShapePropertiesTest, APictureIsCroppedByItsSizeMode)
{
    const uint32_t picture = addPicture(100, 50);
    ASSERT_NE(picture, 0u);
    const ZoomScale& metrics = *rowLayouter->getMetrics();
    ASSERT_EQ(metrics.horizontalResolution, 96);
    // Anchor offsets of 3 units make a pixel at 96 dpi.
    const struct {
        uint32_t mode;
        int32_t width, height;
        std::optional<uint32_t> cropX, cropY;
    } cases[] = {
        {2, 200, 50, static_cast<uint32_t>(-32768), 0u},
        {0, 50, 50, 16384u, 0u},
        {4, 50, 50, 0u, static_cast<uint32_t>(-32768)},  // larger than its shape: fitted
        {4, 200, 100, static_cast<uint32_t>(-32768), static_cast<uint32_t>(-32768)},  // smaller: as it is
        {1, 50, 50, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const core::ComPtr<DrawingItem> drawing = drawingOf(kPictureDrawing, {{0, 0, 0, 0}, {0, 0, 3 * c.width, 3 * c.height}});
        drawing->setPictureId(picture);
        drawing->setPictureSizeMode(c.mode);
        maps.pictures[drawing->getId()] = 4;
        const BuiltShape shape = built(*drawing);
        EXPECT_EQ(shape.property(258), c.cropX) << c.mode;
        EXPECT_EQ(shape.property(259), c.cropX) << c.mode;
        EXPECT_EQ(shape.property(256), c.cropY) << c.mode;
        EXPECT_EQ(shape.property(257), c.cropY) << c.mode;
        EXPECT_EQ(shape.property(0x4000 | 260), 5u);
        EXPECT_EQ(shape.property(127), 0x00800080u);
        EXPECT_EQ(shape.property(386), 0u);  // no back colour
    }
    // A picture drawing the store does not hold is a plain shape.
    const core::ComPtr<DrawingItem> unstored = drawingOf(kPictureDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    unstored->setPictureId(picture);
    EXPECT_EQ(built(*unstored).property(0x4000 | 260), std::nullopt);
}

TEST_F(XlsShapePropertiesTest, APictureWithoutWidthOrHeightGetsNoCrops)
{
    // A picture drawing without a decodable picture names its store entry and nothing more.
    const core::ComPtr<DrawingItem> drawing = drawingOf(kPictureDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    drawing->setPictureId(addPictureBytes({1, 2, 3}));
    drawing->setPictureSizeMode(2);
    maps.pictures[drawing->getId()] = 0;
    const BuiltShape shape = built(*drawing);
    EXPECT_EQ(shape.property(0x4000 | 260), 1u);
    EXPECT_EQ(shape.property(258), std::nullopt);
}

TEST_F(XlsShapePropertiesTest, AnObjectWithoutAStoredPictureNamesNoPicture)
{
    // Embedded objects (charts among them) and objects are picture frames; without a store entry
    // they name no picture, for the first entry is another drawing's.
    for (const uint32_t kind : {kObjectDrawing, kEmbeddedObjectDrawing}) {
        const core::ComPtr<DrawingItem> drawing = drawingOf(kind, {{0, 0, 0, 0}, {1, 1, 0, 0}});
        BuiltShape shape = built(*drawing);
        EXPECT_EQ(shape.flags(), 0x0A00u) << kind;
        EXPECT_EQ(shape.property(127), 0x00800080u) << kind;
        EXPECT_EQ(shape.property(0x4000 | 260), std::nullopt) << kind;
        maps.pictures[drawing->getId()] = 2;
        EXPECT_EQ(built(*drawing).property(0x4000 | 260), 3u) << kind;
    }
}

TEST_F(XlsShapePropertiesTest, ATextBoxCarriesItsTextAlignmentAndRotation)
{
    const struct {
        CellFormat format;
        uint16_t options, rotation;
        uint32_t wrap;
    } cases[] = {
        {formatWith(kPropTextOrientation, 900), 1 << 1 | 1 << 4, 2, 0},
        {formatWith(kPropTextOrientation, 2700), 1 << 1 | 1 << 4, 3, 0},
        {formatWith(kPropTextOrientation, 450), 1 << 1 | 1 << 4, 0, 0},
        {formatWith(kPropTextOrientation, -900), 1 << 1 | 1 << 4, 3, 0},
        {formatWith({{kPropHorizontalAlignment, 6}, {kPropVerticalAlignment, 24}}), 2 << 1 | 2 << 4, 0, 0},
        {formatWith({{kPropHorizontalAlignment, 2}, {kPropVerticalAlignment, 8}, {kPropTextPlacement, 1}}), 3 << 1 | 3 << 4, 0, 2},
        {formatWith({{kPropHorizontalAlignment, 4}, {kPropTextPlacement, 3}}), 4 << 1 | 1 << 4, 0, 0},
    };
    for (const auto& c : cases) {
        const core::ComPtr<DrawingItem> drawing = drawingOf(kTextDrawing, {{0, 0, 0, 0}, {2, 2, 0, 0}}, c.format);
        drawing->setText(core::LocalWString(u"#", u"Box\r\ntext\n"));
        const BuiltShape shape = built(*drawing);
        EXPECT_EQ(loadU16(shape.txo.body.data()), c.options);
        EXPECT_EQ(loadU16(shape.txo.body.data() + 2), c.rotation);
        EXPECT_EQ(shape.txo.text(), u"Box\ntext");
        EXPECT_EQ(shape.txo.fontIndex, 7);
        EXPECT_EQ(shape.property(133), c.wrap);
        EXPECT_EQ(shape.property(129), 36000u);
        EXPECT_EQ(shape.property(130), 18000u);
        EXPECT_EQ(shape.property(191), 0x00040004u);
        EXPECT_EQ(shape.property(4), std::nullopt);  // only a cell's text box is turned
    }
    // An empty text leaves the text record empty.
    EXPECT_EQ(loadU16(built(*drawingOf(kTextDrawing, {{0, 0, 0, 0}, {2, 2, 0, 0}})).txo.body.data() + 10), 0);
}

TEST_F(XlsShapePropertiesTest, ACellsTextBoxIsTurnedAsAShapeAndHasNoMargins)
{
    const uint32_t picture = addPicture(20, 10);
    ASSERT_NE(picture, 0u);
    // Text over a stretched picture goes into a text box of the grid.
    putCell(1, 1, formatWith({{kPropPicIndex, picture}, {kPropPictureSizeMode, 1}, {kPropTextOrientation, 900}}), u"over");
    build(4);
    ASSERT_EQ(grid->textBoxes().size(), 1u);
    const BuiltShape shape = built(*grid->textBoxes().front());
    EXPECT_EQ(shape.txo.text(), u"over");
    EXPECT_EQ(loadU16(shape.txo.body.data() + 2), 0);
    EXPECT_EQ(shape.property(4), static_cast<uint32_t>(-90 * 65536));
    for (const uint16_t margin : {129, 130, 131, 132}) EXPECT_EQ(shape.property(margin), 0u) << margin;
}

TEST_F(XlsShapePropertiesTest, ACommentIsAHiddenFilledNoteBesideItsCell)
{
    // The box 30 units right of the cell's top-right corner and 9 units down, 90 by 60 units.
    const core::ComPtr<DrawingItem> drawing = drawingOf(kCommentDrawing, {{0, 0, 30, 9}, {1, 2, 90, 60}});
    drawing->setText(core::LocalWString(u"#", u"Note"));
    const BuiltShape shape = built(*drawing);
    EXPECT_EQ(shape.property(959), 0x000A0002u);
    EXPECT_EQ(shape.property(447), 0x00100010u);
    EXPECT_EQ(shape.property(191), 0u);
    EXPECT_EQ(shape.property(190), 0x00040004u);
    EXPECT_EQ(shape.property(128), 0u);
    EXPECT_EQ(shape.txo.text(), u"Note");
    // The box starts in the column right of the cell, in the cell's row.
    EXPECT_EQ(shape.anchorField(1), 2);
    EXPECT_EQ(shape.anchorField(3), 2);
}

}  // namespace
}  // namespace tabra

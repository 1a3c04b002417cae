// The size a cell picture is exported with, the size mode and text position in force, and the
// height the cell's text keeps beside a fitted picture.
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/CellPictureGeometry.h"
#include "model/export/CellTextHeight.h"
#include "model/export/ExportGeometryFixture.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/measure/UnitScale.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::formatWith;

class CellPictureGeometryTest : public test::ExportGeometryFixture {};

TEST_F(CellPictureGeometryTest, TextPositionFollowsTheStoredPositionOrThePictureAlignments)
{
    bind();
    const struct {
        CellFormat format;
        uint32_t position;
    } cases[] = {
        {formatWith({}), kTextRight},
        {formatWith({{kPropPicHorizontalAlignment, 5}}), kTextRight},
        {formatWith({{kPropPicHorizontalAlignment, 2}}), kTextLeft},
        {formatWith({{kPropPicHorizontalAlignment, 6}, {kPropPicVerticalAlignment, 8}}), kTextAbove},
        {formatWith({{kPropPicHorizontalAlignment, 6}, {kPropPicVerticalAlignment, 0}}), kTextBelow},
        {formatWith({{kPropPicHorizontalAlignment, 6}, {kPropPicVerticalAlignment, 24}}), kTextOverPicture},
        // An alignment other than left, right and centre asks the vertical alignment.
        {formatWith({{kPropPicHorizontalAlignment, 4}, {kPropPicVerticalAlignment, 0}}), kTextBelow},
        // A stored position of 5 asks the alignments; any other stored position stands.
        {formatWith({{kPropTextPosition, 5}, {kPropPicHorizontalAlignment, 2}}), kTextLeft},
        {formatWith({{kPropTextPosition, 0}, {kPropPicHorizontalAlignment, 0}}), kTextLeft},
        {formatWith({{kPropTextPosition, 3}, {kPropPicHorizontalAlignment, 0}}), kTextBelow},
        // Text lies over a stretched or tiled picture.
        {formatWith({{kPropTextPosition, 0}, {kPropPictureSizeMode, kSizeModeStretch}}), kTextOverPicture},
        {formatWith({{kPropPictureSizeMode, kSizeModeTile}}), kTextOverPicture},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(getEffectiveTextPosition(cases[i].format), cases[i].position) << i;
}

TEST_F(CellPictureGeometryTest, LegacySizeModesReadAsTheirNewOnesFromTheVersionThatMergedThem)
{
    const struct {
        int32_t version;
        uint32_t stored, effective;
    } cases[] = {
        {80316, kSizeModeLegacyNatural, kSizeModeNatural},
        {80316, kSizeModeLegacyNaturalOrFit, kSizeModeNaturalOrFit},
        {80316, kSizeModeTextLine, kSizeModeTextLine},
        {80315, kSizeModeLegacyNatural, kSizeModeLegacyNatural},
        {80315, kSizeModeLegacyNaturalOrFit, kSizeModeLegacyNaturalOrFit},
    };
    for (const auto& c : cases) {
        bind(c.version);
        EXPECT_EQ(getEffectivePictureSizeMode(formatWith(kPropPictureSizeMode, c.stored)), c.effective) << c.version;
        EXPECT_EQ(effectivePictureSizeMode(c.stored), c.effective);
        const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(document.get(), kPictureDrawing);
        drawing->setPictureSizeMode(c.stored);
        EXPECT_EQ(getDrawingPictureSizeMode(*drawing), c.effective) << c.version;
    }
    bind();
    EXPECT_EQ(getEffectivePictureSizeMode(formatWith({})), kSizeModeFit);
}

TEST_F(CellPictureGeometryTest, PicturesExportAtTheirFittedOrCutSizeInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const struct {
        int32_t version;
        core::Size image;
        core::Rect cell;
        std::optional<uint32_t> mode;
        core::Size size;
    } cases[] = {
        // Fitted: the cell less 2 high, the width scaled from it.
        {80316, {50, 50}, {0, 0, 100, 40}, std::nullopt, {38, 38}},
        // Fitted into a narrow cell: the width is cut to the cell, the height follows it.
        {80316, {100, 50}, {0, 0, 60, 100}, std::nullopt, {58, 29}},
        {80316, {100, 50}, {0, 0, 60, 100}, kSizeModeFit, {58, 29}},
        // Own size, cut to the cell less the margin.
        {80316, {100, 50}, {0, 0, 60, 100}, kSizeModeNatural, {58, 50}},
        {80316, {100, 50}, {0, 0, 300, 300}, kSizeModeNaturalOrFit, {100, 50}},
        {80316, {100, 50}, {0, 0, 60, 100}, kSizeModeLegacyNatural, {58, 50}},
        // Stretched and tiled pictures take the whole cell.
        {80316, {100, 50}, {10, 20, 70, 45}, kSizeModeStretch, {60, 25}},
        {80316, {100, 50}, {10, 20, 70, 45}, kSizeModeTile, {60, 25}},
        // Before the merge a legacy mode takes the cell's height and no width.
        {80315, {100, 50}, {0, 0, 60, 100}, kSizeModeLegacyNatural, {0, 98}},
    };
    for (const auto& c : cases) {
        bind(c.version);
        const uint32_t picture = addPicture(c.image.cx, c.image.cy);
        ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
        CellFormat format = formatWith(kPropPicIndex, picture);
        if (c.mode) format.setProperty(kPropPictureSizeMode, *c.mode);
        EXPECT_EQ(getDrawingExportSize({0, 0}, c.cell, format, *document, *layouter), c.size)
            << c.image.cx << "x" << c.image.cy << " in " << c.cell.width() << "x" << c.cell.height();
    }
}

TEST_F(CellPictureGeometryTest, APictureWithoutAnImageSizeNeverDivides)
{
    bind();
    // Bytes that no picture decoder reads: the pool holds the picture, its image has no size.
    const uint32_t picture = addPictureBytes({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    ASSERT_NE(picture, 0u);
    const core::Rect cell{0, 0, 100, 40};
    for (const uint32_t mode : {kSizeModeFit, kSizeModeTextLine, kSizeModeNatural}) {
        const CellFormat format = formatWith({{kPropPicIndex, picture}, {kPropPictureSizeMode, mode}});
        const core::Size size = getDrawingExportSize({0, 0}, cell, format, *document, *layouter);
        EXPECT_GE(size.cx, 0) << mode;
        EXPECT_GE(size.cy, 0) << mode;
        EXPECT_EQ(size.cx, 0) << mode;
        EXPECT_EQ(getCellPictureWidth(cell, {0, 0}, format, *document, *layouter), 0) << mode;
    }
}

TEST_F(CellPictureGeometryTest, AFormatWithoutAPoolPictureHasNoPictureSize)
{
    bind();
    const core::Rect cell{0, 0, 100, 40};
    for (const CellFormat& format : {formatWith({}), formatWith(kPropPicIndex, 0), formatWith(kPropPicIndex, 77)}) {
        EXPECT_EQ(getCellPictureHeight(cell, {0, 0}, format, *document, *layouter), 0);
        EXPECT_EQ(getCellPictureWidth(cell, {0, 0}, format, *document, *layouter), 0);
        EXPECT_EQ(getDrawingExportSize({0, 0}, cell, format, *document, *layouter), (core::Size{}));
    }
}

TEST_F(CellPictureGeometryTest, TextAboveAFittedPictureKeepsItsHeightUnlessTheRowHasOneInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    bind();
    const uint32_t picture = addPicture(50, 50);
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    // A centred picture at the bottom puts the text above it.
    const CellFormat format = formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 6}});
    putCell(0, 0, format, u"above");
    const core::Rect cell{0, 0, 100, 100};
    const int32_t text = UnitScale::mulDiv28800(*layouter->getMetrics(), getCellTextHeight({0, 0}, format, *document, *layouter));
    ASSERT_GT(text, 0);
    EXPECT_EQ(getCellPictureHeight(cell, {0, 0}, format, *document, *layouter), 100 - 2 - text);
    // Vertically centred, the text keeps its height on both sides.
    const CellFormat middle = formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 6},
                                          {kPropPicVerticalAlignment, 24}, {kPropTextPosition, kTextAbove}});
    EXPECT_EQ(getCellPictureHeight(cell, {0, 0}, middle, *document, *layouter), 100 - 2 - 2 * text);
    // Text above a picture at the top, or without a cell text, keeps nothing.
    const CellFormat top = formatWith({{kPropPicIndex, picture}, {kPropPicVerticalAlignment, 0}, {kPropTextPosition, kTextAbove}});
    EXPECT_EQ(getCellPictureHeight(cell, {0, 0}, top, *document, *layouter), 98);
    EXPECT_EQ(getCellPictureHeight(cell, {3, 3}, format, *document, *layouter), 98);
    setRowHeight(0, 300);
    EXPECT_EQ(getCellPictureHeight(cell, {0, 0}, format, *document, *layouter), 98);
}

TEST_F(CellPictureGeometryTest, TextHeightIsOneLineOfTheFontOrTheTextLaidOutInTheSpan)
{
    bind();
    const ZoomScale& metrics = *layouter->getMetrics();
    const int32_t line = UnitScale::verticalFromDevice(metrics, measure->getFontHeight(exportCellFont(*document, formatWith({}))));
    ASSERT_GT(line, 0);
    putCell(0, 0, formatWith({}), u"one line");
    EXPECT_EQ(getCellTextHeight({0, 0}, formatWith({}), *document, *layouter), line);
    putCell(1, 0, formatWith({}), u"one\ntwo\nthree");
    EXPECT_GT(getCellTextHeight({0, 1}, formatWith({}), *document, *layouter), 2 * line);
    // A wrapped long text in a narrow column takes several lines.
    const CellFormat wrapped = formatWith(kPropTextPlacement, 3);
    putCell(2, 0, wrapped, u"a text long enough to take several lines in one narrow column");
    EXPECT_GT(getCellTextHeight({0, 2}, wrapped, *document, *layouter), line);
    // A cell the document holds no record of has no text height.
    EXPECT_EQ(getCellTextHeight({5, 5}, formatWith({}), *document, *layouter), 0);
}

}  // namespace
}  // namespace tabra

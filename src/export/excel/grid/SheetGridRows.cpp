// The row pass of the sheet grid: row lines, the drawings of cell pictures and of texts that
// cannot stay beside them, and the lines that keep a picture apart from its text. The lines of
// centred text overflowing into its neighbours are SheetGridOverflow.cpp's.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/Line.h"
#include "core/Narrow.h"
#include "export/excel/grid/LaidOutCells.h"
#include "export/excel/grid/SheetGrid.h"
#include "export/excel/grid/SheetGridCellTexts.h"
#include "export/excel/grid/SheetRowView.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/CellPictureGeometry.h"
#include "model/export/CellTextBox.h"
#include "model/export/CellTextHeight.h"
#include "model/export/DrawingAnchorGeometry.h"
#include "model/export/EffectiveCellFormat.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/UnitScale.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

constexpr uint32_t kPlacementWrap = 3;
// The pattern that leaves a text box unfilled.
constexpr uint32_t kNoPattern = 255;

// A line of kind 0 and width 1 in the document's pool: the outline drawings made here carry.
int32_t thinLine(ITabraDocument& document)
{
    return document.addLine(core::Y4Line(0, 1, core::kDefaultLineStyleClass));
}

}  // namespace

// Adds the bottom line of every row and hands the listed cells to layoutCell. The single cursor
// next only moves forward, so the walk relies on laidOut being ordered by row and then by column;
// a cell out of order would stall the cursor and leave the rest without layout.
void SheetGrid::layoutRows()
{
    const int32_t version = getCompatibilityVersion();
    ITabraDocument& document = source_.document;
    const CellFormat& defaultFormat = document.getDefaultFormatRecord();
    measureRowHeightsAhead(source_.rowLayouter, rowCount_);
    // Centred text spills over its neighbours from a cell of its own, outside merged areas, over
    // two or more lines; layoutCell asks the same again.
    const std::vector<CellPosition> laidOut = findLaidOutCells(document, rowCount_, version, [this, &document](CellPosition cell) {
        FormatPairView view;
        core::Rect merged;
        std::u16string text;
        return document.findCell(cell.row, cell.column, view) && !document.findMergedAreaAtCell(cell.row, cell.column, merged) &&
               getCellDisplayText(cell.row, cell.column, text) >= 2 && !text.empty();
    });
    auto next = laidOut.begin();
    int64_t y = 0;
    for (int32_t row = 0; row < rowCount_; ++row) {
        // The sum is taken in 64 bits and held at the largest int32_t, because the lines are
        // 32-bit. Each row gets its entry in rowBottoms_, even one without height: heights 20, 0
        // and 15 give the bottoms 20, 20 and 35.
        y = std::min<int64_t>(y + source_.rowLayouter.rowHeight(row), std::numeric_limits<int32_t>::max());
        rowBottoms_.push_back(static_cast<uint32_t>(y));
        // The row's own bottom has to be among the lines before its cells are laid out:
        // splitAbovePicture looks there to see whether its line would fall on a cell edge.
        rowLines_.insert(static_cast<int32_t>(y));
        if (next == laidOut.end() || next->row != row) continue;
        SheetRowView view(document, row);
        const CellFormat* rowFormat =
            view.rowFormatIndex() ? document.getFormat(static_cast<uint64_t>(*view.rowFormatIndex())) : nullptr;
        for (; next != laidOut.end() && next->row == row; ++next) {
            view.moveTo(next->column);
            const CellRecord* cell = view.cell();
            const CellFormat* own = cell ? document.getFormat(cell->properties.getFormatIndex()) : nullptr;
            // The column, row and own formats may each be null here; only the default format is
            // there for every cell.
            layoutCell(row, next->column, CellFormatLevels(defaultFormat, view.columnFormat(), rowFormat, own), version);
        }
    }
}

// Deals with the picture first and the centred text second, and a cell may go through both. A
// picture's text gets either a text box or a split of the cell, not both, and a picture without
// text leaves the cell whole.
void SheetGrid::layoutCell(int32_t row, int32_t column, const CellFormatLevels& levels, int32_t version)
{
    ITabraDocument& document = source_.document;
    // Most cells have neither a picture nor centred text: the whole format is merged only for those.
    const bool centred = isCentredCell(levels, version);
    const bool pictured = levels.has(kPropPicIndex);
    if (!centred && !pictured) return;
    CellFormat format;
    levels.merge(format);
    std::u16string text;
    if (pictured) {
        const CellPicturePlace place = placeCellPicture({column, row}, format, document, source_.rowLayouter);
        addCellPictureDrawing(format, place);
        getCellDisplayText(row, column, text);
        if (!text.empty()) {
            if (cellTextNeedsTextBox(row, column, document, source_.rowLayouter)) addCellTextBox({column, row}, format);
            else splitBesideOrAbovePicture({column, row}, format, place);
        }
    }
    if (!centred) return;
    FormatPairView view;
    core::Rect merged;
    // Cells without a record and cells in merged areas stop here, after their picture has been
    // dealt with.
    if (!document.findCell(row, column, view) || document.findMergedAreaAtCell(row, column, merged)) return;
    if (getCellDisplayText(row, column, text) >= 2 && !text.empty()) splitCentredOverflow(row, column, format);
}

// Records one split for the cell and adds its line to the grid: a column line for text left or
// right of the picture, a row line for text above or below it. The coordinate that does not apply
// is -1, and the part tells on which side of the line the text lies. For other text positions
// nothing is split.
void SheetGrid::splitBesideOrAbovePicture(CellPosition cell, const CellFormat& format, const CellPicturePlace& place)
{
    const uint32_t position = getEffectiveTextPosition(format);
    const std::pair<int32_t, int32_t> key{cell.row, cell.column};
    if (position == kTextLeft || position == kTextRight) {
        const int32_t x = splitBesidePicture(cell, position, place);
        // Negative means that no line could be computed; neither the grid nor splits_ may then get
        // an entry.
        if (x < 0) return;
        columnLines_.insert(x);
        splits_[key] = {false, x, -1, position == kTextLeft ? GridSplitPart::TextBefore : GridSplitPart::TextAfter};
    } else if (position == kTextAbove || position == kTextBelow) {
        const int32_t y = splitAbovePicture(position, place);
        rowLines_.insert(y);
        splits_[key] = {true, -1, y, position == kTextAbove ? GridSplitPart::TextBefore : GridSplitPart::TextAfter};
    }
}

int32_t SheetGrid::splitBesidePicture(CellPosition cell, uint32_t position, const CellPicturePlace& place)
{
    const ZoomScale* metrics = source_.rowLayouter.getMetrics();
    const Boundaries& xs = columnBoundariesOfRow(cell.row);
    const auto column = static_cast<size_t>(cell.column);
    // A row of n columns has n + 1 boundaries, and the right one is needed too: with three
    // boundaries column 1 is the last that passes.
    if (!metrics || column + 1 >= xs.size()) return -1;
    // A picture on the text's own side leaves the text the whole cell but a pixel.
    const bool onTextSide = (place.horizontal == kAlignLeft && position == kTextLeft) ||
                            (place.horizontal == kAlignRight && position == kTextRight);
    const auto cellLeft = core::narrow<int32_t>(xs[column]);
    // Both values are view pixels, so the difference is the picture's offset within its cell; it
    // is converted on its own and then added to the cell's edge.
    const int32_t left = place.topLeft.x - place.cell.left;
    int32_t x = 0;
    if (onTextSide) x = position == kTextLeft ? cellLeft : core::narrow<int32_t>(xs[column + 1]);
    else if (position == kTextLeft) x = cellLeft + UnitScale::fromDevice(*metrics, left - place.inset);
    else x = cellLeft + UnitScale::fromDevice(*metrics, left + place.inset + place.size.cx);
    // A line on an edge that the grid already has would leave one part of the cell without width,
    // so it moves one pixel into the cell: to the right from the left edge, to the left from the
    // right edge.
    if (onTextSide && columnLines_.contains(x)) {
        const int32_t pixel = UnitScale::fromDevice(*metrics, 1);
        x = position == kTextLeft ? x + pixel : x - pixel;
    }
    return x;
}

int32_t SheetGrid::splitAbovePicture(uint32_t position, const CellPicturePlace& place)
{
    const ZoomScale* metrics = source_.rowLayouter.getMetrics();
    if (!metrics) return 0;
    // Row lines count from the top of the sheet, so the picture's view position is converted as a
    // whole, without taking off the cell's top as splitBesidePicture takes off its left.
    const int32_t top = place.topLeft.y;
    // A picture at 100 that is 50 high with an inset of 2 gives a line at pixel 98 for text above
    // and at pixel 152 for text below, each then converted with the vertical scale.
    int32_t y = position == kTextAbove ? UnitScale::verticalFromDevice(*metrics, top - place.inset)
                                       : UnitScale::verticalFromDevice(*metrics, top + place.inset + place.size.cy);
    const bool onTextSide = (place.vertical == kAlignTop && position == kTextAbove) ||
                            (place.vertical == kAlignBottom && position == kTextBelow);
    // The same step off an existing line as for columns, down for text above and up for text
    // below. The comparison is exact, in converted units.
    if (onTextSide && rowLines_.contains(y)) {
        const int32_t pixel = UnitScale::verticalFromDevice(*metrics, 1);
        y = position == kTextAbove ? y + pixel : y - pixel;
    }
    return y;
}

// Makes the cell's picture a drawing of its own, anchored at the two view corners of the placed
// picture. It refers to its picture, line, font and format by their indexes in the document, so
// these are added to the document's pools as a side effect.
void SheetGrid::addCellPictureDrawing(const CellFormat& format, const CellPicturePlace& place)
{
    ITabraDocument& document = source_.document;
    ITabraLayouter& layouter = source_.rowLayouter;
    const core::Point topLeft = place.topLeft;
    const CellAnchorPair anchor{layouter.viewPointToAnchor(topLeft),
                                layouter.viewPointToAnchor({topLeft.x + place.size.cx, topLeft.y + place.size.cy})};

    // Starts from an empty format rather than the cell's: only the outline, kept as the left
    // border, and the font are set.
    CellFormat own;
    own.setProperty(kPropLeftBorder, static_cast<uint32_t>(thinLine(document)));
    own.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(exportCellFont(document, format))));
    const int32_t formatIndex = document.addFormat(own);

    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    if (!drawing) return;
    drawing->initialize(&document, kPictureDrawing);
    drawing->setId(nextDrawingId());
    drawing->setAnchor(cellAreaOf(anchor));
    drawing->setPictureId(format.propertyOr(kPropPicIndex, 0));
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(formatIndex));
    drawing->setPictureSizeMode(getEffectivePictureSizeMode(format));
    drawings_.push_back(std::move(drawing));
}

// Puts the text of a pictured cell into a text drawing over the cell. Without a cell record there
// is no formatted text to show, and no drawing is made.
void SheetGrid::addCellTextBox(CellPosition cell, const CellFormat& format)
{
    ITabraDocument& document = source_.document;
    FormatPairView view;
    if (!document.findCell(cell.row, cell.column, view) || !view.first()) return;
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    if (!drawing) return;
    drawing->initialize(&document, kTextDrawing);
    drawing->setId(nextDrawingId());
    core::Rect span;
    document.getCellSpanArea(span, cell.row, cell.column);
    // The far corner is the start of the cell after the span, which is the span's outer edge:
    // columns 2 to 3 of row 5 give the corners (2, 5) and (4, 6) with zero offsets.
    const CellAnchorPair area{{span.left, span.top, 0, 0}, {span.right + 1, span.bottom + 1, 0, 0}};
    drawing->getContent().setFormattedText(view.first()->getFormattedText());
    drawing->setAnchor(cellAreaOf(source_.rowLayouter.viewRectToAnchorRect(placeCellTextBox(format, cell, area))));

    // A copy of the cell's merged format, so the text keeps its look apart from the fill and the
    // outline. Bottom is set only where no vertical alignment is given, in line with
    // placeCellTextBox, which puts the box at the cell's bottom.
    CellFormat own = format;
    own.setProperty(kPropPattern, kNoPattern);
    own.setProperty(kPropLeftBorder, static_cast<uint32_t>(thinLine(document)));
    if (!own.hasProperty(kPropVerticalAlignment)) own.setProperty(kPropVerticalAlignment, kAlignBottom);
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(document.addFormat(own)));
    // Replaces the anchor set above. It comes last because the drawing passed in must already have
    // its plain anchor, text and format.
    drawing->setAnchor(cellAreaOf(getRotatedDrawingAnchor(*drawing, document, source_.rowLayouter)));
    // Both lists hold the same drawing, so a change made through one shows in the other.
    drawings_.push_back(drawing);
    textBoxes_.push_back(std::move(drawing));
}

// Falls back to the whole span when there is no measure context or cell record. Otherwise the
// height comes from the laid-out text: a span from 100 to 180 with text 30 high gives a box from
// 150 to 180.
core::Rect SheetGrid::placeCellTextBox(const CellFormat& format, CellPosition cell, const CellAnchorPair& area)
{
    ITabraDocument& document = source_.document;
    ITabraLayouter& layouter = source_.rowLayouter;
    const core::Rect span = layouter.anchorRectToViewRect(area, false);
    IMeasureContext* measure = layouter.getMeasureContext();
    FormatPairView view;
    if (!measure || !document.findCell(cell.row, cell.column, view)) return span;
    std::u16string text;
    getCellDisplayText(cell.row, cell.column, text);
    // Pairs the record with the merged format, so that the alignment follows the column and row
    // formats as well.
    const FormatPairView shown(view.first(), &format);
    const core::Rect laid =
        measure->layoutText(text, span, exportCellFont(document, format),
                            static_cast<int32_t>(document.getEffectiveHorizontalAlignment(shown, false)), 0,
                            format.propertyOr(kPropTextPlacement, 0) != kPlacementWrap,
                            static_cast<int32_t>(format.propertyOr(kPropIndent, 0)));
    // The text's own height at the bottom of the cell, from where the text starts.
    return {laid.left, span.bottom - laid.height(), span.right, span.bottom};
}

}  // namespace tabra

/*
 * Walks the cells with a picture, adds a drawing for the picture, and then decides what happens to
 * the text. A text that needs a box becomes a second drawing; otherwise its position yields a row
 * or column edge that splits the cell. These edges are compared with the grid as it stood before
 * the walk and merged into it afterwards. The grid's own edges must therefore be collected first,
 * and grid cells counted only later.
 */
#include "export/ods/grid/CellPictureDrawings.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "core/Line.h"
#include "export/ods/sheet/SheetData.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/CellPictureGeometry.h"
#include "model/export/CellPicturePlace.h"
#include "model/export/CellTextBox.h"
#include "model/export/CellTextHeight.h"
#include "model/export/CellTextLines.h"
#include "model/export/EffectiveCellFormat.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/IDocumentText.h"
#include "model/measure/UnitScale.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods {

namespace {

constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr uint32_t kPlacementWrap = 3;
// The pattern that leaves a text drawing unfilled.
constexpr uint32_t kNoPattern = 255;

std::u16string rawCellText(const SheetData& sheet, int32_t row, int32_t column)
{
    std::u16string text;
    FormatPairView view;
    if (!sheet.document->findCell(row, column, view) || !view.first()) return text;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(sheet.document.get()))
        texts->getText(text, *view.first());
    return text;
}

void addCellTextDrawing(SheetData& sheet, int32_t column, int32_t row, const CellFormat& format)
{
    ITabraDocument& document = *sheet.document;
    FormatPairView view;
    if (!document.findCell(row, column, view) || !view.first()) return;
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    if (!drawing) return;
    drawing->initialize(&document, kTextDrawing);
    core::Rect span;
    document.getCellSpanArea(span, row, column);
    // The span's right and bottom are inclusive, so the end corner is the start of the next cell:
    // a span over columns 2 to 3 in row 5 runs from (2, 5) to (4, 6).
    const CellAnchorPair area{{span.left, span.top, 0, 0}, {span.right + 1, span.bottom + 1, 0, 0}};
    drawing->setAnchor(cellAreaOf(area));
    drawing->getContent().setFormattedText(view.first()->getFormattedText());
    placeCellTextDrawing(sheet, format, row, column, area, *drawing);

    // A copy of the cell's format keeps the text's look while border and pattern are overridden.
    // The right border is cleared only where one is set, and the vertical alignment falls back to
    // bottom, matching where the drawing is placed.
    CellFormat own = format;
    own.setProperty(kPropLeftBorder, static_cast<uint32_t>(addNoBorderLine(sheet)));
    own.setProperty(kPropPattern, kNoPattern);
    if (own.hasProperty(kPropRightBorder)) own.setProperty(kPropRightBorder, 0);
    if (!own.hasProperty(kPropVerticalAlignment)) own.setProperty(kPropVerticalAlignment, kAlignBottom);
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(document.addFormat(own)));
    // Both lists share one drawing. The move must come second, as it empties the local pointer.
    sheet.extraDrawings.push_back(drawing);
    sheet.extraTextDrawings.push_back(std::move(drawing));
}

// One device pixel in column units and in layout units.
int32_t pixelInColumnUnits(const ZoomScale& metrics)
{
    return UnitScale::fromDevice(metrics, 1);
}

int32_t pixelInLayoutUnits(const ZoomScale& metrics)
{
    return UnitScale::verticalFromDevice(metrics, 1);
}

// Skips a position the grid already has but leaves repeated edges alone, since hidden columns and
// rows rely on them. Edges 100, 200, 200 with 150 and 200 added become 100, 150, 200, 200. The
// sort is needed because the grid counts walk the edges in ascending order.
void addEdges(std::vector<int32_t>& edges, const std::set<int32_t>& added)
{
    for (const int32_t edge : added)
        if (std::find(edges.begin(), edges.end(), edge) == edges.end()) edges.push_back(edge);
    std::sort(edges.begin(), edges.end());
}

}  // namespace

void convertCellPicturesAndTexts(SheetData& sheet, int32_t rowCount)
{
    ITabraDocument& document = *sheet.document;
    // Sets, so pictures that split at the same position share one edge. Merging waits until after
    // the loop; otherwise an earlier picture's edge would count as taken and shift a later one.
    std::set<int32_t> columnEdges;
    std::set<int32_t> rowEdges;
    for (int32_t row = 0; row < rowCount; ++row) {
        // The count is unsigned; capping it first keeps the cast from turning negative.
        const auto columns = static_cast<int32_t>(std::min<uint32_t>(document.getColumnCountOfRow(row), INT32_MAX));
        for (int32_t column = 0; column < columns; ++column) {
            CellFormat format;
            getEffectiveCellFormat(format, row, column, document);
            if (!format.hasProperty(kPropPicIndex)) continue;
            addCellPictureDrawing(sheet, column, row, format);
            // The picture drawing is already added here, so a cell without text still shows its
            // picture and just gets no split.
            if (cellTextForExport(sheet, row, column).empty()) continue;
            // A boxed text leaves the cell entirely, so no edge is recorded for it.
            if (cellTextNeedsTextBox(row, column, document, *sheet.layouter)) {
                addCellTextDrawing(sheet, column, row, format);
                continue;
            }
            const uint32_t position = getEffectiveTextPosition(format);
            const CellKey key{row, column};
            if (position == kTextAbove || position == kTextBelow) {
                const int32_t y = textSplitRowEdge(sheet, column, row, format);
                rowEdges.insert(y);
                // Still a position in layout units; the grid builder later replaces it with a
                // count of grid rows from the cell's first.
                sheet.grid.textSplitRows[key] = y;
            } else if (position == kTextLeft || position == kTextRight) {
                const int32_t x = textSplitColumnEdge(sheet, column, row, format);
                columnEdges.insert(x);
                sheet.grid.textSplitColumns[key] = x;
            }
        }
    }
    addEdges(sheet.grid.columnEdges, columnEdges);
    addEdges(sheet.grid.rowEdges, rowEdges);
}

void addCellPictureDrawing(SheetData& sheet, int32_t column, int32_t row, const CellFormat& format)
{
    ITabraDocument& document = *sheet.document;
    ITabraLayouter& layouter = *sheet.layouter;
    const CellPicturePlace place = placeCellPicture({column, row}, format, document, layouter);
    const core::Point topLeft = place.topLeft;
    // Two opposite corners in view pixels, converted separately: a picture at (10, 20) of size 30
    // by 40 is anchored from (10, 20) to (40, 60).
    const CellAnchorPair anchor{layouter.viewPointToAnchor(topLeft),
                                layouter.viewPointToAnchor({topLeft.x + place.size.cx, topLeft.y + place.size.cy})};

    CellFormat own;
    // Starts from an empty format, so of the cell's formatting only the font is carried over to
    // the picture.
    own.setProperty(kPropLeftBorder, static_cast<uint32_t>(addNoBorderLine(sheet)));
    own.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(exportCellFont(document, format))));

    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    if (!drawing) return;
    drawing->initialize(&document, kPictureDrawing);
    drawing->setAnchor(cellAreaOf(anchor));
    drawing->setPictureId(format.propertyOr(kPropPicIndex, 0));
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(document.addFormat(own)));
    drawing->setPictureSizeMode(getEffectivePictureSizeMode(format));
    sheet.extraDrawings.push_back(std::move(drawing));
}

// Without a measurer or a cell record the drawing covers the whole cell. Otherwise the layout
// supplies the left edge and the height, while right and bottom stay the cell's: in a cell from 0
// to 100, a text 20 high is placed from 80 to 100.
void placeCellTextDrawing(SheetData& sheet, const CellFormat& format, int32_t row, int32_t column,
                          const CellAnchorPair& area, DrawingItem& drawing)
{
    ITabraDocument& document = *sheet.document;
    ITabraLayouter& layouter = *sheet.layouter;
    const core::Rect cell = layouter.anchorRectToViewRect(area, false);
    core::Rect placed = cell;
    FormatPairView view;
    if (sheet.measure && document.findCell(row, column, view)) {
        // Pairs the cell's record with the format passed in, so the alignment follows the format
        // in force.
        const FormatPairView shown(view.first(), &format);
        const core::Rect laid = sheet.measure->layoutText(
            rawCellText(sheet, row, column), cell, exportCellFont(document, format),
            static_cast<int32_t>(document.getEffectiveHorizontalAlignment(shown, false)), 0,
            format.propertyOr(kPropTextPlacement, 0) != kPlacementWrap,
            static_cast<int32_t>(format.propertyOr(kPropIndent, 0)));
        // The text block sits at the bottom of the cell.
        placed = {laid.left, cell.bottom - laid.height(), cell.right, cell.bottom};
    }
    drawing.setAnchor(cellAreaOf(layouter.viewRectToAnchorRect(placed)));
}

int32_t textSplitColumnEdge(const SheetData& sheet, int32_t column, int32_t row, const CellFormat& format)
{
    ITabraDocument& document = *sheet.document;
    ITabraLayouter& layouter = *sheet.layouter;
    if (!sheet.metrics) return 0;
    const CellPicturePlace place = placeCellPicture({column, row}, format, document, layouter);
    const uint32_t position = getEffectiveTextPosition(format);
    // Distance from the cell's left to the split, with the inset left on the picture's side. For a
    // cell at 100 and a picture at 160, 16 wide with inset 2, text on the left gives 160 - 100 - 2
    // = 58 and text on the right 60 + 2 + 16 = 78.
    int32_t d = 0;
    if (position == kTextLeft) d = place.topLeft.x - place.cell.left - place.inset;
    else if (position == kTextRight) d = place.topLeft.x - place.cell.left + place.inset + place.size.cx;
    int32_t left = 0;
    layouter.columnRangeExtentInView(document.getColumnSetOfRow(row).get(), column, column, &left, nullptr);
    int32_t edge = UnitScale::fromDevice(*sheet.metrics, left + d);
    const std::vector<int32_t>& edges = sheet.grid.columnEdges;
    // A split on an existing edge would add no grid column; on the cell's own left border it would
    // even resolve to -1. The shift goes right for text on the left and left for text on the
    // right, so a split that fell on the cell's near border moves inside the cell.
    if (std::find(edges.begin(), edges.end(), edge) != edges.end()) {
        if (position == kTextLeft) edge += pixelInColumnUnits(*sheet.metrics);
        else if (position == kTextRight) edge -= pixelInColumnUnits(*sheet.metrics);
    }
    return edge;
}

int32_t textSplitRowEdge(const SheetData& sheet, int32_t column, int32_t row, const CellFormat& format)
{
    if (!sheet.metrics) return 0;
    const CellPicturePlace place = placeCellPicture({column, row}, format, *sheet.document, *sheet.layouter);
    const uint32_t position = getEffectiveTextPosition(format);
    int32_t edge = 0;
    // The picture's view position is converted directly, with no detour through the column set as
    // for column edges. A picture at y 50, 20 high with inset 2, splits at pixel 48 for text above
    // and 72 for text below.
    if (position == kTextAbove) edge = UnitScale::verticalFromDevice(*sheet.metrics, place.topLeft.y - place.inset);
    else if (position == kTextBelow)
        edge = UnitScale::verticalFromDevice(*sheet.metrics, place.topLeft.y + place.inset + place.size.cy);
    const std::vector<int32_t>& edges = sheet.grid.rowEdges;
    if (std::find(edges.begin(), edges.end(), edge) != edges.end()) {
        if (position == kTextAbove) edge += pixelInLayoutUnits(*sheet.metrics);
        else if (position == kTextBelow) edge -= pixelInLayoutUnits(*sheet.metrics);
    }
    return edge;
}

std::u16string cellTextForExport(const SheetData& sheet, int32_t row, int32_t column)
{
    // Only the expanded text is used; the line count that comes with it is dropped.
    std::u16string text = expandTabsAndCountLines(rawCellText(sheet, row, column)).text;
    std::replace(text.begin(), text.end(), kNoBreakSpace, u' ');
    return text;
}

int32_t addNoBorderLine(const SheetData& sheet)
{
    // The sheet is const, but the line goes into the document it points to. Callers store the
    // returned index as a border property.
    return sheet.document->addLine(core::Y4Line(0, 1, core::kDrawingLineStyleClass));
}

}  // namespace tabra::ods

/*
 * Turns each drawing of a sheet into a shape entry and appends it to the sheet's shapes.
 * collectSheetShapes walks the three sources in a fixed order and hands each drawing to
 * buildShapeEntry, which calls itself for the members of a group. The sheet's drawingNumber is the
 * shared counter behind ids, z-order and names, so the order of the walk decides them all. Within
 * an entry the picture comes first, then the frame, then the border, because loading the picture
 * can change the entry's kind.
 */
#include "export/ods/shapes/ShapeEntryBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "export/ods/shapes/ShapeColors.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "export/ods/shapes/ShapeGeometry.h"
#include "export/ods/shapes/ShapeNames.h"
#include "export/ods/shapes/ShapePainting.h"
#include "export/ods/shapes/ShapePicturePlacement.h"
#include "export/ods/sheet/SheetData.h"
#include "image/PictureService.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

namespace {

constexpr int32_t kDefaultBorderColorItem = -11;

// A quarter of the width in pixels, in millimetres as the decimal text with its "mm".
std::u16string lineWidthText(uint32_t width)
{
    // Integer hundredths keep the text exact: width 1 gives 25 and "0.25mm", width 2 gives 50 and
    // "0.5mm", width 4 gives 100 and "1mm".
    const uint64_t hundredths = uint64_t{width} * 25;
    std::u16string text = core::string_ito(static_cast<int64_t>(hundredths / 100));
    if (const uint64_t fraction = hundredths % 100; fraction != 0) {
        text += fraction % 10 == 0 ? u"." + core::string_ito(static_cast<int64_t>(fraction / 10))
                                   : (fraction < 10 ? u".0" : u".") + core::string_ito(static_cast<int64_t>(fraction));
    }
    return text + u"mm";
}

// The pool picture of a picture drawing, decoded; with no format of its own it is painted as a
// rectangle of the drawing.
void addPoolPicture(ShapeEntry& entry, SheetData& sheet)
{
    ITabraDocument& document = *sheet.document;
    const uint64_t index = entry.drawing->getPictureId();
    // Index 0 means no picture. An index above 32 bits is refused, since the cast would cut it
    // down to some other picture's index.
    const core::ComPtr<PictureHolder> holder =
        index == 0 || index > UINT32_MAX ? core::ComPtr<PictureHolder>() : document.getPicture(static_cast<uint32_t>(index));
    // Leaving here keeps hasPicture false; the entry still gets its frame and border.
    if (!holder || !holder->picture()) return;
    const core::Y4Picture& source = *holder->picture();
    core::IPictureService* service = getPictureService();
    if (!service) return;
    const image::PictureFormat format = service->getFormat(source);
    // The changed kind sends buildShapeEntry down the shapeGeometry path instead of placePicture.
    // It changes even when there is no painter and so no picture.
    if (format == image::kUnknownPictureFormat) {
        renderDrawingPicture(entry, sheet);
        entry.kind = kRectangleDrawing;
        return;
    }
    core::Y4Picture converted = source;
    try {
        // Only a BMP is rendered with the document's picture context. A null result leaves the
        // stored source in place, as an exception does.
        const core::ComPtr<IUnknown> rendered = service->render(
            source, format == image::kBmpPicture ? document.getPictureContext().get() : nullptr, core::kFullPictureScale, false, false);
        if (rendered) converted.setObject(rendered);
    } catch (const core::Exception&) {
        // Kept as stored: its size reads as the error image's.
    }
    entry.picture = std::move(converted);
    namePicture(entry);
}

// The widths of the row's columns before the column; columns beyond the row's set at the width
// the document gives the column after its last.
int64_t widthBefore(ITabraDocument& document, int32_t row, int32_t column)
{
    // With 6 columns in the row and column 10, six widths are summed and four times the width at
    // index 6 is added below. A negative column gives 0.
    const int64_t count = std::min<int64_t>(document.getColumnCountOfRow(row), std::max(column, 0));
    int64_t width = 0;
    for (int32_t k = 0; k < count; ++k) width += document.getColumnWidthOfRow(row, k);
    if (column > count) width += (column - count) * int64_t{document.getColumnWidthOfRow(row, static_cast<int32_t>(count))};
    return width;
}

// The heights of the rows before the row; rows beyond the used ones at the height of the first
// of them.
int64_t heightBefore(ITabraDocument& document, ITabraLayouter& layouter, int32_t row)
{
    // With 100 used rows and row 105, a hundred heights are summed and five times the height of
    // row 100 is added.
    const int32_t used = std::min(std::max(document.getUsedRowCount(), 0), std::max(row, 0));
    int64_t height = 0;
    for (int32_t k = 0; k < used; ++k) height += layouter.rowHeight(k);
    if (row > used) height += (row - used) * int64_t{layouter.rowHeight(used)};
    return height;
}

// A comment's box lies at its anchor's first offsets from the right edge of its cell (widened to
// the cell's merged area), where the document draws it, and at the top of the cell's row; its
// size is the anchor's second offsets. The package takes the box's position from the sheet's
// top left corner.
void setComment(ShapeEntry& entry, SheetData& sheet)
{
    ITabraDocument& document = *sheet.document;
    const CellArea anchor = entry.drawing->getAnchor();
    int32_t column = 0;
    int32_t row = 0;
    entry.drawing->getCell(column, row);
    entry.startCell = {column, row};
    entry.endCell = {0, 0};
    core::Rect cells;
    document.getCellArea(cells, row, column);
    // Never left of the comment's own column, whatever area the document reports.
    const int32_t right = std::max(cells.right, column);
    // widthBefore stops short of its column, so right + 1 yields the right edge of the cell; the
    // test keeps that sum from overflowing. The offset is scaled by 1000/2540, so 254 becomes 100.
    const int64_t x = core::MulDiv(anchor.first.columnOffset, 1000, 2540) +
                      widthBefore(document, row, right < INT32_MAX ? right + 1 : right);
    const int64_t y = anchor.first.rowOffset + heightBefore(document, *sheet.layouter, row);
    GeometryRecord frame;
    // The sums run in 64 bits, and a position too large for the record is held at the int32_t
    // limit instead of wrapping.
    frame.x = core::saturate<int32_t>(x);
    frame.y = core::saturate<int32_t>(y);
    frame.width = core::MulDiv(anchor.second.columnOffset, 1000, 2540);
    frame.height = anchor.second.rowOffset;
    entry.frameRect = entry.contentRect = frame;
}

void setBorder(ShapeEntry& entry, ITabraDocument& document, const CellFormat* format)
{
    uint32_t sides = 0;
    // The value is a mask of all four sides, not of the right one alone: 1 left, 2 top, 4 right, 8
    // bottom. So 5 means left and right. A format without the property gets all four sides.
    if (format && format->getProperty(kPropRightBorder, sides)) {
        entry.leftSide = (sides & 1) != 0;
        entry.topSide = (sides & 2) != 0;
        entry.rightSide = (sides & 4) != 0;
        entry.bottomSide = (sides & 8) != 0;
    } else {
        entry.leftSide = entry.topSide = entry.rightSide = entry.bottomSide = true;
    }
    entry.allSides = entry.leftSide && entry.topSide && entry.rightSide && entry.bottomSide;
    entry.anySide = entry.leftSide || entry.topSide || entry.rightSide || entry.bottomSide;
    entry.borderColor = colorText(
        document, colorProperty(document, format, kPropBorderColor, core::Color(core::CompositeID(kDefaultBorderColorItem))));
    uint32_t line = 0;
    // The value is the index of a line in the document. Without it the entry keeps its defaults:
    // 0.25mm, kind 1 and no dash name.
    if (format && format->getProperty(kPropLeftBorder, line)) {
        const core::Y4Line resolved = document.getLine(static_cast<int32_t>(line));
        entry.borderWidth = lineWidthText(resolved.width);
        entry.borderKind = resolved.type;
        // Numbered by line type, not by entry id, so entries with the same type share one dash
        // name.
        entry.dashName = numberedName(u"dash", resolved.type);
    }
    entry.borderStyleName = numberedName(u"border_", entry.id);
    entry.shapeStyleName = numberedName(u"graphic_", entry.id);
}

// The kinds listed are handled without painting the whole drawing; a kind not listed is stored as
// a picture of itself.
bool isRenderedKind(uint32_t kind)
{
    switch (kind) {
    case kLineDrawing:
    case kRectangleDrawing:
    case kTextDrawing:
    case kPictureDrawing:
    case kCommentDrawing:
    case kEllipseDrawing:
    case kGroupDrawing:
        return false;
    default:
        return true;
    }
}

void append(SheetData& sheet, const core::ComPtr<DrawingItem>& drawing)
{
    // Tested before a number is taken, so a null drawing leaves no gap in the ids.
    if (!drawing) return;
    // The counter advances before the entry is built, because a group's members draw from it
    // during the build: a group with id 5 and two plain members takes 5, 6 and 7, and the next
    // drawing gets 8.
    const int64_t id = sheet.drawingNumber++;
    sheet.shapes.push_back(buildShapeEntry(drawing, id, sheet, false, nullptr));
}

}  // namespace

std::shared_ptr<ShapeEntry> buildShapeEntry(const core::ComPtr<DrawingItem>& drawing, int64_t id, SheetData& sheet,
                                            bool isGroupMember, const ShapeEntry* parent)
{
    auto entry = std::make_shared<ShapeEntry>();
    entry->drawing = drawing;
    entry->id = id;
    entry->isGroupMember = isGroupMember;
    entry->parent = parent;
    // Changes the drawing itself, not just the entry.
    drawing->setZOrder(static_cast<uint64_t>(id));
    entry->kind = drawing->getDrawingType();
    ITabraDocument& document = *sheet.document;

    if (entry->kind == kGroupDrawing) {
        // Must precede the loop: each member's frame is computed as a share of this one. For a
        // nested group the frame is in turn a share of its own parent's.
        entry->frameRect = entry->contentRect = shapeGeometry(*entry, sheet);
        for (const core::ComPtr<DrawingItem>& member : drawing->getChildren()) {
            if (!member) continue;
            const int64_t number = sheet.drawingNumber++;
            // The raw parent pointer stays valid while the group's entry lives. A member kept
            // beyond its group would hold a dangling pointer.
            entry->members.push_back(buildShapeEntry(member, number, sheet, true, entry.get()));
        }
        // A group gets no pattern, picture, border or style name of its own; its members carry
        // theirs.
        return entry;
    }

    const CellFormat* format = document.getFormat(drawing->getContent().getFormatIndex());
    addPatternTile(*entry, sheet, format);
    if (entry->kind == kPictureDrawing) addPoolPicture(*entry, sheet);
    else if (entry->kind == kCommentDrawing) setComment(*entry, sheet);
    else if (isRenderedKind(entry->kind)) renderDrawingPicture(*entry, sheet);
    // The kind is read again because addPoolPicture may have turned the picture into a rectangle.
    // A comment already has its frame from setComment.
    if (entry->kind == kPictureDrawing) placePicture(*entry, sheet);
    else if (entry->kind != kCommentDrawing) entry->frameRect = entry->contentRect = shapeGeometry(*entry, sheet);
    setBorder(*entry, document, format);
    return entry;
}

void collectSheetShapes(SheetData& sheet)
{
    // Geometry and comments use both without further checks, so nothing is collected when either
    // is missing. The painter is tested where it is used.
    if (!sheet.document || !sheet.layouter) return;
    ITabraDocument& document = *sheet.document;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) append(sheet, drawing);
    // Copied out to be sorted, so that the numbering doesn't depend on the order of the map.
    std::vector<std::pair<CellPosition, core::ComPtr<IUnknown>>> objects(document.getCellObjectMap().begin(),
                                                                        document.getCellObjectMap().end());
    std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first.row, a.first.column) < std::pair(b.first.row, b.first.column);
    });
    for (const auto& [cell, object] : objects) append(sheet, DrawingItem::from(object.get()));
    for (const core::ComPtr<DrawingItem>& drawing : sheet.extraDrawings) append(sheet, drawing);
}

}  // namespace tabra::ods

/*
 * Turns shape entries into OpenDocument drawing elements and cell annotations. Each shape goes
 * straight to the slot it is given, while the things it refers to are gathered in the writer:
 * graphic styles, pattern images, dash patterns and the bytes of pictures under their package
 * paths. The style writers put out what has been gathered so far, so they have to run after the
 * last shape. Positions are summed from grid edges and offsets in sheet units, and become
 * millimetres only when they are written.
 */
#include "export/ods/content/OdsShapeWriter.h"

#include <algorithm>
#include <cmath>

#include "core/LocalWString.h"
#include "core/String.h"
#include "export/ods/content/OdsParagraphs.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/package/OdsLengths.h"
#include "export/ods/shapes/ShapeColors.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "export/ods/shapes/ShapeNames.h"
#include "export/ods/sheet/SheetData.h"
#include "layout/graphics/DashPatterns.h"
#include "layout/render/DrawingStyle.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/export/PicturePng.h"

namespace tabra::ods {

namespace {

// The left of grid column g and the top of grid row g; beyond the grid, the last edge.
int64_t leftOf(const SheetData& sheet, int64_t g)
{
    // With 4 entries, a g of 9 reads entry 3; in an empty grid each position is 0.
    if (sheet.gridColumns.empty() || g <= 0) return 0;
    return sheet.gridColumns[static_cast<size_t>(std::min<int64_t>(g, static_cast<int64_t>(sheet.gridColumns.size()) - 1))].first;
}

int64_t topOf(const SheetData& sheet, int64_t g)
{
    if (sheet.gridRows.empty() || g <= 0) return 0;
    return sheet.gridRows[static_cast<size_t>(std::min<int64_t>(g, static_cast<int64_t>(sheet.gridRows.size()) - 1))].top;
}

// Horizontal units depend on the sheet's metrics and vertical ones do not, so an x has to go
// through across and a y through down.
std::u16string across(const SheetData& sheet, int64_t units) { return millimetresText(columnUnitsToMillimetres(units, *sheet.metrics)); }
std::u16string down(int64_t units) { return millimetresText(layoutUnitsToMillimetres(units)); }

// The text is empty when the document does not offer IDocumentText.
std::u16string drawingText(SheetData& sheet, DrawingItem& drawing)
{
    std::u16string text;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(sheet.document.get())) {
        const core::LocalWString local = drawing.getText();
        texts->getLocalText(text, local);
    }
    return text;
}

// The multiple is of the line's width: 1.5 gives "150%".
std::u16string percentOfWidth(double multiple) { return core::string_ito(static_cast<int64_t>(std::lround(multiple * 100))) + u"%"; }

// A dash pattern (dash, gap, dash, ...) as OpenDocument's two runs of equal dashes and one gap,
// in percent of the line's width.
void writeStrokeDash(XmlWriterSlot& slot, const std::u16string& name, std::vector<double> lengths)
{
    if (lengths.size() % 2 != 0) lengths.insert(lengths.end(), lengths.begin(), lengths.end());
    std::vector<double> dashes;
    // Even places hold dashes and odd places the gaps after them.
    for (size_t i = 0; i < lengths.size(); i += 2) dashes.push_back(lengths[i]);
    const auto runOf = [&](size_t from) {
        size_t to = from;
        while (to < dashes.size() && dashes[to] == dashes[from]) ++to;
        return to - from;
    };
    // Lengths of 4, 1, 1, 1, 1, 1 hold the dashes 4, 1, 1. That gives one dash of 400%, then two
    // of 100%, with a distance of 100%.
    const size_t first = runOf(0);
    XmlElementScope element(slot, u"draw:stroke-dash");
    element.writeAttribute(u"draw:name", name);
    element.writeAttribute(u"draw:style", u"rect");
    element.writeAttribute(u"draw:dots1", core::string_ito(static_cast<int64_t>(first)));
    element.writeAttribute(u"draw:dots1-length", percentOfWidth(dashes[0]));
    // When all dashes are equal, the first run reaches the end and there is no second one. Dashes
    // after the second run have no place in the element and are left out.
    if (first < dashes.size()) {
        element.writeAttribute(u"draw:dots2", core::string_ito(static_cast<int64_t>(runOf(first))));
        element.writeAttribute(u"draw:dots2-length", percentOfWidth(dashes[first]));
    }
    // The element has room for one distance, so the first gap stands for all of them. The lengths
    // must not be empty for this; addStroke registers only dash styles that have some.
    element.writeAttribute(u"draw:distance", percentOfWidth(lengths[1]));
    element.end();
}

}  // namespace

// Returns the path by which the markup refers to the stored picture. When no PNG can be made,
// nothing is stored and the path is empty, and the caller must then write no reference.
std::u16string OdsShapeWriter::storePicture(const ShapeEntry& entry)
{
    std::vector<uint8_t> png = pngOfPicture(entry.picture);
    if (png.empty()) return {};
    std::u16string path = u"Pictures/" + entry.pictureFileName;
    pictures_.emplace_back(path, std::move(png));
    return path;
}

// A shape without a border gets the stroke "none" and neither width nor colour.
void OdsShapeWriter::addStroke(std::vector<std::pair<std::u16string, std::u16string>>& properties, const ShapeEntry& entry)
{
    if (!entry.anySide || entry.borderKind == kNoDrawingLine) {
        properties.emplace_back(u"draw:stroke", u"none");
        return;
    }
    const int32_t dash = dashStyleOfLineType(entry.borderKind);
    // A dashed line needs both a name to refer to and lengths to define it; if either is missing,
    // the line is drawn solid.
    if (entry.dashName.empty() || dashLengthsOfStyle(dash).empty()) {
        properties.emplace_back(u"draw:stroke", u"solid");
    } else {
        properties.emplace_back(u"draw:stroke", u"dash");
        properties.emplace_back(u"draw:stroke-dash", entry.dashName);
        // Kept so that writeNamedStyles can define the name that the style refers to.
        strokeDashes_.emplace(entry.dashName, dash);
    }
    properties.emplace_back(u"svg:stroke-width", entry.borderWidth);
    properties.emplace_back(u"svg:stroke-color", entry.borderColor);
}

// Two links lead to the tile: the graphic style names the fill image, and the fill image names the
// file in the package. The result is the first of these names, or empty with nothing stored when
// there is no PNG.
std::u16string OdsShapeWriter::addPatternFill(const ShapeEntry& entry)
{
    std::vector<uint8_t> png = pngOfPicture(entry.patternPicture);
    if (png.empty()) return {};
    std::u16string name = numberedName(u"pattern", entry.id);
    std::u16string path = u"Pictures/" + entry.patternFileName;
    pictures_.emplace_back(path, std::move(png));
    fillImages_.emplace_back(name, std::move(path));
    return name;
}

// This is the only way by which a comment is written; all other kinds share writeShape with the
// shapes on the sheet.
void OdsShapeWriter::writeCellShape(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry)
{
    if (entry.kind == kCommentDrawing) writeAnnotation(slot, sheet, entry);
    else writeShape(slot, sheet, entry, true);
}

void OdsShapeWriter::writeSheetShape(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry)
{
    // An annotation needs a cell to belong to, so comments are passed over at sheet level.
    if (entry.kind == kCommentDrawing) return;
    writeShape(slot, sheet, entry, false);
}

void OdsShapeWriter::writeAnnotation(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry)
{
    XmlElementScope annotation(slot, u"office:annotation");
    const GeometryRecord& frame = entry.frameRect;
    annotation.writeAttribute(u"svg:x", across(sheet, frame.x));
    annotation.writeAttribute(u"svg:y", down(frame.y));
    // A size below one unit is raised to 1, so the box never has a zero or negative extent.
    annotation.writeAttribute(u"svg:width", across(sheet, std::max(frame.width, 1)));
    annotation.writeAttribute(u"svg:height", down(std::max(frame.height, 1)));
    // The text has to follow the attributes, because an XML start tag is closed once content
    // begins.
    writeParagraphs(slot, drawingText(sheet, *entry.drawing));
    annotation.end();
}

// Where a shape lies on the sheet: its frame from its start and end cells.
OdsShapeWriter::ShapePlace OdsShapeWriter::placeOf(const SheetData& sheet, const ShapeEntry& entry, bool inCell)
{
    const GeometryRecord& frame = entry.frameRect;
    // In these cell pairs the column comes first, then the row. The frame's x and y count from the
    // start cell, and endX and endY from the end cell: with the start cell's left at 1000 and x at
    // 50, the shape starts at 1050; with the end cell's left at 3000 and endX at 20, it ends at
    // 3020.
    return {leftOf(sheet, entry.startCell.first) + frame.x, topOf(sheet, entry.startCell.second) + frame.y,
            leftOf(sheet, entry.endCell.first) + frame.endX, topOf(sheet, entry.endCell.second) + frame.endY, inCell};
}

// The style takes the name that the shape's element refers to. The entry's drawing must be set,
// while its format may be missing, and the shape then has no solid fill.
void OdsShapeWriter::addShapeStyle(const SheetData& sheet, const ShapeEntry& entry)
{
    const CellFormat* format = sheet.document->getFormat(entry.drawing->getContent().getFormatIndex());
    GraphicStyle style{entry.shapeStyleName, {}};
    addStroke(style.properties, entry);
    uint32_t backColor = 0;
    const bool fillable = entry.kind != kLineDrawing && entry.kind != kPictureDrawing;
    // Only whether a back colour is set counts here; the colour itself is looked up below.
    const bool filled = format && format->getProperty(kPropBackColor, backColor) && entry.kind != kLineDrawing;
    // A pattern goes before the back colour. If its PNG cannot be made, the name is empty and the
    // shape falls back to the solid colour, or to no fill.
    if (const std::u16string tile = fillable && entry.hasPattern ? addPatternFill(entry) : std::u16string(); !tile.empty()) {
        style.properties.emplace_back(u"draw:fill", u"bitmap");
        style.properties.emplace_back(u"draw:fill-image-name", tile);
        style.properties.emplace_back(u"style:repeat", u"repeat");
    } else if (filled && entry.kind != kPictureDrawing) {
        style.properties.emplace_back(u"draw:fill", u"solid");
        style.properties.emplace_back(
            u"draw:fill-color", colorText(*sheet.document, colorProperty(*sheet.document, format, kPropBackColor, core::Color(255, 255, 255))));
    } else {
        style.properties.emplace_back(u"draw:fill", u"none");
    }
    styles_.push_back(std::move(style));
}

// Width and height come from the frame, not from the distance between the start and end places.
void OdsShapeWriter::writeFrameAttributes(XmlElementScope& shape, const SheetData& sheet, const ShapeEntry& entry,
                                          const ShapePlace& place)
{
    const GeometryRecord& frame = entry.frameRect;
    shape.writeAttribute(u"draw:style-name", entry.shapeStyleName);
    shape.writeAttribute(u"draw:z-index", core::string_ito(entry.id));
    shape.writeAttribute(u"svg:x", across(sheet, place.startX));
    shape.writeAttribute(u"svg:y", down(place.startY));
    shape.writeAttribute(u"svg:width", across(sheet, std::max(frame.width, 1)));
    shape.writeAttribute(u"svg:height", down(std::max(frame.height, 1)));
    // The end cell is given only for a shape inside a table cell. It lets the shape follow when
    // the rows and columns it lies over change their size.
    if (place.inCell && !entry.endCellAddress.empty()) {
        shape.writeAttribute(u"table:end-cell-address", entry.endCellAddress);
        shape.writeAttribute(u"table:end-x", across(sheet, frame.endX));
        shape.writeAttribute(u"table:end-y", down(frame.endY));
    }
}

// The members are written inside the group's element, each through writeShape, so each adds its
// own style and a member can be a group again.
void OdsShapeWriter::writeGroup(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry)
{
    XmlElementScope group(slot, u"draw:g");
    group.writeAttribute(u"draw:z-index", core::string_ito(entry.id));
    for (const std::shared_ptr<ShapeEntry>& member : entry.members) {
        if (!member) continue;
        // A member lies at its share of the group's frame, from the group's start cell.
        ShapeEntry placed = *member;
        // These changes are made to a copy, since the entry is shared. With both cells the same,
        // the end offsets must count from the start cell too: x of 200 and width of 300 give an
        // endX of 500. Without this a line in a group would end at a place measured from another
        // cell.
        placed.startCell = entry.startCell;
        placed.endCell = entry.startCell;
        placed.frameRect.endX = placed.frameRect.x + placed.frameRect.width;
        placed.frameRect.endY = placed.frameRect.y + placed.frameRect.height;
        // With no address, no end cell can be written for the member.
        placed.endCellAddress.clear();
        writeShape(slot, sheet, placed, false);
    }
    group.end();
}

// A line is given by its two end points and not by a box, so it cannot use writeFrameAttributes
// and repeats the end-cell part.
void OdsShapeWriter::writeLine(XmlWriterSlot& slot, const SheetData& sheet, const ShapeEntry& entry,
                               const ShapePlace& place)
{
    const GeometryRecord& frame = entry.frameRect;
    XmlElementScope line(slot, u"draw:line");
    line.writeAttribute(u"draw:style-name", entry.shapeStyleName);
    line.writeAttribute(u"draw:z-index", core::string_ito(entry.id));
    if (place.inCell && !entry.endCellAddress.empty()) {
        line.writeAttribute(u"table:end-cell-address", entry.endCellAddress);
        line.writeAttribute(u"table:end-x", across(sheet, frame.endX));
        line.writeAttribute(u"table:end-y", down(frame.endY));
    }
    line.writeAttribute(u"svg:x1", across(sheet, place.startX));
    line.writeAttribute(u"svg:y1", down(place.startY));
    line.writeAttribute(u"svg:x2", across(sheet, place.endX));
    line.writeAttribute(u"svg:y2", down(place.endY));
    line.end();
}

void OdsShapeWriter::writePictureFrame(XmlWriterSlot& slot, const SheetData& sheet, const ShapeEntry& entry,
                                       const ShapePlace& place)
{
    // The picture is stored before any element is opened, so that a failure leaves no empty frame
    // behind.
    const std::u16string path = storePicture(entry);
    if (path.empty()) return;
    XmlElementScope shape(slot, u"draw:frame");
    writeFrameAttributes(shape, sheet, entry, place);
    shape.writeAttribute(u"draw:name", entry.pictureName);
    XmlElementScope image(slot, u"draw:image");
    image.writeAttribute(u"xlink:href", path);
    image.writeAttribute(u"xlink:type", u"simple");
    image.writeAttribute(u"xlink:show", u"embed");
    image.writeAttribute(u"xlink:actuate", u"onLoad");
    // The image lies inside the frame, so it has to be closed first.
    image.end();
    shape.end();
}

void OdsShapeWriter::writeShape(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry, bool inCell)
{
    const ShapePlace place = placeOf(sheet, entry, inCell);
    // The style is added before the kind is looked at, so group members and shapes on the sheet
    // get theirs here as well.
    addShapeStyle(sheet, entry);
    switch (entry.kind) {
    case kGroupDrawing: writeGroup(slot, sheet, entry); return;
    case kLineDrawing: writeLine(slot, sheet, entry, place); return;
    case kRectangleDrawing:
    case kEllipseDrawing: {
        // A rectangle or ellipse that has a picture leaves the switch and is written as a picture
        // frame at the end.
        if (entry.hasPicture) break;
        XmlElementScope shape(slot, entry.kind == kEllipseDrawing ? u"draw:ellipse" : u"draw:rect");
        writeFrameAttributes(shape, sheet, entry, place);
        const std::u16string text = drawingText(sheet, *entry.drawing);
        if (!text.empty()) writeParagraphs(slot, text);
        shape.end();
        return;
    }
    case kTextDrawing: {
        XmlElementScope shape(slot, u"draw:frame");
        writeFrameAttributes(shape, sheet, entry, place);
        XmlElementScope box(slot, u"draw:text-box");
        writeParagraphs(slot, drawingText(sheet, *entry.drawing));
        box.end();
        shape.end();
        return;
    }
    // Pictures come through here, and so does any kind without a case of its own; without a
    // picture nothing is written for them.
    default: break;
    }
    if (entry.hasPicture) writePictureFrame(slot, sheet, entry, place);
}

// Writes the styles in the order in which their shapes were written, and leaves them in place.
void OdsShapeWriter::writeStyles(XmlWriterSlot& slot) const
{
    for (const GraphicStyle& style : styles_) {
        XmlElementScope element(slot, u"style:style");
        element.writeAttribute(u"style:name", style.name);
        element.writeAttribute(u"style:family", u"graphic");
        XmlElementScope properties(slot, u"style:graphic-properties");
        for (const auto& [name, value] : style.properties) properties.writeAttribute(name, value);
        properties.end();
        element.end();
    }
}

// Defines the names that the graphic styles use for their fill images and dashes. OpenDocument
// keeps such definitions apart from the graphic styles, which is why they have a method of their
// own.
void OdsShapeWriter::writeNamedStyles(XmlWriterSlot& slot) const
{
    for (const auto& [name, href] : fillImages_) {
        XmlElementScope image(slot, u"draw:fill-image");
        image.writeAttribute(u"draw:name", name);
        image.writeAttribute(u"xlink:href", href);
        image.writeAttribute(u"xlink:type", u"simple");
        image.writeAttribute(u"xlink:show", u"embed");
        image.writeAttribute(u"xlink:actuate", u"onLoad");
        image.end();
    }
    // Only the dash style's number was kept, so its lengths are looked up again here; addStroke
    // has already checked that there are some.
    for (const auto& [name, dash] : strokeDashes_) writeStrokeDash(slot, name, dashLengthsOfStyle(dash));
}

}  // namespace tabra::ods

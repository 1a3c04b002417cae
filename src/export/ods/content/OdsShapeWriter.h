#pragma once
// The drawings of the sheets as OpenDocument shapes, from their shape entries: pictures as
// draw:frame with draw:image (the picture stored as a PNG part of the package), rectangles,
// ellipses, lines and text boxes as drawing shapes, groups as draw:g, comments as
// office:annotation. A shape is written in the cell it starts in, anchored there and at its end
// cell; one that starts outside the table is written with the sheet's shapes. Each entry's
// border and fill become its graphic style: a fill pattern as its tile, a PNG picture repeated
// over the shape, a dashed line as a named stroke dash.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tabra::ods {

struct ShapeEntry;
struct SheetData;
struct XmlWriterSlot;
class XmlElementScope;

class OdsShapeWriter {
public:
    void writeCellShape(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry);
    void writeSheetShape(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry);

    // The graphic styles of the shapes written; inside office:automatic-styles.
    void writeStyles(XmlWriterSlot& slot) const;
    // The fill images and stroke dashes those styles name; inside office:styles of styles.xml.
    void writeNamedStyles(XmlWriterSlot& slot) const;
    // The pictures of the shapes written: "Pictures/..." and PNG bytes.
    std::vector<std::pair<std::u16string, std::vector<uint8_t>>>& pictures() noexcept { return pictures_; }

private:
    // A shape's start and end on the sheet, in layout units, and whether it is anchored in a cell.
    struct ShapePlace {
        int64_t startX = 0, startY = 0, endX = 0, endY = 0;
        bool inCell = false;
    };
    void writeShape(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry, bool inCell);
    static ShapePlace placeOf(const SheetData& sheet, const ShapeEntry& entry, bool inCell);
    // The shape's graphic style: its stroke and its fill (a pattern tile, a solid back colour or none).
    void addShapeStyle(const SheetData& sheet, const ShapeEntry& entry);
    void writeFrameAttributes(XmlElementScope& shape, const SheetData& sheet, const ShapeEntry& entry,
                              const ShapePlace& place);
    void writeGroup(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry);
    void writeLine(XmlWriterSlot& slot, const SheetData& sheet, const ShapeEntry& entry, const ShapePlace& place);
    void writePictureFrame(XmlWriterSlot& slot, const SheetData& sheet, const ShapeEntry& entry,
                           const ShapePlace& place);
    void writeAnnotation(XmlWriterSlot& slot, SheetData& sheet, const ShapeEntry& entry);
    std::u16string storePicture(const ShapeEntry& entry);
    void addStroke(std::vector<std::pair<std::u16string, std::u16string>>& properties, const ShapeEntry& entry);
    // The fill image of the entry's pattern tile; empty when the tile gives no picture.
    std::u16string addPatternFill(const ShapeEntry& entry);

    struct GraphicStyle {
        std::u16string name;
        std::vector<std::pair<std::u16string, std::u16string>> properties;
    };
    std::vector<GraphicStyle> styles_;
    // draw:name and xlink:href of each fill image.
    std::vector<std::pair<std::u16string, std::u16string>> fillImages_;
    // The stroke dashes by name, with the pen dash style each draws.
    std::map<std::u16string, int32_t> strokeDashes_;
    std::vector<std::pair<std::u16string, std::vector<uint8_t>>> pictures_;
};

}  // namespace tabra::ods

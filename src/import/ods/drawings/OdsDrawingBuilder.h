#pragma once
// Turns the drawing records of one table into document drawings: frames become pictures, texts
// or a group of picture and text; rectangles, ellipses, lines and custom shapes of rectangle or
// ellipse geometry become shapes, a shape with text a group of shape and text; draw:g becomes a
// group whose members lie on 0-10000 of its box. Drawings anchored to an end cell are placed by
// cells, the others by their lengths through a measuring layouter.
#include <memory>
#include <string>

#include "core/Com.h"
#include "import/ods/shapes/OdsShapeRecords.h"
#include "model/interface/CellArea.h"

namespace tabra {
class DrawingItem;
class CellFormat;
}

namespace tabra::ods {

struct OdsTableState;
struct OdsCellFormatState;
class OdsPlacement;

// The plain text of paragraphs, with line feeds between them; whether it holds a character
// other than blanks and line feeds.
bool collectText(const OdsParagraphList& paragraphs, std::u16string& out);

class OdsDrawingBuilder {
public:
    explicit OdsDrawingBuilder(OdsTableState& state);
    ~OdsDrawingBuilder();

    // A frame, rectangle, ellipse, line or custom shape read in the table's current cell, or in
    // table:shapes (whose records keep cell 0, 0).
    void buildShape(const OdsShapeRecord& shape);
    void buildGroup(const OdsGroupRecord& group);
    // The shapes and groups the table read state holds for after the table.
    void buildTableShapes();

private:
    void buildFrame(const OdsFrameRecord& frame);
    core::ComPtr<DrawingItem> buildGroupDrawing(const OdsGroupRecord& group, const OdsBox& bounds, DrawingItem* parent);
    core::ComPtr<DrawingItem> buildMember(const OdsShapeRecord& shape, const OdsGroupRecord& group, const OdsBox& box);
    void buildTextFrame(const OdsFrameRecord& frame, bool anchoredToA1);
    core::ComPtr<DrawingItem> newDrawing(uint32_t type);
    // The picture drawing of an image; null when the picture cannot be loaded unless keepEmpty.
    core::ComPtr<DrawingItem> pictureDrawing(const OdsImageRecord& image, bool keepEmpty);
    int32_t shapeFormat(const OdsShapeAttributes& attributes, const std::u16string& groupStyle, bool presetFont, OdsCellFormatState& text);
    // The shape with its text as a group of both; the shape alone when it has no text.
    core::ComPtr<DrawingItem> withText(core::ComPtr<DrawingItem> shape, const OdsParagraphList& paragraphs,
                                       const std::u16string& textStyleName, OdsCellFormatState& text);
    void finishTextFormat(OdsCellFormatState& text, const OdsParagraphList& paragraphs, const std::u16string& textStyleName);
    CellArea anchoredArea(const OdsShapeAttributes& attributes, const core::Numeric& x, const core::Numeric& y, int32_t column,
                          int32_t row, bool bySource);
    CellArea lengthArea(double left, double top, double right, double bottom, const CellCorner& origin);
    void raiseExtents(int32_t column, int32_t row);
    void insert(DrawingItem& drawing);
    OdsPlacement& placement();

    OdsTableState& state_;
    std::unique_ptr<OdsPlacement> placement_;  // made when a drawing is first placed by lengths
};

}  // namespace tabra::ods

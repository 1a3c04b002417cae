#pragma once
// The drawing elements of a table as read: frames with their image and text box, rectangles,
// ellipses, lines, custom shapes and groups. Attributes are kept as written (empty when absent);
// lengths are millimetres (0 when absent). Building drawings from them is left to the builders.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Numeric.h"
#include "import/ods/shapes/OdsParagraphList.h"
#include "model/common/RefCounted.h"

namespace tabra::ods {

enum class OdsShapeKind : int32_t { Rect = 0, Ellipse = 1, Line = 2, Frame = 3, CustomShape = 4 };

// The attributes every shape has. A line keeps its ends in OdsLineRecord and no x, y, width or
// height of its own.
struct OdsShapeAttributes {
    std::u16string captionId;       // draw:caption-id
    std::u16string classNames;      // draw:class-names
    std::u16string id;              // draw:id
    std::u16string layer;           // draw:layer
    std::u16string name;            // draw:name
    std::u16string styleName;       // draw:style-name
    std::u16string textStyleName;   // draw:text-style-name
    std::u16string transform;       // draw:transform
    std::u16string zIndex;          // draw:z-index
    std::u16string endCellAddress;  // table:end-cell-address
    std::u16string tableBackground; // table:table-background
    core::Numeric x, y;             // svg:x, svg:y
    core::Numeric endX, endY;       // table:end-x, table:end-y
    core::Numeric width, height;    // svg:width, svg:height
};

// The text of a shape element itself (its text:p children).
class OdsShapeRecord : public RefCounted {
public:
    explicit OdsShapeRecord(OdsShapeKind shapeKind) noexcept : kind(shapeKind) {}

    const OdsShapeKind kind;
    OdsShapeAttributes attributes;
    OdsParagraphList paragraphs;
    // The table cell in which the cell reader met a frame, counted from 0; the reader leaves 0.
    int32_t cellRow = 0;
    int32_t cellColumn = 0;

    // Whether a paragraph of the shape holds text (blanks count).
    bool hasText() const { return paragraphs.hasText(); }
};

// draw:image inside a frame.
class OdsImageRecord : public RefCounted {
public:
    OdsParagraphList paragraphs;
    std::u16string filterName;  // draw:filter-name
    std::u16string actuate;     // xlink:actuate
    std::u16string href;        // xlink:href
    std::u16string show;        // xlink:show
    std::u16string type;        // xlink:type
    std::u16string xmlId;       // xml:id
};

// draw:text-box inside a frame; its sizes stay text.
class OdsTextBoxRecord : public RefCounted {
public:
    OdsParagraphList paragraphs;
    std::u16string chainNextName;  // draw:chain-next-name
    std::u16string cornerRadius;   // draw:corner-radius
    std::u16string maxHeight;      // fo:max-height
    std::u16string maxWidth;       // fo:max-width
    std::u16string minHeight;      // fo:min-height
    std::u16string minWidth;       // fo:min-width
    std::u16string textId;         // text:id
};

class OdsFrameRecord : public OdsShapeRecord {
public:
    OdsFrameRecord() noexcept : OdsShapeRecord(OdsShapeKind::Frame) {}
    std::u16string copyOf;     // draw:copy-of
    std::u16string relHeight;  // style:rel-height
    std::u16string relWidth;   // style:rel-width
    RefPtr<OdsImageRecord> image;      // the last draw:image; null when none
    RefPtr<OdsTextBoxRecord> textBox;  // the last draw:text-box; null when none
};

class OdsRectRecord : public OdsShapeRecord {
public:
    OdsRectRecord() noexcept : OdsShapeRecord(OdsShapeKind::Rect) {}
    std::u16string cornerRadius;  // draw:corner-radius
    std::u16string rx, ry;        // svg:rx, svg:ry
};

class OdsEllipseRecord : public OdsShapeRecord {
public:
    OdsEllipseRecord() noexcept : OdsShapeRecord(OdsShapeKind::Ellipse) {}
    std::u16string endAngle;     // draw:end-angle
    std::u16string ellipseKind;  // draw:kind
    std::u16string startAngle;   // draw:start-angle
    std::u16string cx, cy;       // svg:cx, svg:cy
    std::u16string rx, ry;       // svg:rx, svg:ry
};

class OdsLineRecord : public OdsShapeRecord {
public:
    OdsLineRecord() noexcept : OdsShapeRecord(OdsShapeKind::Line) {}
    core::Numeric x1, y1, x2, y2;  // svg:x1, svg:y1, svg:x2, svg:y2
};

// draw:enhanced-geometry of a custom shape: only its type is read.
struct OdsEnhancedGeometry {
    std::u16string type;  // draw:type
};

class OdsCustomShapeRecord : public OdsShapeRecord {
public:
    OdsCustomShapeRecord() noexcept : OdsShapeRecord(OdsShapeKind::CustomShape) {}
    std::u16string data;    // draw:data
    std::u16string engine;  // draw:engine
    std::optional<OdsEnhancedGeometry> geometry;  // the last draw:enhanced-geometry
};

// A rectangle in millimetres.
struct OdsBox {
    core::Numeric left, top, right, bottom;
    friend bool operator==(const OdsBox&, const OdsBox&) = default;
};

// draw:g: its members in document order, shapes and nested groups apart, and the box that the
// members with a geometry span.
class OdsGroupRecord : public RefCounted {
public:
    std::u16string captionId;       // draw:caption-id
    std::u16string classNames;      // draw:class-names
    std::u16string id;              // draw:id
    std::u16string name;            // draw:name
    std::u16string styleName;       // draw:style-name
    std::u16string zIndex;          // draw:z-index
    std::u16string endCellAddress;  // table:end-cell-address
    std::u16string tableBackground; // table:table-background
    core::Numeric x, y;             // svg:x, svg:y (not part of the box)
    core::Numeric endX, endY;       // table:end-x, table:end-y
    std::vector<RefPtr<OdsShapeRecord>> shapes;
    std::vector<RefPtr<OdsGroupRecord>> groups;
    // Left and top start at 2147483647, right and bottom at 0; hasGeometry stays false until a
    // member with a geometry is taken in.
    OdsBox box{core::Numeric(2147483647), core::Numeric(2147483647), core::Numeric(), core::Numeric()};
    bool hasGeometry = false;
};

}  // namespace tabra::ods

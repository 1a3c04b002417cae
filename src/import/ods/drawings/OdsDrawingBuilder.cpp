/*
 * Turns the shape records of a table into drawings of the document. A record gets a drawing of its
 * type, an anchor from its end cell or from its lengths in millimetres, and a format from its
 * styles; text on a shape becomes a second drawing grouped with it, and the outcome is inserted.
 * Group members are anchored in shares of the group's box and handed to the group's drawing, while
 * text boxes go straight to the document. The anchors rest on the table state behind state_: its
 * current cell, row offset and source range. The used row and column counts there are raised in
 * turn.
 */
#include "import/ods/drawings/OdsDrawingBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Exception.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Value.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsPackage.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableState.h"
#include "import/ods/OdsValueParsers.h"
#include "import/ods/drawings/OdsDrawingPresets.h"
#include "import/ods/drawings/OdsPlacement.h"
#include "import/ods/styles/DrawingStyleApplication.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingLineTypes.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/excel/DrawingOutline.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods {

namespace {

// A member with this area fills its group from edge to edge.
const CellArea kWholeGroup{{0, 0, 0, 0}, {kGroupPlaceUnits, kGroupPlaceUnits, 0, 0}};

int32_t held(double value) noexcept
{
    // Converting a double that is infinite, not a number or beyond 32 bits to int32_t is
    // undefined, hence this test and the clamp. The fraction is cut off: 10.9 gives 10.
    if (!std::isfinite(value)) return 0;
    return int32_t(std::clamp(value, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

int32_t to288ths(const core::Numeric& millimetres) { return millimetresTo288ths(millimetres.toDouble()); }

// The drawing's stacking order: draw:z-index as a whole number, 0 when absent, negative or not a
// number.
uint64_t zOrderOf(const std::u16string& text)
{
    if (text.empty()) return 0;
    // fromString throws on text that is no number; caught here, a bad z-index costs the shape its
    // stacking order and does not end the import.
    try {
        const int64_t value = core::Numeric::fromString(text).toInt64();
        return value > 0 ? uint64_t(value) : 0;
    } catch (const core::Exception&) {
        return 0;
    }
}

// A share of a box side on 0-10000; a side of no extent puts everything at its start.
int32_t shareOf(double at, double origin, double extent) noexcept
{
    // At 30 on a side that starts at 10 and is 80 long, the share is 20 / 80 * 10000 = 2500.
    return extent != 0 ? held((at - origin) / extent * kGroupPlaceUnits) : 0;
}

// The member's place in the group's units.
CellArea memberPlace(const OdsBox& box, double left, double top, double right, double bottom)
{
    const double x0 = box.left.toDouble(), y0 = box.top.toDouble();
    const double w = box.right.toDouble() - x0, h = box.bottom.toDouble() - y0;
    return {{shareOf(left, x0, w), shareOf(top, y0, h), 0, 0}, {shareOf(right, x0, w), shareOf(bottom, y0, h), 0, 0}};
}

// x, y, x + width, y + height of a shape in millimetres.
struct Lengths {
    double left, top, right, bottom;
};
// The corners are not sorted: a line drawn leftward has a right below its left, and an anchor made
// from these lengths keeps that direction.
Lengths lengthsOf(const OdsShapeRecord& shape)
{
    if (shape.kind == OdsShapeKind::Line) {
        const auto& line = static_cast<const OdsLineRecord&>(shape);
        return {line.x1.toDouble(), line.y1.toDouble(), line.x2.toDouble(), line.y2.toDouble()};
    }
    const OdsShapeAttributes& a = shape.attributes;
    return {a.x.toDouble(), a.y.toDouble(), a.x.toDouble() + a.width.toDouble(), a.y.toDouble() + a.height.toDouble()};
}

// The drawing type a rectangle, ellipse, line or custom shape makes; 0 when it makes none.
uint32_t drawingTypeOf(const OdsShapeRecord& shape)
{
    switch (shape.kind) {
    case OdsShapeKind::Rect: return kRectangleDrawing;
    case OdsShapeKind::Ellipse: return kEllipseDrawing;
    case OdsShapeKind::Line: return kLineDrawing;
    case OdsShapeKind::CustomShape: {
        const auto& custom = static_cast<const OdsCustomShapeRecord&>(shape);
        if (!custom.geometry) return 0;
        if (custom.geometry->type == u"rectangle") return kRectangleDrawing;
        if (custom.geometry->type == u"ellipse") return kEllipseDrawing;
        // Other custom geometries make no drawing; the callers pass over a shape of type 0.
        return 0;
    }
    // buildShape and buildMember branch off for frames before they ask for a type.
    case OdsShapeKind::Frame: return 0;
    }
    return 0;
}

}  // namespace

// Joins the spans of each paragraph and puts a line break between paragraphs. The result tells
// whether there is more to show than spaces and line breaks: "A" and an empty paragraph give true,
// two empty paragraphs give a lone break and false. The text in out is filled in both cases.
bool collectText(const OdsParagraphList& paragraphs, std::u16string& out)
{
    out.clear();
    for (int32_t i = 0; i < paragraphs.count(); ++i) {
        if (i > 0) out += u'\n';
        for (const OdsSpanRecord& span : paragraphs.at(i)->spans) out += span.text;
    }
    return std::any_of(out.begin(), out.end(), [](char16_t c) { return c != u'\n' && c != u' '; });
}

OdsDrawingBuilder::OdsDrawingBuilder(OdsTableState& state) : state_(state) {}
OdsDrawingBuilder::~OdsDrawingBuilder() = default;

OdsPlacement& OdsDrawingBuilder::placement()
{
    // Made for the first shape that is placed by its lengths and kept for the later ones; shapes
    // with an end cell do without it.
    if (!placement_) placement_ = std::make_unique<OdsPlacement>(*state_.context.document);
    return *placement_;
}

core::ComPtr<DrawingItem> OdsDrawingBuilder::newDrawing(uint32_t type)
{
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(state_.context.document, type);
    return drawing;
}

void OdsDrawingBuilder::insert(DrawingItem& drawing) { state_.context.document->insertDrawing(&drawing, nullptr, true); }

void OdsDrawingBuilder::raiseExtents(int32_t column, int32_t row)
{
    // Drawings never take the table past its grid.
    state_.usedColumnCount = std::clamp(column, state_.usedColumnCount, kMaxTableColumns);
    // The present count is the lower bound, so the count only grows: row 9 raises a count of 5 to
    // 10, row 2 leaves it at 5. std::clamp needs that bound to be no greater than the upper one,
    // so the counts must already lie within the grid.
    state_.usedRowCount = std::clamp(row + 1, state_.usedRowCount, kMaxTableRows);
}

CellArea OdsDrawingBuilder::anchoredArea(const OdsShapeAttributes& attributes, const core::Numeric& x, const core::Numeric& y,
                                         int32_t column, int32_t row, bool bySource)
{
    const CellPosition end = attributes.endCellAddress.empty() ? CellPosition{} : parseTableCellAddress(attributes.endCellAddress);
    CellArea area{{column, row, to288ths(x), to288ths(y)}, {end.column, end.row, to288ths(attributes.endX), to288ths(attributes.endY)}};
    // Done before the shift below, as the used counts are in rows of the table, without the row
    // offset.
    raiseExtents(end.column, end.row);
    const OdsImportContext& context = state_.context;
    const CellPosition origin = bySource && context.hasSourceRange ? context.sourceRange.first : CellPosition{};
    for (CellCorner* corner : {&area.first, &area.second}) {
        corner->column -= origin.column;
        // With bySource, row 4 of a source range from row 2 and a row offset of 10 lands in row
        // 12; without it the origin is the first cell and row 4 lands in 14.
        corner->row += state_.rowOffset - origin.row;
    }
    return area;
}

// The lengths count from the corner of the origin cell. They are added to that point in device
// units, and cornerAt turns each sum back into a cell and its offsets. The row offset is added
// last, because the measuring is done with the rows of the table.
CellArea OdsDrawingBuilder::lengthArea(double left, double top, double right, double bottom, const CellCorner& origin)
{
    OdsPlacement& place = placement();
    const core::Point at = place.pointOf(origin);
    const ZoomScale& metrics = place.metrics();
    const auto x = [&](double mm) { return held(double(at.x) + scaleToDevice(metrics, mm)); };
    const auto y = [&](double mm) { return held(double(at.y) + scaleToDeviceAlt(metrics, mm)); };
    CellArea area{place.cornerAt({x(left), y(top)}), place.cornerAt({x(right), y(bottom)})};
    area.first.row += state_.rowOffset;
    area.second.row += state_.rowOffset;
    return area;
}

// The drawing's own properties end in the returned format index, while its text properties gather
// in text, which withText goes on to finish.
int32_t OdsDrawingBuilder::shapeFormat(const OdsShapeAttributes& attributes, const std::u16string& groupStyle, bool withPresetFont,
                                       OdsCellFormatState& text)
{
    ITabraDocument& document = *state_.context.document;
    const OdsStyleTables& styles = *state_.context.styles;
    CellFormat format;
    format.setProperty(kPropBackColor, presetBackColor(document));
    if (withPresetFont) presetFont(text);
    // The order is one of precedence: the shape's own style, the group's, then the default of the
    // graphic family, each speaking where those before it say nothing.
    if (!attributes.styleName.empty()) applyDrawingStyle(styles, attributes.styleName, format, text);
    if (!groupStyle.empty()) applyDrawingStyle(styles, groupStyle, format, text);
    applyDefaultDrawingStyle(styles, kDefaultGraphicFamily, format, text);
    return document.addFormat(format);
}

void OdsDrawingBuilder::finishTextFormat(OdsCellFormatState& text, const OdsParagraphList& paragraphs, const std::u16string& textStyleName)
{
    ITabraDocument& document = *state_.context.document;
    const OdsStyleTables& styles = *state_.context.styles;
    const RefPtr<OdsParagraphRecord> first = paragraphs.at(0);
    // One format serves the whole text, so the first paragraph and its first span stand for the
    // others. The names run from the nearest style outwards, and a list without a first paragraph
    // passes empty ones.
    applyTextStyle(styles, first && !first->spans.empty() ? first->spans.front().styleName : std::u16string(), text);
    applyTextStyle(styles, first ? first->styleName : std::u16string(), text);
    applyTextStyle(styles, textStyleName, text);
    text.format.setProperty(kPropFont, uint32_t(document.addFont(core::Font(text.logFont))));
    // The text gets no border of its own; beside a shape in a group, the shape already draws one.
    excel::setDrawingOutline(text.format, document, core::Y4Line(kNoDrawingLine, 0, core::kDrawingLineStyleClass));
}

// Gives back the shape itself when there is no text to show, otherwise a new group that holds the
// shape and its text. The shape must have its anchor by now, and the caller must go on with the
// returned drawing, since stacking and inserting belong to the outermost one.
core::ComPtr<DrawingItem> OdsDrawingBuilder::withText(core::ComPtr<DrawingItem> shape, const OdsParagraphList& paragraphs,
                                                      const std::u16string& textStyleName, OdsCellFormatState& text)
{
    std::u16string content;
    if (!collectText(paragraphs, content)) return shape;
    core::ComPtr<DrawingItem> textDrawing = newDrawing(kTextDrawing);
    if (state_.context.texts) {
        core::LocalWString local;
        state_.context.texts->setLocalText(local, content);
        textDrawing->setText(local);
    }
    finishTextFormat(text, paragraphs, textStyleName);
    textDrawing->getContent().setFormatIndex(uint64_t(state_.context.document->addFormat(text.format)));
    core::ComPtr<DrawingItem> group = newDrawing(kGroupDrawing);
    // Read before the next line overwrites the shape's anchor: the group takes the shape's place
    // on the sheet, and the shape and its text each fill the group.
    group->setAnchor(shape->getStoredAnchor());
    shape->setAnchor(kWholeGroup);
    textDrawing->setAnchor(kWholeGroup);
    group->addChild(*shape);
    group->addChild(*textDrawing);
    return group;
}

core::ComPtr<DrawingItem> OdsDrawingBuilder::pictureDrawing(const OdsImageRecord& image, bool keepEmpty)
{
    const core::Y4Picture picture = state_.context.package ? state_.context.package->loadPackagePicture(image.href) : core::Y4Picture();
    // Without keepEmpty a picture that cannot be loaded makes no drawing. With it the drawing is
    // made all the same and only lacks a picture id.
    if (picture.isEmpty() && !keepEmpty) return nullptr;
    core::ComPtr<DrawingItem> drawing = newDrawing(kPictureDrawing);
    if (!picture.isEmpty())
        drawing->setPictureId(state_.context.document->addPictureFromValue(core::Value(core::create_picture_value(picture).get())));
    return drawing;
}

void OdsDrawingBuilder::buildShape(const OdsShapeRecord& shape)
{
    if (shape.kind == OdsShapeKind::Frame) return buildFrame(static_cast<const OdsFrameRecord&>(shape));
    const uint32_t type = drawingTypeOf(shape);
    if (type == 0) return;
    core::ComPtr<DrawingItem> drawing = newDrawing(type);
    const OdsShapeAttributes& a = shape.attributes;
    const bool isLine = shape.kind == OdsShapeKind::Line;
    const Lengths lengths = lengthsOf(shape);
    if (!a.endCellAddress.empty()) {
        const auto* line = isLine ? &static_cast<const OdsLineRecord&>(shape) : nullptr;
        // A line starts at its x1 and y1, the other shapes at x and y, in both cases within the
        // current cell of the table state.
        CellArea area = anchoredArea(a, line ? line->x1 : a.x, line ? line->y1 : a.y, state_.columnPosition, state_.rowPosition, true);
        // A line drawn leftward or upward keeps its direction: its cells change places, not its offsets.
        if (line && line->x2 < line->x1) std::swap(area.first.column, area.second.column);
        // With y2 below y1, a line between rows 2 and 5 runs from 5 to 2, while both corners keep
        // the offsets they had.
        if (line && line->y2 < line->y1) std::swap(area.first.row, area.second.row);
        drawing->setAnchor(area);
    } else {
        CellArea area = lengthArea(lengths.left, lengths.top, lengths.right, lengths.bottom, CellCorner{});
        // lengthArea has added the row offset; it is taken off again because raiseExtents counts
        // rows of the table.
        if (shape.kind == OdsShapeKind::CustomShape) raiseExtents(area.second.column, area.second.row - state_.rowOffset);
        drawing->setAnchor(area);
    }
    OdsCellFormatState text;
    drawing->getContent().setFormatIndex(uint64_t(shapeFormat(a, {}, shape.kind != OdsShapeKind::Ellipse, text)));
    core::ComPtr<DrawingItem> built = withText(drawing, shape.paragraphs, a.textStyleName, text);
    // Set on the outcome of withText: where text made a group, the shape is only a member and the
    // group is what gets stacked.
    built->setZOrder(zOrderOf(a.zIndex));
    insert(*built);
}

void OdsDrawingBuilder::buildFrame(const OdsFrameRecord& frame)
{
    // An image goes before a text box when the frame has both; with neither, the frame leaves
    // nothing.
    if (!frame.image) {
        if (frame.textBox) buildTextFrame(frame, false);
        return;
    }
    const OdsShapeAttributes& a = frame.attributes;
    core::ComPtr<DrawingItem> picture = pictureDrawing(*frame.image, false);
    // Text on a picture that cannot be loaded is dropped together with it.
    if (!picture) return;
    if (!a.endCellAddress.empty()) {
        // The cell is the frame's own, and with bySource false only the row offset is added to it.
        picture->setAnchor(anchoredArea(a, a.x, a.y, frame.cellColumn, frame.cellRow, false));
    } else {
        const Lengths lengths = lengthsOf(frame);
        // The lengths count from the corner of the frame's cell here, not from that of the table
        // as in buildShape.
        picture->setAnchor(lengthArea(lengths.left, lengths.top, lengths.right, lengths.bottom, CellCorner{frame.cellColumn, frame.cellRow, 0, 0}));
    }
    OdsCellFormatState text;
    picture->getContent().setFormatIndex(uint64_t(shapeFormat(a, {}, true, text)));
    core::ComPtr<DrawingItem> built = withText(picture, frame.image->paragraphs, a.textStyleName, text);
    built->setZOrder(zOrderOf(a.zIndex));
    insert(*built);
}

// A text box: a Text drawing filled with the preset colour, its text styled as a shape's text.
// Inside a group it is no member; without an end cell it then ends in cell A1.
void OdsDrawingBuilder::buildTextFrame(const OdsFrameRecord& frame, bool inGroup)
{
    const OdsShapeAttributes& a = frame.attributes;
    core::ComPtr<DrawingItem> drawing = newDrawing(kTextDrawing);
    if (inGroup || !a.endCellAddress.empty()) {
        const int32_t column = inGroup ? state_.columnPosition : frame.cellColumn;
        const int32_t row = inGroup ? state_.rowPosition : frame.cellRow;
        drawing->setAnchor(anchoredArea(a, a.x, a.y, column, row, false));
    } else {
        const Lengths lengths = lengthsOf(frame);
        drawing->setAnchor(lengthArea(lengths.left, lengths.top, lengths.right, lengths.bottom, CellCorner{frame.cellColumn, frame.cellRow, 0, 0}));
    }
    ITabraDocument& document = *state_.context.document;
    OdsCellFormatState text;
    presetFont(text);
    text.format.setProperty(kPropBackColor, presetBackColor(document));
    std::u16string content;
    // A blank text box is still inserted; it only lacks the text and what finishTextFormat sets.
    if (collectText(frame.textBox->paragraphs, content)) {
        if (state_.context.texts) {
            core::LocalWString local;
            state_.context.texts->setLocalText(local, content);
            drawing->setText(local);
        }
        finishTextFormat(text, frame.textBox->paragraphs, a.textStyleName);
    }
    const OdsStyleTables& styles = *state_.context.styles;
    // Text and fill share one format here. The drawing styles follow the text styles, while for
    // shapes shapeFormat runs before finishTextFormat.
    if (!a.styleName.empty()) applyDrawingStyle(styles, a.styleName, text.format, text);
    applyDefaultDrawingStyle(styles, kDefaultGraphicFamily, text.format, text);
    drawing->getContent().setFormatIndex(uint64_t(document.addFormat(text.format)));
    drawing->setZOrder(zOrderOf(a.zIndex));
    insert(*drawing);
}

void OdsDrawingBuilder::buildGroup(const OdsGroupRecord& group) { buildGroupDrawing(group, group.box, nullptr); }

// Works depth first: the nested groups, then the shapes, and last the group's own anchor. bounds
// is the box of the parent, or the group's own box when there is no parent. Null means that the
// group left no drawing.
core::ComPtr<DrawingItem> OdsDrawingBuilder::buildGroupDrawing(const OdsGroupRecord& group, const OdsBox& bounds, DrawingItem* parent)
{
    // A group without a member that has a geometry has no box to place it by.
    if (!group.hasGeometry) return nullptr;
    core::ComPtr<DrawingItem> drawing = newDrawing(kGroupDrawing);
    for (const RefPtr<OdsGroupRecord>& nested : group.groups) buildGroupDrawing(*nested, group.box, drawing.get());
    for (const RefPtr<OdsShapeRecord>& shape : group.shapes)
        if (core::ComPtr<DrawingItem> member = buildMember(*shape, group, group.box)) drawing->addChild(*member);
    // Members can come to nothing, as custom shapes of another geometry do, or go elsewhere, as
    // text boxes do. A group left without children is dropped.
    if (drawing->getChildren().empty()) return nullptr;

    const OdsBox& box = group.box;
    if (parent && !(box == bounds)) {
        // In a parent box from 0 to 200 mm, a nested box from 50 to 100 mm takes the shares 2500
        // to 5000.
        drawing->setAnchor(memberPlace(bounds, box.left.toDouble(), box.top.toDouble(), box.right.toDouble(), box.bottom.toDouble()));
        parent->addChild(*drawing);
        return drawing;
    }
    if (group.endCellAddress.empty()) {
        drawing->setAnchor(lengthArea(box.left.toDouble(), box.top.toDouble(), box.right.toDouble(), box.bottom.toDouble(), CellCorner{}));
    } else {
        OdsShapeAttributes corners;
        corners.endCellAddress = group.endCellAddress;
        // The edges of the box serve as offsets: left and top for the first corner, right and
        // bottom for the second.
        corners.endX = box.right;
        corners.endY = box.bottom;
        CellArea area = anchoredArea(corners, box.left, box.top, state_.columnPosition, state_.rowPosition, true);
        // Both corners lie in the group's own cell; the end cell only widens the table.
        area.second.column = area.first.column;
        area.second.row = area.first.row;
        drawing->setAnchor(area);
    }
    insert(*drawing);
    return drawing;
}

// Gives the drawing back for the caller to add to the group, with an anchor in shares of box. Null
// also stands for a text box, which buildTextFrame has by then inserted into the document itself.
core::ComPtr<DrawingItem> OdsDrawingBuilder::buildMember(const OdsShapeRecord& shape, const OdsGroupRecord& group, const OdsBox& box)
{
    const OdsShapeAttributes& a = shape.attributes;
    const Lengths lengths = lengthsOf(shape);
    core::ComPtr<DrawingItem> drawing;
    OdsCellFormatState text;
    const OdsParagraphList* paragraphs = &shape.paragraphs;
    if (shape.kind == OdsShapeKind::Frame) {
        const auto& frame = static_cast<const OdsFrameRecord&>(shape);
        if (!frame.image) {
            if (frame.textBox) buildTextFrame(frame, true);
            return nullptr;
        }
        // Never null with keepEmpty, so it is used without a test: a picture that cannot be loaded
        // leaves an empty drawing in its place in the group.
        drawing = pictureDrawing(*frame.image, true);
        drawing->getContent().setFormatIndex(uint64_t(shapeFormat(a, {}, false, text)));
        // The text on a picture is held by the image record, not by the frame.
        paragraphs = &frame.image->paragraphs;
    } else {
        const uint32_t type = drawingTypeOf(shape);
        if (type == 0) return nullptr;
        drawing = newDrawing(type);
        // Rectangles and ellipses take the group's style where their own says nothing.
        const bool takesGroupStyle = shape.kind == OdsShapeKind::Rect || shape.kind == OdsShapeKind::Ellipse;
        drawing->getContent().setFormatIndex(uint64_t(shapeFormat(a, takesGroupStyle ? group.styleName : std::u16string(), true, text)));
    }
    // Has to come before withText, which hands this anchor on to the group it may make.
    drawing->setAnchor(memberPlace(box, lengths.left, lengths.top, lengths.right, lengths.bottom));
    core::ComPtr<DrawingItem> built = withText(drawing, *paragraphs, a.textStyleName, text);
    built->setZOrder(zOrderOf(a.zIndex));
    return built;
}

void OdsDrawingBuilder::buildTableShapes()
{
    // Single shapes are inserted before the groups, whatever their z-index.
    for (const RefPtr<OdsShapeRecord>& shape : state_.shapes) buildShape(*shape);
    for (const RefPtr<OdsGroupRecord>& group : state_.shapeGroups) buildGroup(*group);
}

}  // namespace tabra::ods

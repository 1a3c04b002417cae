/*
 * Turns a sheet's shape tree into drawing items of the document. For a shape it finds the kind
 * through the OBJ records, then the place, the look, the picture and the text; a group is built
 * from its converted members. Places come in two kinds held in the same CellArea type: cells on
 * the sheet, or shares of the surrounding group. Drawings above or left of the imported area are
 * dropped and counted. The extent function walks the same tree with the same tests but changes
 * nothing in the document, so its rules have to stay in step with the conversion.
 */
#include "import/xls/drawing/SheetDrawingConversion.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/Exception.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Narrow.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Value.h"
#include "import/xls/drawing/ShapeLook.h"
#include "import/xls/drawing/StoredPictureFile.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingLineTypes.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/excel/DrawingOutline.h"
#include "model/excel/OfficeArtShapeProperties.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::xls {

namespace {

// Anchor offsets count in 1/1024 of a column's width and 1/256 of a row's height.
constexpr int64_t kColumnOffsetUnits = 1024;
constexpr int64_t kRowOffsetUnits = 256;
// Text margins are in EMU; document lengths in 1/288 inch.
constexpr int64_t kEmuPerInch = 914400;
constexpr int64_t kDocumentUnitsPerInch = 288;
// From this compatibility version on, a text of blanks makes no text drawing.
constexpr int32_t kBlankTextsDropVersion = 80314;
// Stands for a shape without an OBJ record.
constexpr uint16_t kNoObjectType = 0xFFFF;
// The text record's alignment code that centres, horizontally and vertically.
constexpr uint32_t kCentredText = 2;

// The kind of drawing item to create and whether its fill starts out empty.
struct DrawingKind {
    uint32_t type = 0;
    bool unfilled = false;  // text boxes and pictures fill nothing unless their properties say
};

// Several object kinds share one drawing kind: arcs become lines and polygons rectangles. An
// object kind without a case makes no drawing at all.
std::optional<DrawingKind> drawingKindOf(uint16_t objectType)
{
    switch (objectType) {
    case shape::kGroupObject: return DrawingKind{kGroupDrawing};
    case shape::kLineObject: case shape::kArcObject: return DrawingKind{kLineDrawing};
    case shape::kRectangleObject: case shape::kPolygonObject: return DrawingKind{kRectangleDrawing};
    case shape::kOvalObject: return DrawingKind{kEllipseDrawing};
    case shape::kTextObject: return DrawingKind{kRectangleDrawing, true};
    case shape::kPictureObject: return DrawingKind{kPictureDrawing, true};
    default: return std::nullopt;
    }
}

// A flipped shape keeps its anchor with the corners exchanged along the flip.
ClientAnchor flippedAnchor(ClientAnchor a, uint32_t flags)
{
    // Columns 2 to 5 become 5 to 2, so the first corner may lie right of or below the second; code
    // that measures an area must not rely on their order.
    if (flags & shape::kFlipHorizontalFlag) {
        std::swap(a.col1, a.col2);
        std::swap(a.dx1, a.dx2);
    }
    if (flags & shape::kFlipVerticalFlag) {
        std::swap(a.row1, a.row2);
        std::swap(a.dy1, a.dy2);
    }
    return a;
}

// The first entry with the number counts when a shape holds several.
std::optional<uint32_t> propertyValue(const OfficeArtShape& shape, uint16_t number)
{
    for (const ShapeProperty& property : shape.properties)
        if (shape::propertyNumber(property.id) == number) return property.value;
    return std::nullopt;
}

bool isBlank(const std::u16string& text)
{
    // An empty text counts as blank too, whereas a tab does not.
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
}

// The document alignments of a text record's codes; none for a code without one.
std::optional<uint32_t> horizontalAlignmentOf(uint32_t code)
{
    switch (code) {
    case 1: return uint32_t(kAlignLeft);
    case 2: return uint32_t(kAlignCenter);
    case 3: return uint32_t(kAlignRight);
    case 4: return uint32_t(kAlignJustify);
    default: return std::nullopt;
    }
}

std::optional<uint32_t> verticalAlignmentOf(uint32_t code)
{
    switch (code) {
    case 1: return kAlignTop;
    case 2: return kAlignMiddle;
    case 3: return kAlignBottom;
    default: return std::nullopt;
    }
}

// Rotation 1 is given the same orientation as 2; an unknown code leaves the property unset.
std::optional<uint32_t> textOrientationOf(uint16_t rotation)
{
    switch (rotation) {
    case 0: return 0u;
    case 1: case 2: return 900u;
    case 3: return 2700u;
    default: return std::nullopt;
    }
}

// Stores a place inside a group in a CellArea: left and right go into the column fields, top and
// bottom into the row fields, and the cell offsets stay 0. The numbers are shares of
// kGroupPlaceUnits, not cells.
CellArea placeArea(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return CellArea{{int32_t(left), int32_t(top), 0, 0}, {int32_t(right), int32_t(bottom), 0, 0}};
}

const CellArea kWholeGroup = placeArea(0, 0, kGroupPlaceUnits, kGroupPlaceUnits);

// The kind of the shape's OBJ record, which OBJ records count within the drawing's block of 1024
// shape ids.
uint16_t objectTypeOf(uint32_t shapeId, const std::map<uint16_t, uint16_t>& objectTypes)
{
    // Tries the id within its block first, then the id less one base, for objects counted on past
    // a block. With a base of 1024, shape 2053 is looked up as 5 and then as 1029.
    for (const uint32_t id : {shapeId % shape::kObjectIdBase, shapeId - shape::kObjectIdBase}) {
        const auto found = objectTypes.find(uint16_t(id));
        if (found != objectTypes.end()) return found->second;
    }
    return kNoObjectType;
}

// The kind of drawing a shape other than a group's own makes; none for one that makes none.
std::optional<DrawingKind> drawnKindOf(const OfficeArtShape& shape, const std::map<uint16_t, uint16_t>& objectTypes)
{
    // A group's own shape carries the group's anchor and coordinates, and convertGroup uses it for
    // that, so it is no drawing itself.
    if (shape.takenByNote || (shape.flags & (shape::kDeletedFlag | shape::kGroupShapeFlag))) return std::nullopt;
    const std::optional<DrawingKind> kind = drawingKindOf(objectTypeOf(shape.id, objectTypes));
    // An OBJ record may say group although the shape is not flagged as one; such a shape has no
    // members and is left out.
    return kind && kind->type != kGroupDrawing ? kind : std::nullopt;
}

// Whether the anchor reaches above or left of the sheet's anchor, where the document has no cells.
bool outsideGrid(const ClientAnchor& a, const SheetPlacement& placement)
{
    // A zero anchor means that the shape has no place on the sheet, not that it lies in the first
    // cell, so it is not outside. The smaller row and column are tested because a flip may have
    // exchanged the corners.
    return !a.isZero() && !placement.holds(std::min(a.row1, a.row2), std::min(a.col1, a.col2));
}

// The placed group's own shape, which gives the group its anchor; none for a group placed nowhere.
const OfficeArtShape* placingShape(const ShapeGroup& group)
{
    // A deleted own shape gives no anchor, yet its coordinate space still serves the members in
    // convertGroup.
    const OfficeArtShape* own = group.groupShape();
    return own && !(own->flags & shape::kDeletedFlag) ? own : nullptr;
}

// Widens the extent by the anchors of the drawn shapes among the nodes and of the groups that hold
// one; whether any of them is drawn.
bool widenByDrawn(const std::vector<ShapeNode>& nodes, const std::map<uint16_t, uint16_t>& objectTypes, const SheetPlacement& placement,
                  std::optional<DrawingsExtent>& extent)
{
    const auto widen = [&](const ClientAnchor& a) {
        if (a.isZero()) return;
        // The extent comes into being with the first anchor, so it can stay empty although
        // something is drawn, for instance when the drawn shapes have no sheet anchor.
        if (!extent) extent = DrawingsExtent{};
        extent->lastRow = std::max({extent->lastRow, placement.rowsFromFirst(a.row1), placement.rowsFromFirst(a.row2)});
        extent->lastColumn = std::max({extent->lastColumn, placement.column(a.col1), placement.column(a.col2)});
    };
    bool drawn = false;
    for (const ShapeNode& node : nodes) {
        if (node.shape && drawnKindOf(*node.shape, objectTypes) && !outsideGrid(node.shape->anchor, placement)) {
            widen(node.shape->anchor);
            drawn = true;
        }
        if (!node.group) continue;
        const OfficeArtShape* placing = placingShape(*node.group);
        // Passes over the whole group with its members, as convertGroup does; otherwise the extent
        // would count drawings that are not inserted.
        if (placing && outsideGrid(placing->anchor, placement)) continue;
        if (widenByDrawn(node.group->children, objectTypes, placement, extent)) {
            const OfficeArtShape* own = node.group->groupShape();
            // The group's anchor counts once a member is drawn, so an empty group does not widen
            // the extent.
            if (own && !outsideGrid(own->anchor, placement)) widen(own->anchor);
            drawn = true;
        }
    }
    return drawn;
}

// Where a shape lies: its cells on the sheet, else its place in the group's coordinates; or
// outside the document's grid.
struct ShapePlace {
    // No area with outsideGrid false means that the shape has no place of its own: it is still
    // drawn, but gets no anchor.
    std::optional<CellArea> area;
    bool outsideGrid = false;
};

// Converts the drawings of one sheet. It keeps a reference to the context, which must outlive it,
// and caches column and row positions, so widths and heights must not change while it is in use.
class SheetConverter {
public:
    explicit SheetConverter(const SheetDrawingContext& sheet) : sheet_(sheet) {}

    void insert(const std::vector<ShapeNode>& topLevel);
    uint64_t passedOver() const noexcept { return passedOver_; }

private:
    core::ComPtr<DrawingItem> convertGroup(const ShapeGroup& group, const ShapeRect* parentSpace, bool& placed);
    core::ComPtr<DrawingItem> convertShape(const OfficeArtShape& shape, const ShapeRect& space);
    core::ComPtr<DrawingItem> newDrawing(uint32_t type);
    ShapePlace placeOf(const OfficeArtShape& shape, const ShapeRect* space);
    // The anchor's cells in the document; none where it reaches above or left of the sheet's anchor.
    std::optional<CellArea> sheetArea(const ClientAnchor& anchor);
    // False when the shape's picture entry holds no picture: the drawing is dropped.
    bool setPicture(DrawingItem& drawing, const OfficeArtShape& shape);
    core::ComPtr<DrawingItem> withText(core::ComPtr<DrawingItem> drawing, const OfficeArtShape& shape, const CellArea& place);
    CellArea textPlace(const OfficeArtShape& shape);
    int64_t columnLeft(uint32_t column);
    int64_t rowTop(uint32_t row);

    const SheetDrawingContext& sheet_;
    // Entry i is the distance from the start of the imported area to column or row i, in document
    // units.
    std::vector<int64_t> columnLefts_, rowTops_;  // built as far as asked
    uint64_t passedOver_ = 0;                     // drawings outside the document's grid
};

void SheetConverter::insert(const std::vector<ShapeNode>& topLevel)
{
    for (const ShapeNode& node : topLevel) {
        if (node.shape) {
            if (core::ComPtr<DrawingItem> drawing = convertShape(*node.shape, ShapeRect{}))
                sheet_.document.insertDrawing(drawing.get(), nullptr, true);
            continue;
        }
        bool placed = false;
        const core::ComPtr<DrawingItem> group = convertGroup(*node.group, nullptr, placed);
        // None means outside the grid; a group whose members all made no drawing is dropped as
        // well.
        if (!group || group->getChildren().empty()) continue;
        if (placed) {
            sheet_.document.insertDrawing(group.get(), nullptr, true);
            continue;
        }
        // A group without an anchor has no place on the sheet, so its members are inserted one by
        // one in its stead.
        const DrawingItem::Members members = group->getChildren();
        for (const core::ComPtr<DrawingItem>& member : members) sheet_.document.insertDrawing(member.get(), nullptr, true);
    }
}

core::ComPtr<DrawingItem> SheetConverter::newDrawing(uint32_t type)
{
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(&sheet_.document, type);
    return drawing;
}

// Returns none for a group outside the grid, but may return one without members, which the callers
// have to check. The placed flag tells whether the group received an anchor.
core::ComPtr<DrawingItem> SheetConverter::convertGroup(const ShapeGroup& group, const ShapeRect* parentSpace, bool& placed)
{
    const OfficeArtShape* own = group.groupShape();
    const OfficeArtShape* placing = placingShape(group);
    const ShapePlace place = placing ? placeOf(*placing, parentSpace) : ShapePlace{};
    if (place.outsideGrid) {
        // The group counts as one drawing passed over, however many members it has, since they are
        // not visited.
        ++passedOver_;
        return nullptr;
    }
    // The members' child anchors are measured against this space; without an own shape it is empty
    // and placeOf makes their shares 0.
    const ShapeRect space = own ? own->groupSpace : ShapeRect{};
    core::ComPtr<DrawingItem> drawing = newDrawing(kGroupDrawing);
    for (const ShapeNode& child : group.children) {
        if (child.shape.get() == own) continue;
        core::ComPtr<DrawingItem> member;
        if (child.shape) {
            member = convertShape(*child.shape, space);
        } else {
            bool memberPlaced = false;
            // The member group is placed in this group's space, not in that of the parent.
            member = convertGroup(*child.group, &space, memberPlaced);
            if (member && member->getChildren().empty()) member = nullptr;
        }
        if (member) drawing->addChild(*member);
    }
    placed = place.area.has_value();
    if (place.area) drawing->setAnchor(*place.area);
    return drawing;
}

// Returns none for a shape that makes no drawing, lies outside the grid or names an empty picture
// entry. With text, the result is a group around the shape and its text instead of the shape
// alone.
core::ComPtr<DrawingItem> SheetConverter::convertShape(const OfficeArtShape& shape, const ShapeRect& space)
{
    const std::optional<DrawingKind> kind = drawnKindOf(shape, sheet_.objectTypes);
    if (!kind) return nullptr;
    const ShapePlace place = placeOf(shape, &space);
    if (place.outsideGrid) {
        ++passedOver_;
        return nullptr;
    }
    core::ComPtr<DrawingItem> drawing = newDrawing(kind->type);
    if (place.area) drawing->setAnchor(*place.area);

    ShapeLook look(sheet_.document, sheet_.colors, sheet_.group);
    // The starting pattern has to be set before the properties are applied, so that a fill given
    // by the defaults or by the shape can replace it.
    if (kind->unfilled) look.setPattern(kNoFillPattern);
    if (sheet_.group) look.applyDefaults(sheet_.group->defaultProperties);
    look.applyOwn(shape.properties);
    drawing->getContent().setFormatIndex(uint64_t(sheet_.document.addFormat(look.format())));

    if (!setPicture(*drawing, shape)) return nullptr;
    // Needs both the text property and a text record that was read; one without the other leaves
    // the plain drawing.
    if (shape.hasProperty(shape::kTextId) && shape.text) return withText(drawing, shape, place.area.value_or(CellArea{}));
    return drawing;
}

ShapePlace SheetConverter::placeOf(const OfficeArtShape& shape, const ShapeRect* space)
{
    // An anchor on the sheet goes before the place in the group, even for a member of a group.
    if (!shape.anchor.isZero()) {
        const std::optional<CellArea> area = sheetArea(flippedAnchor(shape.anchor, shape.flags));
        return ShapePlace{area, !area};
    }
    const ShapeRect& child = shape.childAnchor;
    // A member with an empty rectangle gets no place, but it is not counted as outside the grid.
    if (!space || child.width() == 0 || child.height() == 0) return {};
    const auto share = [](int64_t at, int64_t origin, int64_t extent) {
        // In a space from 1000 to 3000, a left edge at 1500 gives 500 / 2000, a quarter of
        // kGroupPlaceUnits. The product comes first, as dividing first would cut the fraction to
        // 0; an empty space gives 0 instead of a division by zero.
        return extent != 0 ? (at - origin) * kGroupPlaceUnits / extent : 0;
    };
    int64_t left = share(child.left, space->left, space->width()), right = share(child.right, space->left, space->width());
    int64_t top = share(child.top, space->top, space->height()), bottom = share(child.bottom, space->top, space->height());
    if (shape.flags & shape::kFlipHorizontalFlag) std::swap(left, right);
    if (shape.flags & shape::kFlipVerticalFlag) std::swap(top, bottom);
    // A member may reach beyond its group's space, so shares below 0 or above kGroupPlaceUnits are
    // kept and merely limited to what 32 bits hold.
    return ShapePlace{placeArea(core::saturate<int32_t>(left), core::saturate<int32_t>(top),
                                core::saturate<int32_t>(right), core::saturate<int32_t>(bottom))};
}

std::optional<CellArea> SheetConverter::sheetArea(const ClientAnchor& a)
{
    const SheetPlacement& at = sheet_.placement;
    if (outsideGrid(a, at)) return std::nullopt;
    const auto corner = [&](uint16_t sheetColumn, uint16_t dx, uint16_t sheetRow, uint16_t dy) {
        // Widths and heights are asked for by column in the document and by row from the first
        // imported one; rowOffset is added to the row stored in the corner alone.
        const int32_t column = at.column(sheetColumn), row = at.rowsFromFirst(sheetRow);
        // An offset of 512 in a column 200 wide gives 100. Offsets above 1024 are held at the
        // cell's far edge, so a corner does not leave its cell.
        const int64_t x = std::min<int64_t>(dx, kColumnOffsetUnits) * sheet_.columnWidth(uint32_t(column)) / kColumnOffsetUnits;
        const int64_t y = std::min<int64_t>(dy, kRowOffsetUnits) * sheet_.rowHeight(uint32_t(row)) / kRowOffsetUnits;
        return CellCorner{column, at.rowOffset + row, int32_t(x), int32_t(y)};
    };
    return CellArea{corner(a.col1, a.dx1, a.row1, a.dy1), corner(a.col2, a.dx2, a.row2, a.dy2)};
}

bool SheetConverter::setPicture(DrawingItem& drawing, const OfficeArtShape& shape)
{
    const std::optional<uint32_t> reference = propertyValue(shape, shape::propertyNumber(shape::kPictureBlip));
    const StoredPicture* stored = reference && sheet_.group ? sheet_.group->picture(*reference) : nullptr;
    // A shape that names no picture, or one the store lacks, is kept as a drawing without a
    // picture.
    if (!stored) return true;
    // A store entry that exists but holds fewer than two bytes makes the caller drop the drawing
    // altogether.
    if (stored->bytes.size() < 2) return false;
    try {
        std::vector<uint8_t> file = storedPictureFile(*stored);
        // No file could be made from the entry; the drawing stays, without a picture.
        if (file.empty()) return true;
        const core::Y4Picture picture = core::Y4Picture::fromBytes(std::move(file));
        drawing.setPictureId(sheet_.document.addPictureFromValue(core::Value(core::create_picture_value(picture).get())));
    } catch (const core::Exception&) {
        // A picture that cannot be made leaves the drawing without one.
    }
    return true;
}

// Wraps the shape and a separate text drawing in a new group that takes over the shape's place. A
// blank text returns the shape unwrapped from the given compatibility version on; earlier versions
// build the group for it too.
core::ComPtr<DrawingItem> SheetConverter::withText(core::ComPtr<DrawingItem> drawing, const OfficeArtShape& shape, const CellArea& place)
{
    const ShapeText& text = *shape.text;
    if (getCompatibilityVersion() >= kBlankTextsDropVersion && isBlank(text.text)) return drawing;
    core::ComPtr<DrawingItem> textDrawing = newDrawing(kTextDrawing);
    // Without a text receiver the text drawing is still made, but it stays empty.
    if (sheet_.texts) {
        core::LocalWString local;
        sheet_.texts->setLocalText(local, text.text);
        textDrawing->setText(local);
    }
    CellFormat format;
    excel::setDrawingOutline(format, sheet_.document, core::Y4Line(kNoDrawingLine, 0, core::kDrawingLineStyleClass));
    if (text.font) format.setProperty(kPropFont, uint32_t(*text.font));
    // A negative colour means that the text record gave none.
    if (text.color >= 0) format.setProperty(kPropTextColor, uint32_t(text.color));
    // Only a rectangle aligns its text as the record says; other shapes centre it.
    const bool own = drawing->getDrawingType() == kRectangleDrawing;
    // Options of 0x34 give 2 horizontally, which is centred, and 3 vertically, which is bottom.
    if (const auto h = horizontalAlignmentOf(own ? (text.options >> 1) & 7u : kCentredText)) format.setProperty(kPropHorizontalAlignment, *h);
    if (const auto v = verticalAlignmentOf(own ? (text.options >> 4) & 7u : kCentredText)) format.setProperty(kPropVerticalAlignment, *v);
    if (const auto orientation = textOrientationOf(text.rotation)) format.setProperty(kPropTextOrientation, *orientation);
    textDrawing->getContent().setFormatIndex(uint64_t(sheet_.document.addFormat(format)));

    core::ComPtr<DrawingItem> group = newDrawing(kGroupDrawing);
    // The group takes the cells, so the shape's own anchor must change from cells to a share of
    // the group, here the whole of it.
    group->setAnchor(place);
    drawing->setAnchor(kWholeGroup);
    textDrawing->setAnchor(textPlace(shape));
    group->addChild(*drawing);
    group->addChild(*textDrawing);
    return group;
}

// The text inside its shape, moved in by the shape's text margins where the shape lies on the
// sheet; a shape inside a group keeps its text over the whole shape.
CellArea SheetConverter::textPlace(const OfficeArtShape& shape)
{
    // The anchor is taken without its flips, since just the size of the area matters here.
    const std::optional<CellArea> place = shape.anchor.isZero() ? std::nullopt : sheetArea(shape.anchor);
    if (!place) return kWholeGroup;
    const CellArea& area = *place;
    const int32_t rowOffset = sheet_.placement.rowOffset;
    // With columns 100 wide, an area from column 1 offset 20 to column 3 offset 50 measures 350 -
    // 120 = 230. The absolute value allows for corners in reverse order.
    const int64_t width = std::abs((columnLeft(uint32_t(area.second.column)) + area.second.columnOffset) -
                                   (columnLeft(uint32_t(area.first.column)) + area.first.columnOffset));
    // sheetArea added rowOffset to the rows, and rowTop counts from the first imported row, so it
    // is taken off again.
    const int64_t height = std::abs((rowTop(uint32_t(area.second.row - rowOffset)) + area.second.rowOffset) -
                                    (rowTop(uint32_t(area.first.row - rowOffset)) + area.first.rowOffset));
    const auto margin = [&](uint16_t number, int64_t extent) -> int64_t {
        const std::optional<uint32_t> emu = propertyValue(shape, number);
        // A margin the shape does not give is 0, and an area without extent must not reach the
        // division below.
        if (!emu || extent <= 0) return 0;
        // A margin of 91440 EMU is 28 document units after truncation; on a shape 280 wide that is
        // a tenth of the group. The limit of one half keeps opposite margins from crossing.
        return std::min<int64_t>(int64_t(*emu) * kDocumentUnitsPerInch / kEmuPerInch * kGroupPlaceUnits / extent, kGroupPlaceUnits / 2);
    };
    return placeArea(margin(shape::kTextLeft, width), margin(shape::kTextTop, height), kGroupPlaceUnits - margin(shape::kTextRight, width),
                     kGroupPlaceUnits - margin(shape::kTextBottom, height));
}

int64_t SheetConverter::columnLeft(uint32_t column)
{
    // Entry 0 is the origin, and the loop adds the width of the last known column until the wanted
    // one is reached: widths 10, 20 and 30 put column 2 at 30. Later calls for the same or a
    // smaller column just look it up.
    if (columnLefts_.empty()) columnLefts_.push_back(0);
    while (columnLefts_.size() <= column) columnLefts_.push_back(columnLefts_.back() + sheet_.columnWidth(uint32_t(columnLefts_.size() - 1)));
    return columnLefts_[column];
}

int64_t SheetConverter::rowTop(uint32_t row)
{
    // Works as columnLeft does, with rows counted from the first imported one, because rowHeight
    // expects that count.
    if (rowTops_.empty()) rowTops_.push_back(0);
    while (rowTops_.size() <= row) rowTops_.push_back(rowTops_.back() + sheet_.rowHeight(uint32_t(rowTops_.size() - 1)));
    return rowTops_[row];
}

}  // namespace

std::optional<DrawingsExtent> drawingsExtent(const std::vector<ShapeNode>& topLevel, const std::map<uint16_t, uint16_t>& objectTypes,
                                             const SheetPlacement& placement)
{
    std::optional<DrawingsExtent> extent;
    // The returned flag is not needed, as an empty extent already says that no drawing has an
    // anchor to measure.
    widenByDrawn(topLevel, objectTypes, placement, extent);
    return extent;
}

// Inserts the drawings in tree order and returns how many lay outside the grid, with a group
// passed over whole counted once.
uint64_t insertSheetDrawings(const SheetDrawingContext& sheet, const std::vector<ShapeNode>& topLevel)
{
    SheetConverter converter(sheet);
    converter.insert(topLevel);
    return converter.passedOver();
}

}  // namespace tabra::xls

#include "export/excel/drawings/XlsSheetDrawings.h"

#include <algorithm>

#include "core/Narrow.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffRecordIds.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/grid/SheetGrid.h"
#include "export/excel/officeart/BiffObjScope.h"
#include "export/excel/officeart/BiffSheetDrawingScope.h"
#include "export/excel/records/OfficeArtShapeRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/export/DrawingAnchorGeometry.h"
#include "model/export/DrawingBorderLines.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {
namespace {

constexpr uint32_t kSpContainer = 0xF004000F;
constexpr uint32_t kGroupShapeHeader = officeArtHeaderWord(0xF009, 0, 1);
constexpr uint32_t kClientAnchor = officeArtHeaderWord(0xF010, 0, 0);
constexpr uint32_t kChildAnchor = officeArtHeaderWord(0xF00F, 0, 0);
constexpr uint32_t kClientData = officeArtHeaderWord(0xF011, 0, 0);
constexpr uint32_t kClientTextbox = officeArtHeaderWord(0xF00D, 0, 0);
constexpr uint16_t kFdgType = 0xF008;
constexpr uint32_t kGroupShapeBytes = 16;
// The sheet's group shape: its container, the FSPGR and the FSP (fGroup and fPatriarch).
constexpr uint32_t kPatriarchFlags = 0x00000005;
constexpr uint32_t kPatriarchBytes = kOfficeArtHeaderSize + (kOfficeArtHeaderSize + kGroupShapeBytes) + (kOfficeArtHeaderSize + 8);
constexpr uint32_t kFspBytes = kOfficeArtHeaderSize + 8;
constexpr uint32_t kAnchorBytes = kOfficeArtHeaderSize + 18;
constexpr uint32_t kChildAnchorBytes = kOfficeArtHeaderSize + 16;
constexpr uint16_t kRectangleShapeType = 1;
constexpr uint16_t kRectangleObjectType = 2;
// A group's shape: no shape type of its own, fGroup and fHaveAnchor; fChild marks a member.
constexpr uint16_t kGroupShapeType = 0;
constexpr uint32_t kGroupFlags = 0x00000201;
constexpr uint32_t kChildFlag = 0x00000002;
constexpr uint16_t kGroupObjectType = 0;
constexpr uint16_t kGroupObjectFlags = 0x6011;
constexpr size_t kCommonFlagsOffset = 4;
// ftGmo, the sub-record every group object carries after its ftCmo.
constexpr uint16_t kGroupSubrecord = 0x0006;

void raise(BiffRecord& record, uint32_t bytes)
{
    record.lengthOverride = core::narrow<int32_t>(int64_t{record.lengthOverride} + bytes);
}

void writeNote(BiffScope& sheet, const XlsShapeSheet& shapes, const DrawingItem& drawing, uint16_t objectId)
{
    int32_t column = 0;
    int32_t row = 0;
    drawing.getCell(column, row);
    if (row < 0 || column < 0) return;
    // The cell's grid cell, also for a cell below or right of the laid-out table.
    int32_t offset = 0;
    const int32_t gridRow = shapes.grid.gridRowOf(row, 0, offset);
    const int32_t gridColumn = shapes.grid.gridColumnOf(row, column, 0, offset);
    if (gridRow > 0xFFFF || gridColumn > 0xFFFF) return;
    BiffFixed12Record note(biff::kNote);
    // Row, column, hidden, the object, an empty author.
    storeU16(note.body.data(), static_cast<uint16_t>(gridRow));
    storeU16(note.body.data() + 2, static_cast<uint16_t>(gridColumn));
    storeU16(note.body.data() + 6, objectId);
    sheet.writeChild(note);
}

// The coordinate space of a group's members (FSPGR) or a member's place in it (the child
// anchor): left, top, right and bottom.
void storeRect(uint8_t* body, const core::Rect& rect)
{
    storeU32(body, static_cast<uint32_t>(rect.left));
    storeU32(body + 4, static_cast<uint32_t>(rect.top));
    storeU32(body + 8, static_cast<uint32_t>(rect.right));
    storeU32(body + 12, static_cast<uint32_t>(rect.bottom));
}

// The records of one shape, built before any is written: a group's container states the length
// of all its members.
struct BuiltShape {
    explicit BuiltShape(uint16_t objectNumber)
        : object(objectNumber),
          fsp(makeOfficeArtFsp(kOfficeArtFirstShapeId + objectNumber, kRectangleShapeType)),
          common(makeFtCmoRecord(kRectangleObjectType, objectNumber, 0))
    {
    }

    uint16_t object;
    const DrawingItem* comment = nullptr;
    bool child = false;
    bool group = false;
    bool text = false;
    OfficeArtBytesRecord groupShape{kGroupShapeHeader, std::vector<uint8_t>(kGroupShapeBytes, 0)};
    OfficeArtBytesRecord fsp;
    OfficeArtFoptRecord fopt;
    OfficeArtFixed18Record anchor{kClientAnchor};
    OfficeArtFixedRecord<16> childAnchor{kChildAnchor};
    BiffFixed18Record common;
    BiffTxoRecord txo;
    std::vector<BuiltShape> members;

    // The shape's container up to its client data, which the shape's OBJ follows.
    uint32_t headBytes() const
    {
        const uint32_t foptBytes =
            group ? 0 : kOfficeArtHeaderSize + 6 * static_cast<uint32_t>(std::min<size_t>(fopt.properties.size(), 0x0FFF));
        const uint32_t shapeBytes = kOfficeArtHeaderSize + (group ? kOfficeArtHeaderSize + kGroupShapeBytes : 0) + kFspBytes +
                                    foptBytes + (child ? kChildAnchorBytes : kAnchorBytes) + kOfficeArtHeaderSize;
        // A group's shape opens the group's container.
        return shapeBytes + (group ? kOfficeArtHeaderSize : 0);
    }
    // The text box after the OBJ.
    uint32_t textboxBytes() const { return text ? kOfficeArtHeaderSize : 0; }
    // Every byte of the shape, a group's members included.
    uint32_t totalBytes() const
    {
        uint32_t total = headBytes() + textboxBytes();
        for (const BuiltShape& member : members) total += member.totalBytes();
        return total;
    }
};

// Writes the shapes of a sheet's drawing: each shape's container up to its client data in an
// MSODRAWING record of its own (the first in the drawing's opening one), its OBJ, and the text
// box of a text shape in a further MSODRAWING before its TXO.
class ShapeWriter {
public:
    ShapeWriter(const XlsShapeSheet& sheet, BiffSheetDrawingScope& scope) : sheet_(sheet), scope_(scope) {}

    BuiltShape build(const XlsSheetDrawings::Shape& shape, bool child)
    {
        BuiltShape built(++objects_);
        const DrawingItem& drawing = *shape.drawing;
        built.child = child;
        XlsShapeRecords records{built.fsp, built.fopt, built.anchor, built.common, built.txo};
        if (!shape.members.empty()) {
            buildGroup(drawing, built, records);
            for (const XlsSheetDrawings::Shape& member : shape.members) built.members.push_back(build(member, true));
            return built;
        }
        buildShapeProperties(sheet_, drawing, records);
        built.text = shapeHasText(drawing.getDrawingType());
        if (drawing.getDrawingType() == kCommentDrawing) built.comment = &drawing;
        if (child) {
            storeRect(built.childAnchor.body.data(), core::normalized(groupPlaceOf(drawing)));
            storeU32(built.fsp.body.data() + kFspFlagsOffset, loadU32(built.fsp.body.data() + kFspFlagsOffset) | kChildFlag);
        }
        return built;
    }

    void write(BuiltShape& shape)
    {
        part(shape.headBytes());
        if (shape.group) {
            OfficeArtHeaderRecord container(kOfficeArtSpgrContainer,
                                            core::narrow<int32_t>(shape.totalBytes() - kOfficeArtHeaderSize));
            scope_.writeChild(container);
        }
        const uint32_t containerBytes = shape.headBytes() - (shape.group ? kOfficeArtHeaderSize : 0) + shape.textboxBytes();
        OfficeArtHeaderRecord container(kSpContainer, core::narrow<int32_t>(containerBytes - kOfficeArtHeaderSize));
        OfficeArtHeaderRecord clientData(kClientData, 0);
        scope_.writeChild(container);
        if (shape.group) scope_.writeChild(shape.groupShape);
        scope_.writeChild(shape.fsp);
        if (!shape.group) scope_.writeChild(shape.fopt);
        if (shape.child) scope_.writeChild(shape.childAnchor);
        else scope_.writeChild(shape.anchor);
        scope_.writeChild(clientData);

        BiffObjScope obj(shape.common);
        scope_.open(obj);
        if (shape.group) {
            BiffFixed2Record groupObject(kGroupSubrecord);
            obj.writeChild(groupObject);
        }
        scope_.close();
        if (shape.text) {
            part(shape.textboxBytes());
            OfficeArtHeaderRecord textbox(kClientTextbox, 0);
            scope_.writeChild(textbox);
            scope_.writeChild(shape.txo);
        }
        if (shape.comment) comments_.emplace_back(shape.comment, shape.object);
        for (BuiltShape& member : shape.members) write(member);
    }

    const std::vector<std::pair<const DrawingItem*, uint16_t>>& comments() const noexcept { return comments_; }

private:
    // A group's shape: the anchor of the group on the sheet, or its place in its own group, over
    // the coordinate space its members are placed in.
    void buildGroup(const DrawingItem& drawing, BuiltShape& built, XlsShapeRecords& records)
    {
        built.group = true;
        built.fsp = makeOfficeArtFsp(kOfficeArtFirstShapeId + built.object, kGroupShapeType);
        storeRect(built.groupShape.body.data(), {0, 0, kGroupPlaceUnits, kGroupPlaceUnits});
        if (built.child) storeRect(built.childAnchor.body.data(), core::normalized(groupPlaceOf(drawing)));
        else buildShapeAnchor(sheet_, drawing, records);
        storeU32(built.fsp.body.data() + kFspFlagsOffset, kGroupFlags | (built.child ? kChildFlag : 0));
        built.common = makeFtCmoRecord(kGroupObjectType, built.object, 0);
        storeU16(built.common.body.data() + kCommonFlagsOffset, kGroupObjectFlags);
    }

    // Opens the MSODRAWING record of the next bytes: the drawing's opening record takes the first.
    void part(uint32_t bytes)
    {
        if (first_) {
            raise(scope_.msoDrawing, bytes);
            first_ = false;
            return;
        }
        BiffEmptyRecord record(biff::kMsoDrawing, core::narrow<int32_t>(bytes));
        scope_.writeChild(record);
    }

    const XlsShapeSheet& sheet_;
    BiffSheetDrawingScope& scope_;
    uint16_t objects_ = 0;
    bool first_ = true;
    std::vector<std::pair<const DrawingItem*, uint16_t>> comments_;
};

}  // namespace

XlsSheetDrawings::XlsSheetDrawings(const XlsShapeSheet& sheet) : sheet_(sheet)
{
    for (const core::ComPtr<DrawingItem>& drawing : sheet_.document.getDrawings()) addShape(drawing, shapes_, nullptr, 0);
    for (const core::ComPtr<DrawingItem>& drawing : sheet_.grid.drawings()) addShape(drawing, shapes_, nullptr, 0);
    for (const core::ComPtr<DrawingItem>& comment : groupComments_) addShape(comment, shapes_, nullptr, 0);
    if (!memberAnchors_.empty()) sheet_.memberAnchors = &memberAnchors_;
}

void XlsSheetDrawings::addShape(const core::ComPtr<DrawingItem>& drawing, std::vector<Shape>& shapes, const core::Rect* group,
                                int depth)
{
    if (!drawing) return;
    if (drawing->getDrawingType() == kGroupDrawing) {
        addGroup(drawing, shapes, group, depth);
        return;
    }
    if (group) {
        // A drawing held by two groups, or twice by one, is shown once.
        if (!placed_.insert(drawing.get()).second) return;
        if (drawing->getDrawingType() == kCommentDrawing) {
            groupComments_.push_back(drawing);
            return;
        }
    }
    std::vector<core::ComPtr<DrawingItem>> added{drawing};
    splitDrawingBorders(*drawing, added, sheet_.document);
    for (const core::ComPtr<DrawingItem>& shape : added) {
        // A member is measured on the sheet where its group puts it.
        if (group) {
            const core::Rect rect = groupMemberRect(*group, *shape);
            memberAnchors_[shape.get()] = {sheet_.rowLayouter.viewPointToAnchor({rect.left, rect.top}),
                                           sheet_.rowLayouter.viewPointToAnchor({rect.right, rect.bottom})};
        }
        shapes.push_back({shape, {}});
        drawings_.push_back(shape);
    }
}

void XlsSheetDrawings::addGroup(const core::ComPtr<DrawingItem>& drawing, std::vector<Shape>& shapes, const core::Rect* group,
                                int depth)
{
    // A group already shown (one that holds itself among them) or deeper than a document can
    // hold adds nothing more.
    if (!placed_.insert(drawing.get()).second || depth >= DrawingItem::kMaxGroupDepth) return;
    core::Rect rect;
    if (group) {
        rect = core::normalized(groupMemberRect(*group, *drawing));
    } else {
        CellAnchorPair anchor = getDrawingExportAnchor(sheet_, *drawing);
        getDrawingRectOrdered(sheet_.rowLayouter, anchor);
        rect = sheet_.rowLayouter.anchorRectToViewRect(anchor, false);
    }
    const size_t place = drawings_.size();
    drawings_.push_back(drawing);
    Shape shape{drawing, {}};
    for (const core::ComPtr<DrawingItem>& member : drawing->getChildren()) addShape(member, shape.members, &rect, depth + 1);
    // A group without members to show has no shape.
    if (shape.members.empty()) {
        drawings_.erase(drawings_.begin() + static_cast<std::ptrdiff_t>(place));
        return;
    }
    shapes.push_back(std::move(shape));
}

void XlsSheetDrawings::addToDrawingGroup(XlsDrawingGroup& group, XlsSheetPictureMaps& maps)
{
    drawingId_ = group.addSheet(sheet_.document, sheet_.rowLayouter, drawings_, maps);
    // A group with no drawing id left takes none of the sheet's shapes.
    if (drawingId_ == 0) {
        drawings_.clear();
        shapes_.clear();
    }
}

void XlsSheetDrawings::registerTextFonts() const
{
    if (!sheet_.fontIndexOf) return;
    for (const core::ComPtr<DrawingItem>& drawing : drawings_) {
        if (!shapeHasText(drawing->getDrawingType())) continue;
        if (const CellFormat* format = sheet_.document.getFormat(drawing->getContent().getFormatIndex()))
            sheet_.fontIndexOf(*format);
    }
}

void XlsSheetDrawings::write(BiffScope& sheet)
{
    if (drawings_.empty()) return;
    BiffSheetDrawingScope scope(core::narrow<uint32_t>(drawings_.size() + 1));
    scope.fdg.id = officeArtHeaderWord(kFdgType, static_cast<uint16_t>(drawingId_ ? drawingId_ : 1), 0);
    sheet.open(scope);

    OfficeArtHeaderRecord patriarch(kSpContainer, static_cast<int32_t>(kPatriarchBytes - kOfficeArtHeaderSize));
    OfficeArtBytesRecord groupShape(kGroupShapeHeader, std::vector<uint8_t>(kGroupShapeBytes, 0));
    OfficeArtBytesRecord patriarchFsp = makeOfficeArtFsp(kOfficeArtFirstShapeId, 0);
    storeU32(patriarchFsp.body.data() + kFspFlagsOffset, kPatriarchFlags);
    for (BiffRecord* record : {static_cast<BiffRecord*>(&scope.msoDrawing), static_cast<BiffRecord*>(&scope.dgContainer),
                               static_cast<BiffRecord*>(&scope.spgrContainer)})
        raise(*record, kPatriarchBytes);
    scope.writeChild(patriarch);
    scope.writeChild(groupShape);
    scope.writeChild(patriarchFsp);

    ShapeWriter writer(sheet_, scope);
    for (const Shape& shape : shapes_) {
        BuiltShape built = writer.build(shape, false);
        raise(scope.dgContainer, built.totalBytes());
        raise(scope.spgrContainer, built.totalBytes());
        writer.write(built);
    }
    sheet.close();
    for (const auto& [drawing, object] : writer.comments()) writeNote(sheet, sheet_, *drawing, object);
}

}  // namespace tabra

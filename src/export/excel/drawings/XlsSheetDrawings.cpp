#include "export/excel/drawings/XlsSheetDrawings.h"

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffRecordIds.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/grid/SheetGrid.h"
#include "export/excel/officeart/BiffObjScope.h"
#include "export/excel/officeart/BiffSheetDrawingScope.h"
#include "export/excel/records/OfficeArtShapeRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/DrawingBorderLines.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {
namespace {

constexpr uint32_t kSpContainer = 0xF004000F;
constexpr uint32_t kGroupShapeHeader = officeArtHeaderWord(0xF009, 0, 1);
constexpr uint32_t kClientAnchor = officeArtHeaderWord(0xF010, 0, 0);
constexpr uint32_t kClientData = officeArtHeaderWord(0xF011, 0, 0);
constexpr uint32_t kClientTextbox = officeArtHeaderWord(0xF00D, 0, 0);
constexpr uint16_t kFdgType = 0xF008;
constexpr uint32_t kGroupShapeBytes = 16;
// The sheet's group shape: its container, the FSPGR and the FSP (fGroup and fPatriarch).
constexpr uint32_t kPatriarchFlags = 0x00000005;
constexpr uint32_t kPatriarchBytes = kOfficeArtHeaderSize + (kOfficeArtHeaderSize + kGroupShapeBytes) + (kOfficeArtHeaderSize + 8);
constexpr uint32_t kFspBytes = kOfficeArtHeaderSize + 8;
constexpr uint32_t kAnchorBytes = kOfficeArtHeaderSize + 18;
constexpr uint16_t kRectangleShapeType = 1;
constexpr uint16_t kRectangleObjectType = 2;

void raise(BiffRecord& record, uint32_t bytes)
{
    record.lengthOverride += static_cast<int32_t>(bytes);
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

}  // namespace

XlsSheetDrawings::XlsSheetDrawings(const XlsShapeSheet& sheet) : sheet_(sheet)
{
    const auto add = [&](const core::ComPtr<DrawingItem>& drawing) {
        if (!drawing) return;
        drawings_.push_back(drawing);
        splitDrawingBorders(*drawing, drawings_, sheet_.document);
    };
    for (const core::ComPtr<DrawingItem>& drawing : sheet_.document.getDrawings()) add(drawing);
    for (const core::ComPtr<DrawingItem>& drawing : sheet_.grid.drawings()) add(drawing);
}

void XlsSheetDrawings::addToDrawingGroup(XlsDrawingGroup& group, XlsSheetPictureMaps& maps)
{
    drawingId_ = group.addSheet(sheet_.document, sheet_.rowLayouter, drawings_, maps);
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
    BiffSheetDrawingScope scope(static_cast<uint32_t>(drawings_.size()) + 1);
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

    std::vector<std::pair<const DrawingItem*, uint16_t>> comments;
    for (size_t i = 0; i < drawings_.size(); ++i) {
        const DrawingItem& drawing = *drawings_[i];
        const auto object = static_cast<uint16_t>(i + 1);
        OfficeArtBytesRecord fsp = makeOfficeArtFsp(kOfficeArtFirstShapeId + object, kRectangleShapeType);
        OfficeArtFoptRecord fopt;
        OfficeArtFixed18Record anchor(kClientAnchor);
        BiffFixed18Record common = makeFtCmoRecord(kRectangleObjectType, object, 0);
        BiffTxoRecord txo;
        XlsShapeRecords records{fsp, fopt, anchor, common, txo};
        buildShapeProperties(sheet_, drawing, records);

        const bool text = shapeHasText(drawing.getDrawingType());
        const uint32_t foptBytes = kOfficeArtHeaderSize + 6 * static_cast<uint32_t>(std::min<size_t>(fopt.properties.size(), 0x0FFF));
        const uint32_t shapeBytes = kOfficeArtHeaderSize + kFspBytes + foptBytes + kAnchorBytes + kOfficeArtHeaderSize;
        const uint32_t textboxBytes = text ? kOfficeArtHeaderSize : 0;
        if (i == 0) {
            raise(scope.msoDrawing, shapeBytes);
        } else {
            BiffEmptyRecord part(biff::kMsoDrawing, static_cast<int32_t>(shapeBytes));
            scope.writeChild(part);
        }
        raise(scope.dgContainer, shapeBytes + textboxBytes);
        raise(scope.spgrContainer, shapeBytes + textboxBytes);
        OfficeArtHeaderRecord container(kSpContainer, static_cast<int32_t>(shapeBytes + textboxBytes - kOfficeArtHeaderSize));
        OfficeArtHeaderRecord clientData(kClientData, 0);
        scope.writeChild(container);
        scope.writeChild(fsp);
        scope.writeChild(fopt);
        scope.writeChild(anchor);
        scope.writeChild(clientData);

        BiffObjScope obj(common);
        scope.open(obj);
        scope.close();
        if (text) {
            BiffEmptyRecord part(biff::kMsoDrawing, static_cast<int32_t>(textboxBytes));
            OfficeArtHeaderRecord textbox(kClientTextbox, 0);
            scope.writeChild(part);
            scope.writeChild(textbox);
            scope.writeChild(txo);
        }
        if (drawing.getDrawingType() == kCommentDrawing) comments.emplace_back(&drawing, object);
    }
    sheet.close();
    for (const auto& [drawing, object] : comments) writeNote(sheet, sheet_, *drawing, object);
}

}  // namespace tabra

#pragma once
// The OfficeArt shape of one drawing of a sheet, filled from the drawing and its format: the
// shape and object types by drawing kind, the client anchor on the sheet's grid with the flips
// of a line, the properties of line, fill, rotation, picture, cropping and text, and the
// alignment and rotation of the text record. The records are made empty by the sheet's drawing
// writer and handed in; only the drawing's own data and the sheet's maps are read.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "export/excel/officeart/OfficeArtRecord.h"
#include "export/excel/records/BiffTxoRecord.h"
#include "export/excel/records/OfficeArtFoptRecord.h"
#include "export/excel/records/XlsFixedRecords.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

class CellFormat;
class DrawingItem;
class SheetGrid;
class SheetGridCellTexts;
struct ITabraDocument;

// Shape property numbers (OfficeArt FOPT), with the blip flag where a property names a picture.
namespace shape {
inline constexpr uint16_t kRotation = 4;
inline constexpr uint16_t kProtectionBooleans = 127;
inline constexpr uint16_t kTextId = 128;
inline constexpr uint16_t kTextLeft = 129;
inline constexpr uint16_t kTextTop = 130;
inline constexpr uint16_t kTextRight = 131;
inline constexpr uint16_t kTextBottom = 132;
inline constexpr uint16_t kWrapText = 133;
inline constexpr uint16_t kAnchorText = 135;
inline constexpr uint16_t kTextDirection = 139;
inline constexpr uint16_t kGeoTextBooleans = 188;
inline constexpr uint16_t kCommentTextBooleans = 190;
inline constexpr uint16_t kTextBooleans = 191;
inline constexpr uint16_t kCropFromTop = 256;
inline constexpr uint16_t kCropFromBottom = 257;
inline constexpr uint16_t kCropFromLeft = 258;
inline constexpr uint16_t kCropFromRight = 259;
inline constexpr uint16_t kPictureBlip = 0x4000 | 260;
inline constexpr uint16_t kShadowOffset = 344;
inline constexpr uint16_t kFillType = 384;
inline constexpr uint16_t kFillColor = 385;
inline constexpr uint16_t kFillOpacity = 386;
inline constexpr uint16_t kFillBlip = 0x4000 | 390;
inline constexpr uint16_t kFillStyleBooleans = 447;
inline constexpr uint16_t kLineColor = 448;
inline constexpr uint16_t kLineWidth = 459;
inline constexpr uint16_t kLineDashing = 462;
inline constexpr uint16_t kLineEndCapStyle = 471;
inline constexpr uint16_t kLineStyleBooleans = 511;
inline constexpr uint16_t kGroupShapeBooleans = 959;

// Shape types of the FSP instance.
inline constexpr uint16_t kRectangleShape = 1;
inline constexpr uint16_t kEllipseShape = 3;
inline constexpr uint16_t kLineShape = 20;
inline constexpr uint16_t kTextBoxShape = 202;

// Object types of the OBJ's common sub-record.
inline constexpr uint16_t kLineObject = 1;
inline constexpr uint16_t kRectangleObject = 2;
inline constexpr uint16_t kOvalObject = 3;
inline constexpr uint16_t kNoteObject = 25;

// Scheme colours: the system foreground and background.
inline constexpr uint32_t kForegroundColor = 0x08000040;
inline constexpr uint32_t kBackgroundColor = 0x08000041;
// 1.0 in 16.16 fixed point.
inline constexpr uint32_t kOpaque = 0x00010000;
}  // namespace shape

// The picture-store entries of a sheet's drawings, by drawing id, 0-based.
struct XlsSheetPictureMaps {
    std::map<uint32_t, uint32_t> pictures;
    std::map<uint32_t, uint32_t> patternTiles;
};

// What the shape builder reads of the sheet: the document, the first layouter (cells and
// comments), the second one (anchors and grid widths), the grid, the picture maps, the cell
// text boxes the grid made, the text preparation of the grid and the font index of a format.
struct XlsShapeSheet {
    ITabraDocument& document;
    ITabraLayouter& cellLayouter;
    ITabraLayouter& rowLayouter;
    const SheetGrid& grid;
    const XlsSheetPictureMaps& pictureMaps;
    SheetGridCellTexts& texts;
    std::function<uint16_t(const CellFormat&)> fontIndexOf;
    // Anchors that replace a drawing's own for the export, by drawing id.
    const std::map<uint32_t, CellAnchorPair>* exportAnchors = nullptr;
    // The sheet anchors of group members, whose own anchors place them inside their groups.
    const std::map<const DrawingItem*, CellAnchorPair>* memberAnchors = nullptr;

    // Whether the drawing is one of the text boxes the grid made for cell texts.
    bool isCellTextBox(const DrawingItem& drawing) const;

    // The grid's text boxes, gathered on the first question.
    mutable std::optional<std::set<const DrawingItem*>> cellTextBoxes{};
};

// The records of one shape as the drawing writer makes them.
struct XlsShapeRecords {
    OfficeArtBytesRecord& fsp;
    OfficeArtFoptRecord& fopt;
    OfficeArtFixed18Record& anchor;
    BiffFixed18Record& common;
    BiffTxoRecord& txo;
};

// The anchor a drawing is exported with: a group member's sheet anchor, its entry in the sheet's
// export anchors, else its own.
CellAnchorPair getDrawingExportAnchor(const XlsShapeSheet& sheet, const DrawingItem& drawing);

// A drawing's anchor on the sheet's grid: grid columns and rows with offsets in 1/288 inch (a
// comment's box beside its cell, corners ordered), and the flips of a line drawn backwards.
struct GridShapeAnchor {
    CellAnchorPair anchor;
    bool flipH = false;
    bool flipV = false;
};
GridShapeAnchor gridShapeAnchor(const XlsShapeSheet& sheet, const DrawingItem& drawing);

// The client anchor on the sheet's grid, the FSP's anchor and flip flags and the common
// sub-record's flags; the start of every kind's builder, and all a group shape takes.
void buildShapeAnchor(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records);

// Fills the records of the drawing's shape by its kind; a group, a control or an unknown kind
// leaves them as they are.
void buildShapeProperties(const XlsShapeSheet& sheet, const DrawingItem& drawing, XlsShapeRecords& records);

// Whether a drawing of this kind gets a text record (text boxes and comments).
bool shapeHasText(uint32_t drawingKind) noexcept;

}  // namespace tabra

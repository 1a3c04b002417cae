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
#include "model/excel/OfficeArtShapeProperties.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

class CellFormat;
class DrawingItem;
class SheetGrid;
class SheetGridCellTexts;
struct ITabraDocument;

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

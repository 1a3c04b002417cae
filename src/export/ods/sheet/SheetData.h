#pragma once
// One sheet of an ODS export: its document with the layouter that measures it, the drawing
// painter made for it, the writers it writes into, and everything the per-sheet steps compute
// before its table is written: the spans, the grid, the drawings made from cell pictures and
// texts, and the shape entries.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Font.h"
#include "export/ods/sheet/SheetGridRecord.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
struct IDrawingPainter;
}

namespace tabra::ods {

struct XmlWriterSlot;

struct SheetData {
    // The letters "A" to "Z" that column names are made of.
    SheetData();
    SheetData(SheetData&&) noexcept;
    SheetData& operator=(SheetData&&) noexcept;
    ~SheetData();

    // Keeps the layouter, takes its metrics and measuring context, and makes the sheet's drawing
    // painter: a drawing renderer set to the document, the metrics, the context and the
    // layouter, painting without marks of incomplete cells. The layouter before is released.
    void attachLayouter(ITabraLayouter* newLayouter);

    std::vector<std::u16string> columnLetters;
    core::ComPtr<ITabraDocument> document;
    // From 1 in the order given; 1 for a document added alone.
    int32_t sheetNumber = 0;
    std::u16string name;
    core::ComPtr<ITabraLayouter> layouter;
    // The layouter's; valid while the layouter is held.
    const ZoomScale* metrics = nullptr;
    core::ComPtr<IMeasureContext> measure;
    core::ComPtr<IDrawingPainter> painter;
    // The exporter's writers of the parts the sheet is written into; not owned.
    XmlWriterSlot* contentWriter = nullptr;
    XmlWriterSlot* stylesWriter = nullptr;
    XmlWriterSlot* fontsWriter = nullptr;
    XmlWriterSlot* settingsWriter = nullptr;

    SheetGridRecord grid;
    int64_t columnEdgeCount = 0;
    // Column-unit positions at which a page break falls between grid columns.
    std::map<int32_t, bool> columnPageBreaks;
    // The drawings made from cell pictures and cell texts, in the order made, and the text
    // drawings among them.
    std::vector<core::ComPtr<DrawingItem>> extraDrawings;
    std::vector<core::ComPtr<DrawingItem>> extraTextDrawings;
    std::vector<GridRow> gridRows;
    std::vector<GridInterval> gridColumns;
    // The next shape entry takes this number and advances it; carried from sheet to sheet.
    int64_t drawingNumber = 0;
    std::vector<std::shared_ptr<ShapeEntry>> shapes;
    // Set when the document was added alone: its pictures are named without a sheet number.
    bool singleSheet = true;
    core::Font font;
};

}  // namespace tabra::ods

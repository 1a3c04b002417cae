#pragma once
// A document with two layouters over it (the second keeps the heights of hidden rows) and a
// sheet grid built from them, with pictures for cells and plain text rules for the grid's
// questions about cell texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "export/excel/grid/SheetGrid.h"
#include "export/excel/grid/SheetGridCellTexts.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/ExportGeometryFixture.h"
#include "model/measure/UnitScale.h"

namespace tabra::test {

// Carriage returns dropped and one trailing line feed removed; lines counted by line feeds. A
// neighbour is free when the document holds no record of it or the record has no text.
class PlainCellTexts : public SheetGridCellTexts {
public:
    explicit PlainCellTexts(ITabraDocument& document) : document_(document) {}
    uint32_t prepareText(std::u16string& text) override
    {
        std::erase(text, u'\r');
        const auto lines = static_cast<uint32_t>(1 + std::count(text.begin(), text.end(), u'\n'));
        if (!text.empty() && text.back() == u'\n') text.pop_back();
        return lines;
    }
    bool isFreeForOverflow(CellPosition cell) override
    {
        FormatPairView view;
        return !document_.findCell(cell.row, cell.column, view) || !view.first() ||
               !view.first()->hasProperty(ContentRecord::kText);
    }

private:
    ITabraDocument& document_;
};

class SheetGridFixture : public ExportGeometryFixture {
protected:
    ~SheetGridFixture() override
    {
        grid.reset();
        rowLayouter.reset();
    }

    // The document, the first layouter and a second one that keeps hidden rows' heights.
    void bindLayouters(int32_t version = kCurrentVersion)
    {
        grid.reset();
        rowLayouter.reset();
        bind(version);
        ASSERT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, rowLayouter.putVoid()), S_OK);
        rowLayouter->setDocument(document.get());
        rowLayouter->setMeasureContext(measure.get());
        rowLayouter->setShowHiddenRows(true);
        texts = std::make_unique<PlainCellTexts>(*document);
    }
    // The grid of the document's first rows.
    SheetGrid& build(int32_t rows, bool streamMode = false)
    {
        grid = std::make_unique<SheetGrid>(SheetGridSource{*document, *layouter, *rowLayouter, *texts, streamMode});
        grid->build(rows);
        return *grid;
    }
    // A new column set with the widths, given to the rows.
    core::ComPtr<ColumnSet> setOfRows(int32_t first, int32_t last, std::initializer_list<uint32_t> widths)
    {
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        for (int32_t row = first; row <= last; ++row) document->setColumnSetOfRow(row, set);
        setWidths(set.get(), widths);
        return set;
    }
    void setWidths(ColumnSet* set, std::initializer_list<uint32_t> widths)
    {
        set->setColumnCount(static_cast<int32_t>(widths.size()));
        int32_t column = 0;
        for (const uint32_t width : widths) setColumnFormat(set, column++, {{kPropWidth, width}});
    }
    // A drawing of the kind over the anchor with a format of the properties, given the next id;
    // addDrawing also puts it into the document.
    core::ComPtr<DrawingItem> drawingOf(uint32_t kind, const CellAnchorPair& anchor, const CellFormat& format = {})
    {
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(document.get(), kind);
        drawing->setId(++lastDrawingId);
        drawing->setAnchor(cellAreaOf(anchor));
        drawing->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        return drawing;
    }
    // A drawing for a group, placed by its left, top, right and bottom in ten-thousandths of the
    // group's box (a line from the first corner to the second).
    core::ComPtr<DrawingItem> memberOf(uint32_t kind, const core::Rect& place, const CellFormat& format = {})
    {
        return drawingOf(kind, {{place.left, place.top, 0, 0}, {place.right, place.bottom, 0, 0}}, format);
    }
    core::ComPtr<DrawingItem> addDrawing(uint32_t kind, const CellAnchorPair& anchor, const CellFormat& format = {})
    {
        core::ComPtr<DrawingItem> drawing = drawingOf(kind, anchor, format);
        document->insertDrawing(drawing.get(), nullptr, false);
        return drawing;
    }
    std::vector<int32_t> columnLines() const { return {grid->columnLines().begin(), grid->columnLines().end()}; }
    std::vector<int32_t> rowLines() const { return {grid->rowLines().begin(), grid->rowLines().end()}; }

    core::ComPtr<ITabraLayouter> rowLayouter;
    std::unique_ptr<PlainCellTexts> texts;
    std::unique_ptr<SheetGrid> grid;
    uint32_t lastDrawingId = 0;
};

}  // namespace tabra::test

#pragma once
// One sheet of a document laid onto the single column grid of a spreadsheet file. A document
// lets every row use its own column set, holds pictures beside cell texts and shows centred
// text spilling over empty neighbours; the grid takes every column line of every column set in
// use, every row line and every line that keeps a picture apart from its text or bounds centred
// overflow, and addresses each document cell by the indexes of its lines.
//
// Built once per sheet (build); afterwards the grid is final and only answers. The same pass
// turns cell pictures into picture drawings and text that must lie over its picture into text
// drawings, which the sheet's drawing writer takes from drawings() after the document's own.
//
// Units: row positions are vertical document units from the second layouter's row heights
// (1/288 inch), column positions horizontal document units (eighths of a character).
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "export/excel/grid/GridSplit.h"
#include "model/export/CellPicturePlace.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

class CellFormat;
class CellFormatLevels;
class ColumnSet;
class ContentRecord;
class DrawingItem;
struct IDocumentText;
class SheetGridCellTexts;
struct ITabraDocument;

struct SheetGridSource {
    ITabraDocument& document;
    // Measures cells and their texts for centred overflow.
    ITabraLayouter& cellLayouter;
    // Gives the row heights (keeping those of hidden rows), the cell rectangles of pictures and
    // text boxes, and the anchors of the drawings made here.
    ITabraLayouter& rowLayouter;
    SheetGridCellTexts& texts;
    // Stream output: every column takes its set's default width.
    bool streamMode = false;
};

class SheetGrid {
public:
    using Boundaries = std::vector<uint32_t>;
    using DrawingQueue = std::deque<core::ComPtr<DrawingItem>>;

    explicit SheetGrid(const SheetGridSource& source);
    SheetGrid(const SheetGrid&) = delete;
    SheetGrid& operator=(const SheetGrid&) = delete;
    ~SheetGrid();

    // Lays the sheet's first rowCount rows out; a later call changes nothing.
    void build(int32_t rowCount);

    // The grid's lines, ascending, each holding 0; the row lines once the grid is built.
    const std::set<int32_t>& columnLines() const noexcept { return columnLines_; }
    const std::vector<int32_t>& rowLines() const noexcept { return rowLineValues_; }
    // Lines minus one; 0 when only the line 0 exists.
    uint32_t gridColumnCount() const noexcept;
    uint32_t gridRowCount() const noexcept;

    // The grid column line of each column edge of the row's column set (the first 0); empty
    // for a set the grid did not meet.
    const Boundaries& columnBoundariesOfRow(int32_t row) const;
    const Boundaries& columnBoundariesOf(const ColumnSet* set) const;
    // The set's boundaries; for a set the grid did not meet, the default set's.
    const Boundaries& columnBoundariesOrDefault(const ColumnSet* set) const;
    // The column sets the grid met, each with its boundaries.
    const std::map<const ColumnSet*, Boundaries>& columnSetBoundaries() const noexcept { return setBoundaries_; }
    // The grid row line of row 0's top (0), then of every row's bottom.
    const Boundaries& rowBottoms() const noexcept { return rowBottoms_; }
    // The splits of cells, resolved to grid line indexes.
    const GridSplitMap& splits() const noexcept { return splits_; }
    // The grid columns of the merged area that shows each centred text overflowing its cell, by
    // the text's cell (row, column): from where its overflow ends on the left to where it ends
    // on the right, over the free neighbours it reaches.
    const std::map<std::pair<int32_t, int32_t>, GridColumnSpan>& centredOverflows() const noexcept { return overflowSpans_; }

    // The position of grid line g; beyond the last line the lines go on at the default column
    // width (columns) or at the second layouter's height of row g (rows).
    int32_t gridLineX(int32_t g) const;
    int32_t gridLineY(int32_t g) const;
    // The grid column that holds the point offset units right of the left edge of the document
    // cell, and the point's offset inside that grid column.
    int32_t gridColumnOf(int32_t row, int32_t column, int32_t offset, int32_t& inColumnOffset) const;
    // The grid row that holds the point offset units below the top of the document row, and the
    // point's offset inside it.
    int32_t gridRowOf(int32_t row, int32_t offset, int32_t& inRowOffset) const;

    // The first row the document holds or a drawing touches; 0 when there is none.
    int32_t firstUsedRow() const noexcept { return firstUsedRow_; }
    // The largest column count of the column sets met.
    int32_t widestColumnCount() const noexcept { return widestColumnCount_; }
    // The width of the default column set's columns, horizontal document units.
    uint16_t defaultColumnWidth() const noexcept { return defaultColumnWidth_; }

    // The drawings made for cell pictures and cell texts, in the order made.
    const DrawingQueue& drawings() const noexcept { return drawings_; }
    // The text drawings among them.
    const std::vector<core::ComPtr<DrawingItem>>& textBoxes() const noexcept { return textBoxes_; }

    // The text a cell shows, prepared for export, with no-break spaces as spaces; answers its
    // line count (0 without a cell record).
    uint32_t getCellDisplayText(int32_t row, int32_t column, std::u16string& out) const;
    // The same for the content record of a cell already found.
    uint32_t displayTextOf(const ContentRecord& content, std::u16string& out) const;

private:
    void addColumnSetBoundaries(Boundaries& boundaries, ColumnSet& set);
    void layoutRows();
    void layoutCell(int32_t row, int32_t column, const CellFormatLevels& levels, int32_t version);
    void splitBesideOrAbovePicture(CellPosition cell, const CellFormat& format, const CellPicturePlace& place);
    int32_t splitBesidePicture(CellPosition cell, uint32_t position, const CellPicturePlace& place);
    int32_t splitAbovePicture(uint32_t position, const CellPicturePlace& place);
    void addCellPictureDrawing(const CellFormat& format, const CellPicturePlace& place);
    void addCellTextBox(CellPosition cell, const CellFormat& format);
    core::Rect placeCellTextBox(const CellFormat& format, CellPosition cell, const CellAnchorPair& area);
    void splitCentredOverflow(int32_t row, int32_t column, const CellFormat& format);
    void extendOverflowLeft(int32_t row, int32_t column, int32_t half);
    // Answers the line the overflow needs beyond the row's last column, or kNoLine.
    int32_t extendOverflowRight(int32_t row, int32_t column, int32_t half);
    void resolveIndexes();
    void resolveCentredOverflows();
    // The index of a column line of the final grid.
    uint32_t columnLineIndex(int32_t x) const;
    uint32_t nextDrawingId();

    SheetGridSource source_;
    // The document's texts, asked for every cell's text.
    core::ComPtr<IDocumentText> documentText_;
    std::set<int32_t> columnLines_;
    // The row lines while the grid is built; a tall sheet has one a row, and once built, the
    // vector below holds them alone.
    std::set<int32_t> rowLines_;
    // The same lines in a vector each, once the grid is built.
    std::vector<int32_t> columnLineValues_;
    std::vector<int32_t> rowLineValues_;
    Boundaries rowBottoms_;
    std::map<const ColumnSet*, Boundaries> setBoundaries_;
    // The document's default column set, kept alive by sets_.
    const ColumnSet* defaultSet_ = nullptr;
    // Keeps the sets of setBoundaries_ alive.
    std::vector<core::ComPtr<ColumnSet>> sets_;
    GridSplitMap splits_;
    // Each centred text that overflows its cell: half its excess width in device pixels, and the
    // line its overflow needs beyond the row's last column (kNoLine without one).
    static constexpr int32_t kNoLine = -1;
    struct CentredOverflow {
        int32_t half = 0;
        int32_t beyondLine = kNoLine;
    };
    std::map<std::pair<int32_t, int32_t>, CentredOverflow> overflows_;
    std::map<std::pair<int32_t, int32_t>, GridColumnSpan> overflowSpans_;
    int32_t firstUsedRow_ = 0;
    int32_t rowCount_ = 0;
    int32_t widestColumnCount_ = 0;
    uint16_t defaultColumnWidth_ = 9;
    DrawingQueue drawings_;
    std::vector<core::ComPtr<DrawingItem>> textBoxes_;
    uint32_t drawingId_ = 0;
    bool built_ = false;
};

}  // namespace tabra

#pragma once
// The edits of a document's areas: inserting and deleting areas (with everything that refers to
// cells by coordinates following), splitting cells and clearing areas.
//
// It owns no state of its own: it works on the document's parts (the column sets, rows, cell
// objects, merges, named areas, groups, drawings and print setup), given at construction, and
// reaches the document through its AreaEditHost. Copies into another document are SheetAreaCopies'.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/area/PutAreaOptions.h"
#include "model/drawing/PlacedDrawings.h"
#include "model/edit/AreaEditHost.h"
#include "model/edit/AreaShiftPlan.h"
#include "model/group/SheetOutlineGroups.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/merge/SheetMerges.h"
#include "model/print/PrintSetup.h"
#include "model/range/SheetNamedAreas.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

// The parts of the document the edits change.
struct AreaEditParts {
    SheetColumnSets& sets;
    RowStorage& rows;
    CellObjectMap& cellObjects;
    SheetMerges& merges;
    SheetNamedAreas& namedAreas;
    SheetOutlineGroups& groups;
    PlacedDrawings& drawings;
    PrintSetup& printSetup;
};

class SheetAreaEdits {
public:
    // From this platform compatibility version on, merged rectangles that a rectangle's shift
    // would cut apart are unmerged first.
    static constexpr int32_t kUnmergeStraddlingVersion = 80307;

    SheetAreaEdits(AreaEditHost& host, const AreaEditParts& parts)
        : host_(host), sheetSets_(parts.sets), rows_(parts.rows), cellObjects_(parts.cellObjects),
          merges_(parts.merges), namedAreas_(parts.namedAreas), groups_(parts.groups), drawings_(parts.drawings),
          printSetup_(parts.printSetup)
    {
    }
    SheetAreaEdits(const SheetAreaEdits&) = delete;
    SheetAreaEdits& operator=(const SheetAreaEdits&) = delete;

    // ---- Inserting and deleting areas ----------------------------------------------------------
    // A rows area always shifts vertically and a columns area horizontally; adjustDependents also
    // moves drawings, named, merged and print areas and the repeated lines (groups and page breaks
    // move in any case); formatFrom 0 leaves new lines unformatted, 1 formats them like the line
    // after them, 2 like the line before (the one after at line 0). Everything is planned and
    // recorded for undo before the first change. Bounds outside the sheet, and insertions that
    // would push lines past its end, are refused (core::IllegalArgumentException).
    void deleteArea(const AreaRef& area, bool vertical, bool adjustDependents);
    void insertArea(const AreaRef& area, bool vertical, bool adjustDependents, int32_t formatFrom);
    void insertAreaVertically(const AreaRef& area, bool atArea);
    void deleteAreaVertically(const AreaRef& area);
    void insertAreaHorizontally(const AreaRef& area, bool atArea);
    void deleteAreaHorizontally(const AreaRef& area);
    bool canInsertAreaVertically(const AreaRef& area, bool atArea);
    bool canDeleteAreaVertically(const AreaRef& area);
    bool canInsertAreaHorizontally(const AreaRef& area, bool atArea);
    bool canDeleteAreaHorizontally(const AreaRef& area);
    // Whether shifting the area (direction 1: vertically) keeps every table and bound range it
    // reaches the same size and, for a rectangle, cuts no named area apart.
    bool canShiftArea(const AreaRef& area, int32_t direction);
    // The rows areas a vertical shift of the area is made of, in the order they are shifted: the
    // area's rows (atArea) or as many rows directly below them; for a columns area one part per
    // run of rows of its column set, the lowest run first.
    std::vector<AreaRef> splitForVerticalShift(const AreaRef& area, bool atArea);
    // The columns area a horizontal shift of the area moves: its columns (atArea) or as many
    // columns directly right of them.
    AreaRef blockForHorizontalShift(const AreaRef& area, bool atArea);

    // ---- Splitting cells -----------------------------------------------------------------------
    void splitCells(const AreaRef& area, bool byRows);

    // ---- Clearing areas ------------------------------------------------------------------------
    // The full mask removes the area's rows, column entries and cells (the whole document is
    // reset); any other mask removes the selected format and content properties.
    void clearArea(const AreaRef& area, uint64_t mask, bool removeNamedAreas);
    // Also removes the drawings in the area when the options say so; controls stay.
    void clearAreaWithOptions(const AreaRef& area, const PutAreaOptions& options);

private:
    ITabraDocument& doc() { return host_.editDocument(); }
    int32_t usedRows() { return doc().getUsedRowCount(); }
    ColumnSet& setOrDefault(ColumnSet* set) noexcept { return sheetSets_.orDefault(set); }
    void recordMergeAdded(const MergeEntry& entry);
    void recordMergeRemoved(const MergeEntry& entry);

    // One insertion or deletion: the plan and its steps.
    AreaShiftPlan planShift(const AreaRef& area, bool vertical, bool insertion);
    void findShiftBand(AreaShiftPlan& plan);
    // The last row a rectangle shifted down moves, when the rows below stop keeping its column set
    // before the end of the rows after it.
    std::optional<int32_t> lastMovedRow(const AreaRef& area, const core::Rect& block, const core::Rect& after);
    void checkInsertion(const AreaShiftPlan& plan, int32_t formatFrom);
    // Makes the plan's records (when an undo step records), then its changes.
    void runShift(AreaShiftPlan& plan);
    void planCellShift(AreaShiftPlan& plan, int32_t formatFrom);
    void shiftCellsForInsert(AreaShiftPlan& plan);
    void shiftCellsForDelete(AreaShiftPlan& plan);
    // The cell objects that moves selects go to target, each told its new cell.
    void moveCellObjects(const std::function<bool(const CellPosition&)>& moves,
                         const std::function<CellPosition(const CellPosition&)>& target);
    // Row from (its format and cells) becomes row to, replacing it.
    void moveRow(int32_t from, int32_t to);
    // The column sets of the rows (in the order given) move by `by` rows.
    void moveRowColumnSets(const std::vector<int32_t>& rows, int64_t by);
    // The row's cells of columns fromColumn..toColumn - 1 move by `by` columns.
    void moveCellsOfRow(int32_t row, int64_t fromColumn, int64_t toColumn, int64_t by);
    // The cells of columns left..right - 1 of row from go to row to, replacing those there.
    void moveCellsBetweenRows(int32_t from, int32_t to, int32_t left, int32_t right);
    void formatNewLines(const AreaShiftPlan& plan, int32_t formatFrom);
    void copyNewLineFormat(int32_t sourceRow, int32_t sourceColumn, int32_t row, int32_t column);

    // What follows the shifted cells. The merges' steps of the plan made into its undo records
    // and changes.
    void takeMergeSteps(AreaShiftPlan& plan);
    void planRemovalsInBlock(AreaShiftPlan& plan);
    void planDrawingRemoval(AreaShiftPlan& plan, const core::ComPtr<DrawingItem>& drawing);
    void planDeletedDrawings(AreaShiftPlan& plan);
    void planDrawingShift(AreaShiftPlan& plan);
    // The area as the shift leaves it, none when it stays; pushedOut when a band pushed it out.
    std::optional<AreaRef> shiftedDependent(const AreaShiftPlan& plan, const AreaRef& area, bool& pushedOut);
    void planNamedAreaShift(AreaShiftPlan& plan);
    void planPrintAreaShift(AreaShiftPlan& plan);
    void planRepeatedLinesShift(AreaShiftPlan& plan);
    void planGroupShift(AreaShiftPlan& plan);
    void planPageBreakShift(AreaShiftPlan& plan);

    // Clearing areas: the steps of the full mask (the area's rows, column entries and cells
    // removed) and of any other (the selected properties removed from the rows and column entries,
    // then from the cells), the cell rows an area reaches, and the pool index of the indexed format
    // without the selected properties.
    struct ClearedArea;
    std::vector<int32_t> clearedCellRows(const ClearedArea& area);
    void removeAreaContent(const ClearedArea& area);
    int32_t withoutProperties(uint64_t index, uint64_t formatMask);
    void removeLineFormatProperties(const ClearedArea& area, uint64_t formatMask);
    void removeCellProperties(const ClearedArea& area, uint64_t formatMask, uint32_t contentMask);

    // Splits row `row` over columns column .. column + count - 1 (byRows), else column `column`
    // over rows row .. row + count - 1.
    void splitLine(int32_t row, int32_t column, bool byRows, int32_t count);
    // Its steps: the line and its sizes, the runs of cells joined to their new neighbours, the
    // whole-line merge holding the line, and what grows over the new line: merges, named areas and
    // drawings; the line's size shared between the two lines.
    struct SplitLine;
    struct SplitLineSizes;
    struct JoinRun;
    bool inLineSet(const SplitLine& split, const MergeEntry& entry);
    SplitLineSizes measureSplitLine(const SplitLine& split);
    std::vector<JoinRun> findJoinRuns(const SplitLine& split);
    std::optional<MergeEntry> findHoldingMerge(const SplitLine& split);
    void growMergesOverNewLine(const SplitLine& split, const std::optional<MergeEntry>& held);
    void growNamedAreasOverNewLine(const SplitLine& split);
    void growDrawingsOverNewLine(const SplitLine& split);
    void shareLineSize(const SplitLine& split, const SplitLineSizes& sizes);

    AreaEditHost& host_;
    SheetColumnSets& sheetSets_;
    RowStorage& rows_;
    CellObjectMap& cellObjects_;
    SheetMerges& merges_;
    SheetNamedAreas& namedAreas_;
    SheetOutlineGroups& groups_;
    PlacedDrawings& drawings_;
    PrintSetup& printSetup_;
};

}  // namespace tabra

#pragma once
// The insertion and deletion of a document's areas, with everything that refers to cells by
// coordinates following, and the blocks of the vertical and horizontal operations.
//
// It owns no state of its own: it works on the document's parts (the column sets, rows, cell
// objects, merges, named areas, groups, drawings and print setup), given at construction, and
// reaches the document through its AreaEditHost. Clearing areas is SheetAreaClearing's, splitting
// cells SheetCellSplits' and copies into another document SheetAreaCopies'.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/drawing/PlacedDrawings.h"
#include "model/edit/AreaEditHost.h"
#include "model/edit/AreaEditParts.h"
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

private:
    ITabraDocument& doc() { return host_.editDocument(); }
    int32_t usedRows() { return doc().getUsedRowCount(); }
    ColumnSet& setOrDefault(ColumnSet* set) noexcept { return sheetSets_.orDefault(set); }

    // One insertion or deletion: the plan and its steps.
    AreaShiftPlan planShift(const AreaRef& area, bool vertical, bool insertion);
    void findShiftBand(AreaShiftPlan& plan);
    // The last row a rectangle shifted down moves, when the rows below stop keeping its column set
    // before the end of the rows after it.
    std::optional<int32_t> lastMovedRow(const AreaRef& area, const core::Rect& block, const core::Rect& after);
    // Refuses, before any change, an insertion that would push cells, column entries, cell
    // objects or (when dependents move) drawings past the last row or column they may have.
    void checkInsertion(const AreaShiftPlan& plan, bool movesDependents, int32_t formatFrom);
    // The rightmost column at or after the plan's first that a horizontal shift moves (a column
    // entry, a cell or a cell object), -1 for none.
    int64_t lastMovedColumn(const AreaShiftPlan& plan);
    // Raises the error of an insertion that would push something past the last row (vertical) or
    // column of the sheet.
    [[noreturn]] static void refusePushedPastTheEnd(bool vertical);
    // Whether a horizontal shift moves a drawing to ask more columns than one edit may make.
    bool movesDrawingPastLastColumn(const AreaShiftPlan& plan);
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

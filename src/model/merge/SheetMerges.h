#pragma once
// The merged areas of a document with their operations: storing and removing entries with change
// marking and undo records, merging and unmerging cells (the content gathered into the first
// cell, or the first cell's look spread over the cells again), the queries of merged areas and of
// the span of a cell, re-fitting the merges to rows that changed their column set, and what an
// insertion or deletion does to them.
//
// The stores are a MergedAreas; the readers and writers of whole documents fill and read them
// directly (stores()). The document is reached through its MergeHost.
#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/area/AreaShiftGeometry.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/merge/MergeEntry.h"
#include "model/merge/MergeHost.h"
#include "model/merge/MergedAreas.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

class CellFormat;

// The merges' part of one insertion or deletion, planned before anything changes: the steps in
// the order their undo records and changes are to be made, and what they removed, for the later
// planning of the same shift to leave alone.
struct MergeShift {
    enum class Step {
        Spread,       // the merged rectangle's first cell spread over its cells, before the shift
        Remove,       // the entry removed
        RecordAdded,  // the undo record of an entry the shift adds back
        AddBack,      // the entry added back, after the removals
    };
    struct Item {
        Step step;
        MergeEntry entry;
    };
    std::vector<Item> steps;
    std::vector<MergeEntry> removed;
    // The largest right column of what a rectangle insertion moved, -1 for none.
    int64_t widestMovedColumn = -1;

    bool wasRemoved(const MergeEntry& entry) const noexcept;
};

class SheetMerges {
public:
    SheetMerges(MergeHost& host, const SheetColumnSets& sets) : host_(host), sets_(sets) {}
    SheetMerges(const SheetMerges&) = delete;
    SheetMerges& operator=(const SheetMerges&) = delete;

    MergedAreas& stores() noexcept { return stores_; }
    const MergedAreas& stores() const noexcept { return stores_; }

    // ---- Entries ------------------------------------------------------------------------------
    // Each marks the document changed; adding records the entry for undo.
    void add(const MergeEntry& entry);
    void replaceAll(const MergeList& merges);
    void remove(const MergeEntry& entry);

    // ---- Queries ------------------------------------------------------------------------------
    bool findAt(int32_t row, int32_t column, core::Rect& out) { return stores_.findAt(row, column, sets_, out); }
    core::Rect cellArea(int32_t row, int32_t column) { return stores_.cellArea(row, column, sets_); }
    // The merges that meet the area (copies of all for the whole table, none for other kinds).
    void collectInArea(MergeList& out, const AreaRef& area, bool insideOnly, bool resolveWholeLines);
    void collectRowBand(RectSet& out, int32_t row) { stores_.collectRowBand(out, row, sets_); }
    // The cell's merged area, else the cell widened over the neighbours its text runs into when
    // its effective format (computed when not given) lets it; empty for a negative row or column.
    core::Rect cellSpan(int32_t row, int32_t column, const CellFormat* effective);

    // ---- Merging and unmerging ----------------------------------------------------------------
    // Merging keeps the first cell's content and format (with the last cell's right and bottom
    // border) and clears the rest; unmerging gives every cell the first cell's look without
    // borders and draws the merged cell's borders around them.
    void mergeCells(const AreaRef& area);
    void unmergeCells(const AreaRef& area, bool insideOnly);
    bool unmergeCellAt(int32_t row, int32_t column);
    // After rows changed their column sets: the merges of the rows follow them (a rows area; other
    // kinds change nothing).
    void refitToRows(const AreaRef& rows);
    // Rows that leave the set from for the set to: to gets a copy of every whole-column merge of
    // from that it has no merge of the same columns for.
    void moveWholeColumnMerges(ColumnSet& from, ColumnSet& to);
    // The column count the set's merged rectangles and whole-column merges need.
    int32_t columnExtentOf(const ColumnSet& set) const;
    // The first cell's look over the rectangle's cells, its borders drawn around them.
    void spreadStrip(const core::Rect& strip, bool markFirstCell);

    // ---- Insertion and deletion ---------------------------------------------------------------
    // Merged rectangles that the shift of a rectangle would cut apart are unmerged first.
    void planStraddling(const AreaShiftGeometry& shift, MergeShift& out);
    // The merges a deletion's block holds wholly are removed.
    void planRemovalsInBlock(const AreaShiftGeometry& shift, MergeShift& out);
    // Rectangle entries, and whole-row or whole-column merges, move with the shift (shrink with a
    // deletion, go when nothing is left of them).
    void planRectangleShift(const AreaShiftGeometry& shift, MergeShift& out);
    void planLineShift(const AreaShiftGeometry& shift, MergeShift& out);
    // Carries out one removal or addition of a planned shift.
    void removeShifted(const MergeEntry& entry);
    void addShifted(const MergeEntry& entry) { stores_.add(entry); }

private:
    ColumnSet& setOf(const MergeEntry& entry) const noexcept { return sets_.orDefault(entry.columnSet.get()); }
    bool ofShiftSet(const AreaShiftGeometry& shift, const MergeEntry& entry);
    void planRemoval(MergeShift& out, const MergeEntry& entry);
    void planReplacement(MergeShift& out, const MergeEntry& entry, const core::Rect& rect, std::vector<MergeEntry>& addedBack);
    static void planAddedBack(MergeShift& out, const std::vector<MergeEntry>& addedBack);

    core::Rect unmergedCellSpan(int32_t row, int32_t column, const CellFormat& built);
    // Merging: the content of a rectangle or a band moved into its first cells before it is
    // merged; unmerging: every cell given the first cell's look again.
    void gatherStrip(const core::Rect& strip);
    void gatherRectIntoFirstCell(const core::Rect& rect);
    void gatherRowBandIntoFirstCells(int32_t firstRow, int32_t lastRow);
    void gatherColumnBandIntoFirstCells(int32_t firstColumn, int32_t lastColumn, ColumnSet& set);
    void spreadFirstCellOverRect(const core::Rect& rect);
    void spreadFirstCellsOverRowBand(int32_t firstRow, int32_t lastRow);
    void spreadFirstCellsOverColumnBand(int32_t firstColumn, int32_t lastColumn, ColumnSet& set);
    void placeCellObject(const ContentRecord& content, int32_t row, int32_t column);
    // The bounds of an area to merge, checked; false when merging it changes nothing.
    bool mergeBounds(const AreaRef& area, core::Rect& rect);
    void removeRectanglesMetByMerge(const core::Rect& area);
    void fitNamedAreasToMerge(const AreaRef& merged);
    void unmergeWholeTable();
    void unmergeLinesEndingIn(const AreaRef& area, const core::Rect& bounds, ColumnSet& owner);
    void unmergeRectanglesOf(const AreaRef& area, bool insideOnly);
    void cancelLineMergesInRect(const core::Rect& bounds, ColumnSet& owner);
    // Removes a stored entry with its undo record and change mark.
    void removeRecorded(const MergeEntry& entry);
    void refitStoresToRows(int32_t firstRow, int32_t lastRow);
    // Re-fits one entry to the column sets of its rows; true when it is to be erased.
    bool refitEntryToRows(MergeEntry& entry, int32_t firstRow, int32_t lastRow);
    void rebindEntry(MergeEntry& entry, const core::ComPtr<ColumnSet>& set);
    void cutAtForeignRow(MergeEntry& entry, int32_t firstRow, int32_t limit);
    bool isSetUsed(ColumnSet& set) const;
    // An unmerge entry about to follow its row to the set: false when no whole-column merge of
    // its columns can be had for that set (the entry is then dropped).
    bool giveColumnMergeToSet(const MergeEntry& entry, const core::ComPtr<ColumnSet>& set);

    MergeHost& host_;
    const SheetColumnSets& sets_;
    MergedAreas stores_;
};

}  // namespace tabra

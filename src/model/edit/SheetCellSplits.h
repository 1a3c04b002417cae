#pragma once
// The splitting of a document's cells: each line of a rectangle of cells becomes two, the other
// cells of the two lines joined back into one, with the merges, named areas and drawings that end
// on the line growing over the new one and the line's size shared between the two.
//
// It owns no state of its own: it works on the document's column sets, merges and named areas,
// given at construction, and reaches the document through its AreaEditHost. Holding references
// only, it is made by the document for each split.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/area/AreaRef.h"
#include "model/edit/AreaEditHost.h"
#include "model/edit/AreaEditParts.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class SheetCellSplits {
public:
    SheetCellSplits(AreaEditHost& host, const AreaEditParts& parts)
        : host_(host), sheetSets_(parts.sets), merges_(parts.merges), namedAreas_(parts.namedAreas)
    {
    }
    SheetCellSplits(const SheetCellSplits&) = delete;
    SheetCellSplits& operator=(const SheetCellSplits&) = delete;

    void splitCells(const AreaRef& area, bool byRows);

private:
    ITabraDocument& doc() { return host_.editDocument(); }
    void recordMergeAdded(const MergeEntry& entry);
    void recordMergeRemoved(const MergeEntry& entry);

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
    const SheetColumnSets& sheetSets_;
    SheetMerges& merges_;
    SheetNamedAreas& namedAreas_;
};

}  // namespace tabra

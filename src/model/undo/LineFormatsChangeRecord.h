#pragma once
// The change record of the row and column formats of an area (change kind 33), kept when rows or
// columns are hidden or shown: which rows or columns of the area existed and their format
// indexes, as runs of consecutive lines with the same index. A rows area keeps its rows, a
// columns area the columns of its column set, the whole table its rows and the columns of every
// column set; a rectangle keeps nothing. Applying it gives back the lines it holds and removes
// the lines it does not hold.
//
// Items after the header: the area; the identifier of its column set (GUID); the run list of the
// area; the count of column sets (u64) and each as its identifier (GUID) and its run list. A run
// list is its count (u64) and each run as start (long), count (int) and format index (u64 stream
// id).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "model/area/AreaRef.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

// count lines from start that exist with the format index value.
struct LineFormatRun {
    int32_t start = 0;
    int32_t count = 0;
    uint64_t value = 0;
    friend bool operator==(const LineFormatRun&, const LineFormatRun&) = default;
};

// Runs in ascending order of start, none overlapping.
class LineFormatRuns {
public:
    const std::vector<LineFormatRun>& runs() const noexcept { return runs_; }
    // Adds a line after every line held: it joins the last run when that run ends just before it
    // with the same value.
    void append(int32_t index, uint64_t value);
    // The value of the line, or none when the runs do not hold it.
    std::optional<uint64_t> find(int32_t index) const;
    // Hands every value to visit, which may change it.
    void visitValues(const FormatIndexVisit& visit);

    void writeListStream(IStreamContext& context) const;
    // A run that is empty, out of order, overlapping or before line 0, or more lines than one edit
    // may make, raises core::ListStreamException.
    void readListStream(IStreamContext& context);

private:
    std::vector<LineFormatRun> runs_;
};

class LineFormatsChangeRecord final : public ChangeRecord {
public:
    // The columns of one column set.
    using SetRuns = std::vector<std::pair<core::ComPtr<ColumnSet>, LineFormatRuns>>;

    // Empty, for reading.
    LineFormatsChangeRecord() noexcept : ChangeRecord(kChangeLineFormats, kRecordLineFormats) {}
    LineFormatsChangeRecord(ITabraDocument& document, const AreaRef& area);

    const AreaRef& area() const noexcept { return area_; }
    const LineFormatRuns& runs() const noexcept { return runs_; }

    bool apply(ITabraDocument& document) override;
    // The top row of a rows or rectangle area, else 0.
    uint32_t firstAffectedIndex() const noexcept override;
    void rebind(const UndoHistoryRemap& table) override;
    void visitFormatIndexes(const FormatIndexVisit& visit) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeLineFormats; }

    // The runs of the document's rows first..last, and of the columns first..last of set.
    static LineFormatRuns rowRuns(ITabraDocument& document, int32_t first, int32_t last);
    static LineFormatRuns columnRuns(ColumnSet& set, int32_t first, int32_t last);
    // The column sets of the document with the runs of all their columns.
    static SetRuns allColumnRuns(ITabraDocument& document);
    // Gives the lines the held runs and removes the others among those that now exist; the runs
    // of the lines as they were.
    static LineFormatRuns putRows(ITabraDocument& document, int32_t first, int32_t last, const LineFormatRuns& held);
    static LineFormatRuns putColumns(ITabraDocument& document, ColumnSet& set, int32_t first, int32_t last,
                                     const LineFormatRuns& held);

    AreaRef area_;
    // The column set of a columns area (the default set for other areas).
    core::ComPtr<ColumnSet> set_;
    LineFormatRuns runs_;
    // The whole table only.
    SetRuns setRuns_;
};

}  // namespace tabra

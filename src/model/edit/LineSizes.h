#pragma once
// Row heights, column widths, the hidden state, width weight factors and automatic widths: read
// for one row or column and as the common value of an area, and set on areas (rows, columns or
// rectangles of a column set, or the whole document). Heights are property 6 of row formats
// (quarter points, negative = automatic), widths property 7 of column formats (eighths of the
// scripting column-width unit); the default format carries the defaults. A block of rows gets
// widths of its own through copies of its column sets.
//
// It owns no state of its own: it works on the document's rows and column sets given at
// construction and reaches the document through its AreaEditHost. Holding references only, it is
// made by the document for each operation.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/Com.h"
#include "model/edit/AreaEditHost.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

class AreaRef;

class LineSizes {
public:
    LineSizes(AreaEditHost& host, RowStorage& rows, SheetColumnSets& sets) noexcept
        : host_(host), rows_(rows), sets_(sets)
    {
    }
    LineSizes(const LineSizes&) = delete;
    LineSizes& operator=(const LineSizes&) = delete;

    // One row or column (in its set, the default set for none); a hidden column is 0 wide and has
    // factor 0.
    int32_t rowHeight(int32_t row);
    int32_t columnWidth(int32_t column, ColumnSet* set);
    uint32_t columnWidthWeightFactor(int32_t column, ColumnSet* set);
    bool isRowHidden(int32_t row);
    bool isColumnHidden(int32_t column, ColumnSet* set);
    bool isColumnAutoWidth(int32_t column, ColumnSet* set);
    // The row's index among the rows that are not hidden.
    int32_t visibleRowIndex(int32_t row);
    // The width and weight factor of a column without an entry: the set's default format, the
    // document's default format, the built-in value.
    int32_t defaultColumnWidth(const ColumnSet& set);
    uint32_t defaultWeightFactor(const ColumnSet& set);

    // The common value of an area: isDefault when no line of it has its own, mixed (and 0) when
    // its lines differ.
    int32_t areaRowHeight(const AreaRef& area, bool& isDefault, bool& mixed);
    int32_t areaColumnWidth(const AreaRef& area, bool& isDefault, bool& mixed);
    uint32_t areaWidthWeightFactor(const AreaRef& area, bool& mixed);
    bool areaHorizontalStretch(const AreaRef& area);

    // The setters; those of widths, factors and stretch refuse (false) rows that an embedded
    // table's area reaches beyond.
    void setAreaRowHeight(const AreaRef& area, bool autoHeight, uint32_t height, bool keepHeights);
    bool setAreaColumnWidth(const AreaRef& area, bool toDefault, uint32_t width);
    bool setAreaWidthWeightFactor(const AreaRef& area, uint32_t factor);
    bool setAreaHorizontalStretch(const AreaRef& area, bool stretch);

    // The distinct column sets of the rows first..last, by identity.
    std::map<ColumnSet*, core::ComPtr<ColumnSet>> columnSetsOfRows(int64_t first, int64_t last);
    // Records the row's format for undo, creates the row when missing and stores its changed format.
    void changeRowFormat(int32_t row, const std::function<void(CellFormat&)>& change);
    // Changes the column entries first..last: with create every column gets an entry, otherwise
    // only existing entries change.
    void changeColumnEntries(ColumnSet& set, int64_t first, int64_t last, bool create,
                             const std::function<void(CellFormat&)>& change);
    // Undo recording of the size and column setters: the column formats (change kind 10), a
    // row's format or, with kDefaultFormatRow, the default format and every row (kind 11).
    void recordColumnFormatsUndo();

private:
    ITabraDocument& doc() { return host_.editDocument(); }
    void recordRowFormatUndo(uint32_t row);

    struct ColumnRange {
        core::ComPtr<ColumnSet> set;
        int64_t first;
        int64_t last;
    };
    // The column sets and column ranges an area's common width, factor or stretch is taken over;
    // cutAtCount cuts a columns or rectangle range at the set's count.
    std::vector<ColumnRange> areaColumnRanges(const AreaRef& area, bool cutAtCount);
    // The columns of a columns or rectangle area in its set (the default set for none), made ready
    // for an edit: checked first when the edit creates entries, then the document is marked
    // changed and the column formats are recorded for undo.
    struct ColumnEdit {
        ColumnSet& set;
        int64_t first;
        int64_t last;
    };
    ColumnEdit beginColumnEdit(const AreaRef& area, bool createsEntries);
    // Whether an embedded table's area meets the rows and reaches beyond them.
    bool rowsCrossNamedArea(const AreaRef& rows);
    // A copy of the set in this document with an identifier of its own.
    core::ComPtr<ColumnSet> copyForRows(ColumnSet& set);
    // Each row of the area whose set copies has a copy of gets it.
    void giveCopiesToRows(const AreaRef& rows, const std::map<ColumnSet*, core::ComPtr<ColumnSet>>& copies);
    void checkRowsGetCopies(const AreaRef& rows);
    // A column property of the whole document: changeDefault on the default format, changeEntries
    // on the existing column entries of every set, with undo records for both.
    void changeDocumentColumnFormat(const std::function<void(CellFormat&)>& changeDefault,
                                    const std::function<void(CellFormat&)>& changeEntries);
    AreaEditHost& host_;
    RowStorage& rows_;
    SheetColumnSets& sets_;
};

}  // namespace tabra

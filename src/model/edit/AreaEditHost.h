#pragma once
// What the area edits of a document ask of the document beyond its main interface and the parts
// they work on: change marking, the undo recorder of an open step, the used row count and the
// column counts of the sheet, the formats of rows and column entries with their undo records, the
// empty state, and the other document a copy goes into.
#include <cstdint>
#include <functional>

#include "core/Com.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

class AreaRef;
struct IAttachedView;
struct IDocumentText;
struct ITabraDocument;
class CellFormat;
class ColumnSet;

class AreaEditHost {
public:
    // The document's main interface: its cells, rows, column sets, formats, pools, merges, named
    // areas, drawings, page breaks and header and footer.
    virtual ITabraDocument& editDocument() = 0;
    // The document's texts and what it takes from other documents.
    virtual IDocumentText& editText() = 0;
    // The document changed: a plain change mark; everything changed (the rows fetched first); and
    // everything changed by a shift, the list of changed cells dropped first.
    virtual void markEditChanged() = 0;
    virtual void markEverythingChanged() = 0;
    virtual void markEverythingShifted() = 0;
    // The recorder to record undo records into before a change, or null when no step records.
    virtual core::ComPtr<IChangeLog> editUndoRecorder() = 0;
    // The used row count becomes count, a layout change.
    virtual void setShiftedRowCount(int32_t count) = 0;
    // The used row count grows to hold the row; the set's column count grows to count, is set to
    // count, or is lowered to what the set's entries and rows need.
    virtual void coverRow(int32_t row) = 0;
    virtual void ensureColumnCount(ColumnSet& set, int32_t count) = 0;
    virtual void resizeColumnSet(ColumnSet& set, int32_t count) = 0;
    virtual void trimColumnSet(ColumnSet& set) = 0;
    // Erases the cell objects of the area's cells.
    virtual void removeCellObjectsInArea(const AreaRef& area) = 0;
    // The document back to its empty content: the default format, no rows, cells or column sets.
    virtual void clearAllContent() = 0;
    // A row's format and column entries first..last changed as change says, with undo records;
    // with create every column gets an entry, otherwise only existing entries change. The column
    // formats are recorded for undo apart.
    virtual void changeRowFormat(int32_t row, const std::function<void(CellFormat&)>& change) = 0;
    virtual void changeColumnEntries(ColumnSet& set, int64_t first, int64_t last, bool create,
                                     const std::function<void(CellFormat&)>& change) = 0;
    virtual void recordColumnFormatsUndo() = 0;
    // Refuses (before any change) more rows than assignColumnSetToRows may give a set of their own.
    virtual void checkRowsToAssign(const AreaRef& rows, bool toDefault) = 0;
    // The attached view as the host's full view, or null.
    virtual IAttachedView* editView() = 0;
    // The edits of target when it is a document of this class, else null.
    virtual AreaEditHost* copyTargetOf(ITabraDocument* target) = 0;

protected:
    ~AreaEditHost() = default;
};

}  // namespace tabra

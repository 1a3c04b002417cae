/*
 * Reads rows, columns and their groups into the table's state and the document. Each row goes
 * through an OdsRowWriter, which is made from the row's attributes, given its cells in order and
 * closed with finish(), the step that moves the table's row position on; rows parsed on worker
 * threads take the same path. Row formats are queued in the state until a row with content writes
 * them. Groups nest by recursion and take their bounds from the state's positions before and after
 * their content.
 */
#include "import/ods/OdsRows.h"

#include <algorithm>

#include "import/ods/OdsCellValues.h"
#include "import/ods/OdsCells.h"
#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsStyleHooks.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableState.h"
#include "import/ods/drawings/OdsTableDrawings.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra::ods {

namespace {

// The rows' cells are complete: their vectors keep none of the spare records of their growth.
void compactRows(const OdsTableState& state, int32_t count)
{
    const OdsImportContext& context = state.context;
    // With a source range the document's rows count from the range's first row: for a range from
    // row 5 and no offset, table row 7 is document row 2. Rows above the range come out negative
    // and are passed over.
    const int32_t originRow = context.hasSourceRange ? context.sourceRange.first.row : 0;
    for (int32_t row = state.rowPosition; row < state.rowPosition + count; ++row) {
        CellVector* cells = nullptr;
        const int32_t documentRow = row + state.rowOffset - originRow;
        if (documentRow >= 0 && context.document->getRowCells(documentRow, cells)) cells->shrinkToFit();
    }
}

void checkGroupDepth(int32_t depth)
{
    // Checked on entering each group, so the file's nesting cannot drive the recursion of the
    // group readers without bound.
    if (depth > kMaxGroupDepth) raiseWrongFormat(kLineTooDeep, u"groups nested too deeply");
}

}  // namespace

bool readTableRow(OdsTableState& state, excel::XmlPartReader& part)
{
    // The attributes must be read before the loop's first next() leaves the row's start element.
    OdsRowWriter row(state, readRowAttributes(part));
    // Drawings in a cell need the table's state, which this callback carries; rows read apart from
    // the table have no state and refuse such elements instead.
    const CellElementReader readDrawing = [&state](excel::XmlPartReader& element) { return readCellDrawing(state, element); };
    while (part.next() && !part.isEnd(u"table-row")) {
        if (part.isStart(u"table-cell")) {
            OdsCellRecord cell;
            readTableCell(part, cell, readDrawing);
            row.writeCell(cell);
        } else if (part.isStart(u"covered-table-cell")) {
            row.passCovered(readCoveredTableCell(part));
        } else if (part.isStart()) {
            part.skip();
        }
    }
    return row.finish();
}

OdsRowRecord readRowAttributes(excel::XmlPartReader& part)
{
    OdsRowRecord row;
    row.defaultCellStyleName = part.attribute(u"table:default-cell-style-name");
    const std::u16string repeat = part.attribute(u"table:number-rows-repeated");
    // 0 stays apart as "no count written"; the places that advance or write rows take it as 1.
    if (!repeat.empty()) row.repeat = repeatCount(repeat, kMaxTableRows);
    row.styleName = part.attribute(u"table:style-name");
    row.visibility = part.attribute(u"table:visibility");
    return row;
}

// With 3 rows left in the table a repeat of 1000 becomes 3; with none left it becomes 1, since the
// row always stands for itself.
OdsRowWriter::OdsRowWriter(OdsTableState& state, OdsRowRecord row) : state_(state), row_(std::move(row))
{
    // A row stands for no more than the table's rows left.
    if (row_.repeat != 0) row_.repeat = std::min(row_.repeat, std::max(kMaxTableRows - state_.rowPosition, 1));
}

void OdsRowWriter::writeCell(const OdsCellRecord& cell, const OdsCellContent* prepared)
{
    if (applyCell(state_, cell, row_, prepared)) content_ = true;
    // A comment alone makes the row one with content, even when the cell has no value.
    if (cell.annotation) content_ = true;
}

void OdsRowWriter::passCovered(int32_t columns) { passCoveredCells(state_, columns); }

bool OdsRowWriter::finish()
{
    OdsTableState& state = state_;
    // A row with content stands for no more rows than its cells were written to.
    if (content_) {
        // Capped before the format is queued and the position moves, so that cells, row formats
        // and the next row's position agree on how many rows this one stands for.
        row_.repeat = std::min(row_.repeat, kMaxContentRowRepeat);
        // compactRows starts at rowPosition, so it has to run before the position moves on.
        compactRows(state, std::min(std::max(row_.repeat, 1), kMaxTableRows - state.rowPosition));
    }
    // The row's own format joins the queue first and is then written below together with those of
    // the empty rows above it. An import of a source range queues no row formats.
    if (!state.context.hasSourceRange) queueRowFormat(state, row_);
    state.rowPosition = std::min(state.rowPosition + std::max(row_.repeat, 1), kMaxTableRows);
    state.columnPosition = 0;
    if (!content_) return false;
    // Empty rows above content count as used: three empty rows and one with content give 4. Empty
    // rows after the last content do not raise the count here.
    state.usedRowCount = std::max(state.usedRowCount, state.rowPosition);
    writeQueuedRowFormats(state, false);
    return true;
}

void queueRowFormat(OdsTableState& state, const OdsRowRecord& row)
{
    OdsRowFormat queued;
    if (row.visibility == u"collapse") queued.format.setProperty(kPropHidden, 1);
    const int32_t count = std::max(row.repeat, 1);
    queued.firstRow = state.rowPosition + state.rowOffset;
    // At rowPosition 2 and rowOffset 10 a repeat of 3 covers document rows 12 to 14. This relies
    // on being called before rowPosition moves past the row.
    queued.lastRow = queued.firstRow + count - 1;
    const OdsRowStyle style = rowStyleOf(*state.context.styles, row.styleName);
    // A set height wins; without one, a row of optimal height gets no height property and any
    // other row gets the default.
    if (style.height != 0)
        queued.format.setProperty(kPropHeight, style.height);
    else if (!style.optimalHeight)
        queued.format.setProperty(kPropHeight, kDefaultRowHeight);
    if (style.pageBreak) state.pageBreaks.push_back({queued.firstRow, queued.lastRow});
    // Consecutive rows of one format are queued as one.
    if (!state.pendingRowFormats.empty()) {
        OdsRowFormat& last = state.pendingRowFormats.back();
        // Both conditions are needed: the rows must touch and their formats be equal. Page breaks
        // are listed separately and so do not split a run.
        if (last.lastRow + 1 == queued.firstRow && last.format == queued.format) {
            last.lastRow = queued.lastRow;
            return;
        }
    }
    state.pendingRowFormats.push_back(std::move(queued));
}

void writeQueuedRowFormats(OdsTableState& state, bool countRows)
{
    ITabraDocument& document = *state.context.document;
    for (const OdsRowFormat& queued : state.pendingRowFormats) {
        if (queued.firstRow < 0 || queued.firstRow > queued.lastRow) continue;
        for (int32_t r = queued.firstRow; r <= queued.lastRow; ++r) {
            document.setRowFormat(r, queued.format);
            // With countRows, formatted rows just below the used ones extend the table: at offset
            // 10 with 3 used rows, queued rows 13 and 14 raise the count to 5. finish() passes
            // false, having counted its rows already.
            if (countRows && r >= state.rowOffset + state.usedRowCount) ++state.usedRowCount;
        }
    }
    state.pendingRowFormats.clear();
}

void readRowGroup(OdsTableState& state, excel::XmlPartReader& part)
{
    checkGroupDepth(state.rowGroupDepth);
    // A row group makes the table count as non-empty even when no cell in it has content.
    state.isEmpty = false;
    RefPtr<GroupNode> node = makeRef<GroupNode>();
    node->begin = state.rowPosition + state.rowOffset;
    node->level = state.rowGroupDepth;
    node->columnSet = state.context.document->getColumnSetOfRow(state.rowOffset);
    node->collapsed = part.attribute(u"table:display") == u"false";
    while (part.next() && !part.isEnd(u"table-row-group")) {
        if (part.isStart(u"table-row-group")) {
            ++state.rowGroupDepth;
            readRowGroup(state, part);
            --state.rowGroupDepth;
        } else if (part.isStart(u"table-row")) {
            readTableRow(state, part);
        } else if (part.isStart(u"table-header-rows") || part.isEnd(u"table-header-rows")) {
            // The header element is only a wrapper: its start and end are passed over, and its
            // rows are read by this same loop as rows of the group.
            continue;
        } else if (part.isStart()) {
            part.skip();
        }
    }
    // A group begun at position 4 with offset 10 has begin 14; after three rows the position is 7
    // and end is 16. A group without rows ends before it begins and is dropped below.
    node->end = state.rowPosition + state.rowOffset - 1;
    state.usedRowCount = std::max(state.usedRowCount, state.rowPosition);
    // Added after its content is read, so inner groups stand before the group that holds them.
    if (node->end >= node->begin) state.context.rowGroups->push_back(std::move(node));
}

void readTableColumn(OdsTableState& state, excel::XmlPartReader& part)
{
    OdsColumnRecord column;
    column.defaultCellStyleName = part.attribute(u"table:default-cell-style-name");
    const int32_t repeat = repeatCount(part.attribute(u"table:number-columns-repeated"), kMaxTableColumns);
    column.styleName = part.attribute(u"table:style-name");
    column.visibility = part.attribute(u"table:visibility");
    column.firstColumn = state.columnDefinitionPosition;
    // Starting at column 2, a repeat of 3 covers columns 2 to 4 and the next definition starts at
    // 5. The end is clipped to the table's last column.
    column.lastColumn = std::min(column.firstColumn + repeat - 1, kMaxTableColumns - 1);
    // Done before the early return, so that the reader is past the element in either case.
    part.skip();
    // Columns past the table's last are not described.
    if (column.firstColumn >= kMaxTableColumns) return;
    state.columnDefinitionPosition = column.lastColumn + 1;
    // Each record starts where the one before it ended, which keeps the list sorted and without
    // gaps for the binary search in findColumnRecord.
    state.columnRecords.push_back(std::move(column));
}

void readColumnGroup(OdsTableState& state, excel::XmlPartReader& part)
{
    checkGroupDepth(state.columnGroupDepth);
    OdsColumnGroupEntry group;
    group.firstColumn = state.columnDefinitionPosition;
    group.level = state.columnGroupDepth;
    group.collapsed = part.attribute(u"table:display") == u"false";
    while (part.next() && !part.isEnd(u"table-column-group")) {
        if (part.isStart(u"table-column-group")) {
            ++state.columnGroupDepth;
            readColumnGroup(state, part);
            --state.columnGroupDepth;
        } else if (part.isStart(u"table-column")) {
            readTableColumn(state, part);
            state.usedColumnCount = std::max(state.usedColumnCount, state.columnDefinitionPosition);
        } else if (part.isStart(u"table-header-columns") || part.isEnd(u"table-header-columns")) {
            continue;
        } else if (part.isStart()) {
            part.skip();
        }
    }
    group.lastColumn = state.columnDefinitionPosition - 1;
    // A group that described no new columns, being empty or past the table's last column, is not
    // listed.
    if (group.lastColumn >= group.firstColumn) state.columnGroups.push_back(group);
}

int32_t findColumnRecord(const OdsTableState& state, int32_t column)
{
    const std::vector<OdsColumnRecord>& records = state.columnRecords;
    // Finds the first record that starts after the column; the one before it is the candidate.
    // With records 0 to 2 and 3 to 5, column 1 gives index 0, and columns 4 and 9 both give 1. The
    // result is -1 when there are no records.
    const auto after = std::upper_bound(records.begin(), records.end(), column,
                                        [](int32_t c, const OdsColumnRecord& record) { return c < record.firstColumn; });
    if (after == records.begin()) return -1;
    const auto found = after - 1;
    // A column past the last record is described by it.
    if (column <= found->lastColumn || after == records.end()) return int32_t(found - records.begin());
    return -1;
}

}  // namespace tabra::ods

#pragma once
// The row and column structure of a table: rows with their repeats and visibility (their
// formats queued until a row with content comes), row groups as the document's group nodes,
// and the column descriptions and column groups that the column pass writes after the table.
#include <cstdint>

#include "import/ods/OdsRecords.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsTableState;
struct OdsCellContent;

// From the start of a table:table-row to its end; true when the row had content.
bool readTableRow(OdsTableState& state, excel::XmlPartReader& part);
// What the start tag of a table:table-row says; its repeat not yet cut to the table's rows.
OdsRowRecord readRowAttributes(excel::XmlPartReader& part);

// Writes one row at the table's row position, its cells in order, however they were read.
class OdsRowWriter {
public:
    // Cuts the row's repeat to the rows the table has left.
    OdsRowWriter(OdsTableState& state, OdsRowRecord row);
    // prepared: the cell's content when it was made with the cell.
    void writeCell(const OdsCellRecord& cell, const OdsCellContent* prepared = nullptr);
    void passCovered(int32_t columns);
    // Queues the row's format and moves the table on to the next row; true when the row had content.
    bool finish();

private:
    OdsTableState& state_;
    OdsRowRecord row_;
    bool content_ = false;
};

// Queues the row's format for the rows it stands for.
void queueRowFormat(OdsTableState& state, const OdsRowRecord& row);
// Writes the queued row formats and empties the queue. withinTable: also counts every row
// written past the table's used rows as one of them.
void writeQueuedRowFormats(OdsTableState& state, bool countRows);
// From the start of a table:table-row-group to its end.
void readRowGroup(OdsTableState& state, excel::XmlPartReader& part);
// From the start of a table:table-column to its end.
void readTableColumn(OdsTableState& state, excel::XmlPartReader& part);
// From the start of a table:table-column-group to its end.
void readColumnGroup(OdsTableState& state, excel::XmlPartReader& part);
// The index of the column record covering the column, or -1.
int32_t findColumnRecord(const OdsTableState& state, int32_t column);

}  // namespace tabra::ods

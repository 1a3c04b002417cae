#pragma once
// The columns of a table, put into the document after its body: each described column's width
// and visibility in the column set of the table's rows, the column groups as the document's
// group nodes, and the page breaks that column styles ask for.
namespace tabra::ods {

struct OdsTableState;
struct OdsColumnRecord;

// Sets the table's defaultColumnFormat, the format of the columns past the described ones: that
// of the description standing for the rest of the sheet, or the default width.
void defaultColumnFormatOf(OdsTableState& state);
// Writes the described columns up to the last the content reaches, and the column groups.
void writeColumns(OdsTableState& state);

}  // namespace tabra::ods

#pragma once
// The body of one table:table read into the document and the table finished: the row formats
// still queued, the default row height for the rows its spans and groups add, one column set for
// all its rows, its columns (at once for every table but the first) and the page breaks its row
// styles ask for.
namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsTableState;

// From the start of a table:table to its end.
void readTable(OdsTableState& state, excel::XmlPartReader& part);
// The page breaks before the rows that row styles asked for.
void applyPageBreaks(OdsTableState& state);

}  // namespace tabra::ods

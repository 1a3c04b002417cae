#include "import/ods/OdsParallelRows.h"

#include <exception>

#include "import/ods/OdsCells.h"
#include "import/ods/OdsRows.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

// What fails a piece that only the table's reader can read: an element that needs the table's
// state while it is read, or one the rows of a piece do not hold.
class NeedsTableReader : public std::exception {
public:
    const char* what() const noexcept override { return "the piece holds more than plain rows"; }
};

const CellElementReader kRefuseElement = [](excel::XmlPartReader&) -> bool { throw NeedsTableReader(); };

// From the start of a table:table-row to its end.
void readRowApart(excel::XmlPartReader& part, bool valueMode, OdsParsedRow& parsed)
{
    parsed.row = readRowAttributes(part);
    while (part.next() && !part.isEnd(u"table-row")) {
        if (part.isStart(u"table-cell")) {
            OdsRowItem& item = parsed.items.emplace_back();
            readTableCell(part, item.cell, kRefuseElement);
            item.content = cellContentOf(item.cell, valueMode);
        } else if (part.isStart(u"covered-table-cell")) {
            parsed.items.emplace_back().coveredColumns = readCoveredTableCell(part);
        } else if (part.isStart()) {
            part.skip();
        }
    }
}

}  // namespace

void readRowsApart(excel::XmlPartReader& part, bool valueMode, OdsParsedRows& into)
{
    while (part.next()) {
        if (!part.isStart(u"table-row")) throw NeedsTableReader();
        readRowApart(part, valueMode, into.rows.emplace_back());
    }
}

void writeParsedRows(OdsTableState& state, const OdsParsedRows& rows)
{
    for (const OdsParsedRow& parsed : rows.rows) {
        OdsRowWriter row(state, parsed.row);
        for (const OdsRowItem& item : parsed.items) {
            if (item.coveredColumns > 0) row.passCovered(item.coveredColumns);
            else row.writeCell(item.cell, &item.content);
        }
        row.finish();
    }
}

}  // namespace tabra::ods

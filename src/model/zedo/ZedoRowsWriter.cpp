/*
 * Walks the sheet's rows in ascending order and writes them as rowsItem elements, joining
 * neighbours that are alike. write() visits the listed rows and hands the stretches between them
 * to walkGap(). A row whose cells are written goes out at once, while other rows extend or replace
 * the pending run_. The pending run must be flushed before a later item is opened and once more at
 * the end, or rows would be lost or out of order. contentRows is counted down in this object's own
 * copy of the sheet data, so a second write() would start from what the first left.
 */
#include "model/zedo/ZedoRowsWriter.h"

#include <algorithm>
#include <set>

#include "core/Numeric.h"
#include "model/pool/FormatRecordPool.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

ZedoRowsWriter::ZedoRowsWriter(const Sheet& sheet, const WriteTarget& target, bool allRows, bool currentLanguageTexts)
    : sheet_(sheet), target_(target), allRows_(allRows), currentLanguageTexts_(currentLanguageTexts)
{
}

void ZedoRowsWriter::write()
{
    // The rows that the row map or the row to column-set map holds, with row 0: the others are
    // alike (format 0, no cells, the default column set) and are walked as one gap each.
    std::set<int32_t> listed{0};
    for (const auto& [row, format] : sheet_.rows.rowMap()) listed.insert(row);
    for (const auto& [row, set] : sheet_.sets.rowMap()) listed.insert(row);
    // Held in 64 bits, as the row after the greatest int32_t would overflow. With rows 0, 5 and 6
    // listed, row 0 is written, 1 to 4 go as a gap, and 5 and 6 follow without one.
    int64_t next = 0;
    for (const int32_t row : listed) {
        if (row > next) walkGap(static_cast<int32_t>(next), row - 1);
        next = int64_t{row} + 1;
        writeRow(row);
    }
    flush();
}

// The row's own set, or the default one where the row has no entry or a null one. Runs compare the
// pointers, not the contents of the sets.
const ColumnSet* ZedoRowsWriter::setOf(int32_t row) const
{
    const auto it = sheet_.sets.rowMap().find(row);
    return it != sheet_.sets.rowMap().end() && it->second ? it->second.get() : sheet_.sets.defaultSet().get();
}

// Leaves both rowsItem and row open, so that cells or the empty mark can follow; closeRowsItem()
// ends the two.
void ZedoRowsWriter::openRowsItem(int32_t first, int32_t last, int64_t format)
{
    xml2::IXmlWriter& writer = target_.writer;
    startElement(writer, u"rowsItem");
    writeNumberElement(writer, u"index", core::Numeric(first));
    if (last != first) writeNumberElement(writer, u"indexTo", core::Numeric(last));
    startElement(writer, u"row");
    // The first row answers for the whole run, since all rows of a run share one set.
    const auto own = sheet_.sets.rowMap().find(first);
    if (own != sheet_.sets.rowMap().end() && own->second && own->second->getUuid() != core::kUUIDNull)
        target_.serializer.writeUuid(writer, ::zedo::kSpreadsheetNamespace, u"columnsID", own->second->getUuid());
    if (format != 0) writeNumberElement(writer, u"formatIndex", core::Numeric(target_.pools.format(static_cast<uint64_t>(format))));
}

void ZedoRowsWriter::closeRowsItem()
{
    target_.writer.endElement();
    target_.writer.endElement();
}

void ZedoRowsWriter::flush()
{
    if (run_.first < 0) return;
    openRowsItem(run_.first, run_.last, run_.format);
    if (run_.empty) writeBooleanElement(target_.writer, u"empty", true);
    closeRowsItem();
    run_ = Run{};
}

void ZedoRowsWriter::walkGap(int32_t first, int32_t last)
{
    const ColumnSet* set = sheet_.sets.defaultSet().get();
    // Without allRows_ a gap is not marked empty, matching what writeRow() finds for a row without
    // a cell vector.
    const bool empty = allRows_;
    if (run_.first >= 0 && run_.set == set && run_.format == 0 && run_.empty == empty) {
        run_.last = last;
    } else {
        flush();
        // With oldRuns a gap may extend a matching run but does not begin one.
        if (!sheet_.oldRuns) run_ = Run{first, last, 0, empty, set};
    }
    // The whole gap counts against the limit, which stops at 0: with 3 left, rows 4 to 10 take 7
    // and leave 0.
    sheet_.contentRows = std::max<int64_t>(0, sheet_.contentRows - (int64_t{last} - first + 1));
}

void ZedoRowsWriter::writeRow(int32_t row)
{
    const RowMap& rowMap = sheet_.rows.rowMap();
    const auto inMap = rowMap.find(row);
    const bool listedRow = inMap != rowMap.end();
    const int64_t format = listedRow ? inMap->second.formatIndex : 0;
    const bool hidden = listedRow && sheet_.formats.get(static_cast<uint64_t>(format)).isHidden();
    const CellVector* cells = sheet_.rows.findCells(row);
    // A hidden row carries no cells here unless allRows_ is set, and it does not use up the limit
    // below.
    const bool withContent = allRows_ || (sheet_.contentRows > 0 && !hidden);
    if (withContent && cells && !cells->empty()) {
        flush();
        openRowsItem(row, row, format);
        writeCells(*cells);
        closeRowsItem();
    } else {
        const bool empty = allRows_ ? (!cells || cells->empty()) : (cells && cells->empty());
        const ColumnSet* set = setOf(row);
        if (run_.first >= 0 && run_.set == set && run_.format == format && run_.empty == empty) {
            run_.last = row;
        } else {
            flush();
            const bool oldUnlisted = sheet_.oldRuns && !listedRow;
            // With oldRuns an unlisted row starts a run only when its column set is not the
            // default one.
            if (!sheet_.oldRuns || listedRow || set != sheet_.sets.defaultSet().get())
                run_ = Run{row, row, oldUnlisted ? 0 : format, oldUnlisted ? false : empty, set};
        }
    }
    if (sheet_.contentRows > 0 && !hidden) --sheet_.contentRows;
}

void ZedoRowsWriter::writeCells(const CellVector& cells)
{
    xml2::IXmlWriter& writer = target_.writer;
    int32_t nextColumn = 0;
    for (const CellRecord& cell : cells.records()) {
        startElement(writer, u"c");
        // The column is written only where the sequence breaks: for cells in columns 0, 1, 4 and
        // 5, only 4 carries its index.
        if (cell.column != nextColumn) writeNumberElement(writer, u"i", core::Numeric(cell.column));
        startElement(writer, u"c");
        writeCell(target_, cell.properties, currentLanguageTexts_);
        writer.endElement();
        writer.endElement();
        nextColumn = cell.column + 1;
    }
}

}  // namespace tabra::zedo

/*
 * Reads a cell element into its record and applies the column side of it to the table's state. The
 * readers leave the XML reader on the element's end and write no state. Passing over covered cells
 * and merging spans work on the state's column position, so the merge has to run while that
 * position is still on the cell's first column.
 */
#include "import/ods/OdsCells.h"

#include <algorithm>

#include "core/Geometry.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsParagraphs.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableState.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/MergeEntry.h"

namespace tabra::ods {

void readTableCell(excel::XmlPartReader& part, OdsCellRecord& cell, const CellElementReader& readOther)
{
    OdsCellAttributes& attributes = cell.attributes;
    attributes.booleanValue = part.attribute(u"office:boolean-value");
    attributes.dateValue = part.attribute(u"office:date-value");
    attributes.timeValue = part.attribute(u"office:time-value");
    attributes.value = part.attribute(u"office:value");
    attributes.valueType = part.attribute(u"office:value-type");
    attributes.columnsRepeated = part.attribute(u"table:number-columns-repeated");
    attributes.columnsSpanned = part.attribute(u"table:number-columns-spanned");
    attributes.rowsSpanned = part.attribute(u"table:number-rows-spanned");
    attributes.styleName = part.attribute(u"table:style-name");
    attributes.datatype = part.attribute(u"xhtml:datatype");
    // The end test is by name, so each child must be consumed up to its own end here, be it by a
    // paragraph or annotation reader, by readOther or by skip.
    while (part.next() && !part.isEnd(u"table-cell")) {
        if (part.isStart(u"p"))
            cell.paragraphs.push_back(readParagraph(part.reader()));
        else if (part.isStart(u"annotation"))
            cell.annotation = readAnnotation(part);
        else if (part.isStart() && !readOther(part))
            part.skip();
    }
}

int32_t readCoveredTableCell(excel::XmlPartReader& part)
{
    // The attribute is read before skip moves the reader off the start element.
    const int32_t repeat = repeatCount(part.attribute(u"table:number-columns-repeated"), kMaxTableColumns);
    part.skip();
    return repeat;
}

void passCoveredCells(OdsTableState& state, int32_t columns)
{
    // Stops at kMaxTableColumns, one past the last column: from 16380, ten covered cells lead to
    // 16384.
    state.columnPosition = std::min(state.columnPosition + columns, kMaxTableColumns);
}

void mergeCellSpans(OdsTableState& state, const OdsCellRecord& cell)
{
    const int32_t columns = repeatCount(cell.attributes.columnsSpanned, kMaxTableColumns);
    const int32_t rows = repeatCount(cell.attributes.rowsSpanned, kMaxTableRows);
    if (columns == 1 && rows == 1) return;
    // The span is cut to the table's grid.
    const int32_t lastColumn = std::min(state.columnPosition + columns - 1, kMaxTableColumns - 1);
    const int32_t lastRow = std::min(state.rowPosition + rows - 1, kMaxTableRows - 1);
    const OdsImportContext& context = state.context;
    // Without a source range the origin is column 0, row 0, and the subtraction changes nothing.
    const CellPosition origin = context.hasSourceRange ? context.sourceRange.first : CellPosition{};
    const core::Rect rect{state.columnPosition - origin.column, state.rowPosition + state.rowOffset - origin.row,
                          lastColumn - origin.column, lastRow + state.rowOffset - origin.row};
    // A span that starts left of or above the source range is not merged, nor is one that the cut
    // left with a single cell.
    if (rect.left >= 0 && rect.top >= 0 && (rect.right > rect.left || rect.bottom > rect.top))
        context.document->mergeAreaAlias(MergeEntry(rect, MergeEntry::kMerge, nullptr));
    // The extent counts in the table's own columns and rows, without origin or row offset, and
    // grows even when no merge was made. Position 3 with a span of 2 gives last column 4 and a
    // count of at least 5.
    state.usedColumnCount = std::max(state.usedColumnCount, lastColumn + 1);
    state.usedRowCount = std::max(state.usedRowCount, lastRow + 1);
}

}  // namespace tabra::ods

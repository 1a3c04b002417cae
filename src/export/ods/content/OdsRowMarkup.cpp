/*
 * Builds the table rows of one sheet as text, with marks put in where style names and shapes
 * belong. For a document row, the cells that start in it are first gathered by grid column, with
 * spans and split texts worked out. Then each of its grid rows is walked from left to right, and
 * every column becomes part of a starting cell, a covered cell or an empty run. The record of
 * covered columns carries a span from one row into the next, so one builder has to be given its
 * document rows in ascending order.
 */
#include "export/ods/content/OdsRowMarkup.h"

#include <algorithm>

#include "core/String.h"
#include "export/ods/content/OdsCellValues.h"
#include "export/ods/content/OdsParagraphs.h"
#include "export/ods/content/OdsStyleMarks.h"
#include "export/ods/content/OdsTableWriter.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/package/OdsLengths.h"
#include "export/ods/sheet/SheetData.h"
#include "export/ods/spans/CellSpans.h"
#include "model/content/FormatPairView.h"
#include "model/export/CellPictureGeometry.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods {

namespace {

// The page flags a row's format carries in its width property.
constexpr uint32_t kBreakBeforeRow = 1;
// The flags are bits and can be set together: a value of 5 on a row other than the first asks for
// a break before that row and another before the row that follows.
constexpr uint32_t kBreakAfterRow = 4;

void appendNumberAttribute(std::u16string& markup, std::u16string_view name, int64_t value)
{
    markup += u' ';
    markup += name;
    markup += u"=\"";
    markup += core::string_ito(value);
    markup += u'"';
}

// The value goes into the markup as it stands, without escaping, so it must hold no quote,
// ampersand or angle bracket.
void appendAttribute(std::u16string& markup, std::u16string_view name, std::u16string_view value)
{
    markup += u' ';
    markup += name;
    markup += u"=\"";
    markup += value;
    markup += u'"';
}

// OpenDocument takes an absent span as 1, so plain cells need neither attribute.
void appendSpans(std::u16string& markup, int64_t columns, int64_t rows)
{
    if (columns > 1) appendNumberAttribute(markup, u"table:number-columns-spanned", columns);
    if (rows > 1) appendNumberAttribute(markup, u"table:number-rows-spanned", rows);
}

// The value attributes of a cell that shows a text.
void appendValue(std::u16string& markup, const OdsCellValue& value)
{
    // A string needs no value attribute, because its value is the cell's paragraphs; the other
    // types carry theirs apart from the text shown.
    switch (value.type) {
    case OdsCellValue::Type::String: appendAttribute(markup, u"office:value-type", u"string"); break;
    case OdsCellValue::Type::Float:
        appendAttribute(markup, u"office:value-type", u"float");
        appendAttribute(markup, u"office:value", value.value);
        break;
    case OdsCellValue::Type::Boolean:
        appendAttribute(markup, u"office:value-type", u"boolean");
        appendAttribute(markup, u"office:boolean-value", value.value);
        break;
    case OdsCellValue::Type::Date:
        appendAttribute(markup, u"office:value-type", u"date");
        appendAttribute(markup, u"office:date-value", value.value);
        break;
    }
}

}  // namespace

// The sheet's document must be set, as it is dereferenced here. The texts may be null, and the
// cells then come out without text. coveredUntil_ takes its size from columnCount_, which works
// because the class declares columnCount_ first. Its zeros mean that nothing is covered yet, even
// in grid row 0.
OdsRowMarkup::OdsRowMarkup(const SheetData& sheet, IDocumentText* texts, const OdsCellValues& values,
                           const CellShapes& shapes)
    : sheet_(sheet), document_(*sheet.document), texts_(texts), values_(values), shapes_(shapes),
      columnCount_(tableColumnCount(sheet)), gridRowCount_(tableRowCount(sheet)),
      coveredUntil_(static_cast<size_t>(columnCount_), 0)
{
}

// The key is the grid row, then the grid column; OdsShapeWriter reads a shape's own start cell the
// other way round.
bool OdsRowMarkup::hasShapes(int64_t gridRow, int64_t gridColumn) const
{
    return !shapes_.empty() && shapes_.find({gridRow, gridColumn}) != shapes_.end();
}

// Fills starts_ for appendGridRow. Spans are not cut to the table here; appendGridRow does that
// when it places them.
void OdsRowMarkup::collectCellStarts(int32_t row)
{
    starts_.clear();
    const SheetGridRecord& grid = sheet_.grid;
    // The count is capped before the cast, which could otherwise turn a large one negative and
    // skip the whole row.
    const int32_t columns = static_cast<int32_t>(std::min<uint32_t>(document_.getColumnCountOfRow(row), INT32_MAX));
    // An entry of 2 makes the row's cells three grid rows high; a row past the end of the list has
    // one grid row.
    const int64_t rowSpan =
        1 + (static_cast<size_t>(row) < grid.extraGridRows.size() ? grid.extraGridRows[static_cast<size_t>(row)] : 0);
    const auto extras = grid.extraGridColumns.find(row);
    for (int32_t column = 0; column < columns; ++column) {
        const int32_t spanIndex = findSpan(grid, row, column);
        CellStart start{row, column, 1, rowSpan};
        if (spanIndex >= 0) {
            const CellSpan& span = grid.spans[static_cast<size_t>(spanIndex)];
            // Only the first cell of a span starts anything. Its other cells are left out here and
            // come out as covered cells.
            if (span.firstRow != row || span.firstColumn != column) continue;
            // The content and format come from the span's source cell, which need not be its first
            // one.
            start.row = span.sourceRow;
            start.column = span.sourceColumn;
            const int64_t left = firstGridColumn(grid, row, span.firstColumn);
            // Sizes are differences of grid positions, because a document column can take several
            // grid columns: if the span begins at grid column 4 and the column after it at 9, it
            // is 5 wide.
            start.columns = firstGridColumn(grid, row, span.lastColumn + 1) - left;
            start.rows = firstGridRow(grid, span.lastRow + 1) - firstGridRow(grid, span.firstRow);
            starts_[left] = start;
            continue;
        }
        if (extras != grid.extraGridColumns.end() && static_cast<size_t>(column) < extras->second.size())
            start.columns = 1 + extras->second[static_cast<size_t>(column)];
        int64_t left = firstGridColumn(grid, row, column);
        // A text beside its cell's picture takes the grid columns on its side of the edge; the
        // picture's are left empty under it.
        if (const auto split = grid.textSplitColumns.find({row, column}); split != grid.textSplitColumns.end()) {
            // For a cell on grid columns 5 to 7 with the split at 1, a left text keeps column 5
            // alone and a right text starts at 6 and spans 2. A split at 0 or at the full width
            // would leave one side without columns, so the cell then stays whole.
            const int64_t at = split->second;
            CellFormat format;
            document_.getEffectiveCellFormat(row, column, format, false, false);
            const uint32_t position = getEffectiveTextPosition(format);
            if (at > 0 && at < start.columns && position == kTextLeft) {
                start.columns = at;
            } else if (at > 0 && at < start.columns && position == kTextRight) {
                left += at;
                start.columns -= at;
            }
        }
        starts_[left] = start;
    }
}

// The first grid row carries the cell starts and the page break; further ones hold only covered
// and empty cells.
void OdsRowMarkup::appendDocumentRow(int32_t row, OdsStyleMarks& marks, std::u16string& markup)
{
    const int64_t first = firstGridRow(sheet_.grid, row);
    const int64_t end = firstGridRow(sheet_.grid, row + 1);
    collectCellStarts(row);
    CellFormat format;
    document_.getRowFormat(row, format);
    uint32_t flags = 0;
    const bool breakBefore = format.getProperty(kPropWidth, flags) && (flags & kBreakBeforeRow) != 0 && row > 0;
    bool breakBeforeNext = false;
    if (row > 0) {
        CellFormat previous;
        document_.getRowFormat(row - 1, previous);
        // A break after the previous row is written as one before this row. It is read from the
        // document and not remembered, so it is found even when another builder made the previous
        // row.
        breakBeforeNext = previous.getProperty(kPropWidth, flags) && (flags & kBreakAfterRow) != 0;
    }
    const bool hidden = document_.isRowHidden(row);
    for (int64_t g = first; g < end && g < gridRowCount_; ++g) {
        const GridRow& gridRow = sheet_.gridRows[static_cast<size_t>(g)];
        const std::u16string height = millimetresText(layoutUnitsToMillimetres(int64_t{gridRow.bottom} - gridRow.top));
        markup += u"<table:table-row table:style-name=\"";
        marks.markRowStyle(markup, height, g == first && (breakBefore || breakBeforeNext));
        markup += u'"';
        // A hidden row is still written in full, so the rows after it keep their numbers.
        if (hidden) appendAttribute(markup, u"table:visibility", u"collapse");
        markup += u'>';
        appendGridRow(g, g == first, marks, markup);
        markup += u"</table:table-row>";
    }
}

void OdsRowMarkup::appendOnlyRow(OdsStyleMarks& marks, std::u16string& markup)
{
    markup += u"<table:table-row>";
    // A row element needs at least one cell, even when the table has no columns. Shapes that start
    // in grid row 0 still get their marks this way.
    appendEmptyCells(0, 0, std::max<int64_t>(columnCount_, 1), false, marks, markup);
    markup += u"</table:table-row>";
}

// Each pass writes the cells from g on and moves g past them, so the cells of a row add up to
// columnCount_.
void OdsRowMarkup::appendGridRow(int64_t gridRow, bool withStarts, OdsStyleMarks& marks, std::u16string& markup)
{
    int64_t g = 0;
    auto next = withStarts ? starts_.begin() : starts_.end();
    while (g < columnCount_) {
        if (coveredUntil_[static_cast<size_t>(g)] > gridRow) {
            appendEmptyCells(gridRow, g, 1, true, marks, markup);
            ++g;
            continue;
        }
        while (next != starts_.end() && next->first < g) ++next;
        // A start that lies under a span has been passed over by now, so its content is not
        // written a second time.
        if (next != starts_.end() && next->first == g) {
            CellStart start = next->second;
            // Both upper limits are at least 1, since the position lies inside the table, so the
            // ranges given to clamp are valid.
            start.columns = std::clamp<int64_t>(start.columns, 1, columnCount_ - g);
            start.rows = std::clamp<int64_t>(start.rows, 1, gridRowCount_ - gridRow);
            appendCell(start, gridRow, g, marks, markup);
            // A cell in grid row 4 that is 3 rows high stores 7: rows 5 and 6 are below 7 and
            // covered, and row 7 is free again.
            for (int64_t k = g; k < g + start.columns; ++k)
                coveredUntil_[static_cast<size_t>(k)] = gridRow + start.rows;
            // The rest of the span's first row is covered.
            if (start.columns > 1) appendEmptyCells(gridRow, g + 1, start.columns - 1, true, marks, markup);
            g += start.columns;
            continue;
        }
        // Empty cells up to the next start or covered cell.
        int64_t stop = next != starts_.end() ? std::min(next->first, columnCount_) : columnCount_;
        for (int64_t k = g; k < stop; ++k)
            if (coveredUntil_[static_cast<size_t>(k)] > gridRow) {
                stop = k;
                break;
            }
        appendEmptyCells(gridRow, g, stop - g, false, marks, markup);
        g = stop;
    }
}

// Five cells from column 2 with a shape at column 4 become a cell repeated twice, one with the
// shape, and another repeated twice. Covered cells are split in the same way, so a shape that
// starts under a span is kept.
void OdsRowMarkup::appendEmptyCells(int64_t gridRow, int64_t gridColumn, int64_t count, bool covered,
                                    OdsStyleMarks& marks, std::u16string& markup) const
{
    const std::u16string_view name = covered ? u"table:covered-table-cell" : u"table:table-cell";
    int64_t g = gridColumn;
    const int64_t end = gridColumn + count;
    while (g < end) {
        // A cell where a shape starts is written alone, with the shape in it.
        int64_t stop = g;
        while (stop < end && !hasShapes(gridRow, stop)) ++stop;
        markup += u'<';
        markup += name;
        if (stop > g) {
            if (stop - g > 1) appendNumberAttribute(markup, u"table:number-columns-repeated", stop - g);
            markup += u"/>";
            g = stop;
            continue;
        }
        markup += u'>';
        marks.markCellShapes(markup, gridRow, g);
        markup += u"</";
        markup += name;
        markup += u'>';
        ++g;
    }
}

// The position decides which shapes the cell holds, while start names the document cell it shows.
// When the document has no such cell, the spans are still written, but no style or value.
void OdsRowMarkup::appendCell(const CellStart& start, int64_t gridRow, int64_t gridColumn, OdsStyleMarks& marks,
                              std::u16string& markup)
{
    FormatPairView view;
    const bool exists = document_.findCell(start.row, start.column, view);
    markup += u"<table:table-cell";
    // The buffer lives on between cells; without this a cell with no text would show the text of
    // an earlier one.
    text_.clear();
    if (exists && view.first() && texts_) texts_->getText(text_, *view.first());
    if (exists) {
        CellFormat format;
        document_.getEffectiveCellFormat(start.row, start.column, format, false, false);
        OdsCellValue value;
        // The value comes before the style, because its data style is part of the style mark.
        if (!text_.empty()) value = values_.of(view, format, text_);
        const bool lines = text_.find(u'\n') != std::u16string::npos;
        markup += u" table:style-name=\"";
        marks.markCellStyle(markup, format, value.dataStyle, lines);
        markup += u'"';
        appendSpans(markup, start.columns, start.rows);
        if (!text_.empty()) appendValue(markup, value);
    } else {
        appendSpans(markup, start.columns, start.rows);
    }
    const bool shapes = hasShapes(gridRow, gridColumn);
    if (!shapes && text_.empty()) {
        markup += u"/>";
        return;
    }
    markup += u'>';
    // The shapes can include a comment, and OpenDocument wants a cell's annotation ahead of its
    // paragraphs.
    if (shapes) marks.markCellShapes(markup, gridRow, gridColumn);
    if (!text_.empty()) appendParagraphs(markup, text_);
    markup += u"</table:table-cell>";
}

}  // namespace tabra::ods

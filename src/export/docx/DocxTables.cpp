/*
 * Cuts a section's rows into ranges and writes each range as one table into the section's body.
 * writeSectionTables drives the loop: tableRangeFrom finds where the next table ends, TableWriter
 * writes it, and paragraphs between tables keep them apart or carry a page break. The scale of the
 * current table is kept in the section's record, so it has to be set before any column width of
 * that table is converted. The legacy option changes the ranges, the scale, the table properties
 * and the row heights.
 */
#include "export/docx/DocxTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "export/docx/DocxCells.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxShapes.h"
#include "export/docx/DocxUnits.h"
#include "model/area/CellSpanMap.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

constexpr uint32_t kRightToLeftDocument = 1;
// The page flags a row's format keeps in its width property.
constexpr uint32_t kRowBreakBefore = 1;
// A separate bit from the break before, so a row can carry both: a value of 5 sets the two.
constexpr uint32_t kRowBreakAfter = 4;

struct TableRange {
    int32_t first = 0;
    int32_t end = 0;              // one past the last row
    bool breakAfter = false;      // a page break follows the last row
};

// A row whose format has no width property yields 0, which means no break on either side.
uint32_t rowPageFlags(ITabraDocument& document, int32_t row)
{
    CellFormat format;
    return document.getRowFormat(row, format).propertyOr(kPropWidth, 0);
}

// The rows from first that share its column set, up to the first page break (the legacy layout
// has none).
TableRange tableRangeFrom(ITabraDocument& document, int32_t first, int32_t rows, bool legacy)
{
    // The column set of the first row stands for the whole range; later rows must have the same
    // object, not merely equal widths.
    const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(first);
    TableRange range{first, first, false};
    // A break before the first row is ignored, as an empty range would keep the caller's loop from
    // advancing. This also merges two flags at one boundary: if row 4 breaks after and row 5
    // before, the first range ends at 5 with breakAfter set, and row 5 then starts the next table
    // without a second break.
    for (int32_t row = first; row < rows; ++row) {
        const uint32_t flags = legacy ? 0 : rowPageFlags(document, row);
        if (row > first && (document.getColumnSetOfRow(row) != set || (flags & kRowBreakBefore))) {
            range.breakAfter = (flags & kRowBreakBefore) != 0;
            range.end = row;
            return range;
        }
        range.end = row + 1;
        if (flags & kRowBreakAfter) {
            // A break after the section's last row is dropped, since no table follows it.
            range.breakAfter = row + 1 < rows;
            return range;
        }
    }
    return range;
}

class TableWriter {
public:
    TableWriter(DocxSection& section, const CellSpanMap& spans, const DocxTableOptions& options, DocxCellPictures& pictures,
                DocxShapes& shapes)
        : section_(section), spans_(spans), options_(options), pictures_(pictures), shapes_(shapes)
    {
    }

    // False when the rows have no visible column: no table is written for them.
    bool write(const TableRange& range)
    {
        ITabraDocument& document = section_.document;
        const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(range.first);
        // A row that reports no columns is still treated as having one.
        const int32_t columns = std::max<int32_t>(1, core::narrow<int32_t>(document.getColumnCountOfRow(range.first)));
        int64_t width = 0;
        for (int32_t column = 0; column < columns; ++column) width += document.getColumnWidth(column, set.get());
        const int64_t tableTwips = columnWidthToTwips(width, section_.metrics);
        // Tables are only ever shrunk. With a page of 9000 twips, columns of 12000 give 0.75,
        // while columns of 6000 stay at 1.
        const double scale =
            tableTwips > 0 && !options_.legacy
                ? std::min(1.0, static_cast<double>(options_.pageWidth) / static_cast<double>(tableTwips))
                : 1.0;
        // Must precede the grid loop, because scaledTwips reads the scale from the record.
        section_.record.tableScale = static_cast<float>(scale);
        std::vector<int64_t> grid;
        for (int32_t column = 0; column < columns; ++column) {
            const int64_t twips = scaledTwips(document.getColumnWidth(column, set.get()));
            if (twips > 0) grid.push_back(twips);
        }
        // Returns before any element is opened or a table style name is taken, so a range without
        // visible columns leaves no trace in the body.
        if (grid.empty()) return false;
        const bool rightToLeft = document.getTextDirection() == kRightToLeftDocument;
        // The reversed grid, the table's bidiVisual mark and the order in which the cells are
        // written all follow this one flag and have to change together.
        if (rightToLeft) std::reverse(grid.begin(), grid.end());

        DocxXmlPart& body = section_.body;
        body.start(u"w:tbl");
        writeTableProperties(rightToLeft, scale, tableTwips);
        body.start(u"w:tblGrid");
        for (const int64_t twips : grid) body.empty(u"w:gridCol", u"w:w", twips);
        body.end();

        const int32_t repeatBegin = document.getRepeatRowsBegin();
        const int32_t repeatEnd = document.getRepeatRowsEnd();
        DocxCellWriter cells(section_, spans_, pictures_, shapes_);
        for (int32_t row = range.first; row < range.end; ++row) {
            body.start(u"w:tr");
            writeRowProperties(row, repeatBegin, repeatEnd);
            cells.writeRow(row, rightToLeft);
            body.end();
        }
        body.end();
        return true;
    }

private:
    void writeTableProperties(bool rightToLeft, double scale, int64_t tableTwips)
    {
        DocxXmlPart& body = section_.body;
        body.start(u"w:tblPr");
        body.empty(u"w:tblStyle", u"w:val", section_.record.nextTableStyleName());
        if (rightToLeft) body.empty(u"w:bidiVisual");
        body.start(u"w:tblW");
        // The legacy layout leaves the table's width to its columns.
        if (options_.legacy) {
            body.attribute(u"w:w", int64_t{0});
            body.attribute(u"w:type", u"auto");
        } else {
            // The width is the unscaled one unless fitToPage is set: for 12000 twips on a page of
            // 9000 it is 12000 without the option and 9000 with it.
            body.attribute(u"w:w", scale < 1.0 && options_.fitToPage ? options_.pageWidth : tableTwips);
            body.attribute(u"w:type", u"dxa");
        }
        body.end();
        body.empty(u"w:tblLayout", u"w:type", u"fixed");
        // Zero side margins replace the defaults, which would take width from the text of each
        // cell.
        if (!options_.legacy) {
            body.start(u"w:tblCellMar");
            for (const char16_t* side : {u"w:left", u"w:right"}) {
                body.start(side);
                body.attribute(u"w:w", int64_t{0});
                body.attribute(u"w:type", u"dxa");
                body.end();
            }
            body.end();
        }
        body.empty(u"w:tblLook", u"w:val", u"04A0");
        body.end();
    }

    // Header rows are matched by their row number in the sheet, with repeatEnd exclusive: 0 and 2
    // mark rows 0 and 1. A later table therefore gets header rows only if its own range includes
    // them. A legacy row without a height gets no properties element at all.
    void writeRowProperties(int32_t row, int32_t repeatBegin, int32_t repeatEnd)
    {
        DocxXmlPart& body = section_.body;
        const int64_t height = rowHeightTwips(row);
        // The legacy layout writes the heights rows are given and marks no header rows.
        const bool header = !options_.legacy && repeatEnd > 0 && row >= repeatBegin && row < repeatEnd;
        if (options_.legacy && height <= 0) return;
        body.start(u"w:trPr");
        if (height > 0) {
            body.start(u"w:trHeight");
            body.attribute(u"w:val", height);
            body.attribute(u"w:hRule", u"exact");
            body.end();
        }
        if (header) body.empty(u"w:tblHeader");
        body.end();
    }

    // The row's height as laid out, or in the legacy layout the height its format gives (none
    // when it gives none).
    int64_t rowHeightTwips(int32_t row) const
    {
        if (!options_.legacy) return devicePixelsToTwips(section_.layouter.rowHeightDevice(row), section_.metrics.verticalResolution);
        CellFormat format;
        // The format's height is in quarter points and a point has 20 twips, so 51 becomes 255. A
        // missing height gives 0, and MulDiv returns -1 on overflow; the caller takes both as no
        // height.
        return MulDiv(static_cast<int32_t>(section_.document.getRowFormat(row, format).propertyOr(kPropHeight, 0)), 20, 4);
    }

    int64_t scaledTwips(int32_t width) const
    {
        // The fraction is cut off before the conversion to twips: a width of 101 at a scale of
        // 0.75 counts as 75.
        return columnWidthToTwips(
            static_cast<int64_t>(std::trunc(static_cast<float>(width) * section_.record.tableScale)), section_.metrics);
    }

    // The writer owns none of these; they must outlive it. One writer serves all tables of a
    // section.
    DocxSection& section_;
    const CellSpanMap& spans_;
    const DocxTableOptions& options_;
    DocxCellPictures& pictures_;
    DocxShapes& shapes_;
};

void writeParagraph(DocxXmlPart& body, bool pageBreak)
{
    body.start(u"w:p");
    if (pageBreak) {
        body.start(u"w:r");
        body.empty(u"w:br", u"w:type", u"page");
        body.end();
    }
    body.end();
}

}  // namespace

bool isLegacyDocxLayout()
{
    // Without a platform environment there is no version to keep to.
    const int32_t version = getCompatibilityVersion();
    // A version of 0 or less is not legacy; 80302 still is, 80303 no longer.
    return version > 0 && version <= kLastLegacyDocxLayoutVersion;
}

void writeSectionTables(DocxSection& section, const CellSpanMap& spans, const DocxTableOptions& options,
                        DocxCellPictures& pictures, DocxShapes& shapes)
{
    // A drawing that begins below the used rows is written in its own cell: the table reaches it.
    const int32_t rows = std::min(std::max(section.document.getUsedRowCount(), shapes.rowsReached()), kMaxDocxRows);
    TableWriter writer(section, spans, options, pictures, shapes);
    bool written = false;
    // Has no step of its own: it ends because each range holds at least its first row.
    for (int32_t first = 0; first < rows;) {
        const TableRange range = tableRangeFrom(section.document, first, rows, options.legacy);
        // Tables that follow each other directly would run into one: a paragraph parts them.
        if (written) writeParagraph(section.body, false);
        // The call stands on the left so that it runs even when written is already true; swapped,
        // the second of two adjoining tables would be skipped.
        written = writer.write(range) || written;
        if (range.breakAfter) {
            writeParagraph(section.body, true);
            // The paragraph with the break already parts the tables, so the next one needs no
            // separator.
            written = false;
        }
        first = range.end;
    }
    // Reached with written false when there are no rows, or when no table was written since the
    // last break.
    if (!written) writeParagraph(section.body, false);
}

}  // namespace tabra

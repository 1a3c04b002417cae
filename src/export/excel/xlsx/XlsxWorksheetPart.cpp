/*
 * Turns one sheet plan into the deflated bytes of its worksheet part. A single XmlElementWriter
 * goes from helper to helper, and their order is the order of the elements. The rows take another
 * path: makeRowsMarkup builds them as strings through XmlChildMarkup, on worker threads when there
 * are enough of them, and writeRows feeds the pieces to the writer in row order. The plan is only
 * read, which lets the workers share it without locks.
 */
#include "export/excel/xlsx/XlsxWorksheetPart.h"

#include <algorithm>

#include "core/Settings.h"
#include "export/excel/workbook/XlsSheetLimits.h"
#include "export/excel/workbook/XlsSheetPlan.h"
#include "export/excel/xlsx/XlsxCellReference.h"
#include "export/excel/xlsx/XmlChildMarkup.h"
#include "export/excel/xlsx/XmlElementWriter.h"
#include "export/excel/xlsx/schema/XlsxSchema.h"
#include "model/common/OrderedWorkers.h"

namespace tabra::xlsx {

namespace {

using namespace schema;

// Heights are planned in twips and written in points: 300 becomes 15.
constexpr double kTwipsPerPoint = 20;
// Widths are planned in 256ths of a character: 2560 becomes 10.
constexpr double kWidthUnitsPerCharacter = 256;
// The rows' markup goes to the writer in pieces of about this many characters.
constexpr size_t kRowMarkupPiece = 16 * 1024;
// A tall sheet's rows are made into markup on worker threads in ranges of this many planned rows,
// a few ranges per worker in flight; a range's markup is mostly one piece, so that a worker seldom
// waits for the writer to take its pieces.
constexpr size_t kRowsPerMarkupRange = 128;
// With three threads the limit is 6 ranges, or 768 planned rows.
constexpr size_t kMarkupRangesPerWorker = 2;
constexpr size_t kRangeMarkupPiece = 64 * 1024;
// More would wait for the writer: it writes the markup out about as fast as three make it.
constexpr size_t kMaxMarkupThreads = 3;
constexpr char16_t kRelationshipsNamespace[] = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";

void writeSheetProperties(XmlElementWriter& xml, const XlsSheetPlan& plan)
{
    // Summaries below and to the right are the format's defaults, so outlinePr is needed only when
    // one of them is off.
    const bool outline = !plan.summaryBelow || !plan.summaryRight;
    if (!outline && !plan.page.fitToPage) return;
    xml.startChild(worksheet::child::sheetPr);
    if (outline) {
        xml.startChild(sheetPr::child::outlinePr);
        xml.attribute(outlinePr::attr::summaryBelow, plan.summaryBelow);
        xml.attribute(outlinePr::attr::summaryRight, plan.summaryRight);
        xml.endElement();
    }
    if (plan.page.fitToPage) xml.emptyChild(sheetPr::child::pageSetUpPr, pageSetUpPr::attr::fitToPage, true);
    xml.endElement();
}

void writeDimension(XmlElementWriter& xml, const XlsSheetPlan& plan)
{
    XlsGridArea used;
    // The plan's ends are exclusive and the area's are inclusive: a rowEnd of 10 gives 9 as the
    // last row. Without this test an end of 0 would wrap around at the subtraction; such a plan
    // keeps the default area.
    if (plan.columnEnd > 0 && plan.rowEnd > 0)
        used = XlsGridArea{plan.firstRow, plan.rowEnd - 1, plan.firstColumn, uint32_t{plan.columnEnd} - 1};
    xml.emptyChild(worksheet::child::dimension, dimension::attr::ref, areaReference(used));
}

void writeView(XmlElementWriter& xml, const XlsSheetPlan& plan, const XlsxWorksheetOptions& options)
{
    xml.startChild(worksheet::child::sheetViews);
    xml.startChild(sheetViews::child::sheetView);
    if (options.selected) xml.attribute(sheetView::attr::tabSelected, true);
    if (options.rightToLeft) xml.attribute(sheetView::attr::rightToLeft, true);
    xml.attribute(sheetView::attr::workbookViewId, int64_t{0});
    if (plan.frozenRows != 0 || plan.frozenColumns != 0) {
        // The active pane is the one that scrolls: right of the frozen columns, below the frozen
        // rows, or both.
        const std::u16string_view active = plan.frozenRows == 0      ? u"topRight"
                                           : plan.frozenColumns == 0 ? u"bottomLeft"
                                                                     : u"bottomRight";
        xml.startChild(sheetView::child::pane);
        if (plan.frozenColumns != 0) xml.attribute(pane::attr::xSplit, int64_t{plan.frozenColumns});
        if (plan.frozenRows != 0) xml.attribute(pane::attr::ySplit, int64_t{plan.frozenRows});
        // The number of frozen rows is also the zero-based index of the first row that scrolls,
        // and likewise for columns: 1 row and 2 columns frozen give C2.
        xml.attribute(pane::attr::topLeftCell, cellReference(plan.frozenRows, plan.frozenColumns));
        xml.attribute(pane::attr::activePane, active);
        // The view is spelled out because a bare literal would convert to bool sooner than to a
        // string view and be written as 1.
        xml.attribute(pane::attr::state, std::u16string_view(u"frozen"));
        xml.endElement();
        xml.startChild(sheetView::child::selection);
        xml.attribute(selection::attr::pane, active);
        xml.endElement();
    }
    xml.endElement();
    xml.endElement();
}

void writeFormatProperties(XmlElementWriter& xml, const XlsSheetPlan& plan)
{
    xml.startChild(worksheet::child::sheetFormatPr);
    xml.attribute(sheetFormatPr::attr::defaultColWidth, static_cast<double>(plan.defaultColumnWidth));
    xml.attribute(sheetFormatPr::attr::defaultRowHeight, plan.defaultRowHeightTwips / kTwipsPerPoint);
    // The plan's count is one above the level written: 3 gives 2, while 0 and 1 leave the
    // attribute out.
    if (plan.rowOutlineLevels > 1) xml.attribute(sheetFormatPr::attr::outlineLevelRow, int64_t{plan.rowOutlineLevels - 1});
    if (plan.columnOutlineLevels > 1) xml.attribute(sheetFormatPr::attr::outlineLevelCol, int64_t{plan.columnOutlineLevels - 1});
    xml.endElement();
}

// Neighbouring columns alike in all but their number share one entry.
bool sameColumn(const GridColumnInfo& a, uint32_t aStyle, const GridColumnInfo& b, uint32_t bStyle)
{
    return b.column == a.column + 1 && a.width == b.width && a.hidden == b.hidden && a.outlineLevel == b.outlineLevel &&
           a.collapsed == b.collapsed && aStyle == bStyle;
}

void writeColumns(XmlElementWriter& xml, const XlsSheetPlan& plan)
{
    // The schema wants at least one col inside cols, so an empty list writes no element.
    if (plan.columns.empty()) return;
    xml.startChild(worksheet::child::cols);
    for (size_t i = 0; i < plan.columns.size();) {
        // Extends the run while the next column is the direct neighbour and alike. Columns 0, 1, 2
        // and 4 with equal settings give the entries 1 to 3 and 5 to 5, since the gap at 3 ends
        // the first run. This relies on the columns being in ascending order and on columnXfs
        // having an entry for each of them.
        size_t last = i;
        while (last + 1 < plan.columns.size() &&
               sameColumn(plan.columns[last], plan.columnXfs[last], plan.columns[last + 1], plan.columnXfs[last + 1]))
            ++last;
        const GridColumnInfo& column = plan.columns[i];
        xml.startChild(cols::child::col);
        xml.attribute(col::attr::min, int64_t{column.column} + 1);
        xml.attribute(col::attr::max, int64_t{plan.columns[last].column} + 1);
        xml.attribute(col::attr::width, column.width / kWidthUnitsPerCharacter);
        // Format 0 is the default one and is left unsaid, as it is for cells.
        if (plan.columnXfs[i] != 0) xml.attribute(col::attr::style, int64_t{plan.columnXfs[i]});
        if (column.hidden) xml.attribute(col::attr::hidden, true);
        xml.attribute(col::attr::customWidth, true);
        if (column.outlineLevel != 0) xml.attribute(col::attr::outlineLevel, int64_t{column.outlineLevel});
        if (column.collapsed) xml.attribute(col::attr::collapsed, true);
        xml.endElement();
        i = last + 1;
    }
    xml.endElement();
}

// Writes cells into the markup that writeRow also writes to, so a cell lands inside the row
// currently open. It holds that markup by reference and must not outlive it; the reference string
// is a member so that its storage is reused from cell to cell.
class CellWriter {
public:
    explicit CellWriter(XmlChildMarkup& xml) : xml_(xml) {}

    void write(uint32_t row, const XlsPlannedCell& cell)
    {
        xml_.startChild(row::child::c);
        reference_.clear();
        appendCellReference(reference_, row, cell.column);
        xml_.attribute(c::attr::r, reference_);
        if (cell.xf != 0) xml_.attribute(c::attr::s, int64_t{cell.xf});
        // The type attribute has to be written before the value, because value() opens a child and
        // that closes the start tag. A blank cell gets no child and ends as a single tag that
        // carries only its reference and format.
        switch (cell.kind) {
        case XlsPlannedCell::Kind::Blank: break;
        // Type s makes the value an index into the shared strings instead of a number to show.
        case XlsPlannedCell::Kind::Text:
            xml_.attribute(c::attr::t, std::u16string_view(u"s"));
            value(static_cast<double>(cell.text));
            break;
        case XlsPlannedCell::Kind::Boolean:
            xml_.attribute(c::attr::t, std::u16string_view(u"b"));
            value(cell.number);
            break;
        // No type attribute: a cell without one is numeric.
        case XlsPlannedCell::Kind::Number: value(cell.number); break;
        }
        xml_.endElement();
    }

private:
    void value(double number)
    {
        xml_.startChild(c::child::v);
        xml_.number(number);
        xml_.endElement();
    }

    XmlChildMarkup& xml_;
    std::u16string reference_;
};

// A row without cells matters only if it departs from the defaults; one that doesn't is left out,
// and readers then give it the default height.
bool rowIsWritten(const XlsPlannedRow& row, const XlsPlannedRows::Cells& cells)
{
    return !cells.empty() || row.customHeight || row.hidden || row.outlineLevel != 0 || row.collapsed;
}

void writeRow(XmlChildMarkup& xml, CellWriter& writer, const XlsPlannedRow& row, const XlsPlannedRows::Cells& cells)
{
    xml.startChild(sheetData::child::row);
    // Planned rows count from 0, the file's from 1. Widening first keeps the addition from
    // overflowing.
    xml.attribute(row::attr::r, int64_t{row.row} + 1);
    if (row.customHeight) {
        xml.attribute(row::attr::ht, row.heightTwips / kTwipsPerPoint);
        xml.attribute(row::attr::customHeight, true);
    }
    if (row.hidden) xml.attribute(row::attr::hidden, true);
    if (row.outlineLevel != 0) xml.attribute(row::attr::outlineLevel, int64_t{row.outlineLevel});
    if (row.collapsed) xml.attribute(row::attr::collapsed, true);
    for (const XlsPlannedCell& cell : cells) writer.write(row.row, cell);
    xml.endElement();
}

// The markup of the plan's rows [first, end), handed out in pieces.
void makeRowsMarkup(const XmlSchemaType& sheetData, const XlsSheetPlan& plan, size_t first, size_t end,
                    size_t pieceSize, const OrderedWorkers::PieceOut& out)
{
    // Each call has its own markup and cell writer, so ranges made at the same time share nothing
    // they change.
    XmlChildMarkup xml(sheetData);
    CellWriter writer(xml);
    for (size_t i = first; i < end; ++i) {
        const XlsPlannedRows::Cells cells = plan.rows.cellsOf(i);
        if (!rowIsWritten(plan.rows[i], cells)) continue;
        writeRow(xml, writer, plan.rows[i], cells);
        // Pieces are cut only between rows. A piece therefore holds whole row elements, and may
        // exceed pieceSize by up to the length of its last row.
        if (xml.size() >= pieceSize) {
            out(std::u16string(xml.text()));
            xml.clear();
        }
    }
    // The rest that never reached pieceSize; a range whose rows were all skipped hands out
    // nothing.
    if (xml.size() > 0) out(std::u16string(xml.text()));
}

// The rows and cells, many and small, are built as markup beside the writer; those of a tall
// sheet range by range on worker threads, taken in order.
void writeRows(XmlElementWriter& writer, const XlsSheetPlan& plan)
{
    writer.startChild(worksheet::child::sheetData);
    // Refers to the schema's own type object and not to the writer's stack, so it stays valid for
    // the workers whatever the writer opens or closes.
    const XmlSchemaType& sheetData = writer.currentType();
    const auto write = [&](std::u16string&& piece) { writer.writeMarkup(piece); };
    const size_t threads = std::min(static_cast<size_t>(core::settings().effectiveLayoutThreads()), kMaxMarkupThreads);
    // Fewer than 256 rows don't fill two ranges, so they are made here and each piece goes
    // straight to the writer.
    if (threads <= 1 || plan.rows.size() < 2 * kRowsPerMarkupRange) {
        makeRowsMarkup(sheetData, plan, 0, plan.rows.size(), kRowMarkupPiece, write);
        writer.endElement();
        return;
    }
    OrderedWorkers workers(threads, threads * kMarkupRangesPerWorker);
    std::u16string piece;
    for (size_t next = 0;;) {
        // Tops up the workers before any result is taken. 300 rows make the ranges 0 to 128, 128
        // to 256 and 256 to 300, ends exclusive.
        for (; !workers.full() && next < plan.rows.size(); next += kRowsPerMarkupRange) {
            const size_t end = std::min(next + kRowsPerMarkupRange, plan.rows.size());
            // next and end are captured by value because the loop moves next on while the range
            // may still be running; the plan is captured by reference and must stay unchanged
            // until the workers are idle.
            workers.start([&sheetData, &plan, next, end](const OrderedWorkers::PieceOut& out) {
                makeRowsMarkup(sheetData, plan, next, end, kRangeMarkupPiece, out);
            });
        }
        // Idle right after the topping up means that no rows are left. Otherwise the pieces are
        // written on this thread, the only one that touches the writer.
        if (workers.idle()) break;
        while (workers.takeNext(piece)) writer.writeMarkup(piece);
    }
    writer.endElement();
}

void writeMerges(XmlElementWriter& xml, const XlsSheetPlan& plan)
{
    // mergeCells, like cols, may not be empty.
    if (plan.merges.empty()) return;
    xml.startChild(worksheet::child::mergeCells);
    xml.attribute(mergeCells::attr::count, static_cast<int64_t>(plan.merges.size()));
    for (const XlsGridArea& area : plan.merges) xml.emptyChild(mergeCells::child::mergeCell, mergeCell::attr::ref, areaReference(area));
    xml.endElement();
}

void writePage(XmlElementWriter& xml, const XlsPageSetup& page)
{
    xml.startChild(worksheet::child::pageMargins);
    xml.attribute(pageMargins::attr::left, page.leftMargin);
    xml.attribute(pageMargins::attr::right, page.rightMargin);
    xml.attribute(pageMargins::attr::top, page.topMargin);
    xml.attribute(pageMargins::attr::bottom, page.bottomMargin);
    xml.attribute(pageMargins::attr::header, page.headerMargin);
    xml.attribute(pageMargins::attr::footer, page.footerMargin);
    xml.endElement();

    xml.startChild(worksheet::child::pageSetup);
    xml.attribute(pageSetup::attr::paperSize, int64_t{page.paperSize});
    xml.attribute(pageSetup::attr::scale, int64_t{page.scale});
    // The number takes effect only together with useFirstPageNumber, so both hang on the same
    // condition.
    if (page.usesFirstPageNumber) xml.attribute(pageSetup::attr::firstPageNumber, int64_t{page.firstPageNumber});
    if (page.fitToPage) {
        xml.attribute(pageSetup::attr::fitToWidth, int64_t{1});
        // A height of 0 leaves the number of pages down open: the sheet is made one page wide and
        // as long as it needs. It works only with the fitToPage flag that writeSheetProperties
        // sets.
        xml.attribute(pageSetup::attr::fitToHeight, int64_t{0});
    }
    xml.attribute(pageSetup::attr::orientation, page.landscape ? std::u16string_view(u"landscape") : std::u16string_view(u"portrait"));
    if (page.usesFirstPageNumber) xml.attribute(pageSetup::attr::useFirstPageNumber, true);
    if (page.blackAndWhite) xml.attribute(pageSetup::attr::blackAndWhite, true);
    if (page.copies != 1) xml.attribute(pageSetup::attr::copies, int64_t{page.copies});
    xml.endElement();

    // Leaves the whole function, so an element that doesn't depend on the header or footer has to
    // be written above this line.
    if (page.header.empty() && page.footer.empty()) return;
    xml.startChild(worksheet::child::headerFooter);
    if (!page.header.empty()) {
        // The odd header and footer serve all pages, as no separate even or first page is asked
        // for.
        xml.startChild(headerFooter::child::oddHeader);
        xml.text(page.header);
        xml.endElement();
    }
    if (!page.footer.empty()) {
        xml.startChild(headerFooter::child::oddFooter);
        xml.text(page.footer);
        xml.endElement();
    }
    xml.endElement();
}

// Breaks between rows run across every column, those between columns down every row.
void writeBreaks(XmlElementWriter& xml, uint16_t child, const std::vector<GridPageBreak>& breaks, uint32_t across)
{
    if (breaks.empty()) return;
    xml.startChild(child);
    xml.attribute(breaks::attr::count, static_cast<int64_t>(breaks.size()));
    // Equals the full count because each entry below is marked as manual.
    xml.attribute(breaks::attr::manualBreakCount, static_cast<int64_t>(breaks.size()));
    for (const GridPageBreak& entry : breaks) {
        xml.startChild(breaks::child::brk);
        // The break comes after the row or column of this number counted from 1: an id of 10 parts
        // rows 10 and 11.
        xml.attribute(brk::attr::id, int64_t{entry.index});
        xml.attribute(brk::attr::max, int64_t{across});
        xml.attribute(brk::attr::man, true);
        xml.endElement();
    }
    xml.endElement();
}

}  // namespace

::ext::ZipDeflatedEntry writeWorksheetPart(const XlsSheetPlan& plan, const XlsxWorksheetOptions& options, int32_t deflateLevel)
{
    XmlElementWriter xml(worksheetPart::type, deflateLevel);
    xml.startChild(worksheetPart::child::worksheet);
    xml.declareNamespace(u"r", kRelationshipsNamespace);
    // The schema fixes the sequence of a worksheet's children, from sheetPr through sheetData to
    // drawing. A new element needs its call at its own place in that sequence, or spreadsheet
    // programs may refuse the part.
    writeSheetProperties(xml, plan);
    writeDimension(xml, plan);
    writeView(xml, plan, options);
    writeFormatProperties(xml, plan);
    writeColumns(xml, plan);
    writeRows(xml, plan);
    writeMerges(xml, plan);
    writePage(xml, plan.page);
    // The extent is the last zero-based index across the break, hence one less than the limit; row
    // breaks take the column limit and column breaks the row limit.
    writeBreaks(xml, worksheet::child::rowBreaks, plan.horizontalBreaks, kMaxXlsxColumns - 1);
    writeBreaks(xml, worksheet::child::colBreaks, plan.verticalBreaks, kMaxXlsxRows - 1);
    if (!options.drawingRelationship.empty())
        xml.emptyChild(worksheet::child::drawing, drawing::attr::r_id, std::u16string_view(options.drawingRelationship));
    xml.endElement();
    return xml.finishDeflated();
}

}  // namespace tabra::xlsx

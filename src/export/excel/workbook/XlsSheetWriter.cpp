/*
 * Writes the records of one sheet from its finished plan. writeSheet opens the sheet's scope and
 * calls the helpers in the order the records take in the stream: index, settings, columns,
 * dimensions, rows, drawings, window and merged areas. Small records are built as objects and
 * written through the scope, while rows and cells are framed in a byte buffer and sent to the
 * stream in bulk. The plan is only read, and its format and string indexes must already be those
 * of the workbook's tables.
 */
#include "export/excel/workbook/XlsSheetWriter.h"

#include <algorithm>
#include <vector>

#include "core/Narrow.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffMergedCellsRecord.h"
#include "export/excel/biff/BiffRowBlocks.h"
#include "export/excel/biff/BiffSheetScope.h"
#include "export/excel/biff/BiffSubstreamRecords.h"
#include "export/excel/records/XlsFixedRecords.h"

namespace tabra {

namespace {

constexpr uint16_t kRow = 0x0208;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kGuts = 0x0080;
constexpr uint16_t kWsBool = 0x0081;

// WSBOOL: automatic page breaks shown, outline symbols shown; summary rows below and summary
// columns right as the document says.
constexpr uint16_t kWsBoolBase = 0x0401;
constexpr uint16_t kWsBoolRowSumsBelow = 0x0040;
constexpr uint16_t kWsBoolColSumsRight = 0x0080;
constexpr uint16_t kWsBoolFitToPage = 0x0100;

// WINDOW2 options: grid lines, headers, zeros, automatic grid colour, outline symbols; frozen
// panes without a split; the first sheet is the selected and shown one.
constexpr uint16_t kWindow2Base = 0x00B6;
constexpr uint16_t kWindow2Frozen = 0x0108;
constexpr uint16_t kWindow2Selected = 0x0600;
constexpr uint16_t kWindowGridColor = 64;

// The panes of PANE: bottom right, top right, bottom left.
constexpr uint8_t kPaneBottomRight = 0;
constexpr uint8_t kPaneTopRight = 1;
constexpr uint8_t kPaneBottomLeft = 2;

// Outline gutters: pixels per level.
constexpr uint16_t kGutterPerLevel = 12;
constexpr uint16_t kGutterBase = 5;

// ROW options: bit 8 is always set.
constexpr uint16_t kRowAlwaysSet = 0x0100;
constexpr uint16_t kRowCollapsed = 0x0010;
constexpr uint16_t kRowHidden = 0x0020;
constexpr uint16_t kRowCustomHeight = 0x0040;
constexpr uint16_t kRowDefaultXf = 0x000F;

// Row and column indexes lose nothing here, since the XLS limits end at row 65535 and column 255.
uint16_t low16(uint32_t value) noexcept { return static_cast<uint16_t>(value); }

// The sheet's hundreds of thousands of ROW and cell records are framed into a buffer, header and
// body as a record writes itself, and go to the stream a row's records at a time.
uint8_t* appendRecord(std::vector<uint8_t>& out, uint16_t id, uint16_t length)
{
    const size_t at = out.size();
    // The new bytes are zero, so callers store just the fields that differ from 0. A ROW body of
    // 16 bytes takes 20 with its header.
    out.resize(at + 4 + length);
    storeU16(out.data() + at, id);
    storeU16(out.data() + at + 2, length);
    // Points into the buffer and is valid only until the next append, which may move the buffer's
    // memory.
    return out.data() + at + 4;
}

void appendRowRecord(std::vector<uint8_t>& out, const XlsPlannedRow& row, const XlsPlannedRows::Cells& cells)
{
    uint8_t* body = appendRecord(out, kRow, 16);
    storeU16(body, low16(row.row));
    storeU16(body + 2, cells.empty() ? 0 : cells.front().column);
    // Relies on the cells being in column order: cells from column 2 to 5 store 2 and 6, the end
    // being exclusive. A row without cells stores 0 and 0.
    storeU16(body + 4, cells.empty() ? 0 : static_cast<uint16_t>(cells.back().column + 1));
    storeU16(body + 6, row.heightTwips);
    // The level takes the lowest three bits and the flags lie above them: a hidden row at level 2
    // gives 0x0100 + 0x0020 + 2 = 0x0122.
    uint16_t options = kRowAlwaysSet | (row.outlineLevel & 0x7);
    if (row.collapsed) options |= kRowCollapsed;
    if (row.hidden) options |= kRowHidden;
    if (row.customHeight) options |= kRowCustomHeight;
    storeU16(body + 12, options);
    storeU16(body + 14, kRowDefaultXf);
}

// BLANK, NUMBER, BOOLERR (a boolean) or LABELSST: row, column and XF, then the value.
void appendCellRecord(std::vector<uint8_t>& out, uint32_t row, const XlsPlannedCell& cell)
{
    // The first 6 bytes are common to all kinds and the value begins at byte 6: 8 bytes of number
    // make 14, 4 bytes of string index make 10.
    uint8_t* body = nullptr;
    switch (cell.kind) {
    case XlsPlannedCell::Kind::Blank:
        body = appendRecord(out, biff::kBlank, 6);
        break;
    case XlsPlannedCell::Kind::Number:
        body = appendRecord(out, kNumber, 14);
        storeF64(body + 6, cell.number);
        break;
    case XlsPlannedCell::Kind::Boolean:
        body = appendRecord(out, kBoolErr, 8);
        // The byte after the value stays 0, which marks it as a boolean and not an error code.
        body[6] = cell.number != 0 ? 1 : 0;
        break;
    case XlsPlannedCell::Kind::Text:
        body = appendRecord(out, biff::kLabelSst, 10);
        storeU32(body + 6, cell.text);
        break;
    }
    // Stored after the switch because the body exists only once the kind has fixed the record's
    // length.
    storeU16(body, low16(row));
    storeU16(body + 2, cell.column);
    storeU16(body + 4, static_cast<uint16_t>(cell.xf));
}

// The bytes already contain their record headers, so they bypass writeChild. Nothing is written
// for an empty buffer, as a row without cells leaves one.
void writeBuffer(BiffScope& scope, const std::vector<uint8_t>& bytes)
{
    if (!bytes.empty()) scope.stream().write(bytes.data(), bytes.size(), true);
}

// Writes the rows in blocks: first the ROW records of all rows in a block, then their cells row by
// row. The block's DBCELL is told of both as they are written.
void writeRows(BiffSheetScope& sheet, const XlsSheetPlan& plan)
{
    BiffRowBlockWriter blocks(sheet);
    sheet.open(blocks);
    std::vector<uint8_t> buffer;
    size_t begin = 0;
    while (begin < plan.rows.size()) {
        // Blocks are fixed ranges of row numbers, not runs of planned rows. With 32 rows to a
        // block, rows 30, 31 and 40 fall into block 0 twice and block 1 once.
        const uint32_t block = plan.rows[begin].row / kBiffRowsPerBlock;
        size_t end = begin;
        while (end < plan.rows.size() && plan.rows[end].row / kBiffRowsPerBlock == block) ++end;
        blocks.advanceToRow(plan.rows[begin].row);
        // Fetched again for each block, after the advance, because moving to a new row can change
        // which scope is innermost.
        BiffScope& scope = blocks.innermost();
        buffer.clear();
        for (size_t i = begin; i < end; ++i) {
            appendRowRecord(buffer, plan.rows[i], plan.rows.cellsOf(i));
            blocks.dbCell().addRow();
        }
        writeBuffer(scope, buffer);
        for (size_t i = begin; i < end; ++i) {
            buffer.clear();
            for (const XlsPlannedCell& cell : plan.rows.cellsOf(i)) appendCellRecord(buffer, plan.rows[i].row, cell);
            writeBuffer(scope, buffer);
            // Called for rows without cells too, with size 0, so that the sizes stay in step with
            // the rows added above.
            blocks.dbCell().addRowCells(core::narrow<uint32_t>(buffer.size()));
        }
        begin = end;
    }
    // Ends the scope of row blocks opened at the start, so that what follows belongs to the sheet
    // again.
    sheet.close();
}

void writeColumns(BiffScope& scope, const XlsSheetPlan& plan)
{
    for (size_t i = 0; i < plan.columns.size(); ++i) {
        const GridColumnInfo& column = plan.columns[i];
        BiffFixed12Record record(biff::kColInfo);
        uint8_t* body = record.body.data();
        storeU16(body, low16(column.column));
        // First and last column are the same, as each entry describes a single column.
        storeU16(body + 2, low16(column.column));
        storeU16(body + 4, column.width);
        storeU16(body + 6, static_cast<uint16_t>(plan.columnXfs[i]));
        storeU16(body + 8, column.options());
        scope.writeChild(record);
    }
}

void writeMerges(BiffScope& scope, const XlsSheetPlan& plan)
{
    size_t begin = 0;
    while (begin < plan.merges.size()) {
        // The areas are split over as many records as needed: if a record held 1000, 2500 areas
        // would give 1000, 1000 and 500.
        const size_t count = std::min<size_t>(plan.merges.size() - begin, kMaxMergedCellsPerRecord);
        BiffMergedCellsRecord record(static_cast<uint16_t>(count));
        // The record goes out with its count first and the areas are then appended straight to the
        // stream, so exactly that many must follow with nothing in between.
        scope.writeChild(record);
        for (size_t i = begin; i < begin + count; ++i) {
            const XlsGridArea& area = plan.merges[i];
            record.appendRef(scope.stream(), core::narrow<int32_t>(area.firstColumn),
                             core::narrow<int32_t>(area.firstRow), core::narrow<int32_t>(area.lastColumn),
                             core::narrow<int32_t>(area.lastRow));
        }
        begin += count;
    }
}

void writePageBreaks(BiffScope& scope, uint16_t id, const std::vector<GridPageBreak>& breaks)
{
    // A sheet without breaks in this direction gets no record at all.
    if (breaks.empty()) return;
    BiffBytesRecord record(id);
    BiffBytes body(record.body);
    // The count comes first, then 6 bytes per break: 3 breaks make a body of 2 + 18 = 20 bytes.
    body.u16(static_cast<uint16_t>(breaks.size()));
    for (const GridPageBreak& entry : breaks) body.u16(entry.index).u16(entry.first).u16(entry.last);
    scope.writeChild(record);
}

void writeOutlineSettings(BiffScope& scope, const XlsSheetPlan& plan)
{
    BiffFixed8Record guts(kGuts);
    // Levels are already the deepest level plus 1, so groups of one level arrive as 2 and give 5 +
    // 12 * 2 = 29 pixels; without groups the gutter is 0.
    const auto gutter = [](uint8_t levels) {
        return static_cast<uint16_t>(levels == 0 ? 0 : kGutterBase + kGutterPerLevel * levels);
    };
    storeU16(guts.body.data(), gutter(plan.rowOutlineLevels));
    storeU16(guts.body.data() + 2, gutter(plan.columnOutlineLevels));
    storeU16(guts.body.data() + 4, plan.rowOutlineLevels);
    storeU16(guts.body.data() + 6, plan.columnOutlineLevels);
    scope.writeChild(guts);

    BiffFixed2Record wsBool(kWsBool);
    // With summaries below and right and no fitting to pages this becomes 0x0401 + 0x0040 + 0x0080
    // = 0x04C1.
    uint16_t options = kWsBoolBase;
    if (plan.summaryBelow) options |= kWsBoolRowSumsBelow;
    if (plan.summaryRight) options |= kWsBoolColSumsRight;
    // Switches fitting on; the page counts it uses are in the SETUP record, so the two must agree.
    if (plan.page.fitToPage) options |= kWsBoolFitToPage;
    storeU16(wsBool.body.data(), options);
    scope.writeChild(wsBool);
}

void writeWindow(BiffScope& scope, const XlsSheetPlan& plan, bool firstSheet)
{
    const bool frozen = plan.frozenRows != 0 || plan.frozenColumns != 0;
    BiffFixed18Record window(biff::kWindow2);
    uint16_t options = kWindow2Base;
    if (frozen) options |= kWindow2Frozen;
    if (firstSheet) options |= kWindow2Selected;
    storeU16(window.body.data(), options);
    storeU16(window.body.data() + 6, kWindowGridColor);
    scope.writeChild(window);
    // PANE belongs to frozen panes here, so a sheet without them ends with WINDOW2.
    if (!frozen) return;
    BiffFixed10Record pane(biff::kPane);
    uint8_t* body = pane.body.data();
    storeU16(body, low16(plan.frozenColumns));
    storeU16(body + 2, low16(plan.frozenRows));
    // The scrolling panes begin right after the frozen lines. With 2 frozen rows and 1 frozen
    // column the record holds 1, 2, 2, 1.
    storeU16(body + 4, low16(plan.frozenRows));
    storeU16(body + 6, low16(plan.frozenColumns));
    // Names the active pane, which must exist: frozen columns alone leave no bottom panes, frozen
    // rows alone no right ones.
    body[8] = plan.frozenRows == 0 ? kPaneTopRight : plan.frozenColumns == 0 ? kPaneBottomLeft : kPaneBottomRight;
    scope.writeChild(pane);
}

constexpr uint16_t kHeader = 0x0014;
constexpr uint16_t kFooter = 0x0015;
constexpr uint16_t kHCenter = 0x0083;
constexpr uint16_t kVCenter = 0x0084;
constexpr uint16_t kLeftMargin = 0x0026;
constexpr uint16_t kRightMargin = 0x0027;
constexpr uint16_t kTopMargin = 0x0028;
constexpr uint16_t kBottomMargin = 0x0029;

// SETUP options: the page upright, in black and white, numbered from the first page number.
constexpr uint16_t kSetupPortrait = 0x0002;
constexpr uint16_t kSetupNoColor = 0x0008;
constexpr uint16_t kSetupUsePage = 0x0080;
constexpr uint16_t kPrintResolution = 600;

void writeText(BiffScope& scope, uint16_t id, const std::u16string& text)
{
    BiffBytesRecord record(id);
    // An empty text gives a record without a body, not a text of length 0.
    if (!text.empty()) {
        BiffBytes body(record.body);
        // The header and footer texts are built within kMaxHeaderFooterLength characters.
        body.u16(static_cast<uint16_t>(text.size())).u8(1);
        // Two bytes per character, as the flag 1 before them announces: "abc" takes 2 + 1 + 6 = 9
        // bytes.
        for (const char16_t c : text) body.u16(c);
    }
    scope.writeChild(record);
}

void writeNumber(BiffScope& scope, uint16_t id, double value)
{
    BiffBytesRecord record(id);
    BiffBytes(record.body).f64(value);
    scope.writeChild(record);
}

void writePageSetup(BiffScope& scope, const XlsPageSetup& page)
{
    writeText(scope, kHeader, page.header);
    writeText(scope, kFooter, page.footer);
    BiffFixed2Record hCenter(kHCenter);
    scope.writeChild(hCenter);
    BiffFixed2Record vCenter(kVCenter);
    scope.writeChild(vCenter);
    writeNumber(scope, kLeftMargin, page.leftMargin);
    writeNumber(scope, kRightMargin, page.rightMargin);
    writeNumber(scope, kTopMargin, page.topMargin);
    writeNumber(scope, kBottomMargin, page.bottomMargin);
    BiffBytesRecord setup(biff::kSetup);
    uint16_t options = 0;
    // The bit means upright, so it is set when the page is not landscape.
    if (!page.landscape) options |= kSetupPortrait;
    if (page.blackAndWhite) options |= kSetupNoColor;
    // Without this bit the first page number in the record has no effect.
    if (page.usesFirstPageNumber) options |= kSetupUsePage;
    // The fields have fixed places, so their order must stay. Fitting asks for 1 page in width and
    // 0 in height, which leaves the height free; without fitting the two values are swapped and
    // the scale counts.
    BiffBytes(setup.body)
        .u16(page.paperSize)
        .u16(page.scale)
        .u16(page.firstPageNumber)
        .u16(page.fitToPage ? 1 : 0)
        .u16(page.fitToPage ? 0 : 1)
        .u16(options)
        .u16(kPrintResolution)
        .u16(kPrintResolution)
        .f64(page.headerMargin)
        .f64(page.footerMargin)
        .u16(page.copies);
    scope.writeChild(setup);
}

uint32_t blockCountOf(const XlsSheetPlan& plan) noexcept
{
    if (plan.rowEnd <= plan.firstRow) return 0;
    // Rounds up, so that one row more than a full block counts as two blocks. Blocks without
    // planned rows are counted too, as the extent and not the number of rows is divided.
    return (plan.rowEnd - plan.firstRow + kBiffRowsPerBlock - 1) / kBiffRowsPerBlock;
}

}  // namespace

// Expects a plan made by planSheet, since the drawings are used without a test.
uint32_t writeSheet(BiffScope& root, const XlsSheetPlan& plan, bool firstSheet)
{
    // Extent and block count are passed in up front because the index and the dimensions are
    // written before the rows.
    BiffSheetScope sheet(makeDimensionsRecord(plan.firstRow, plan.rowEnd, plan.firstColumn, plan.columnEnd),
                         blockCountOf(plan));
    // Taken before the scope opens, so it is the offset at which the sheet's substream begins; the
    // caller receives it as the result.
    const uint32_t bof = root.stream().position();
    root.open(sheet);
    sheet.writeChild(sheet.index());
    writeOutlineSettings(sheet, plan);
    writePageBreaks(sheet, biff::kHorizontalPageBreaks, plan.horizontalBreaks);
    writePageBreaks(sheet, biff::kVerticalPageBreaks, plan.verticalBreaks);
    writePageSetup(sheet, plan.page);
    // Has to be the position right before the DEFCOLWIDTH record, so nothing may be written
    // between this line and that record.
    sheet.setDefColWidthPosition(sheet.stream().position());
    BiffFixed2Record defColWidth(biff::kDefColWidth);
    storeU16(defColWidth.body.data(), plan.defaultColumnWidth);
    sheet.writeChild(defColWidth);
    writeColumns(sheet, plan);
    BiffFixed14Record dimensions = sheet.dimensions();
    sheet.writeChild(dimensions);
    writeRows(sheet, plan);
    plan.drawings->write(sheet);
    writeWindow(sheet, plan, firstSheet);
    writeMerges(sheet, plan);
    root.close();
    return bof;
}

}  // namespace tabra

/*
 * Cell texts go into the string table before any record is written, because the label cells refer
 * to them by index and the table itself belongs to the globals. The root scope then opens the
 * globals and the sheet one after the other. The sheet's start is unknown while the globals are
 * being written, so its entry goes out with position 0 and is rewritten once the globals have
 * closed. The commit comes last, after both substreams are complete.
 */
#pragma once
// A workbook of globals and one sheet written through the record layer into a compound file:
// the globals hold the sheet's BOUNDSHEET and the SST of the cells' texts, the sheet its label
// cells in row blocks. Hooks add records at the end of the globals and after the sheet's cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/CompoundFile.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffGlobalsScope.h"
#include "export/excel/biff/BiffRowBlocks.h"
#include "export/excel/biff/BiffSheetScope.h"
#include "export/excel/biff/BiffSstRecordWriter.h"
#include "export/excel/biff/BiffStream.h"
#include "export/excel/biff/BiffSubstreamRecords.h"
#include "export/excel/biff/BiffWorkbookStream.h"

namespace tabra::test {

struct WorkbookCell {
    uint16_t row;
    uint16_t column;
    std::u16string text;
};

struct WorkbookExtras {
    std::function<void(BiffScope& globals)> globals;
    std::function<void(BiffScope& sheet)> sheet;
};

// The first four bytes are a placeholder for the sheet's position. The name's length is stored in
// one byte, so a name may have at most 255 UTF-16 units.
inline BiffBytesRecord boundSheetRecord(std::u16string_view name)
{
    BiffBytesRecord record(0x0085);
    BiffBytes(record.body).u32(0).u8(0).u8(0).u8(static_cast<uint8_t>(name.size())).u8(1).utf16(name);
    return record;
}

// The cells in row order; at least one.
inline void writeMinimalWorkbook(const std::filesystem::path& path, std::u16string_view sheetName,
                                 const std::vector<WorkbookCell>& cells, const WorkbookExtras& extras = {})
{
    // The last cell gives the row range, so an empty list cannot go on. A failed ASSERT returns
    // from this helper alone; the calling test carries on unless it checks for a fatal failure.
    ASSERT_FALSE(cells.empty());
    core::ComPtr<core::IStorage> storage;
    ASSERT_EQ(core::StgCreateDocfile(path.u16string().c_str(), core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE,
                                     0, storage.put()),
              S_OK);
    BiffStream stream(createWorkbookStream(*storage));
    BiffScope root(stream);

    BiffSstRecordWriter sst;
    std::vector<uint32_t> indexes;
    for (const WorkbookCell& cell : cells) indexes.push_back(static_cast<uint32_t>(sst.addString(cell.text)));
    BiffGlobalsScope globals;
    root.open(globals);
    BiffBytesRecord sheetEntry = boundSheetRecord(sheetName);
    globals.writeChild(sheetEntry);
    sst.write(globals.stream());
    if (extras.globals) extras.globals(globals);
    root.close();

    // With the globals closed, the current position is where the sheet's BOF will start. The patch
    // keeps the body's size, so the rewrite touches no neighbouring record.
    storeU32(sheetEntry.body.data(), stream.position());
    sheetEntry.rewriteInPlace(stream);
    // One past the last row, which relies on the cells being in row order. The block count rounds
    // up: a last row of 40 gives 41, and (41 + 31) / 32 = 2 blocks.
    const uint32_t rowEnd = cells.back().row + 1u;
    // The column end of 2 is fixed here and in the ROW records, so cells belong in columns 0 and
    // 1.
    const BiffFixed14Record dimensions = makeDimensionsRecord(0, rowEnd, 0, 2);
    BiffSheetScope sheet(dimensions, (rowEnd + 31) / 32);
    root.open(sheet);
    sheet.writeChild(sheet.index());
    // Taken before DEFCOLWIDTH is written, so that it is the start of that record.
    sheet.setDefColWidthPosition(stream.position());
    BiffFixedRecord<2> defColWidth(0x0055);
    storeU16(defColWidth.body.data(), 8);
    sheet.writeChild(defColWidth);
    BiffFixed14Record dimensionsRecord = dimensions;
    sheet.writeChild(dimensionsRecord);

    BiffRowBlockWriter blocks(sheet);
    sheet.open(blocks);
    for (size_t i = 0; i < cells.size();) {
        size_t end = i;
        while (end < cells.size() && cells[end].row / 32 == cells[i].row / 32) ++end;
        blocks.advanceToRow(cells[i].row);
        BiffScope& block = blocks.innermost();
        for (size_t r = i; r < end; ++r) {
            // Cells of one row are neighbours, so comparing with the previous cell is enough to
            // write one ROW per row.
            if (r > i && cells[r].row == cells[r - 1].row) continue;
            BiffFixed16Record row(0x0208);
            storeU16(row.body.data(), cells[r].row);
            storeU16(row.body.data() + 4, 2);
            storeU16(row.body.data() + 6, 0x00FF);
            storeU32(row.body.data() + 12, 0x00000100);
            block.writeChild(row);
            blocks.dbCell().addRow();
        }
        uint32_t rowBytes = 0;
        for (size_t r = i; r < end; ++r) {
            BiffFixedRecord<10> label(0x00FD);
            storeU16(label.body.data(), cells[r].row);
            storeU16(label.body.data() + 2, cells[r].column);
            storeU32(label.body.data() + 6, indexes[r]);
            block.writeChild(label);
            // A label takes 14 bytes, 4 of header and 10 of body; a row of two cells reports 28.
            rowBytes += 14;
            if (r + 1 == end || cells[r + 1].row != cells[r].row) {
                blocks.dbCell().addRowCells(rowBytes);
                rowBytes = 0;
            }
        }
        i = end;
    }
    // Closes the row blocks but leaves the sheet open, so the hook's records land after the last
    // block and before the sheet's end.
    sheet.close();
    if (extras.sheet) extras.sheet(sheet);
    root.close();
    ASSERT_EQ(storage->Commit(core::STGC_DEFAULT), S_OK);
}

}  // namespace tabra::test

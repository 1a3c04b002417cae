// Scopes hand the stream on and finish their structures: substreams with BOF and EOF, record
// scopes rewritten or patched at their end, row blocks with their DBCELL and the sheet's INDEX.
#include "export/excel/biff/BiffScope.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"
#include "export/excel/biff/BiffGlobalsScope.h"
#include "export/excel/biff/BiffRecordScopes.h"
#include "export/excel/biff/BiffRowBlocks.h"
#include "export/excel/biff/BiffSheetScope.h"
#include "export/excel/biff/BiffSubstreamRecords.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kGlobalsBof = {0x00, 0x06, 0x05, 0x00, 0xD3, 0x10, 0xCC, 0x07, 0xC1, 0, 0, 0, 6, 0, 0, 0};

// Opening a child takes the stream from its parent, and closing gives it back. Closing the root's
// child also closes what is open inside it, innermost first, so record 0x0042 stands between the
// globals' BOF and EOF. The closed scopes are left without a stream.
TEST(BiffScopeTest, OnlyTheOpenChildHoldsTheStreamUntilItCloses)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffGlobalsScope globals;
    BiffPlainScope<BiffEmptyRecord> inner(BiffEmptyRecord(0x0042));
    root.open(globals);
    EXPECT_FALSE(root.holdsStream());
    globals.open(inner);
    EXPECT_EQ(&root.innermost(), &inner);
    EXPECT_FALSE(globals.holdsStream());
    root.close();  // closes the inner scope first
    EXPECT_TRUE(root.holdsStream());
    EXPECT_FALSE(globals.holdsStream());
    EXPECT_FALSE(inner.holdsStream());
    EXPECT_EQ(globals.currentChild(), nullptr);
    const auto records = test::framedRecords(out.bytes());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].id, 0x0809);
    EXPECT_EQ(records[0].body, kGlobalsBof);
    EXPECT_EQ(records[1].id, 0x0042);
    EXPECT_EQ(records[2].id, 0x000A);
    EXPECT_EQ(records[2].length, 0);
}

// The first scope writes its record when opened and again when closed, so the body and length set
// in between reach the stream. The second replaces the provisional 8223 with the measured length,
// 2 body bytes plus 3 extra ones, which is 5.
TEST(BiffScopeTest, ARecordScopeRewritesItsRecordAndAPatchedScopeMeasuresItsContent)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffRecordScope<BiffFixedRecord<2>> counted(BiffFixedRecord<2>(0x00E5, 0));
    root.open(counted);
    counted.record.body = {2, 0};
    counted.record.lengthOverride = 2;
    root.close();
    BiffPatchedScope<BiffBytesRecord> patched(BiffBytesRecord(0x005D, {1, 1}, 8223));
    root.open(patched);
    const uint8_t extra[] = {5, 5, 5};
    patched.stream().write(extra, sizeof extra, true);
    root.close();
    EXPECT_EQ(out.bytes(), (Bytes{0xE5, 0, 2, 0, 2, 0, 0x5D, 0, 5, 0, 1, 1, 5, 5, 5}));
    EXPECT_EQ(patched.record.bodyLength, 5u);
}

// The sheet's records: BOF, INDEX, then for every row its ROW record (20 bytes) and one cell
// record of cellBytes bytes, the DEFCOLWIDTH position taken before the first block.
struct WrittenSheet {
    Bytes bytes;
    // Stream offsets as read from the slots of the INDEX record, one for each slot, used or not.
    std::vector<uint32_t> dbCellPositions;
};

// Rows must ascend and not lie below firstRow, since blocks are found by unsigned subtraction.
// blockCount sets the number of INDEX slots and may differ from the blocks the rows need.
WrittenSheet writeSheet(uint32_t firstRow, const std::vector<uint32_t>& rows, uint32_t blockCount)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffSheetScope sheet(makeDimensionsRecord(firstRow, rows.empty() ? firstRow : rows.back() + 1, 0, 1), blockCount);
    root.open(sheet);
    // The INDEX precedes the blocks it points to, so it goes out with its slots reserved and gets
    // the positions later; its size must be settled here.
    sheet.writeChild(sheet.index());
    sheet.setDefColWidthPosition(sheet.stream().position());
    BiffRowBlockWriter blocks(sheet);
    sheet.open(blocks);
    // Every block's rows first, then their cells, as the sheet writer does.
    for (size_t i = 0; i < rows.size();) {
        // Blocks count from firstRow and not from row 0: with firstRow 10, row 75 is in block (75
        // - 10) / 32 = 2.
        const uint32_t block = (rows[i] - firstRow) / 32;
        size_t end = i;
        while (end < rows.size() && (rows[end] - firstRow) / 32 == block) ++end;
        blocks.advanceToRow(rows[i]);
        BiffScope& inner = blocks.innermost();
        for (size_t r = i; r < end; ++r) {
            BiffFixed16Record row(0x0208);
            storeU16(row.body.data(), static_cast<uint16_t>(rows[r]));
            inner.writeChild(row);
            blocks.dbCell().addRow();
        }
        for (size_t r = i; r < end; ++r) {
            // Body sizes of 2, 6 or 10 bytes by row, so a wrong DBCELL offset is unlikely to hit a
            // cell by chance.
            BiffBytesRecord cell(0x0201, Bytes(2 + (rows[r] % 3) * 4, 0));
            inner.writeChild(cell);
            blocks.dbCell().addRowCells(4 + static_cast<uint32_t>(cell.body.size()));
        }
        i = end;
    }
    // Finishes the open blocks and the sheet. The bytes must be read after this, when the INDEX
    // has its final positions.
    root.close();
    WrittenSheet written{out.bytes(), {}};
    const auto records = test::framedRecords(written.bytes);
    const Bytes& index = records.at(1).body;
    // The slots follow 16 bytes of fixed fields, 4 bytes to a slot.
    for (size_t at = 16; at + 4 <= index.size(); at += 4) written.dbCellPositions.push_back(loadU32(index.data() + at));
    return written;
}

// In the third case rows 10 and 12 fall in block 0 and row 75 in block 2. Block 1 has no rows but
// still gets a DBCELL, so that the slots of the INDEX stay in step with the block numbers.
TEST(BiffScopeTest, EveryRowBlockEndsWithADbCellThatTheIndexFinds)
{
    struct Case {
        uint32_t firstRow;
        std::vector<uint32_t> rows;
        uint32_t blockCount;
    } cases[] = {
        {0, {0}, 1},
        {0, {0, 1, 2, 40, 41}, 2},
        {10, {10, 12, 75}, 3},  // a block without rows between
    };
    for (const Case& c : cases) {
        const WrittenSheet sheet = writeSheet(c.firstRow, c.rows, c.blockCount);
        const Bytes& bytes = sheet.bytes;
        const auto records = test::framedRecords(bytes);
        ASSERT_GE(records.size(), 3u);
        EXPECT_EQ(records.front().id, 0x0809);
        EXPECT_EQ(loadU16(records.front().body.data() + 2), 0x0010);
        EXPECT_EQ(records.back().id, 0x000A);
        EXPECT_EQ(records[1].id, 0x020B);
        EXPECT_EQ(loadU32(records[1].body.data() + 4), c.firstRow);
        // The DEFCOLWIDTH position is the first byte after the INDEX: 20 bytes of BOF, 4 of INDEX
        // header and the INDEX body.
        EXPECT_EQ(loadU32(records[1].body.data() + 12), 4u + 20u + records[1].length);

        const uint32_t blocks = (c.rows.back() - c.firstRow) / 32 + 1;
        ASSERT_EQ(sheet.dbCellPositions.size(), std::max(blocks, c.blockCount));
        for (uint32_t block = 0; block < blocks; ++block) {
            const uint32_t at = sheet.dbCellPositions[block];
            ASSERT_LT(at + 8, bytes.size());
            ASSERT_EQ(loadU16(bytes.data() + at), 0x00D7) << "block " << block;
            const uint16_t length = loadU16(bytes.data() + at + 2);
            std::vector<uint32_t> rowsOfBlock;
            for (const uint32_t row : c.rows) {
                if ((row - c.firstRow) / 32 == block) rowsOfBlock.push_back(row);
            }
            ASSERT_EQ(length, 4u + 2u * rowsOfBlock.size()) << "one offset per ROW";
            // An empty block's DBCELL has its 4-byte back offset and no row offsets, so there is
            // no cell to follow.
            if (rowsOfBlock.empty()) continue;
            // Back to the first ROW, then from the second ROW to the first cell and on from
            // cell to cell: each offset lands on the row's cell.
            const uint32_t firstRowRecord = at - loadU32(bytes.data() + at + 4);
            EXPECT_EQ(loadU16(bytes.data() + firstRowRecord), 0x0208);
            EXPECT_EQ(loadU16(bytes.data() + firstRowRecord + 4), rowsOfBlock.front());
            // The chain starts one 20-byte ROW after the first. For rows 10 and 12 the first
            // offset is 20, past the second ROW to the cell of row 10; that cell takes 4 + 6
            // bytes, so the next offset is 10.
            uint32_t cell = firstRowRecord + 20;
            for (size_t r = 0; r < rowsOfBlock.size(); ++r) {
                cell += loadU16(bytes.data() + at + 8 + 2 * r);
                EXPECT_EQ(loadU16(bytes.data() + cell), 0x0201) << "row " << rowsOfBlock[r];
                EXPECT_EQ(loadU16(bytes.data() + cell + 2), 2 + (rowsOfBlock[r] % 3) * 4);
            }
        }
    }
}

// Row 40 needs a second block, but one slot was reserved. The INDEX stays at 16 + 4 = 20 bytes; a
// longer rewrite would run over the ROW record right behind it.
TEST(BiffScopeTest, AnIndexWrittenWithTooFewSlotsKeepsItsSize)
{
    const WrittenSheet sheet = writeSheet(0, {0, 1, 40}, 1);
    const auto records = test::framedRecords(sheet.bytes);
    ASSERT_EQ(sheet.dbCellPositions.size(), 1u);
    EXPECT_EQ(records[1].length, 20);
    EXPECT_EQ(records[2].id, 0x0208);
    EXPECT_EQ(records.back().id, 0x000A);
}

// 65536 rows in blocks of 32 make 2048 slots, and 16 + 2048 * 4 = 8208 bytes stay below the 8224
// that fit in one record. The row end of 65536 no longer fits in 16 bits, so it is read as 32.
TEST(BiffScopeTest, AnIndexOf2048BlocksNeedsNoContinue)
{
    BiffSheetScope sheet(makeDimensionsRecord(0, 65536, 0, 256), 2048);
    test::MemoryBiff out;
    sheet.index().write(out.stream);
    const auto records = test::framedRecords(out.bytes());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].length, 8208);
    EXPECT_EQ(loadU32(records[0].body.data() + 8), 65536u);
}

}  // namespace
}  // namespace tabra

#pragma once
// The row blocks of a worksheet: every 32 rows (counted from the first row of DIMENSIONS) the ROW
// records, the cell records of those rows, then a DBCELL that points back to the first ROW and to
// the first cell of each row; the DBCELL's position goes into the sheet's INDEX.
#include <cstdint>
#include <vector>

#include "export/excel/biff/BiffScope.h"
#include "export/excel/biff/BiffSheetScope.h"

namespace tabra {

// Collects what one block's DBCELL says while the block's records are written, and writes the
// DBCELL when the block is closed.
class BiffDbCellBuilder : public BiffScope {
public:
    explicit BiffDbCellBuilder(BiffSheetScope& sheet) noexcept : sheet_(sheet) {}

    // A ROW record of the block was written.
    void addRow() noexcept { ++rowCount_; }
    // The cell records of the block's next row (in the order of the ROW records) took bytes;
    // every ROW record has such an entry, 0 for a row without cells.
    void addRowCells(uint32_t bytes);

    void end() override;

    uint32_t block = 0;

private:
    BiffSheetScope& sheet_;
    uint32_t rowCount_ = 0;
    uint32_t cellBytes_ = 0;
    std::vector<uint32_t> rowCellBytes_;
};

// Opens and closes the row blocks as the sheet writer reaches its rows. Opened inside the sheet
// scope; the sheet's records go through innermost() while it is open.
class BiffRowBlockWriter : public BiffScope {
public:
    explicit BiffRowBlockWriter(BiffSheetScope& sheet) : sheet_(sheet), builder_(sheet) {}

    // Called before the records of each row: closes the blocks before the row's block and opens
    // the blocks up to it.
    void advanceToRow(uint32_t row);
    void end() override;

    BiffDbCellBuilder& dbCell() noexcept { return builder_; }
    // The open block's number, -1 before the first.
    int64_t blockNumber() const noexcept { return block_; }
    uint32_t currentRow() const noexcept { return row_; }

private:
    BiffSheetScope& sheet_;
    BiffDbCellBuilder builder_;
    int64_t block_ = -1;
    uint32_t row_ = 0;
};

}  // namespace tabra

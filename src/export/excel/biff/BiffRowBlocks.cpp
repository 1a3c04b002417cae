#include "export/excel/biff/BiffRowBlocks.h"

#include <algorithm>

#include "export/excel/biff/BiffBytes.h"

namespace tabra {
namespace {

// A ROW record: 4 bytes of header and 16 of body.
constexpr uint32_t kRowRecordSize = 20;
// A worksheet has at most 65536 rows; a row beyond them stays in the last block.
constexpr uint32_t kMaxBlockNumber = 65536 / kBiffRowsPerBlock - 1;

}  // namespace

void BiffDbCellBuilder::addRowCells(uint32_t bytes)
{
    rowCellBytes_.push_back(bytes);
    cellBytes_ += bytes;
}

void BiffDbCellBuilder::end()
{
    BiffLongRecord dbCell(biff::kDbCell);
    BiffBytes body(dbCell.body);
    // Back from the DBCELL to the first ROW record.
    body.u32(cellBytes_ + kRowRecordSize * rowCount_);
    // One offset per ROW: the first row's cells from the second ROW record, then each row's
    // first cell from the previous row's.
    for (uint32_t row = 0; row < rowCount_; ++row) {
        if (row == 0) {
            body.u16(static_cast<uint16_t>(kRowRecordSize * (rowCount_ - 1)));
        } else {
            body.u16(static_cast<uint16_t>(row - 1 < rowCellBytes_.size() ? rowCellBytes_[row - 1] : 0));
        }
    }
    sheet_.setBlockPosition(block, stream().position());
    dbCell.write(stream());
    rowCount_ = 0;
    cellBytes_ = 0;
    rowCellBytes_.clear();
}

void BiffRowBlockWriter::advanceToRow(uint32_t row)
{
    if (block_ < 0) {
        block_ = 0;
        builder_.block = 0;
        open(builder_);
    }
    const uint32_t first = sheet_.firstRow();
    const uint32_t target = row < first ? 0 : std::min((row - first) / kBiffRowsPerBlock, kMaxBlockNumber);
    while (block_ < int64_t{target}) {
        close();
        ++block_;
        builder_.block = static_cast<uint32_t>(block_);
        open(builder_);
    }
    row_ = row;
}

void BiffRowBlockWriter::end()
{
    if (block_ >= 0) close();
}

}  // namespace tabra

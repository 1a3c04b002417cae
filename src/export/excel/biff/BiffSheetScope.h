#pragma once
// A worksheet substream: BOF when it begins; at its end the INDEX, written by the sheet writer
// after BOF, is rewritten in place with the positions of DEFCOLWIDTH and of every row block's
// DBCELL, then EOF follows. The INDEX is made with a slot per row block the sheet will have; the
// slots of blocks beyond them are added only while it has not been written.
#include <cstdint>

#include "export/excel/biff/BiffRecord.h"
#include "export/excel/biff/BiffScope.h"

namespace tabra {

// The rows of one row block, each with its ROW record and a DBCELL after its cells.
inline constexpr uint32_t kBiffRowsPerBlock = 32;

class BiffSheetScope : public BiffScope {
public:
    // The sheet's DIMENSIONS and the number of its row blocks.
    BiffSheetScope(const BiffFixed14Record& dimensions, uint32_t blockCount);

    void begin() override;
    void end() override;

    const BiffFixed14Record& dimensions() const noexcept { return dimensions_; }
    uint32_t firstRow() const noexcept;
    // The INDEX record: reserved, first row, last row + 1, the DEFCOLWIDTH position, one DBCELL
    // position per block.
    BiffLongRecord& index() noexcept { return index_; }
    void setDefColWidthPosition(uint32_t position);
    // A block just past the last slot gets a new slot.
    void setBlockPosition(uint32_t block, uint32_t position);

private:
    BiffFixed14Record dimensions_;
    BiffLongRecord index_;
};

}  // namespace tabra

/*
 * Brackets a worksheet between BOF and EOF and completes its INDEX as positions become known. The
 * setters only change the body in memory; end writes it over the first version.
 */
#include "export/excel/biff/BiffSheetScope.h"

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffGlobalsScope.h"
#include "export/excel/biff/BiffSubstreamRecords.h"

namespace tabra {
namespace {

constexpr size_t kIndexHeadSize = 16;
constexpr size_t kDefColWidthSlot = 12;

}  // namespace

BiffSheetScope::BiffSheetScope(const BiffFixed14Record& dimensions, uint32_t blockCount)
    : dimensions_(dimensions), index_(biff::kIndex)
{
    // Three blocks take 16 + 4 * 3 = 28 bytes, zeroed until setBlockPosition fills the slots.
    index_.body.assign(kIndexHeadSize + 4 * size_t{blockCount}, 0);
    storeU32(index_.body.data() + 4, dimensionsFirstRow(dimensions));
    storeU32(index_.body.data() + 8, dimensionsRowEnd(dimensions));
}

void BiffSheetScope::begin()
{
    BiffFixed16Record bof = makeBofRecord(kBiffWorksheetSubstream);
    bof.write(stream());
}

// An INDEX that was never written still has a bodyLength of 0, and the rewrite is skipped.
void BiffSheetScope::end()
{
    // The INDEX keeps the size it was written with: slots added after it would overwrite the
    // records that follow it.
    if (index_.bodyLength != 0) {
        index_.body.resize(index_.bodyLength);
        index_.rewriteInPlace(stream());
    }
    writeEofRecord(stream());
}

uint32_t BiffSheetScope::firstRow() const noexcept { return dimensionsFirstRow(dimensions_); }

void BiffSheetScope::setDefColWidthPosition(uint32_t position)
{
    storeU32(index_.body.data() + kDefColWidthSlot, position);
}

void BiffSheetScope::setBlockPosition(uint32_t block, uint32_t position)
{
    const size_t slot = kIndexHeadSize + 4 * size_t{block};
    // With two slots the body has 24 bytes: block 2 falls at 24 and adds a slot, while a block 3
    // at 28 would leave a gap and is ignored.
    if (slot == index_.body.size()) index_.body.resize(slot + 4);
    if (slot + 4 > index_.body.size()) return;
    storeU32(index_.body.data() + slot, position);
}

}  // namespace tabra

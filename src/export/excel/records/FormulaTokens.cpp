/*
 * Writes formula tokens field by field at fixed offsets into a buffer that the caller owns and
 * that must have room for size() bytes.
 */
#include "export/excel/records/FormulaTokens.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {

namespace {

constexpr uint8_t kMemFuncToken = 0x29;

}  // namespace

void PtgMemFunc::write(uint8_t* out) const noexcept
{
    out[0] = kMemFuncToken;
    storeU16(out + 1, expressionSize);
}

void PtgArea3d::write(uint8_t* out) const noexcept
{
    out[0] = token;
    storeU16(out + 1, sheetReference);
    // Both rows come before both columns.
    storeU16(out + 3, firstRow);
    storeU16(out + 5, lastRow);
    storeU16(out + 7, firstColumn);
    storeU16(out + 9, lastColumn);
}

}  // namespace tabra

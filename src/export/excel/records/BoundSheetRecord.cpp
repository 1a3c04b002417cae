/*
 * Builds the BOUNDSHEET body: 8 fixed bytes, then the name, stored as UTF-16 even when it is plain
 * ASCII.
 */
#include "export/excel/records/BoundSheetRecord.h"

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/records/XlsFixedRecords.h"

namespace tabra {

namespace {

constexpr size_t kMaxNameLength = 255;
constexpr uint8_t kUtf16Flag = 0x01;

}  // namespace

BiffBytesRecord makeBoundSheetRecord(std::u16string_view name)
{
    // Cut before its size is cast to a byte, where 256 would become 0.
    const std::u16string_view kept = name.substr(0, kMaxNameLength);
    std::vector<uint8_t> body;
    BiffBytes(body).u32(0).u8(0).u8(0).u8(static_cast<uint8_t>(kept.size())).u8(kUtf16Flag).utf16(kept);
    return BiffBytesRecord(biff::kBoundSheet, std::move(body));
}

}  // namespace tabra

/*
 * Builds the BITMAP head with its size still open, then fills it in while the pixel rows are
 * streamed out. The head in the scope's record is changed in memory after its first writing, and
 * reaches the stream in its final form when the scope ends.
 */
#include "export/excel/biff/BiffBitmap.h"

#include <algorithm>

#include "export/excel/biff/BiffBytes.h"

namespace tabra {
namespace {

constexpr uint16_t kBitmapFormat = 9;
constexpr uint16_t kBitmapEnvironment = 1;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint16_t kPlanes = 1;
constexpr uint16_t kBitCount = 24;
constexpr size_t kHeadSize = 20;
constexpr size_t kByteCountField = 4;
constexpr size_t kSizeFields = 12;

}  // namespace

BiffFixed20Record makeBitmapRecord()
{
    BiffFixed20Record bitmap(biff::kBitmap, static_cast<int32_t>(biff::kContinuedBodyLimit));
    uint8_t* head = bitmap.body.data();
    storeU16(head, kBitmapFormat);
    storeU16(head + 2, kBitmapEnvironment);
    // Counts only the core header so far; writeBitmapData adds the pixel bytes.
    storeU32(head + kByteCountField, kCoreHeaderSize);
    storeU32(head + 8, kCoreHeaderSize);
    storeU16(head + 16, kPlanes);
    storeU16(head + 18, kBitCount);
    return bitmap;
}

void writeBitmapData(BiffBitmapScope& scope, std::span<const uint8_t> dib, uint32_t dataLength)
{
    // The first test keeps the unsigned subtraction in the second from wrapping round for a bitmap
    // shorter than its header.
    if (dib.size() < kCoreHeaderSize || dib.size() - kCoreHeaderSize < dataLength) return;
    BiffFixed20Record& bitmap = scope.record;
    // Width, height, planes and bit count: the header's four words from its byte 4.
    std::copy_n(dib.data() + 4, 8, bitmap.body.data() + kSizeFields);
    BiffOutput& stream = scope.stream();
    const uint8_t* data = dib.data() + kCoreHeaderSize;
    // The 20-byte head shares the first record's body with the data, so the first piece is that
    // much shorter than the ones in CONTINUE records.
    size_t done = std::min<size_t>(dataLength, biff::kContinuedBodyLimit - kHeadSize);
    stream.write(data, done, true);
    // Patched before the first CONTINUE header goes out, while the BITMAP record's own data is the
    // last thing written.
    bitmap.patchLength(stream, true);
    while (done < dataLength) {
        const size_t piece = std::min<size_t>(dataLength - done, biff::kContinuedBodyLimit);
        writeContinueHeader(stream, static_cast<uint16_t>(piece));
        stream.write(data + done, piece, true);
        done += piece;
    }
    uint8_t* byteCount = bitmap.body.data() + kByteCountField;
    // Adds to the 12 already there, so 300 bytes of rows make 312. A second call on the same
    // record would count its data on top of the first.
    storeU32(byteCount, loadU32(byteCount) + dataLength);
}

}  // namespace tabra

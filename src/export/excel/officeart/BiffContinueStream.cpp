/*
 * Spreads one run of bytes over a first record and as many CONTINUE records as it takes. write
 * fills what room() reports and calls startRecord whenever a record is full; startRecord and
 * finish set raw_, so that header bytes coming back through write are neither counted nor cut.
 */
#include "export/excel/officeart/BiffContinueStream.h"

#include <algorithm>

namespace tabra {
namespace {

// The bytes of a CONTINUE record's header and body, from the start of its header.
constexpr uint32_t kContinueRecordSize = 4 + biff::kContinuedBodyLimit;

}  // namespace

BiffContinueStream::BiffContinueStream(const BiffOutput& from, BiffDrawingGroupCounts& counts)
    : BiffOutput(from.platformStream(), from.position()),
      counts_(counts),
      continuation_(biff::kContinue, static_cast<int32_t>(biff::kContinuedBodyLimit)),
      highWater_(from.position())
{
}

uint32_t BiffContinueStream::room() const noexcept
{
    // The first record's room follows from the bytes counted, a later one's from the distance to
    // its header: just after the 4 header bytes the whole body limit is left.
    const int64_t left = counts_.continueCount == 0
                             ? int64_t{biff::kContinuedBodyLimit} - counts_.total
                             : int64_t{kContinueRecordSize} - (int64_t{position_} - continuation_.start);
    return static_cast<uint32_t>(std::max<int64_t>(left, 0));
}

void BiffContinueStream::write(const void* data, size_t count, bool splitPoint)
{
    if (raw_ || position_ < highWater_) {
        writeThrough(data, count);
        highWater_ = std::max(highWater_, position_);
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t left = count;
    uint32_t space = room();
    for (;;) {
        if (space > 0 && space >= left) {
            writeThrough(bytes, left);
            counts_.total += static_cast<uint32_t>(left);
            // A split-point write that leaves 43 bytes starts the next record now; one that leaves
            // 44 does not.
            if (splitPoint && space - left < kMinRoomAfterSplit) startRecord();
            break;
        }
        // With room for 30, a write of 100 puts 30 bytes here and 70 in the next record.
        if (space > 0) {
            writeThrough(bytes, space);
            counts_.total += space;
            bytes += space;
            left -= space;
        }
        startRecord();
        space = biff::kContinuedBodyLimit;
    }
    highWater_ = position_;
}

void BiffContinueStream::startRecord()
{
    raw_ = true;
    if (counts_.continueCount == 0) {
        // Taken only at the first cut, before continueCount rises.
        counts_.firstLength = counts_.total;
    } else {
        // The full record gets its length before the one record object is reset for the next
        // header.
        continuation_.patchLength(*this, true);
        continuation_.lengthOverride = static_cast<int32_t>(biff::kContinuedBodyLimit);
        continuation_.start = 0;
        continuation_.bodyLength = 0;
    }
    continuation_.write(*this);
    raw_ = false;
    ++counts_.continueCount;
}

void BiffContinueStream::finish()
{
    if (counts_.continueCount == 0) return;
    raw_ = true;
    continuation_.patchLength(*this, true);
    raw_ = false;
}

}  // namespace tabra

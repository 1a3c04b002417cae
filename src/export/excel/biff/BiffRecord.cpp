/*
 * Frames records at the stream's position and corrects their headers afterwards. Writing notes
 * start and bodyLength; patchLength and rewriteInPlace seek back to start and then return, so both
 * need an earlier write to the same stream.
 */
#include "export/excel/biff/BiffRecord.h"

#include <algorithm>

#include "core/Narrow.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffFailures.h"

namespace tabra {
namespace {

constexpr uint32_t kHeaderSize = 4;
constexpr uint32_t kMaxPatchedSpan = 65535;
constexpr uint32_t kMaxRecordLength = 0xFFFF;

void writeHeader(BiffOutput& stream, uint16_t id, uint16_t length)
{
    uint8_t header[kHeaderSize];
    storeU16(header, id);
    storeU16(header + 2, length);
    // Not a split point, so that a stream which cuts its data does not part a header from its
    // body.
    stream.write(header, sizeof header, false);
}

}  // namespace

void BiffRecord::writeFramed(BiffOutput& stream, const uint8_t* body, uint32_t size)
{
    const uint32_t length = lengthOverride >= 0 ? static_cast<uint32_t>(lengthOverride) : size;
    // The length field has 16 bits: a longer record would be cut short under a wrapped length.
    if (length > kMaxRecordLength || size > kMaxRecordLength) raiseBiffLengthFailure();
    start = stream.position();
    writeHeader(stream, static_cast<uint16_t>(id), static_cast<uint16_t>(length));
    bodyLength = size;
    stream.write(body, size, true);
}

void BiffRecord::patchLength(BiffOutput& stream, bool keep)
{
    const uint32_t position = stream.position();
    // A record started at 100 with the stream now at 130 spans 30 bytes and gets the length 26.
    const uint32_t span = position - start;
    if (position <= start || span >= kMaxPatchedSpan) raiseBiffLengthFailure();
    const uint32_t length = span - kHeaderSize;
    // Kept in the override too, so that a later rewriteInPlace repeats the patched length.
    lengthOverride = static_cast<int32_t>(length);
    uint8_t field[2];
    storeU16(field, static_cast<uint16_t>(length));
    stream.seekTo(start + 2);
    stream.write(field, sizeof field, true);
    stream.seekTo(position);
    if (keep) bodyLength = length;
}

// The body must still have the size it was first written with, as a longer one would run over the
// bytes that follow it.
void BiffRecord::rewriteInPlace(BiffOutput& stream)
{
    const uint32_t saved = start;
    const uint32_t back = stream.position();
    stream.seekTo(saved);
    write(stream);
    stream.seekTo(back);
    start = saved;
    // write has just set bodyLength to its own body; the override also covers what was appended
    // after it, such as merged areas.
    if (lengthOverride >= 0) bodyLength = static_cast<uint32_t>(lengthOverride);
}

void BiffEmptyRecord::write(BiffOutput& stream)
{
    writeFramed(stream, nullptr, 0);
}

void BiffBytesRecord::write(BiffOutput& stream)
{
    writeFramed(stream, body.data(), core::narrow<uint32_t>(body.size()));
}

void BiffLongRecord::write(BiffOutput& stream)
{
    const size_t size = body.size();
    const uint32_t wanted = lengthOverride >= 0 ? static_cast<uint32_t>(lengthOverride) : static_cast<uint32_t>(size);
    // A body of 20000 bytes becomes a record of 8224 bytes and CONTINUE records of 8223 and 3553.
    const auto length = static_cast<uint16_t>(std::min(wanted, biff::kMaxBodySize));
    start = stream.position();
    writeHeader(stream, static_cast<uint16_t>(id), length);
    size_t done = std::min<size_t>(size, biff::kMaxBodySize);
    bodyLength = static_cast<uint32_t>(done);
    stream.write(body.data(), done, true);
    while (done < size) {
        const size_t piece = std::min<size_t>(size - done, biff::kContinuedBodyLimit);
        writeContinueHeader(stream, static_cast<uint16_t>(piece));
        stream.write(body.data() + done, piece, true);
        done += piece;
    }
}

void writeContinueHeader(BiffOutput& stream, uint16_t length)
{
    writeHeader(stream, biff::kContinue, length);
}

}  // namespace tabra

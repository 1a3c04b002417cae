/*
 * Collects cell texts in a table and writes them as an SST record with CONTINUE records. The
 * reference total lives in the record's own body, so write has only the string count to add. Each
 * record goes out with a placeholder length, takes string pieces until the next does not fit, and
 * is patched before another is opened.
 */
#include "export/excel/biff/BiffSstRecordWriter.h"

#include <algorithm>
#include <vector>

#include "core/Narrow.h"
#include "export/excel/biff/BiffBytes.h"

namespace tabra {
namespace {

constexpr uint8_t kUtf16Flag = 0x01;
// The 3 head bytes and one 2-byte character, so that a head is not left at the end of a record
// without its first character.
constexpr int64_t kNewStringRoom = 5;
constexpr int64_t kStartedStringRoom = 3;
constexpr uint32_t kStringHeadSize = 3;

}  // namespace

BiffSstRecordWriter::BiffSstRecordWriter() : record_(biff::kSst, static_cast<int32_t>(biff::kContinuedBodyLimit)) {}

uint32_t BiffSstRecordWriter::loadTotal() const noexcept { return loadU32(record_.body.data()); }

int32_t BiffSstRecordWriter::addString(std::u16string_view text, uint32_t references)
{
    storeU32(record_.body.data(), loadTotal() + references);
    return table_.add(text.substr(0, std::min(text.size(), kMaxSstStringLength)));
}

// Leaves written unchanged when the room is too small; write then sees an incomplete string and
// opens a CONTINUE record.
void BiffSstRecordWriter::writeStringPiece(BiffOutput& stream, BiffRecord& record, std::u16string_view text,
                                           uint32_t& written)
{
    const int64_t room = int64_t{biff::kContinuedBodyLimit} - record.bodyLength;
    const uint32_t characterBytes = 2 * static_cast<uint32_t>(text.size());
    std::vector<uint8_t> piece;
    BiffBytes out(piece);
    uint32_t from;  // the first character byte of the piece
    uint32_t count;
    if (written == 0) {
        if (room < kNewStringRoom) return;
        // addString keeps the table's strings within kMaxSstStringLength, the count's range.
        out.u16(static_cast<uint16_t>(text.size())).u8(kUtf16Flag);
        from = 0;
        // Rounded down to an even number to keep characters whole: a room of 10 leaves 7 bytes
        // after the head, of which 6 hold three characters.
        count = std::min<uint32_t>(characterBytes, static_cast<uint32_t>(room - kStringHeadSize) & ~1u);
        written = kStringHeadSize;
    } else {
        if (room < kStartedStringRoom) return;
        out.u8(kUtf16Flag);
        // written includes the head, so 2003 bytes written means that the piece resumes at byte
        // 2000, character 1000.
        from = written - kStringHeadSize;
        count = std::min<uint32_t>(characterBytes - from, static_cast<uint32_t>(room - 1) & ~1u);
    }
    out.utf16(text.substr(from / 2, count / 2));
    stream.write(piece.data(), piece.size(), true);
    written += count;
    record.bodyLength += static_cast<uint32_t>(piece.size());
}

void BiffSstRecordWriter::write(BiffOutput& stream)
{
    storeU32(record_.body.data() + 4, core::narrow<uint32_t>(table_.size()));
    // patchLength leaves a final length here, so the placeholder is set again for each call.
    record_.lengthOverride = static_cast<int32_t>(biff::kContinuedBodyLimit);
    record_.write(stream);
    BiffEmptyRecord continuation(biff::kContinue);
    BiffRecord* open = &record_;
    for (const std::u16string& text : table_.strings()) {
        const uint32_t whole = kStringHeadSize + 2 * static_cast<uint32_t>(text.size());
        uint32_t written = 0;
        for (;;) {
            writeStringPiece(stream, *open, text, written);
            // Repeated flags are not in written, so the sum matches however often the string was
            // split; an empty string is whole at 3.
            if (written == whole) break;
            open->patchLength(stream, false);
            continuation.lengthOverride = static_cast<int32_t>(biff::kContinuedBodyLimit);
            continuation.start = 0;
            continuation.bodyLength = 0;
            continuation.write(stream);
            open = &continuation;
        }
    }
    // The last record, the SST itself if nothing was continued, still carries its placeholder.
    open->patchLength(stream, false);
}

}  // namespace tabra

/*
 * Cuts a byte stream into records and decodes numbers and strings from the body of the current
 * one. next() copies a whole body into body_, the field reads then move at_ through it, and the
 * string reads may load a further record themselves when the text runs on into CONTINUE. Stream
 * access goes through readAt(), which serves headers and bodies from one buffer. next_ moves on by
 * whole records, so a caller may leave a body half read and still reach the following header.
 */
#include "import/xls/BiffReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/Exception.h"
#include "import/xls/XlsErrors.h"

namespace tabra::xls {

namespace {

constexpr size_t kHeaderSize = 4;
// Option flags of a string: 16-bit characters, an extension block, formatting runs.
constexpr uint8_t kWideCharacters = 0x01;
constexpr uint8_t kExtension = 0x04;
constexpr uint8_t kRuns = 0x08;
constexpr size_t kRunSize = 4;

// Stream bytes read at a time.
constexpr size_t kBufferSize = 64 * 1024;

uint16_t u16At(const uint8_t* bytes) noexcept { return uint16_t(bytes[0] | bytes[1] << 8); }

}  // namespace

BiffReader::BiffReader(core::IByteStream& stream) : stream_(&stream)
{
    try {
        size_ = stream.seek(0, core::SeekOrigin::End);
    } catch (const core::IOException& e) {
        raiseWrongFormat(kLineCutRecord, u"the stream cannot be read: " + e.message());
    }
}

bool BiffReader::readAt(uint64_t offset, uint8_t* out, size_t count)
{
    // The offset is compared first because the unsigned difference size_ - offset would wrap for
    // an offset past the end.
    if (offset > size_ || size_ - offset < count) return false;
    while (count > 0) {
        // An empty buffer also lands here, which makes the first call fill it. A body that crosses
        // the buffer's end is copied in several steps with a refill between them.
        if (offset < bufferStart_ || offset >= bufferStart_ + buffer_.size()) {
            // The stream's position may have moved: a copy of the reader shares the stream.
            buffer_.resize(static_cast<size_t>(std::min<uint64_t>(kBufferSize, size_ - offset)));
            try {
                stream_->seek(static_cast<int64_t>(offset), core::SeekOrigin::Begin);
                size_t got = 0;
                // One read may deliver fewer bytes than asked for, so it repeats until the buffer
                // is full or a read returns 0.
                for (size_t n; got < buffer_.size() && (n = stream_->read(buffer_.data() + got, buffer_.size() - got)) != 0;) got += n;
                buffer_.resize(got);
            } catch (const core::IOException& e) {
                // A half-filled buffer must go, or a later call would take its bytes for those at
                // bufferStart_.
                buffer_.clear();
                raiseWrongFormat(kLineCutRecord, u"the stream cannot be read: " + e.message());
            }
            bufferStart_ = offset;
            if (buffer_.empty()) return false;
        }
        const size_t from = static_cast<size_t>(offset - bufferStart_);
        const size_t step = std::min(count, buffer_.size() - from);
        std::memcpy(out, buffer_.data() + from, step);
        out += step;
        offset += step;
        count -= step;
    }
    return true;
}

bool BiffReader::seek(uint64_t offset) noexcept
{
    if (offset > size_) return false;
    next_ = offset;
    // The old record is dropped: left() is 0 until next() loads the record at the new offset.
    body_.clear();
    at_ = 0;
    id_ = 0;
    return true;
}

bool BiffReader::next()
{
    uint8_t header[kHeaderSize];
    // On false the previous record's id and body stay in place.
    if (!readAt(next_, header, kHeaderSize)) return false;
    id_ = u16At(header);
    body_.resize(u16At(header + 2));
    at_ = 0;
    if (!readAt(next_ + kHeaderSize, body_.data(), body_.size())) {
        body_.clear();
        raiseWrongFormat(kLineCutRecord, u"the stream ends inside a record");
    }
    next_ += kHeaderSize + body_.size();
    return true;
}

std::optional<uint16_t> BiffReader::peekId()
{
    uint8_t header[kHeaderSize];
    if (!readAt(next_, header, kHeaderSize)) return std::nullopt;
    return u16At(header);
}

std::span<const uint8_t> BiffReader::bytes(size_t count)
{
    if (left() < count) raiseWrongFormat(kLineCutRecord, u"a record is shorter than its fields");
    // The span points into body_, so it must be used before another record is loaded.
    const std::span<const uint8_t> out = std::span<const uint8_t>(body_).subspan(at_, count);
    at_ += count;
    return out;
}

uint8_t BiffReader::u8() { return bytes(1)[0]; }

uint16_t BiffReader::u16() { return u16At(bytes(2).data()); }

uint32_t BiffReader::u32()
{
    const std::span<const uint8_t> b = bytes(4);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

double BiffReader::f64()
{
    const std::span<const uint8_t> b = bytes(8);
    uint64_t bits = 0;
    // The lowest byte comes first in the file, so the loop starts at the highest: 00 00 00 00 00
    // 00 F0 3F becomes 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | b[size_t(i)];
    return std::bit_cast<double>(bits);
}

void BiffReader::skip(size_t count) noexcept { at_ += std::min(count, left()); }

bool BiffReader::continueRecord()
{
    if (peekId() != kRecordContinue) return false;
    next();
    return true;
}

void BiffReader::skipContinued(size_t count)
{
    while (count > 0) {
        // An empty CONTINUE record gives a step of 0 and the loop simply looks for another one.
        if (left() == 0 && !continueRecord()) return;
        const size_t step = std::min(count, left());
        at_ += step;
        count -= step;
    }
}

std::u16string BiffReader::characters(uint32_t count, bool wide)
{
    std::u16string text;
    // The reserve is bounded by the bytes at hand, so a huge count in a damaged file does not
    // allocate memory for itself.
    text.reserve(std::min<size_t>(count, left()));
    while (text.size() < count) {
        if (left() < (wide ? 2u : 1u)) {
            skip(left());
            // The rest continues in a CONTINUE record, which starts with its own width flag.
            if (!continueRecord() || left() == 0) break;
            // With a count of 10 and 6 compressed characters in the first record, a flag of 1 here
            // means that the other 4 take 8 bytes.
            wide = u8() == kWideCharacters;
            continue;
        }
        const size_t take = std::min<size_t>(count - text.size(), left() / (wide ? 2 : 1));
        const uint8_t* from = body_.data() + at_;
        if (wide) {
            for (size_t i = 0; i < take; ++i) text.push_back(char16_t(from[2 * i] | from[2 * i + 1] << 8));
        } else {
            // Compressed characters are the low bytes of UTF-16 units: Latin-1.
            text.append(from, from + take);
        }
        at_ += take * (wide ? 2 : 1);
    }
    return text;
}

std::u16string BiffReader::shortString()
{
    if (left() == 0) continueRecord();
    return stringOfCount(u8());
}

std::u16string BiffReader::longString()
{
    // A string may begin in the CONTINUE record after the one that ended before it.
    if (left() == 0) continueRecord();
    return stringOfCount(u16());
}

std::u16string BiffReader::stringOfCount(uint32_t count)
{
    // The flags may stand in the CONTINUE record after the one that held the count.
    if (left() == 0 && !continueRecord()) return {};
    const uint8_t flags = u8();
    // Any other flag bit gives an empty text, with the reader left just behind the flag byte.
    if (flags & ~(kWideCharacters | kExtension | kRuns)) return {};
    const size_t runs = (flags & kRuns) ? u16() : 0;
    const size_t extension = (flags & kExtension) ? u32() : 0;
    std::u16string text = characters(count, flags & kWideCharacters);
    // Runs and extension block follow the characters and must be passed to reach the next string:
    // 2 runs and a block of 10 bytes make 18.
    skipContinued(runs * kRunSize + extension);
    return text;
}

}  // namespace tabra::xls

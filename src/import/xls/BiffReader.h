#pragma once
// The records of a BIFF8 "Workbook" stream, read from the stream as they are asked for through a
// buffer: each a 4-byte header (id, body length) and its body, read field by field with every
// read checked against the body. Strings continue over CONTINUE records, switching between 8-bit
// and 16-bit characters where the file does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra::xls {

inline constexpr uint16_t kRecordContinue = 0x003C;

class BiffReader {
public:
    // Reads the stream from its start; the caller keeps the stream while the reader reads. A
    // copy reads on from the same place through a buffer of its own. A stream that cannot be
    // read raises the wrong-format error.
    explicit BiffReader(core::IByteStream& stream);

    // Places the reader before the record at the stream offset; false past the stream's end.
    bool seek(uint64_t offset) noexcept;
    // The next record; false when the stream holds no whole header any more. A body that the
    // stream cuts short raises the wrong-format error.
    bool next();
    // The id of the record after the current one, none at the stream's end.
    std::optional<uint16_t> peekId();

    uint16_t id() const noexcept { return id_; }
    size_t length() const noexcept { return body_.size(); }
    // Body bytes not read yet.
    size_t left() const noexcept { return body_.size() - at_; }

    // Fields of the body; a read past its end raises the wrong-format error.
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    double f64();
    std::span<const uint8_t> bytes(size_t count);
    // Skips up to count bytes of the body, at most to its end.
    void skip(size_t count) noexcept;

    // BIFF8 strings (XLUnicodeString and its rich form): a character count of 1 byte
    // (names) or 2 bytes, or one the caller read; then the option flags, the count of formatting
    // runs and the size of the extension block as the flags announce them, the characters and
    // the runs and the block, which are skipped. A string that ends in a record not followed by
    // CONTINUE stays short.
    std::u16string shortString();
    std::u16string longString();
    std::u16string stringOfCount(uint32_t count);
    // Characters of one width flag, continued over CONTINUE records.
    std::u16string characters(uint32_t count, bool wide);

private:
    // Moves into a CONTINUE record that follows the current one; false for another record.
    bool continueRecord();
    // Skips count bytes of the body and of CONTINUE records after it.
    void skipContinued(size_t count);

    // Copies count bytes from the stream offset into out; false when the stream ends before.
    bool readAt(uint64_t offset, uint8_t* out, size_t count);

    core::IByteStream* stream_;
    uint64_t size_ = 0;
    std::vector<uint8_t> buffer_;  // the stream's bytes from bufferStart_
    uint64_t bufferStart_ = 0;
    uint64_t next_ = 0;            // offset of the next header
    std::vector<uint8_t> body_;    // the current record's body
    size_t at_ = 0;                // body bytes read
    uint16_t id_ = 0;
};

}  // namespace tabra::xls

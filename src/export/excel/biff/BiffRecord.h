#pragma once
// The records of the workbook stream: a 2-byte id, a 2-byte length and a body, written at the
// stream's position. A record remembers where its header was written, so that its length can be
// patched once the body after it is complete, or the whole record rewritten in place.
//
// The length override, when not negative, is the length written in place of the body size: the
// final length of a record whose body is written apart from it, or the placeholder written before
// that length is known.
#include <array>
#include <cstdint>
#include <vector>

#include "export/excel/biff/BiffOutput.h"
#include "export/excel/biff/BiffRecordIds.h"

namespace tabra {

class BiffRecord {
public:
    virtual ~BiffRecord() = default;

    // Writes the header at the stream's position, remembered as start, and the body.
    virtual void write(BiffOutput& stream) = 0;

    // The length of the record written at start becomes the bytes written since its header:
    // the 2-byte length field is rewritten and the stream goes back to where it stood. keep: the
    // body length follows. A record that nothing was written after, or whose span reaches 65535
    // bytes, raises tabra::TabraException.
    void patchLength(BiffOutput& stream, bool keep);

    // Writes the record again at start (with the length override, which holds the final length
    // by now) and goes back to where the stream stood.
    void rewriteInPlace(BiffOutput& stream);

    uint32_t id = 0;
    int32_t lengthOverride = -1;
    // Where the header was last written, and the body bytes in the record since: those its
    // write wrote, and those its writer added after it.
    uint32_t start = 0;
    uint32_t bodyLength = 0;

protected:
    BiffRecord(uint32_t recordId, int32_t override) : id(recordId), lengthOverride(override) {}
    BiffRecord(const BiffRecord&) = default;
    BiffRecord& operator=(const BiffRecord&) = default;

    // The header with the override, else the given body size, then the body (an empty body is a
    // write of no bytes, marked as a split point as every body is).
    void writeFramed(BiffOutput& stream, const uint8_t* body, uint32_t size);
};

// A record without a body.
class BiffEmptyRecord : public BiffRecord {
public:
    explicit BiffEmptyRecord(uint16_t recordId, int32_t override = -1) : BiffRecord(recordId, override) {}
    void write(BiffOutput& stream) override;
};

// A record whose body is a byte vector of at most 65535 bytes (a larger size is framed modulo
// 65536; no caller builds one).
class BiffBytesRecord : public BiffRecord {
public:
    explicit BiffBytesRecord(uint16_t recordId, std::vector<uint8_t> bytes = {}, int32_t override = -1)
        : BiffRecord(recordId, override), body(std::move(bytes)) {}
    void write(BiffOutput& stream) override;

    std::vector<uint8_t> body;
};

// A record with a body of N bytes, zero when made.
template <size_t N>
class BiffFixedRecord : public BiffRecord {
public:
    explicit BiffFixedRecord(uint16_t recordId, int32_t override = -1) : BiffRecord(recordId, override) {}
    void write(BiffOutput& stream) override { writeFramed(stream, body.data(), N); }

    std::array<uint8_t, N> body{};
};

using BiffFixed14Record = BiffFixedRecord<14>;
using BiffFixed16Record = BiffFixedRecord<16>;
using BiffFixed20Record = BiffFixedRecord<20>;

// A record whose body may be longer than one record holds: the first 8224 bytes go into the
// record, the rest into CONTINUE records of at most 8223 bytes each.
class BiffLongRecord : public BiffBytesRecord {
public:
    using BiffBytesRecord::BiffBytesRecord;
    void write(BiffOutput& stream) override;
};

// A CONTINUE record's header written with its length; the piece itself follows.
void writeContinueHeader(BiffOutput& stream, uint16_t length);

}  // namespace tabra

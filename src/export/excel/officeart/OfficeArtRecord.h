#pragma once
// OfficeArt records inside the drawing records of the workbook stream: a 4-byte header word
// (bits 0-3 version, 4-15 instance, 16-31 type) in place of the record id, a 4-byte length and a
// body. A container is written as its header alone, before its children, and rewritten in place
// with its final length once they are written.
#include <cstdint>
#include <vector>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

inline constexpr uint32_t kOfficeArtHeaderSize = 8;
// The largest instance a header word holds (12 bits): the most pictures a store can count and
// the highest drawing id.
inline constexpr uint16_t kOfficeArtMaxInstance = 0x0FFF;

constexpr uint32_t officeArtHeaderWord(uint16_t type, uint16_t instance, uint8_t version) noexcept
{
    return uint32_t{type} << 16 | uint32_t(instance & 0x0FFF) << 4 | (version & 0x0F);
}

// A header without a body: a container's, written with the override as its length.
class OfficeArtHeaderRecord : public BiffRecord {
public:
    explicit OfficeArtHeaderRecord(uint32_t headerWord, int32_t override = -1) : BiffRecord(headerWord, override) {}
    void write(BiffOutput& stream) override;
};

// A record whose body is a byte vector.
class OfficeArtBytesRecord : public BiffRecord {
public:
    explicit OfficeArtBytesRecord(uint32_t headerWord, std::vector<uint8_t> bytes = {}, int32_t override = -1)
        : BiffRecord(headerWord, override), body(std::move(bytes)) {}
    void write(BiffOutput& stream) override;

    std::vector<uint8_t> body;
};

// The header of an OfficeArt record: start := the position, the header word, then the override
// or else the body size as the length.
void writeOfficeArtHeader(BiffOutput& stream, BiffRecord& record, uint32_t bodySize);

}  // namespace tabra

/*
 * Writes OfficeArt headers and bodies through one shared header function, which also notes the
 * record's start and body size.
 */
#include "export/excel/officeart/OfficeArtRecord.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {

void writeOfficeArtHeader(BiffOutput& stream, BiffRecord& record, uint32_t bodySize)
{
    record.start = stream.position();
    // A negative override means none; 0 counts as a length, which a container uses until its real
    // one is known.
    const uint32_t length = record.lengthOverride >= 0 ? static_cast<uint32_t>(record.lengthOverride) : bodySize;
    uint8_t header[kOfficeArtHeaderSize];
    storeU32(header, record.id);
    storeU32(header + 4, length);
    stream.write(header, sizeof header, false);
    record.bodyLength = bodySize;
}

void OfficeArtHeaderRecord::write(BiffOutput& stream)
{
    writeOfficeArtHeader(stream, *this, 0);
    // With no body to write, this empty write only passes on the flag that a body's write would
    // carry.
    stream.write(nullptr, 0, true);
}

void OfficeArtBytesRecord::write(BiffOutput& stream)
{
    writeOfficeArtHeader(stream, *this, static_cast<uint32_t>(body.size()));
    stream.write(body.data(), body.size(), true);
}

}  // namespace tabra

/*
 * Reads and writes four-byte numbers one byte at a time, so the byte order does not depend on the
 * machine.
 */
#include "persistence/liststream/LegacyNumbers.h"

#include <array>

#include "core/Exception.h"
#include "core/String.h"

namespace tabra {

uint32_t readLegacyU32(core::IByteStream& stream, const char* what)
{
    std::array<uint8_t, 4> bytes{};
    size_t done = 0;
    // A read may return fewer bytes than asked for, so the loop goes on until all four are in;
    // only a read of 0 counts as the end.
    while (done < bytes.size()) {
        size_t n = stream.read(bytes.data() + done, bytes.size() - done);
        if (n == 0)
            throw core::FileException(core::FileException::kWrongFormat, u"LegacyNumbers", 0, {},
                                      core::string_printf("the %s ends after %zu of 4 bytes", what, done));
        done += n;
    }
    // Bytes 2C 01 00 00 give 0x2C + 0x01 * 256 = 300. Widening to unsigned before the shift keeps
    // a top byte of 0x80 or more out of a sign bit.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void writeLegacyU32(core::IByteStream& stream, uint32_t value)
{
    const std::array<uint8_t, 4> bytes{uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    if (stream.write(bytes.data(), bytes.size()) != bytes.size()) throw core::IOException(u"a legacy number write was cut short");
}

}  // namespace tabra

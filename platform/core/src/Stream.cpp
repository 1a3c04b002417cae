/*
 * Helpers shared by byte streams: checked seek arithmetic, reading a stream to its end under a
 * limit, and copying a number of bytes from one stream to another. Both loops take a read of zero
 * bytes as the end and cope with reads shorter than asked. Failures found here are raised as
 * IOException.
 */
#include "core/Stream.h"

#include <string>

#include "StreamPosition.h"
#include "core/Exception.h"
#include "core/Utf.h"

namespace core {
namespace {

constexpr size_t kCopyChunk = 64 * 1024;

}  // namespace

uint64_t seek_target(int64_t offset, SeekOrigin origin, uint64_t current, uint64_t size, uint64_t limit,
                     std::u16string_view streamName)
{
    uint64_t base = 0;
    switch (origin) {
    case SeekOrigin::Begin: base = 0; break;
    case SeekOrigin::Current: base = current; break;
    case SeekOrigin::End: base = size; break;
    default: throw IOException(u"seek with an unknown origin on " + std::u16string(streamName));
    }
    uint64_t target;
    if (offset >= 0) {
        uint64_t forward = static_cast<uint64_t>(offset);
        // Compares by subtraction because base + forward could wrap around, and tests base first
        // because limit - base could too. With limit 100 and base 90, an offset of 10 is allowed
        // and 11 throws.
        if (base > limit || forward > limit - base)
            throw IOException(u"seek beyond the largest position of " + std::u16string(streamName));
        target = base + forward;
    } else {
        // For -5 this is 4 + 1 = 5. Negating INT64_MIN directly would overflow; adding 1 first
        // keeps it in range and yields 2^63.
        uint64_t back = static_cast<uint64_t>(-(offset + 1)) + 1;  // |offset| without overflow
        if (back > base) throw IOException(u"seek before the start of " + std::u16string(streamName));
        target = base - back;
    }
    return target;
}

std::vector<uint8_t> read_all(IByteStream& stream, uint64_t limit)
{
    std::vector<uint8_t> bytes;
    uint8_t chunk[kCopyChunk];
    for (;;) {
        size_t got = stream.read(chunk, sizeof chunk);
        if (got == 0) break;
        // bytes.size() cannot exceed limit at this point, so the subtraction does not wrap. A
        // stream of exactly limit bytes passes.
        if (got > limit - bytes.size())
            throw IOException(u"stream is longer than the limit of " + utf8_to_utf16(std::to_string(limit)) + u" bytes");
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

uint64_t copy_file(IByteStream& out, IByteStream& in, uint64_t count)
{
    uint8_t chunk[kCopyChunk];
    uint64_t copied = 0;
    while (copied < count) {
        size_t want = count - copied < sizeof chunk ? static_cast<size_t>(count - copied) : sizeof chunk;
        size_t got = in.read(chunk, want);
        // The input may end early. That is no error: the caller learns of it from a result smaller
        // than count.
        if (got == 0) break;
        size_t written = 0;
        while (written < got) {
            size_t n = out.write(chunk + written, got - written);
            // A short write is continued with the remaining bytes, but a write of zero would
            // repeat this loop forever.
            if (n == 0) throw IOException(u"copy: the target stream accepts no more bytes");
            written += n;
        }
        copied += got;
    }
    return copied;
}

}  // namespace core

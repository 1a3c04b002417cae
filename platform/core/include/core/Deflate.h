#pragma once
// Deflate compression and inflation (zlib): whole buffers, the stream compressor that deflates what
// is written into it into a target stream, and the inflate stream that delivers the inflated bytes
// of a source stream (or of the bytes written into it). Inflation is always bounded: more inflated
// bytes than the limit, corrupt data and truncated data raise core::FileException (code 8, wrong
// format) saying which and after how many bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"

namespace core {

// The wrapping of the deflate data: none (RFC 1951), zlib (RFC 1950) or gzip (RFC 1952).
enum class DeflateFormat : int { Raw = 0, Zlib = 1, Gzip = 2 };

inline constexpr int kDefaultCompression = -1;  // zlib's default level (6); levels run 0 to 9
// The bound of an inflate stream until setLimit changes it.
inline constexpr uint64_t kDefaultInflateLimit = uint64_t{256} << 20;

std::vector<uint8_t> deflate_bytes(const void* data, size_t size, DeflateFormat format, int level = kDefaultCompression);
// The inflated bytes of exactly one compressed stream; bytes after its end are ignored.
std::vector<uint8_t> inflate_bytes(const void* data, size_t size, DeflateFormat format, uint64_t limit);

inline constexpr GUID kStreamCompressorClassId = core::guid("{F10901A1-3BAC-11D4-8A57-008048DA06DF}");

// The stream compressor. It answers IByteStream and IByteStreamInput: bytes written there are
// compressed into the attached output; reading raises IOException, and seek(0, Current) answers
// the count of bytes written.
struct IStreamCompressor : IUnknown {
    static constexpr GUID iid = core::guid("{AB1D28A0-5C6C-11D4-8497-008048DA06DF}");
    // level: kDefaultCompression or 0 to 9; format: a DeflateFormat value (1 zlib). Attaching again
    // finishes the stream before.
    virtual void attach(IByteStream* output, int level, int format) = 0;
    // Writes the end of the compressed stream into the output. The last release does it when the
    // caller has not, and then cannot report a failure.
    virtual void finish() = 0;

protected:
    ~IStreamCompressor() = default;
};

inline constexpr GUID kInflateStreamClassId = core::guid("{F10901A2-3BAC-11D4-8A57-008048DA06DF}");

// The inflate stream. It answers IByteStream and IByteStreamInput in one of two ways:
// - attached to a source: read() delivers the inflated bytes of the source from its current
//   position until the compressed data ends (then 0); seek answers only seek(0, Current);
// - not attached: bytes written into it are inflated into a buffer, which read, seek and size
//   then serve like a memory stream; reading before the compressed data has ended raises.
struct IInflateStream : IUnknown {
    static constexpr GUID iid = core::guid("{F10901A0-3BAC-11D4-8A57-008048DA06DF}");
    // format: a DeflateFormat value (1 zlib). A null source selects the written-bytes way with
    // that format (zlib until told otherwise). Attaching starts a new inflation.
    virtual void attach(IByteStream* source, int format) = 0;
    // The number of compressed bytes used so far (bytes read ahead from the source not counted).
    virtual uint64_t consumed() = 0;
    virtual void setLimit(uint64_t limit) = 0;

protected:
    ~IInflateStream() = default;
};

ComPtr<IStreamCompressor> create_stream_compressor();
ComPtr<IInflateStream> create_inflate_stream();

}  // namespace core

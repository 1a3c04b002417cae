#pragma once
// The platform byte stream: a seekable sequence of bytes behind a counted interface, the memory
// stream that holds its bytes in a growing buffer, and the helpers that read a stream to its end
// under a limit and copy one stream into another.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"

namespace core {

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

// The platform byte stream.
struct IByteStream : IUnknown {
    static constexpr GUID iid = core::guid("{BC354E75-3C37-11D4-985C-008048DA1252}");
    virtual size_t read(void* buffer, size_t size) = 0;        // bytes read, 0 at the end; failure: core::IOException
    virtual size_t write(const void* data, size_t size) = 0;   // failure: core::IOException
    virtual uint64_t seek(int64_t offset, SeekOrigin origin) = 0;  // the new position; failure: core::IOException
    virtual uint64_t size() = 0;
    virtual void flush() = 0;
    virtual void close() = 0;

protected:
    ~IByteStream() = default;
};

// The byte stream under the name the file operations use.
using IFile = IByteStream;

// The byte-stream input interface of memory streams, compressors and inflate streams: the same
// operations as IByteStream under a second identifier. Every object that answers it answers
// IByteStream with the same pointer.
struct IByteStreamInput : IByteStream {
    static constexpr GUID iid = core::guid("{F85A2E9A-37AB-11D4-985A-008048DA1252}");

protected:
    ~IByteStreamInput() = default;
};

// A byte stream that knows where it comes from: file streams answer their URL text, memory
// streams an empty text. Error messages about the stream name it.
struct IFileEx : IByteStreamInput {
    static constexpr GUID iid = core::guid("{7D1E5A40-2B6C-4F38-9E0A-5C4B1D2E3F61}");
    virtual std::u16string url() = 0;

protected:
    ~IFileEx() = default;
};

// The memory file class (answers IByteStream, IByteStreamInput and IFileEx), and the memory-stream
// class of the savers, which makes the same object.
inline constexpr GUID kMemoryFileClassId = core::guid("{C1AF3F04-620A-40BC-8CA8-F6089B4A46F5}");
inline constexpr GUID kMemoryStreamClassId = core::guid("{4FBE2375-4CED-4038-A89A-1C772F305CBE}");

// A memory stream holds at most this many bytes; a write or seek beyond raises IOException.
inline constexpr uint64_t kMaxMemoryStreamSize = uint64_t{1} << 32;

// Memory streams start at position 0. Seeking past the end and writing there fills the gap with
// zeros; close() keeps the bytes (the stream stays usable).
ComPtr<IByteStream> create_memory_stream();                               // growable, read/write
ComPtr<IByteStream> create_memory_stream(std::vector<uint8_t> bytes);     // read/write over given bytes
std::vector<uint8_t> read_all(IByteStream&, uint64_t limit);              // whole rest; over limit: IOException

// Copies up to count bytes (all of the rest by default) from the current position of in to the
// current position of out; answers the number copied.
uint64_t copy_file(IByteStream& out, IByteStream& in, uint64_t count = std::numeric_limits<uint64_t>::max());

}  // namespace core

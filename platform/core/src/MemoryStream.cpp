// The memory stream: a byte vector with a position.
#include <algorithm>
#include <cstring>

#include "FileCreators.h"
#include "StreamPosition.h"
#include "core/Exception.h"
#include "core/Stream.h"

namespace core {
namespace {

constexpr std::u16string_view kName = u"memory stream";

// The position may lie past the last byte. Reading there yields nothing, and writing there first
// extends the vector.
class MemoryStream : public ObjectRoot, public IFileEx {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes))
    {
        if (bytes_.size() > kMaxMemoryStreamSize) throw IOException(u"memory stream larger than its limit");
    }

    void* findInterface(const IID& iid) noexcept override
    {
        return findIn<IByteStream, IByteStreamInput, IFileEx>(this, iid);
    }

    size_t read(void* buffer, size_t size) override
    {
        // Besides reporting the end, this keeps the subtraction below from wrapping around when
        // the position is past the end.
        if (position_ >= bytes_.size()) return 0;
        // A read may be short: with 10 bytes, position 8 and a request for 5, it returns 2.
        size_t n = std::min<uint64_t>(size, bytes_.size() - position_);
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }

    size_t write(const void* data, size_t size) override
    {
        // An empty write leaves before the resize, so it does not extend the stream even when the
        // position is past the end.
        if (size == 0) return 0;
        // Compared by subtraction because position_ + size could wrap around for a huge size. This
        // relies on position_ staying within the limit, which is why seek passes the same limit
        // on.
        if (size > kMaxMemoryStreamSize - position_)
            throw IOException(u"write beyond the size limit of a memory stream");
        uint64_t end = position_ + size;
        // resize fills any gap with zeros: with 4 bytes stored and position 6, writing 2 bytes
        // gives a size of 8 with bytes 4 and 5 zero. If it throws, the position has not moved yet.
        if (end > bytes_.size()) bytes_.resize(end);
        std::memcpy(bytes_.data() + position_, data, size);
        position_ = end;
        return size;
    }

    uint64_t seek(int64_t offset, SeekOrigin origin) override
    {
        position_ = seek_target(offset, origin, position_, bytes_.size(), kMaxMemoryStreamSize, kName);
        return position_;
    }

    uint64_t size() override { return bytes_.size(); }
    void flush() override {}
    // Closing keeps the bytes and the position, so the stream can still be read and written
    // afterwards.
    void close() override {}
    std::u16string url() override { return {}; }

private:
    std::vector<uint8_t> bytes_;
    uint64_t position_ = 0;
};

}  // namespace

HRESULT create_memory_stream_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return creator_plain_only<MemoryStream>(outer, iid, out);
}

ComPtr<IByteStream> create_memory_stream()
{
    ComPtr<IByteStream> stream;
    if (failed(create_plain<MemoryStream>(IByteStream::iid, stream.putVoid())))
        throw IOException(u"cannot create a memory stream");
    return stream;
}

ComPtr<IByteStream> create_memory_stream(std::vector<uint8_t> bytes)
{
    if (bytes.size() > kMaxMemoryStreamSize) throw IOException(u"memory stream larger than its limit");
    ComPtr<IByteStream> stream;
    if (failed(create_plain<MemoryStream>(IByteStream::iid, stream.putVoid(), std::move(bytes))))
        throw IOException(u"cannot create a memory stream");
    return stream;
}

}  // namespace core

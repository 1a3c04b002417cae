#include "BlockMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "StreamPosition.h"
#include "core/Exception.h"

namespace core {
namespace {

constexpr std::u16string_view kName = u"memory stream";
constexpr size_t kBlockBytes = size_t{256} << 10;

class BlockMemoryStream : public ObjectRoot, public IByteStream {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IByteStream>(this, iid); }

    size_t read(void* buffer, size_t size) override
    {
        if (position_ >= size_) return 0;
        const size_t n = std::min<uint64_t>(size, size_ - position_);
        auto* out = static_cast<uint8_t*>(buffer);
        for (size_t done = 0; done < n;) {
            const std::span<uint8_t> part = atPosition(n - done);
            std::memcpy(out + done, part.data(), part.size());
            done += part.size();
            position_ += part.size();
        }
        return n;
    }

    size_t write(const void* data, size_t size) override
    {
        if (size == 0) return 0;
        if (size > kMaxMemoryStreamSize - position_)
            throw IOException(u"write beyond the size limit of a memory stream");
        const uint64_t end = position_ + size;
        reach(end);
        const auto* in = static_cast<const uint8_t*>(data);
        for (size_t done = 0; done < size;) {
            const std::span<uint8_t> part = atPosition(size - done);
            std::memcpy(part.data(), in + done, part.size());
            done += part.size();
            position_ += part.size();
        }
        size_ = std::max(size_, end);
        return size;
    }

    uint64_t seek(int64_t offset, SeekOrigin origin) override
    {
        position_ = seek_target(offset, origin, position_, size_, kMaxMemoryStreamSize, kName);
        return position_;
    }

    uint64_t size() override { return size_; }
    void flush() override {}
    void close() override {}

private:
    // Makes the blocks hold end bytes: every block but the last full, the last as long as needed
    // (a small stream takes no whole block), its room doubled as it grows up to a block's. The
    // bytes added are zeros, so those that a seek beyond the end passed over read as zeros.
    void reach(uint64_t end)
    {
        const auto count = static_cast<size_t>((end + kBlockBytes - 1) / kBlockBytes);
        while (blocks_.size() < count) {
            if (!blocks_.empty()) lengthen(blocks_.back(), kBlockBytes);
            blocks_.emplace_back();
        }
        lengthen(blocks_.back(), static_cast<size_t>(end - (count - 1) * kBlockBytes));
    }

    static void lengthen(std::vector<uint8_t>& block, size_t length)
    {
        if (length <= block.size()) return;
        if (length > block.capacity()) block.reserve(std::min(kBlockBytes, std::max(length, 2 * block.capacity())));
        block.resize(length);
    }

    // The bytes of the block that holds the position from there on, at most size of them.
    std::span<uint8_t> atPosition(size_t size)
    {
        const size_t offset = position_ % kBlockBytes;
        std::vector<uint8_t>& block = blocks_[static_cast<size_t>(position_ / kBlockBytes)];
        return {block.data() + offset, std::min(size, block.size() - offset)};
    }

    std::vector<std::vector<uint8_t>> blocks_;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
};

}  // namespace

ComPtr<IByteStream> create_block_memory_stream()
{
    ComPtr<IByteStream> stream;
    if (failed(create_plain<BlockMemoryStream>(IByteStream::iid, stream.putVoid())))
        throw IOException(u"cannot create a memory stream");
    return stream;
}

}  // namespace core

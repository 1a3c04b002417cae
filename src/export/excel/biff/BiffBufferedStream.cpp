#include "export/excel/biff/BiffBufferedStream.h"

namespace tabra {

namespace {

// Large enough to make the platform stream's cost per call vanish, small enough to stay in cache.
constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

BiffBufferedStream::BiffBufferedStream(core::ComPtr<core::IByteStream> stream) : BiffOutput(std::move(stream), 0)
{
    pending_.reserve(kBufferSize);
}

void BiffBufferedStream::write(const void* data, size_t count, bool)
{
    if (pending_.size() + count > kBufferSize) flushPending();
    if (count >= kBufferSize) {
        writeThrough(data, count);
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    pending_.insert(pending_.end(), bytes, bytes + count);
    position_ += static_cast<uint32_t>(count);
}

void BiffBufferedStream::flushPending()
{
    if (pending_.empty()) return;
    // Dropped whether or not they went out: after a failure the workbook is abandoned.
    struct Emptied {
        std::vector<uint8_t>& bytes;
        ~Emptied() { bytes.clear(); }
    } emptied{pending_};
    writeToPlatform(pending_.data(), pending_.size());
}

}  // namespace tabra

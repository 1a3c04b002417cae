// The entry deflater: zlib with the parameters libzip deflates entries with (raw deflate, a 32 KiB
// window, memory level 9, the default strategy), so that the deflated bytes equal the packer's own.
#include <zlib.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Exception.h"
#include "core/TempFiles.h"
#include "ext/ZipEntryDeflater.h"

namespace ext {
namespace {

constexpr size_t kBlockBytes = size_t{256} << 10;  // what the writer hands over at a time
constexpr size_t kQueuedBlocks = 4;                // how far the writer may run ahead of the deflating
constexpr uint64_t kDeflatedMemoryBytes = uint64_t{16} << 20;
constexpr int kWindowBits = -15;  // raw deflate data, as ZIP entries hold it
constexpr int kMemoryLevel = 9;
constexpr size_t kOutputBytes = size_t{64} << 10;

using Block = std::vector<uint8_t>;

class ZipEntryDeflater : public core::ObjectRoot, public IZipEntryDeflater {
public:
    explicit ZipEntryDeflater(int32_t level) : level_(level), data_(core::create_temp_file(kDeflatedMemoryBytes))
    {
        if (deflateInit2(&zlib_, level, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw ZIP64Exception(u"ZIP entry deflater: zlib cannot start deflating");
        block_.reserve(kBlockBytes);
    }

    ~ZipEntryDeflater() override
    {
        stopWorker(true);
        deflateEnd(&zlib_);
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream, IZipEntryDeflater>(this, iid); }

    size_t write(const void* data, size_t size) override
    {
        ensureOpen();
        raiseFailure();
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t left = size; left > 0;) {
            const size_t take = std::min(left, kBlockBytes - block_.size());
            block_.insert(block_.end(), bytes, bytes + take);
            bytes += take;
            left -= take;
            if (block_.size() == kBlockBytes) handOver();
        }
        written_ += size;
        return size;
    }

    size_t read(void*, size_t) override { throw core::IOException(u"ZIP entry deflater: a deflater cannot be read"); }

    uint64_t seek(int64_t offset, core::SeekOrigin origin) override
    {
        if (offset != 0 || origin != core::SeekOrigin::Current)
            throw core::IOException(u"ZIP entry deflater: a deflater cannot seek");
        return written_;
    }

    uint64_t size() override { return written_; }
    void flush() override {}
    void close() override {}

    ZipDeflatedEntry finishEntry() override
    {
        ensureOpen();
        finished_ = true;
        if (worker_.joinable()) {
            handOver();
            stopWorker(false);
            raiseFailure();
        } else {
            deflateBlock(block_, Z_FINISH);
        }
        block_ = {};
        data_->seek(0, core::SeekOrigin::Begin);
        return {std::move(data_), written_, crc_, level_};
    }

private:
    void ensureOpen() const
    {
        if (finished_) throw core::IOException(u"ZIP entry deflater: the entry is finished");
    }

    void raiseFailure()
    {
        std::lock_guard lock(mutex_);
        if (failure_) std::rethrow_exception(failure_);
    }

    // Queues the block for the worker (started with the first one), waiting while the queue is full.
    void handOver()
    {
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        Block next;
        {
            std::unique_lock lock(mutex_);
            roomLeft_.wait(lock, [&] { return queue_.size() < kQueuedBlocks || failure_; });
            if (failure_) std::rethrow_exception(failure_);
            queue_.push_back(std::move(block_));
            if (!spare_.empty()) {
                next = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        blockReady_.notify_one();
        next.clear();
        next.reserve(kBlockBytes);
        block_ = std::move(next);
    }

    // Ends the worker once it has deflated the queue and ended the data; abandoning, at once.
    void stopWorker(bool abandon)
    {
        if (!worker_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
            abandoned_ = abandon;
        }
        blockReady_.notify_one();
        worker_.join();
    }

    void work()
    {
        try {
            for (;;) {
                Block block;
                bool last = false;
                {
                    std::unique_lock lock(mutex_);
                    blockReady_.wait(lock, [&] { return !queue_.empty() || ending_; });
                    if (abandoned_) return;
                    if (queue_.empty()) {
                        last = true;
                    } else {
                        block = std::move(queue_.front());
                        queue_.pop_front();
                    }
                }
                roomLeft_.notify_one();
                deflateBlock(block, last ? Z_FINISH : Z_NO_FLUSH);
                if (last) return;
                std::lock_guard lock(mutex_);
                spare_.push_back(std::move(block));
            }
        } catch (...) {
            {
                std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
            }
            roomLeft_.notify_one();
        }
    }

    void deflateBlock(const Block& block, int flush)
    {
        // zlib answers the initial value for no buffer, whatever came before.
        if (!block.empty()) crc_ = static_cast<uint32_t>(crc32(crc_, block.data(), static_cast<uInt>(block.size())));
        zlib_.next_in = const_cast<Bytef*>(block.data());
        zlib_.avail_in = static_cast<uInt>(block.size());
        uint8_t output[kOutputBytes];
        int result = Z_OK;
        do {
            zlib_.next_out = output;
            zlib_.avail_out = sizeof output;
            result = deflate(&zlib_, flush);
            if (result == Z_STREAM_ERROR) throw ZIP64Exception(u"ZIP entry deflater: zlib failed while deflating");
            if (const size_t produced = sizeof output - zlib_.avail_out; produced > 0) data_->write(output, produced);
        } while (zlib_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }

    const int32_t level_;
    core::ComPtr<core::IByteStream> data_;
    // The writer's side.
    Block block_;
    uint64_t written_ = 0;
    bool finished_ = false;
    // The deflating side: the worker's while it runs, the writer's before and after.
    z_stream zlib_{};
    uint32_t crc_ = 0;
    std::thread worker_;
    // Shared under the mutex.
    std::mutex mutex_;
    std::condition_variable blockReady_;
    std::condition_variable roomLeft_;
    std::deque<Block> queue_;
    std::vector<Block> spare_;
    bool ending_ = false;
    bool abandoned_ = false;
    std::exception_ptr failure_;
};

}  // namespace

core::ComPtr<IZipEntryDeflater> create_zip_entry_deflater(int32_t level)
{
    if (level < 1 || level > 9) throw ZIP64Exception(u"ZIP entry deflater: compression level out of range");
    core::ComPtr<IZipEntryDeflater> deflater;
    if (failed(core::create_plain<ZipEntryDeflater>(IZipEntryDeflater::iid, deflater.putVoid(), level)))
        throw ZIP64Exception(u"ZIP entry deflater: cannot create a deflater");
    return deflater;
}

}  // namespace ext

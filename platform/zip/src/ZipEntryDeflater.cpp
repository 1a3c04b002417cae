// The entry deflater: the writer fills one block at a time and hands each full one over, once the
// entry goes on past it, to the workers, which deflate the blocks in any order; the writer stores
// their data in entry order, a few blocks behind, and combines their CRCs.
#include "ext/ZipEntryDeflater.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ZipDeflateBlock.h"
#include "core/Exception.h"
#include "core/Settings.h"
#include "core/TempFiles.h"

namespace ext {
namespace {

constexpr uint64_t kDeflatedMemoryBytes = uint64_t{16} << 20;

using Block = std::unique_ptr<ZipDeflateBlock>;

class ZipEntryDeflater : public core::ObjectRoot, public IZipEntryDeflater {
public:
    ZipEntryDeflater(int32_t level, int32_t threads)
        : level_(level), threads_(threads < 1 ? 1 : static_cast<size_t>(threads)),
          data_(core::create_temp_file(kDeflatedMemoryBytes)), filling_(std::make_unique<ZipDeflateBlock>())
    {
    }

    ~ZipEntryDeflater() override { stopWorkers(); }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream, IZipEntryDeflater>(this, iid); }

    size_t write(const void* data, size_t size) override
    {
        ensureOpen();
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t left = size; left > 0;) {
            // A full block goes only once more follows: an entry of one block is deflated whole.
            if (filling_->ownSize() == kZipDeflateBlockBytes) handOver();
            const size_t take = std::min(left, kZipDeflateBlockBytes - filling_->ownSize());
            filling_->bytes.insert(filling_->bytes.end(), bytes, bytes + take);
            bytes += take;
            left -= take;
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
        filling_->last = true;
        if (workers_.empty()) {
            ZipBlockDeflateStream stream(level_);
            stream.deflateBlock(*filling_);
            store(*filling_);
        } else {
            queue(std::move(filling_));
            storeDeflated(0);
            stopWorkers();
        }
        filling_.reset();
        spare_.clear();
        data_->seek(0, core::SeekOrigin::Begin);
        return {std::move(data_), written_, crc_, level_};
    }

private:
    void ensureOpen() const
    {
        if (finished_) throw core::IOException(u"ZIP entry deflater: the entry is finished");
    }

    // Queues the full block and starts the next with its last bytes as the dictionary.
    void handOver()
    {
        if (workers_.empty()) startWorkers();
        Block next;
        if (spare_.empty()) {
            next = std::make_unique<ZipDeflateBlock>();
            next->bytes.reserve(kZipDeflateWindowBytes + kZipDeflateBlockBytes);
        } else {
            next = std::move(spare_.back());
            spare_.pop_back();
        }
        next->bytes.assign(filling_->bytes.end() - kZipDeflateWindowBytes, filling_->bytes.end());
        next->dictionary = kZipDeflateWindowBytes;
        queue(std::move(filling_));
        filling_ = std::move(next);
    }

    void queue(Block block)
    {
        {
            std::lock_guard lock(mutex_);
            if (failure_) std::rethrow_exception(failure_);
            waiting_.push_back(block.get());
            inFlight_.push_back({std::move(block), false});
        }
        blockReady_.notify_one();
        // The workers' blocks and one more ready for whichever is free first.
        storeDeflated(threads_ + 1);
    }

    // Stores the deflated blocks at the front of those in flight, waiting while more than `keep`
    // are in flight.
    void storeDeflated(size_t keep)
    {
        for (;;) {
            Block front;
            {
                std::unique_lock lock(mutex_);
                blockDone_.wait(lock, [&] { return failure_ || inFlight_.size() <= keep || inFlight_.front().done; });
                if (failure_) std::rethrow_exception(failure_);
                if (inFlight_.empty() || !inFlight_.front().done) return;
                front = std::move(inFlight_.front().block);
                inFlight_.pop_front();
            }
            store(*front);
            spare_.push_back(std::move(front));
        }
    }

    void store(const ZipDeflateBlock& block)
    {
        if (block.deflatedSize > 0) data_->write(block.deflated.get(), block.deflatedSize);
        crc_ = static_cast<uint32_t>(crc32_combine(crc_, block.crc, static_cast<z_off_t>(block.ownSize())));
    }

    void startWorkers()
    {
        workers_.reserve(threads_);
        for (size_t i = 0; i < threads_; ++i) workers_.emplace_back([this] { work(); });
    }

    // Ends the workers once they have deflated the block each is on.
    void stopWorkers()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        blockReady_.notify_all();
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
    }

    void work()
    {
        try {
            ZipBlockDeflateStream stream(level_);
            for (;;) {
                ZipDeflateBlock* block = nullptr;
                {
                    std::unique_lock lock(mutex_);
                    blockReady_.wait(lock, [&] { return !waiting_.empty() || stopping_; });
                    if (stopping_) return;
                    block = waiting_.front();
                    waiting_.pop_front();
                }
                stream.deflateBlock(*block);
                markDone(block);
            }
        } catch (...) {
            {
                std::lock_guard lock(mutex_);
                if (!failure_) failure_ = std::current_exception();
            }
            blockDone_.notify_one();
        }
    }

    void markDone(const ZipDeflateBlock* block)
    {
        {
            std::lock_guard lock(mutex_);
            for (InFlight& item : inFlight_) {
                if (item.block.get() == block) item.done = true;
            }
        }
        blockDone_.notify_one();
    }

    struct InFlight {
        Block block;
        bool done = false;
    };

    const int32_t level_;
    const size_t threads_;
    core::ComPtr<core::IByteStream> data_;
    // The writer's side.
    Block filling_;
    std::vector<Block> spare_;
    uint64_t written_ = 0;
    uint32_t crc_ = 0;
    bool finished_ = false;
    std::vector<std::thread> workers_;
    // Shared under the mutex.
    std::mutex mutex_;
    std::condition_variable blockReady_;
    std::condition_variable blockDone_;
    std::deque<InFlight> inFlight_;         // in entry order
    std::deque<ZipDeflateBlock*> waiting_;  // of those, the ones no worker has taken
    bool stopping_ = false;
    std::exception_ptr failure_;
};

}  // namespace

core::ComPtr<IZipEntryDeflater> create_zip_entry_deflater(int32_t level, int32_t threads)
{
    if (level < 1 || level > 9) throw ZIP64Exception(u"ZIP entry deflater: compression level out of range");
    core::ComPtr<IZipEntryDeflater> deflater;
    if (failed(core::create_plain<ZipEntryDeflater>(IZipEntryDeflater::iid, deflater.putVoid(), level, threads)))
        throw ZIP64Exception(u"ZIP entry deflater: cannot create a deflater");
    return deflater;
}

core::ComPtr<IZipEntryDeflater> create_zip_entry_deflater(int32_t level)
{
    return create_zip_entry_deflater(level, core::settings().effectiveDeflateThreads());
}

}  // namespace ext

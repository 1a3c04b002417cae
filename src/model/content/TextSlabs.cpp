/*
 * Carves small blocks from 32 KiB slabs by moving an offset forward, and frees a slab when its
 * last hold goes. Blocks and their source share one count in the slab's header, which retain and
 * release reach from the block's address alone. A thread-local pointer names the source in use on
 * each thread.
 */
#include "model/content/TextSlabs.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <stdexcept>

namespace tabra {

namespace {

constexpr std::align_val_t kSlabAlignment{kTextSlabSize};
constexpr size_t kBlockAlignment = 4;

std::atomic<size_t> liveSlabCount{0};
thread_local TextSlabSource* currentSource = nullptr;

}  // namespace

// The header at the start of a slab; the blocks follow it.
struct TextSlabSource::Slab {
    std::atomic<uint64_t> holds{1};  // the blocks' holds not given back, and the source's
    static_assert(sizeof(holds) % kBlockAlignment == 0, "the blocks after the header keep their alignment");

    static Slab* make()
    {
        auto* slab = new (::operator new(kTextSlabSize, kSlabAlignment)) Slab;
        liveSlabCount.fetch_add(1, std::memory_order_relaxed);
        return slab;
    }
    void drop() noexcept
    {
        // Acquire-release ordering lets the thread that drops the last hold see what other threads
        // did before giving theirs back.
        if (holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        this->~Slab();
        ::operator delete(this, kSlabAlignment);
        liveSlabCount.fetch_sub(1, std::memory_order_relaxed);
    }
};

static_assert(TextSlabSource::kMaxCarvedBytes <= kTextSlabSize / 4, "a slab holds a few of the largest blocks");

TextSlabSource::~TextSlabSource()
{
    if (slab_) slab_->drop();
}

void* TextSlabSource::carve(size_t bytes)
{
    if (bytes > kMaxCarvedBytes) throw std::length_error("a block larger than a text slab carves");
    // Rounds up to 4 bytes: 26 becomes 28. At least 4 are taken even for 0, since an empty block
    // at the very end of a full slab would mask to the next slab's address.
    bytes = std::max(kBlockAlignment, (bytes + kBlockAlignment - 1) & ~(kBlockAlignment - 1));
    if (!slab_ || used_ + bytes > kTextSlabSize) {
        // Made before the old slab is dropped, so a failed allocation leaves the source unchanged.
        Slab* fresh = Slab::make();
        if (slab_) slab_->drop();
        slab_ = fresh;
        used_ = sizeof(Slab);
    }
    // Relaxed is enough: the source's own hold keeps the slab alive here.
    slab_->holds.fetch_add(1, std::memory_order_relaxed);
    void* block = reinterpret_cast<std::byte*>(slab_) + used_;
    used_ += bytes;
    return block;
}

TextSlabSource::Slab* TextSlabSource::slabOf(void* block) noexcept
{
    // With 32 KiB slabs, a block at 0x12345 gives 0x10000.
    return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t(kTextSlabSize - 1));
}

void TextSlabSource::retain(void* block) noexcept { slabOf(block)->holds.fetch_add(1, std::memory_order_relaxed); }

void TextSlabSource::release(void* block) noexcept { slabOf(block)->drop(); }

size_t TextSlabSource::liveSlabs() noexcept { return liveSlabCount.load(std::memory_order_relaxed); }

TextSlabScope::TextSlabScope(TextSlabSource& source) noexcept : previous_(currentSource) { currentSource = &source; }

TextSlabScope::~TextSlabScope() { currentSource = previous_; }

TextSlabSource* TextSlabScope::current() noexcept { return currentSource; }

}  // namespace tabra

#pragma once
// Memory for the small text blocks of content records, carved one after another from shared
// slabs while a reader makes a great many of them: a block taken alone costs the allocator's
// header and rounding (a 9-character text asks 26 bytes and takes 48). A slab is aligned to its
// size, so a block finds its slab by masking its address. A slab counts the holds on its blocks
// (a block is held once when carved and once more by each further reference to it), and its
// source's hold while the source carves from it; it is freed when that count drops to 0. A block
// has no count of its own: copying a reference touches the slab's header, which the references to
// the many texts of one slab share, not the text. Counts are atomic: holds may be given back on
// any thread. The waste is bounded: a source holds one partly used slab, and retires a slab with
// less than kMaxCarvedBytes unused; after later edits, a slab pinned by one surviving text is the
// cost.
#include <cstddef>

namespace tabra {

// The bytes of a slab, and its alignment.
inline constexpr size_t kTextSlabSize = 32 * 1024;
// The longest text (in characters) whose block is carved; a longer one is a block of its own.
inline constexpr size_t kMaxCarvedTextLength = 256;

// Carves blocks from its current slab, used on one thread at a time; when a block does not fit,
// the slab is retired (left to its blocks) and a new one begun.
class TextSlabSource {
public:
    // The largest block carved.
    static constexpr size_t kMaxCarvedBytes = 1024;

    TextSlabSource() noexcept = default;
    TextSlabSource(const TextSlabSource&) = delete;
    TextSlabSource& operator=(const TextSlabSource&) = delete;
    // Retires the current slab: it lives on while blocks carved from it do.
    ~TextSlabSource();

    // bytes of room, 4-byte aligned, held once.
    void* carve(size_t bytes);
    // One more hold on a block carved by any source, on any thread.
    static void retain(void* block) noexcept;
    // Gives back a hold on a block carved by any source, on any thread; the block's room stays
    // until its slab is freed.
    static void release(void* block) noexcept;
    // The slabs of the process not yet freed.
    static size_t liveSlabs() noexcept;

private:
    struct Slab;

    static Slab* slabOf(void* block) noexcept;

    Slab* slab_ = nullptr;
    size_t used_ = 0;  // bytes of slab_ carved, its header's included
};

// While it lives, the text blocks of content records made on this thread are carved from the
// source. Scopes nest: the innermost one's source carves.
class TextSlabScope {
public:
    explicit TextSlabScope(TextSlabSource& source) noexcept;
    TextSlabScope(const TextSlabScope&) = delete;
    TextSlabScope& operator=(const TextSlabScope&) = delete;
    ~TextSlabScope();

    // The source of this thread's innermost scope; null outside any.
    static TextSlabSource* current() noexcept;

private:
    TextSlabSource* previous_;
};

}  // namespace tabra

#pragma once
// The storage of a content record in 12 bytes: in the inline form a value and a plain text, in the
// full form the record's detail block. A null, a boolean, a date and a number whose digits fit 64
// bits are held in place; a text alone is one counted block of exactly its characters (a short one
// carved from a text slab while a slab scope is open, TextSlabs.h, and then in one byte per
// character when they are all below U+0100); any other value, and a value with a text, share one
// counted pair. A text keeps the number of its language key (TextKeys.h) in place. Copies share
// blocks and pairs; every change makes new ones, so copies never see each other's changes. One
// byte is kept for the content's owner: copies and moves take it along, and no change of the
// content touches it.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/Value.h"
#include "model/common/RefCounted.h"
#include "model/content/CarvedText.h"
#include "model/content/TextKeys.h"
#include "model/content/TextView.h"

namespace tabra {

class InlineContent {
public:
    InlineContent() noexcept = default;
    // Copied in place: a report's cells are copied by the million.
    InlineContent(const InlineContent& other) noexcept
        : kind_(other.kind_), ownerBits_(other.ownerBits_), extra_(other.extra_)
    {
        std::memcpy(payload_, other.payload_, sizeof payload_);
        if (holdsReference()) retain();
    }
    InlineContent(InlineContent&& other) noexcept;
    InlineContent& operator=(const InlineContent& other) noexcept;
    InlineContent& operator=(InlineContent&& other) noexcept;
    ~InlineContent();

    // ---- Inline form ----
    // Undefined when there is none (and in the full form).
    core::Value value() const;
    // Undefined removes the value; the text stays. Leaves the full form.
    void setValue(const core::Value& value);
    // Empty when there is none (and in the full form); valid until the content changes.
    TextView text() const noexcept;
    // The number of the text's language key (kNeutralTextKey without a text).
    uint16_t textKey() const noexcept;
    // Whether both hold equal texts under the same key number, compared in place: the test of
    // text() and textKey() in one call, which an alignment makes for millions of cells (two
    // carved texts, the most common pair, without a call).
    bool sameText(const InlineContent& other) const noexcept
    {
        if (kind_ == Kind::CarvedText && other.kind_ == Kind::CarvedText)
            return extra_ == other.extra_ && CarvedText::sameText(pointer(), other.pointer());
        return sameTextOfOtherForms(other);
    }
    // An empty text removes the text; the value stays. Leaves the full form.
    void setText(std::u16string_view text, uint16_t key = kNeutralTextKey);

    // ---- Full form ----
    bool holdsBlock() const noexcept { return kind_ == Kind::Block; }
    // The detail block, or null in the inline form.
    RefCounted* block() const noexcept { return kind_ == Kind::Block ? static_cast<RefCounted*>(pointer()) : nullptr; }
    // Replaces the content with a new reference to the block.
    void setBlock(RefCounted* block);

    // No value, no text, no block.
    void clear() noexcept;

    // The owner's byte (a content record keeps its presence bits there).
    uint8_t ownerBits() const noexcept { return ownerBits_; }
    uint8_t& ownerBits() noexcept { return ownerBits_; }

private:
    // The kinds whose payload is a counted reference come last (holdsReference).
    enum class Kind : uint8_t { Empty, Null, Boolean, Number, NegativeNumber, Date, Text, CarvedText, Pair, Block };
    struct TextBlock;
    struct Pair;

    void* pointer() const noexcept
    {
        void* p = nullptr;
        std::memcpy(&p, payload_, sizeof p);
        return p;
    }
    bool sameTextOfOtherForms(const InlineContent& other) const noexcept;
    // Whether the payload is a counted reference (a text, a carved text, a pair or a block).
    bool holdsReference() const noexcept { return kind_ >= Kind::Text; }
    void setPointer(Kind kind, void* pointer) noexcept;
    uint64_t word() const noexcept;
    void setWord(Kind kind, uint64_t word) noexcept;
    void retain() const noexcept;
    // Stores the value and the text as they are given (the parts of the new content).
    void assign(const core::Value& value, std::u16string_view text, uint16_t key);

    Kind kind_ = Kind::Empty;
    uint8_t ownerBits_ = 0;
    uint16_t extra_ = 0;      // a number's exponent (signed), or a text's key number
    unsigned char payload_[8] = {};  // a number's digits, a boolean, a date's ticks, or a pointer
};

}  // namespace tabra

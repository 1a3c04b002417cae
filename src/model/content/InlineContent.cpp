/*
 * Keeps a value, a text, both, or a reference-counted block in one small tagged payload. Simple
 * values sit in the payload itself; texts and everything else are behind a counted pointer, and
 * kind_ alone decides how the payload is read and released. setValue and setText each read back
 * the other half and pass both to assign, which picks the form, builds it aside and moves it in.
 * Each change of a pointer kind must therefore keep retain, clear and the readers in step.
 */
#include "model/content/InlineContent.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Date.h"
#include "core/Numeric.h"
#include "model/content/CarvedText.h"
#include "model/content/TextSlabs.h"

namespace tabra {

namespace {

// The longest text a text block holds.
constexpr size_t kMaxTextBlockLength = std::numeric_limits<uint32_t>::max();

}  // namespace

// A text alone: the count, the length and the characters after them, in one allocation.
struct InlineContent::TextBlock {
    // Starts at 1 for the content that receives the block from make, so no retain follows its
    // creation.
    mutable std::atomic<uint32_t> count{1};
    uint32_t size = 0;

    // The characters start right behind the header and have no terminator; size alone bounds them.
    char16_t* chars() noexcept { return reinterpret_cast<char16_t*>(this + 1); }
    std::u16string_view view() noexcept { return {chars(), size}; }

    static TextBlock* make(std::u16string_view text)
    {
        // The length is stored in 32 bits, so a longer text would be cut by the cast below.
        if (text.size() > kMaxTextBlockLength) throw std::length_error("a text longer than a text block holds");
        void* memory = ::operator new(sizeof(TextBlock) + text.size() * sizeof(char16_t));
        auto* block = new (memory) TextBlock;
        block->size = static_cast<uint32_t>(text.size());
        std::memcpy(block->chars(), text.data(), text.size() * sizeof(char16_t));
        return block;
    }
    void release() noexcept
    {
        // fetch_sub returns the count before the decrement, so 1 means this was the last
        // reference. The acquire-release order makes the other holders' use of the block finish
        // before it is freed.
        if (count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        // The block was built by placement new in raw memory larger than its type, so it is
        // destroyed and freed in two steps.
        this->~TextBlock();
        ::operator delete(this);
    }
};

// A value that is not held in place, or a value with a text.
struct InlineContent::Pair : RefCounted {
    core::Value value;
    std::u16string text;
};

// Takes over the reference without touching its count. Leaving other Empty keeps its destructor
// from releasing the same pointer.
InlineContent::InlineContent(InlineContent&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::Empty)), ownerBits_(other.ownerBits_), extra_(other.extra_)
{
    std::memcpy(payload_, other.payload_, sizeof payload_);
}

InlineContent& InlineContent::operator=(const InlineContent& other) noexcept
{
    if (this != &other) *this = InlineContent(other);
    return *this;
}

InlineContent& InlineContent::operator=(InlineContent&& other) noexcept
{
    // Without this test, a self-move would release the content and end up Empty.
    if (this == &other) return *this;
    clear();
    kind_ = std::exchange(other.kind_, Kind::Empty);
    ownerBits_ = other.ownerBits_;
    extra_ = other.extra_;
    std::memcpy(payload_, other.payload_, sizeof payload_);
    return *this;
}

InlineContent::~InlineContent() { clear(); }

// Overwrites the payload without releasing it and takes no reference, so the old content must be
// cleared first and the caller must hand over a reference.
void InlineContent::setPointer(Kind kind, void* pointer) noexcept
{
    kind_ = kind;
    std::memcpy(payload_, &pointer, sizeof pointer);
}

uint64_t InlineContent::word() const noexcept
{
    uint64_t w = 0;
    std::memcpy(&w, payload_, sizeof w);
    return w;
}

void InlineContent::setWord(Kind kind, uint64_t word) noexcept
{
    kind_ = kind;
    std::memcpy(payload_, &word, sizeof word);
}

// Adds a reference for a second holder of the same payload; kinds held in place need none. It must
// cover the same kinds as clear.
void InlineContent::retain() const noexcept
{
    if (kind_ == Kind::Text) static_cast<TextBlock*>(pointer())->count.fetch_add(1, std::memory_order_relaxed);
    if (kind_ == Kind::CarvedText) CarvedText::retain(pointer());
    if (kind_ == Kind::Pair || kind_ == Kind::Block) static_cast<RefCounted*>(pointer())->addRef();
}

// Leaves the payload, extra_ and ownerBits_ as they were; only the Empty kind marks the payload as
// no longer owned.
void InlineContent::clear() noexcept
{
    if (kind_ == Kind::Text) static_cast<TextBlock*>(pointer())->release();
    if (kind_ == Kind::CarvedText) CarvedText::release(pointer());
    if (kind_ == Kind::Pair || kind_ == Kind::Block) static_cast<RefCounted*>(pointer())->release();
    kind_ = Kind::Empty;
}

core::Value InlineContent::value() const
{
    switch (kind_) {
    case Kind::Null: return core::Value::null();
    case Kind::Boolean: return core::Value(word() != 0);
    case Kind::Number:
    case Kind::NegativeNumber:
        return core::Value(core::Numeric::fromSmallParts(word(), static_cast<int16_t>(extra_), kind_ == Kind::NegativeNumber));
    case Kind::Date: return core::Value(core::Date::fromTicks(static_cast<int64_t>(word())));
    case Kind::Pair: return static_cast<const Pair*>(pointer())->value;
    // Empty, a text alone and a block all give an undefined value.
    default: return {};
    }
}

// For a text block or a pair the view points into storage this content holds a reference to, so it
// must not outlive that reference.
TextView InlineContent::text() const noexcept
{
    if (kind_ == Kind::Text) return static_cast<TextBlock*>(pointer())->view();
    if (kind_ == Kind::CarvedText) return CarvedText::view(pointer());
    if (kind_ == Kind::Pair) return std::u16string_view(static_cast<const Pair*>(pointer())->text);
    return {};
}

uint16_t InlineContent::textKey() const noexcept
{
    // extra_ holds the text key only for these kinds; for a number it is the exponent, which must
    // not be taken for a key.
    return kind_ == Kind::Text || kind_ == Kind::CarvedText || kind_ == Kind::Pair ? extra_ : kNeutralTextKey;
}

bool InlineContent::sameTextOfOtherForms(const InlineContent& other) const noexcept
{
    return textKey() == other.textKey() && text() == other.text();
}

void InlineContent::setValue(const core::Value& value)
{
    // Declared here so that units can use it for the characters and they last until assign has
    // copied them.
    std::u16string scratch;
    assign(value, holdsBlock() ? std::u16string_view() : text().units(scratch), textKey());
}

void InlineContent::setText(std::u16string_view text, uint16_t key)
{
    // A block has no value to keep, so setting a text replaces it entirely.
    assign(holdsBlock() ? core::Value() : value(), text, key);
}

void InlineContent::setBlock(RefCounted* block)
{
    // The reference is added before clear, since block may be the one already held and clear could
    // otherwise destroy it.
    if (block) block->addRef();
    clear();
    if (block) setPointer(Kind::Block, block);
}

// The new content is made before the old one goes: value and text may be parts of it.
void InlineContent::assign(const core::Value& value, std::u16string_view text, uint16_t key)
{
    InlineContent next;
    if (text.empty()) {
        uint64_t digits = 0;
        int32_t exponent = 0;
        bool negative = false;
        switch (value.typeCode()) {
        case core::TypeCode::Undefined: break;
        case core::TypeCode::Null: next.kind_ = Kind::Null; break;
        case core::TypeCode::Boolean: next.setWord(Kind::Boolean, value.getBoolean() ? 1 : 0); break;
        case core::TypeCode::Date: next.setWord(Kind::Date, static_cast<uint64_t>(value.getDate().getTicks())); break;
        case core::TypeCode::Number:
            // A number whose exponent does not fit 16 bits, such as 40000, stays Empty here and
            // goes into a pair below.
            if (value.getNumeric().smallParts(digits, exponent, negative) &&
                exponent >= std::numeric_limits<int16_t>::min() && exponent <= std::numeric_limits<int16_t>::max()) {
                next.setWord(negative ? Kind::NegativeNumber : Kind::Number, digits);
                // An exponent of -3 is stored as 65533, and value() casts it back to -3.
                next.extra_ = static_cast<uint16_t>(static_cast<int16_t>(exponent));
            }
            break;
        default: break;
        }
        if (next.kind_ == Kind::Empty && !value.isUndefined()) {
            RefPtr<Pair> pair = makeRef<Pair>();
            pair->value = value;
            // setBlock adds the reference that next keeps once the local pair goes out of scope.
            // It also marks the content as a Block, so the kind is corrected afterwards; without
            // that, value() would not find the pair.
            next.setBlock(pair.get());
            next.kind_ = Kind::Pair;
        }
    } else if (value.isUndefined()) {
        // A short text is carved from the current slab source if there is one; a longer text, or
        // one set outside such a scope, gets its own allocation.
        if (TextSlabSource* source = text.size() <= kMaxCarvedTextLength ? TextSlabScope::current() : nullptr)
            next.setPointer(Kind::CarvedText, CarvedText::make(*source, text));
        else
            next.setPointer(Kind::Text, TextBlock::make(text));
        next.extra_ = key;
    } else {
        RefPtr<Pair> pair = makeRef<Pair>();
        pair->value = value;
        pair->text = text;
        next.setBlock(pair.get());
        next.kind_ = Kind::Pair;
        next.extra_ = key;
    }
    // The move assignment also takes over ownerBits_, so they are carried into next first or the
    // owner's bits would be lost.
    next.ownerBits_ = ownerBits_;
    *this = std::move(next);
}

}  // namespace tabra

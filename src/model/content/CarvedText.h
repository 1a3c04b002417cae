#pragma once
// A short text alone, carved from a text slab (TextSlabs.h): a 16-bit length and the characters
// right after it, 2 bytes before the characters where a block of its own takes 8 (the imported
// texts are hundreds of thousands of short ones). Its references are counted by its slab. A text
// whose characters are all below U+0100 keeps one byte per character, marked by the length's top
// bit. Read in place: an alignment compares millions of such texts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/content/TextView.h"

namespace tabra {

class TextSlabSource;

class CarvedText {
public:
    // A block holding the text (at most kMaxCarvedTextLength characters), held once.
    static void* make(TextSlabSource& source, std::u16string_view text);
    static void retain(void* block) noexcept;
    static void release(void* block) noexcept;

    static TextView view(const void* block) noexcept
    {
        const uint16_t length = lengthOf(block);
        if (length & kOneByteMark)
            return TextView::latin1(charsOf(block), static_cast<uint16_t>(length & ~kOneByteMark));
        return std::u16string_view(reinterpret_cast<const char16_t*>(charsOf(block)), length);
    }
    // Whether two carved texts are equal: a text is carved in one byte per character exactly when
    // all its characters allow it, so equal texts have the same length word and the same bytes.
    static bool sameText(const void* block, const void* other) noexcept
    {
        const uint16_t length = lengthOf(block);
        if (length != lengthOf(other)) return false;
        const size_t units = static_cast<uint16_t>(length & ~kOneByteMark);
        return equalBytes(charsOf(block), charsOf(other), (length & kOneByteMark) ? units : units * sizeof(char16_t));
    }

private:
    static constexpr size_t kCharsOffset = sizeof(uint16_t);
    static constexpr uint16_t kOneByteMark = 0x8000;

    static uint16_t lengthOf(const void* block) noexcept
    {
        return load<uint16_t>(static_cast<const unsigned char*>(block));
    }
    static const unsigned char* charsOf(const void* block) noexcept
    {
        return static_cast<const unsigned char*>(block) + kCharsOffset;
    }
    // Compared without a call, in at most a few loads: most texts are a few words long. The last
    // word (or half or quarter word) read ends at the last byte, overlapping the ones before it.
    static bool equalBytes(const unsigned char* a, const unsigned char* b, size_t count) noexcept
    {
        if (count >= sizeof(uint64_t)) {
            for (; count > sizeof(uint64_t); count -= sizeof(uint64_t), a += sizeof(uint64_t), b += sizeof(uint64_t))
                if (load<uint64_t>(a) != load<uint64_t>(b)) return false;
            return load<uint64_t>(a + count - sizeof(uint64_t)) == load<uint64_t>(b + count - sizeof(uint64_t));
        }
        if (count >= sizeof(uint32_t))
            return load<uint32_t>(a) == load<uint32_t>(b) &&
                   load<uint32_t>(a + count - sizeof(uint32_t)) == load<uint32_t>(b + count - sizeof(uint32_t));
        if (count >= sizeof(uint16_t))
            return load<uint16_t>(a) == load<uint16_t>(b) &&
                   load<uint16_t>(a + count - sizeof(uint16_t)) == load<uint16_t>(b + count - sizeof(uint16_t));
        return count == 0 || *a == *b;
    }
    template <class Word>
    static Word load(const unsigned char* at) noexcept
    {
        Word word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
};

}  // namespace tabra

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
        uint16_t length = 0;
        std::memcpy(&length, block, sizeof length);
        return length;
    }
    static const unsigned char* charsOf(const void* block) noexcept
    {
        return static_cast<const unsigned char*>(block) + kCharsOffset;
    }
    // Compared by machine words, without a call: most texts are a few words long.
    static bool equalBytes(const unsigned char* a, const unsigned char* b, size_t count) noexcept
    {
        for (; count >= sizeof(uint64_t); count -= sizeof(uint64_t), a += sizeof(uint64_t), b += sizeof(uint64_t)) {
            uint64_t x = 0;
            uint64_t y = 0;
            std::memcpy(&x, a, sizeof x);
            std::memcpy(&y, b, sizeof y);
            if (x != y) return false;
        }
        for (; count > 0; --count, ++a, ++b)
            if (*a != *b) return false;
        return true;
    }
};

}  // namespace tabra

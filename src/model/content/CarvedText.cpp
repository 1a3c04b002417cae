/*
 * Writes a text into memory carved from a slab, as a length word followed by its characters, and
 * leaves the counting of references to the slab source.
 */
#include "model/content/CarvedText.h"

#include <algorithm>

#include "model/content/TextSlabs.h"

namespace tabra {

void* CarvedText::make(TextSlabSource& source, std::u16string_view text)
{
    static_assert(kMaxCarvedTextLength < kOneByteMark);
    static_assert(kCharsOffset + kMaxCarvedTextLength * sizeof(char16_t) <= TextSlabSource::kMaxCarvedBytes);
    const bool oneByte = std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
    const size_t unitBytes = oneByte ? 1 : sizeof(char16_t);
    auto* block = static_cast<unsigned char*>(source.carve(kCharsOffset + text.size() * unitBytes));
    // For "abcde" all characters are below 0x100, so the word is 5 | 0x8000 = 0x8005 and the block
    // takes 2 + 5 = 7 bytes.
    const auto length = static_cast<uint16_t>(text.size() | (oneByte ? kOneByteMark : 0));
    std::memcpy(block, &length, sizeof length);
    if (oneByte) std::copy(text.begin(), text.end(), block + kCharsOffset);
    else std::memcpy(block + kCharsOffset, text.data(), text.size() * sizeof(char16_t));
    return block;
}

void CarvedText::retain(void* block) noexcept { TextSlabSource::retain(block); }

void CarvedText::release(void* block) noexcept { TextSlabSource::release(block); }

}  // namespace tabra

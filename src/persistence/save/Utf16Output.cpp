/*
 * Splits units by mask and shift, so the bytes come out alike on machines of either byte order.
 */
#include "persistence/save/Utf16Output.h"

#include <vector>

namespace tabra {

size_t writeUtf16Units(core::IFile& stream, std::u16string_view text)
{
    if (text.empty()) return 0;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        // U+20AC gives AC, then 20.
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return stream.write(bytes.data(), bytes.size());
}

}  // namespace tabra

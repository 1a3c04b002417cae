/*
 * Decodes a whole stream as UTF-8 after stepping over a signature, and removes CR and LF once the
 * text is UTF-16.
 */
#include "persistence/save/SheetHtmlText.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/Converter.h"
#include "core/Utf.h"

namespace tabra {

std::u16string readSheetHtmlAsOneLine(core::IFile& stream)
{
    const std::vector<uint8_t> bytes = core::read_all(stream, kMaxSheetHtmlBytes);
    std::string_view utf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t signature = 0;
    const char* encoding = core::Converter::detectUnicodeSignature(utf8, &signature);
    // The view is shortened just for a UTF-8 signature that was found, so text without one keeps
    // its first bytes.
    if (encoding && std::string_view(encoding) == "UTF-8") utf8.remove_prefix(signature);
    std::u16string text = core::utf8_to_utf16(utf8);
    std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    return text;
}

}  // namespace tabra

/*
 * Builds data URLs in two steps: base64Text turns bytes into base64 text, and each URL function
 * puts its fixed heading before it. An SVG document is first converted to UTF-8, so that the bytes
 * match the charset in its heading.
 */
#include "export/html/svg/SvgDataUrl.h"

#include "core/Utf.h"

namespace tabra::svg {

std::u16string base64Text(const uint8_t* bytes, size_t size)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::u16string out;
    // Four characters for each started group of three bytes: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < size; i += 3) {
        const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out += char16_t(kAlphabet[v >> 18]);
        out += char16_t(kAlphabet[(v >> 12) & 63]);
        out += char16_t(kAlphabet[(v >> 6) & 63]);
        out += char16_t(kAlphabet[v & 63]);
    }
    // One or two bytes are left, and the missing ones count as zero bits. The single byte 0x4D
    // gives "TQ==", while two bytes give three characters and one "=".
    if (i < size) {
        const bool two = i + 1 < size;
        const uint32_t v = uint32_t(bytes[i]) << 16 | (two ? uint32_t(bytes[i + 1]) << 8 : 0);
        out += char16_t(kAlphabet[v >> 18]);
        out += char16_t(kAlphabet[(v >> 12) & 63]);
        out += two ? char16_t(kAlphabet[(v >> 6) & 63]) : u'=';
        out += u'=';
    }
    return out;
}

std::u16string svgDataUrl(std::u16string_view document)
{
    const std::string utf8 = core::utf16_to_utf8(document);
    return u"data:image/svg+xml;charset=utf-8;base64," +
           base64Text(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
}

std::u16string pngDataUrl(const std::vector<uint8_t>& png) { return u"data:image/png;base64," + base64Text(png); }

}  // namespace tabra::svg

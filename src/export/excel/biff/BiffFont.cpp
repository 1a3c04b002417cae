/*
 * Lays out a FONT record's body from a logical font: 16 bytes of fixed fields, then the face name
 * at two bytes a unit. "Arial" thus gives 26 bytes.
 */
#include "export/excel/biff/BiffFont.h"

#include <algorithm>

#include "export/excel/biff/BiffBytes.h"

namespace tabra {
namespace {

constexpr uint16_t kItalicBit = 1u << 1;
constexpr uint16_t kStrikeOutBit = 1u << 3;
constexpr uint16_t kAutomaticColor = 0x7FFF;
constexpr uint8_t kUtf16Flag = 0x01;
constexpr size_t kMaxNameLength = 255;

}  // namespace

void biffFontName(BiffBytesRecord& font, const core::Y4LogFont& logFont)
{
    // The face name stays UTF-16, so that a name without an 8-bit form keeps its characters.
    const std::u16string_view face = logFont.faceName();
    // The name's length is stored in a single byte, which counts UTF-16 units, so a longer name is
    // cut.
    const std::u16string_view name = face.substr(0, std::min(face.size(), kMaxNameLength));
    uint16_t flags = 0;
    if (logFont.italic) flags |= kItalicBit;
    if (logFont.strikeOut) flags |= kStrikeOutBit;

    // Emptied first, so a record that already has a body can be filled again.
    font.body.clear();
    BiffBytes body(font.body);
    // A height of 10 points is stored as 200. The family is the upper four bits of pitchAndFamily,
    // so 0x22 gives 2 and the pitch is left out.
    body.u16(static_cast<uint16_t>(20u * static_cast<uint32_t>(logFont.height)))
        .u16(flags)
        .u16(kAutomaticColor)
        .u16(static_cast<uint16_t>(logFont.weight))
        .u16(0)
        .u8(logFont.underline)
        .u8(static_cast<uint8_t>(logFont.pitchAndFamily >> 4))
        .u8(logFont.charSet)
        .u8(0)
        .u8(static_cast<uint8_t>(name.size()))
        .u8(kUtf16Flag)
        .utf16(name);
}

BiffBytesRecord makeFontRecord(const core::Y4LogFont& logFont)
{
    BiffBytesRecord font(biff::kFont);
    biffFontName(font, logFont);
    return font;
}

}  // namespace tabra

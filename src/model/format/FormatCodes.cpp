/*
 * Translates two foreign notations into the model's own values: a legacy border index into a line,
 * and hexadecimal colour text into a packed integer. The two conversions are independent and keep
 * no state. An unknown border index falls back to a plain line, while malformed colour text raises
 * an exception.
 */
#include "model/format/FormatCodes.h"

#include <string>

#include "core/Exception.h"

namespace tabra {

namespace {

constexpr size_t kArgbLength = 8;
constexpr size_t kRgbLength = 6;

[[noreturn]] void throwBadColour(std::u16string_view text, const char16_t* reason)
{
    throw core::IllegalArgumentException(u"text", u"tabra", u"parseArgbHexColor",
                                         u"\"" + std::u16string(text) + u"\" is not an ARGB colour: " + reason);
}

int hexValue(char16_t c) noexcept
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// The byte of the two digits at position; pos + 1 lies within the text.
uint32_t hexByte(std::u16string_view text, std::u16string_view digits, size_t pos)
{
    const int high = hexValue(digits[pos]);
    const int low = hexValue(digits[pos + 1]);
    // The text is passed along only for this message, which so quotes the caller's input and not
    // the padded digits.
    if (high < 0 || low < 0) throwBadColour(text, u"a colour digit is not hexadecimal");
    return static_cast<uint32_t>(high << 4 | low);
}

}  // namespace

core::Y4Line lineFromLegacyIndex(uint32_t index) noexcept
{
    core::Y4Line line(0, 1, core::kDefaultLineStyleClass, 0);
    // Each case sets only what differs from the start line, so index 4 gives type 1 and width 3,
    // while index 5 keeps width 1.
    switch (index) {
    case 0: line.width = 0; break;
    case 1:
    case 8: line.type = 2; break;
    case 2: line.type = 1; break;
    case 3: line.type = 1; line.width = 2; break;
    case 4: line.type = 1; line.width = 3; break;
    case 5: line.type = 3; break;
    case 6: line.type = 4; break;
    case 7: line.type = 5; break;
    case 9: line.type = 6; line.width = 2; break;
    default: break;
    }
    return line;
}

int32_t parseArgbHexColor(std::u16string_view text)
{
    // Declared at function level because digits may view it until the last hexByte call.
    std::u16string padded;
    std::u16string_view digits = text;
    if (text.size() == kRgbLength) {
        padded = u"00" + std::u16string(text);
        digits = padded;
    }
    if (digits.size() < kArgbLength) throwBadColour(text, u"fewer than six colour digits");
    // The alpha digits at 0 and 1 are not examined. "FF8000" is padded to "00FF8000", which gives
    // red 0xFF, green 0x80, blue 0 and the result 0x000080FF.
    const uint32_t red = hexByte(text, digits, 2);
    const uint32_t green = hexByte(text, digits, 4);
    const uint32_t blue = hexByte(text, digits, 6);
    return static_cast<int32_t>(red | green << 8 | blue << 16);
}

}  // namespace tabra

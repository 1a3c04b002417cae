/*
 * Turns parsed PDF values into numbers, bytes and text, with 0 or an empty result when a value is
 * of another kind. A string passes two steps: stringBytes undoes its written form, and
 * decodeTextString then chooses the character encoding from what the bytes begin with. The
 * functions share no state and can be called in any order.
 */
#include "pdfread/PDFValueConversions.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/Converter.h"
#include "core/Stream.h"

namespace tabra::pdf {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

bool isPdfWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

}  // namespace

int32_t toInteger(const PDFObject& value)
{
    if (value.is(kPDFInteger))
        return value.integer();
    if (!value.is(kPDFReal))
        return 0;
    const double rounded = std::round(value.real());
    // The negated comparison is also true for NaN, which therefore becomes the minimum. Both
    // limits must be tested before the cast, because casting a double outside the range of int32_t
    // is undefined.
    if (!(rounded > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (!(rounded < std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

double toReal(const PDFObject& value)
{
    if (value.is(kPDFReal))
        return value.real();
    if (value.is(kPDFInteger))
        return value.integer();
    return 0.0;
}

std::string hexDecode(std::string_view digits)
{
    std::string out;
    out.reserve(digits.size() / 2);
    // Holds the first digit of a pair until its partner arrives, -1 while none waits. "4A 4" gives
    // the single byte 0x4A, since the last 4 is still waiting when the loop ends.
    int high = -1;
    for (const char c : digits) {
        if (isPdfWhitespace(c))
            continue;
        if (high < 0) {
            high = hexValue(c);
            continue;
        }
        out.push_back(static_cast<char>((high << 4) | hexValue(c)));
        high = -1;
    }
    return out;
}

core::ComPtr<core::IByteStream> hexDecodeToStream(std::string_view digits)
{
    const std::string bytes = hexDecode(digits);
    return core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::string decodeOctalEscapes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A backslash that no octal digit follows, or that ends the string, is copied unchanged,
        // so \n stays two characters here.
        if (bytes[i] != '\\' || i + 1 >= bytes.size() || bytes[i + 1] < '0' || bytes[i + 1] > '7') {
            out.push_back(bytes[i]);
            continue;
        }
        int code = 0;
        size_t digits = 0;
        while (digits < 3 && i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '7') {
            code = code * 8 + (bytes[++i] - '0');
            ++digits;
        }
        // Three digits can reach 511, more than a byte holds, so the high bit is dropped: \501 is
        // 321, which becomes 65, the letter A.
        out.push_back(static_cast<char>(code & 0xFF));
    }
    return out;
}

std::u16string decodeTextString(std::string_view bytes)
{
    size_t markLength = 0;
    if (const char* encoding = core::Converter::detectUnicodeSignature(bytes, &markLength))
        return core::Converter(encoding).widen(bytes.substr(markLength));
    return core::Converter::system().widen(bytes);
}

std::string stringBytes(const PDFObject& value)
{
    if (value.is(kPDFLiteralString))
        return decodeOctalEscapes(value.bytes());
    if (value.is(kPDFHexString))
        return hexDecode(value.bytes());
    return {};
}

std::u16string textOf(const PDFObject& value)
{
    return decodeTextString(stringBytes(value));
}

}  // namespace tabra::pdf

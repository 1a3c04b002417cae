/*
 * Turns text and dates into the byte forms PDF syntax takes: literal strings, names and date
 * strings. Both string encoders first convert to bytes and then share one escaping step, while
 * names use "#" escapes instead. The results come without the enclosing parentheses or leading
 * slash, which the caller adds.
 */
#include "pdf/PdfWriterText.h"

#include <cstdlib>
#include <ctime>

#include "core/Module.h"
#include "core/String.h"
#include "pdf/PdfObjects.h"

namespace tabra::pdf {

namespace {

constexpr char16_t kNoBreakSpace = 0xA0;
constexpr std::string_view kNameDelimiters = "#%()/<>[]{}";

bool nameByteNeedsEscape(unsigned char byte) noexcept
{
    return byte < '!' || byte > '~' || kNameDelimiters.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string escapeLiteralBytes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        // Every parenthesis is escaped, so unbalanced ones cannot end the string early.
        if (byte == '(' || byte == ')' || byte == '\\') {
            out.push_back('\\');
            out.push_back(byte);
        } else if (byte == '\r') {
            out += "\\r";  // a bare carriage return would be read as a line feed
        } else {
            out.push_back(byte);
        }
    }
    return out;
}

std::string utf16BeLiteral(std::u16string_view text)
{
    std::string bytes = "\xFE\xFF";
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    // Escaping has to follow the encoding, since half a unit can look like a delimiter: U+0128
    // becomes 01 28, and 28 is "(".
    return escapeLiteralBytes(bytes);
}

std::string codePageLiteral(std::u16string_view text) { return escapeLiteralBytes(core::narrow(text)); }

void writeUtf16BeText(core::IByteStream* stream, std::u16string_view text)
{
    pdf_write_bytes(stream, utf16BeLiteral(text));
}

std::string escapeNameW(std::u16string_view text)
{
    // No-break spaces become blanks and so come out as "#20", the same as ordinary ones.
    std::u16string plain(text);
    for (char16_t& c : plain)
        if (c == kNoBreakSpace)
            c = u' ';
    std::string out;
    for (char byte : core::narrow(plain)) {
        // Unsigned, so that a byte such as E9 prints as "#e9" and not as a sign-extended number.
        const auto code = static_cast<unsigned char>(byte);
        if (nameByteNeedsEscape(code))
            out += formatBytes("#%02x", static_cast<unsigned>(code));
        else
            out.push_back(byte);
    }
    return out;
}

std::string formatDate(const core::Date& localDate, int utcOffsetMinutes)
{
    // The sign is taken before the division, which would lose it for offsets under an hour: -30
    // gives "-00'30'", and 330 gives "+05'30'".
    const char sign = utcOffsetMinutes < 0 ? '-' : '+';
    const int offset = std::abs(utcOffsetMinutes);
    return formatBytes("D:%04d%02d%02d%02d%02d%02d%c%02d'%02d'", localDate.getYear(), localDate.getMonth(),
                       localDate.getMonthDay(), localDate.getHour(), localDate.getMinute(), localDate.getSecond(), sign,
                       offset / 60, offset % 60);
}

std::string formatDate(const core::Date& localDate) { return formatDate(localDate, localUtcOffsetMinutes(localDate)); }

int localUtcOffsetMinutes(const core::Date& localDate)
{
    std::tm fields{};
    fields.tm_year = localDate.getYear() - 1900;
    fields.tm_mon = localDate.getMonth() - 1;
    fields.tm_mday = localDate.getMonthDay();
    fields.tm_hour = localDate.getHour();
    fields.tm_min = localDate.getMinute();
    fields.tm_sec = localDate.getSecond();
    // -1 lets mktime decide whether daylight saving time applies on that date.
    fields.tm_isdst = -1;
    const std::time_t instant = std::mktime(&fields);
    std::tm local{};
    if (instant == static_cast<std::time_t>(-1) || !localtime_r(&instant, &local))
        return 0;  // outside what the system's zone rules cover: universal time
    // tm_gmtoff is in seconds east of universal time, so 7200 gives 120.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::u16string producerName()
{
    const std::string_view version = core::platform_version();
    return u"Kelvo:Suite (" + std::u16string(version.begin(), version.end()) + u")";
}

}  // namespace tabra::pdf

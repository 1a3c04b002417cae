#pragma once
// Texts of the PDF object writers built from outside data: literal strings, which escape their
// delimiters after the text is encoded (so UTF-16 bytes such as 0x28 of "Ш" stay text), names,
// which escape every byte that would end or change them, PDF dates and the producer's name.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Date.h"
#include "core/Stream.h"

namespace tabra::pdf {

// The bytes with "(", ")" and "\" preceded by "\" and a carriage return written as "\r", so that
// a reader gives back exactly these bytes from the literal string "(" + result + ")".
std::string escapeLiteralBytes(std::string_view bytes);
// The text as UTF-16BE with the byte-order mark, escaped for a literal string.
std::string utf16BeLiteral(std::u16string_view text);
// The text in the system code page, escaped for a literal string.
std::string codePageLiteral(std::u16string_view text);
// utf16BeLiteral written to the stream.
void writeUtf16BeText(core::IByteStream* stream, std::u16string_view text);

// The bytes of a PDF name (without its "/"): the text in the system code page, a no-break space as
// a blank, and "#", the delimiters and every byte outside "!" to "~" as "#" and two lower-case
// hexadecimal digits.
std::string escapeNameW(std::u16string_view text);

// "D:YYYYMMDDHHmmSS" followed by the offset from universal time, "+HH'mm'" or "-HH'mm'", of a
// local date and time.
std::string formatDate(const core::Date& localDate, int utcOffsetMinutes);
// The same with the system time zone's offset at that date.
std::string formatDate(const core::Date& localDate);
// The system time zone's offset from universal time, in minutes, at the local date.
int localUtcOffsetMinutes(const core::Date& localDate);

// "Kelvo:Suite (" + the platform version + ")".
std::u16string producerName();

}  // namespace tabra::pdf

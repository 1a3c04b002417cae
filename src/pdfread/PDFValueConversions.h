#pragma once
// PDF values read as numbers, bytes and texts where the document routines need them.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Stream.h"
#include "pdfread/PDFObject.h"

namespace tabra::pdf {

// An integer as it is; a real rounded half away from zero, saturated to 32 bits; 0 otherwise.
int32_t toInteger(const PDFObject& value);
// A real as it is, an integer as a real; 0 otherwise.
double toReal(const PDFObject& value);
// The bytes of hexadecimal digits as written: two digits a byte, the first the high four bits;
// a character that is no digit counts as 0, white space is passed over, an odd last digit is
// dropped.
std::string hexDecode(std::string_view digits);
// hexDecode into a new memory stream, positioned at its start.
core::ComPtr<core::IByteStream> hexDecodeToStream(std::string_view digits);
// A literal string's bytes with its octal escapes (\ddd, one to three digits) decoded; the
// parser keeps them as written.
std::string decodeOctalEscapes(std::string_view bytes);
// A text string: after a byte-order mark, the bytes in the mark's encoding (the mark itself
// skipped); without one, in the system code page.
std::u16string decodeTextString(std::string_view bytes);
// The text of a literal or hexadecimal string value, decoded as a text string; empty for other
// kinds.
std::u16string textOf(const PDFObject& value);
// The bytes of a string value: a literal string's with its octal escapes decoded, a hexadecimal
// string's digits decoded; empty for other kinds.
std::string stringBytes(const PDFObject& value);

}  // namespace tabra::pdf

#pragma once
// The lexical routines of PDF syntax over a character stream. Each leaves the stream at the first
// character it did not consume; none of them raises on bad input.
#include <cstdint>
#include <string>

#include "pdfread/PDFCharStream.h"

namespace tabra::pdf {

// TAB, LF, CR and SPACE (NUL and FF are not white space here).
bool isWhitespace(uint16_t c);
bool isDigit(uint16_t c);

void skipWhitespace(IPDFCharStream& stream);
// SPACE and TAB only.
void skipSpaces(IPDFCharStream& stream);
// Appends the bytes up to the first CR or LF, then consumes the whole run of CR and LF after them.
void readLine(IPDFCharStream& stream, std::string& out);
// The bytes up to the first CR or LF, which stay unread.
std::string readLineContent(IPDFCharStream& stream);
// Appends one token: it stops at white space (consuming the run of it that follows), before any
// of ( / < [ that does not begin it, and before > or ] (then consuming nothing even when empty).
void readToken(IPDFCharStream& stream, std::string& out);
std::string readToken(IPDFCharStream& stream);
// Consumes ">>"; false as soon as the current character is not ">".
bool expectDictEnd(IPDFCharStream& stream);

// The leading decimal digits of text as an unsigned number; numbers above the 32-bit range
// saturate at its top.
uint32_t parseUnsigned(const std::string& text);
uint64_t parseUnsigned64(const std::string& text);
bool beginsWithDigit(const std::string& text);

}  // namespace tabra::pdf

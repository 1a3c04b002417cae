#pragma once
// The parser of PDF values over a character stream: numbers, references, strings, names, arrays,
// dictionaries and the body of an indirect object. It is lenient: a token it cannot classify is a
// null value, and the caller decides what a missing value means. Every loop stops where a
// character makes no progress (a ">" in an array, a "]" in a dictionary); nesting deeper than
// kMaxNestingDepth raises PDFParserException code 6.
#include <cstdint>
#include <string>

#include "pdfread/PDFCharStream.h"
#include "pdfread/PDFObject.h"

namespace tabra::pdf {

inline constexpr int kMaxNestingDepth = 256;

// One value at the current character.
void parseObject(IPDFCharStream& stream, PDFObject& out);
// An array at the current "["; the array ends at "]", at the end of the data, or before a
// character no value can begin with. Null elements are dropped.
void parseArray(IPDFCharStream& stream, PDFArray& out);
// A dictionary at the next "<<" after white space; consumed is the count of characters up to the
// end of the closing ">>". False when there is no "<<" or an entry stops at a character no key or
// value can begin with.
bool parseDictionary(IPDFCharStream& stream, PDFDictionary& out, uint32_t& consumed);
bool parseDictionaryValue(IPDFCharStream& stream, PDFDictionaryValue& out, uint32_t& consumed);
// The body of an indirect object after its "obj": the dictionary, and where the stream data or a
// value that is not a dictionary begins. Stream data begins right after the CRLF or LF that ends
// the "stream" line. False when a dictionary cannot be read.
bool parseObjectBody(IPDFCharStream& stream, PDFStreamObject& object);
// The header "N G obj" of a line: end is where "obj" ends (npos without it). True when the
// header split at spaces gives exactly three parts, whose first two are the number and generation.
bool parseObjectHeader(const std::string& line, uint32_t& number, uint32_t& generation, size_t& end);
// A literal string at the current "(", escapes applied, without the parentheses; the closing ")"
// is consumed.
void readLiteralString(IPDFCharStream& stream, std::string& out);

}  // namespace tabra::pdf

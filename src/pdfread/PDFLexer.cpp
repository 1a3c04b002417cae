#include "pdfread/PDFLexer.h"

#include <limits>

namespace tabra::pdf {

namespace {

bool isLineEnd(uint16_t c)
{
    return c == '\r' || c == '\n';
}

bool isSpace(uint16_t c)
{
    return c == ' ' || c == '\t';
}

void skipWhile(IPDFCharStream& stream, bool (*test)(uint16_t))
{
    while (test(stream.peek()))
        stream.next();
}

}  // namespace

bool isWhitespace(uint16_t c)
{
    return isSpace(c) || isLineEnd(c);
}

bool isDigit(uint16_t c)
{
    return c >= '0' && c <= '9';
}

void skipWhitespace(IPDFCharStream& stream)
{
    skipWhile(stream, isWhitespace);
}

void skipSpaces(IPDFCharStream& stream)
{
    skipWhile(stream, isSpace);
}

std::string readLineContent(IPDFCharStream& stream)
{
    std::string line;
    for (uint16_t c = stream.peek(); c != kPDFEnd && !isLineEnd(c); c = stream.peek())
        line.push_back(static_cast<char>(stream.next()));
    return line;
}

void readLine(IPDFCharStream& stream, std::string& out)
{
    out += readLineContent(stream);
    skipWhile(stream, isLineEnd);
}

void readToken(IPDFCharStream& stream, std::string& out)
{
    const size_t start = out.size();
    for (;;) {
        const uint16_t c = stream.peek();
        if (c == kPDFEnd)
            return;
        if (isLineEnd(c)) {
            skipWhile(stream, isLineEnd);
            return;
        }
        if (isSpace(c)) {
            skipSpaces(stream);
            return;
        }
        if (c == '(' || c == '/' || c == '<' || c == '[') {
            if (out.size() != start)
                return;
        } else if (c == '>' || c == ']') {
            return;
        }
        out.push_back(static_cast<char>(stream.next()));
    }
}

std::string readToken(IPDFCharStream& stream)
{
    std::string token;
    readToken(stream, token);
    return token;
}

bool expectDictEnd(IPDFCharStream& stream)
{
    for (int i = 0; i < 2; ++i) {
        if (stream.peek() != '>')
            return false;
        stream.next();
    }
    return true;
}

uint64_t parseUnsigned64(const std::string& text)
{
    constexpr uint64_t top = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (const char c : text) {
        if (!isDigit(static_cast<uint8_t>(c)))
            break;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (top - digit) / 10)
            return top;
        value = value * 10 + digit;
    }
    return value;
}

uint32_t parseUnsigned(const std::string& text)
{
    const uint64_t value = parseUnsigned64(text);
    return value > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                        : static_cast<uint32_t>(value);
}

bool beginsWithDigit(const std::string& text)
{
    return !text.empty() && isDigit(static_cast<uint8_t>(text[0]));
}

}  // namespace tabra::pdf

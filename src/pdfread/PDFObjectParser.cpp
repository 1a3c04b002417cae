#include "pdfread/PDFObjectParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/String.h"
#include "pdfread/PDFLexer.h"
#include "pdfread/PDFParserException.h"

namespace tabra::pdf {

namespace {

void skipBlanks(IPDFCharStream& stream)
{
    skipWhitespace(stream);
}

double parseReal(const std::string& token)
{
    const char* begin = token.data();
    const char* end = begin + token.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || std::isnan(value))
        return 0;
    return value;
}

// Truncated toward zero; values outside the signed 32-bit range saturate.
int32_t toInteger(double value)
{
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

void setNumber(const std::string& token, PDFObject& out)
{
    if (token.find('.') != std::string::npos)
        out.setReal(parseReal(token));
    else
        out.setInteger(toInteger(parseReal(token)));
}

class ValueParser {
public:
    explicit ValueParser(IPDFCharStream& stream) : stream_(stream) {}

    void object(PDFObject& out);
    void array(PDFArray& out);
    template <class Dictionary>
    bool dictionary(Dictionary& out, uint32_t& consumed);

private:
    void numberOrReference(PDFObject& out);
    void hexStringOrDictionary(PDFObject& out);
    void enter();

    IPDFCharStream& stream_;
    int depth_ = 0;
};

// Raises at the nesting bound; the caller's depth is restored on the way out by Nested.
void ValueParser::enter()
{
    if (depth_ >= kMaxNestingDepth)
        throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT",
                                 u"limit kMaxNestingDepth (" + core::widen(std::to_string(kMaxNestingDepth)) +
                                     u" nested arrays and dictionaries) exceeded at offset " +
                                     core::widen(std::to_string(stream_.tell())));
}

struct Nested {
    explicit Nested(int& depth) : depth_(depth) { ++depth_; }
    ~Nested() { --depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    int& depth_;
};

void ValueParser::object(PDFObject& out)
{
    const uint16_t c = stream_.peek();
    if (c == '/') {
        out.setBytes(kPDFName, readToken(stream_));
    } else if (isDigit(c)) {
        numberOrReference(out);
    } else if (c == '-') {
        setNumber(readToken(stream_), out);
    } else if (c == '(') {
        std::string text;
        readLiteralString(stream_, text);
        out.setBytes(kPDFLiteralString, std::move(text));
    } else if (c == '<') {
        hexStringOrDictionary(out);
    } else if (c == '[') {
        PDFArray items;
        array(items);
        out.setArray(std::move(items));
    } else {
        const std::string token = readToken(stream_);
        if (token == "true" || token == "false")
            out.setBoolean(token == "true");
        else if (token.find('.') != std::string::npos)
            out.setReal(parseReal(token));
    }
}

void ValueParser::numberOrReference(PDFObject& out)
{
    const std::string first = readToken(stream_);
    const uint64_t afterFirst = stream_.tell();
    const std::string second = readToken(stream_);
    if (beginsWithDigit(second) && readToken(stream_) == "R") {
        out.setReference(PDFReference{parseUnsigned(first), parseUnsigned(second)});
        return;
    }
    stream_.seek(afterFirst);
    setNumber(first, out);
}

void ValueParser::hexStringOrDictionary(PDFObject& out)
{
    const uint64_t start = stream_.tell();
    stream_.next();
    if (stream_.peek() == '<') {
        stream_.seek(start);
        PDFDictionaryValue entries;
        uint32_t consumed = 0;
        if (dictionary(entries, consumed))
            out.setDictionary(std::move(entries));
        return;
    }
    std::string digits = readToken(stream_);
    if (stream_.peek() == '>') {
        stream_.next();
        out.setBytes(kPDFHexString, std::move(digits));
    }
}

void ValueParser::array(PDFArray& out)
{
    if (stream_.peek() != '[')
        return;
    enter();
    Nested nested(depth_);
    stream_.next();
    skipBlanks(stream_);
    while (stream_.peek() != ']' && stream_.peek() != kPDFEnd) {
        const uint64_t before = stream_.tell();
        PDFObject value;
        object(value);
        if (!value.isNull())
            out.push_back(std::move(value));
        skipBlanks(stream_);
        if (stream_.tell() == before)
            return;  // a character no value begins with ends the array before it
    }
    if (stream_.peek() == ']')
        stream_.next();
}

template <class Dictionary>
bool ValueParser::dictionary(Dictionary& out, uint32_t& consumed)
{
    const uint64_t start = stream_.tell();
    skipBlanks(stream_);
    if (stream_.next() != '<' || stream_.next() != '<')
        return false;
    enter();
    Nested nested(depth_);
    skipBlanks(stream_);
    while (stream_.peek() != '>' && stream_.peek() != kPDFEnd) {
        const uint64_t before = stream_.tell();
        skipSpaces(stream_);
        std::string key = readToken(stream_);
        skipBlanks(stream_);
        PDFObject value;
        object(value);
        if (!value.isNull())
            out.set(std::move(key), std::move(value));
        skipBlanks(stream_);
        if (stream_.tell() == before)
            return false;
    }
    stream_.skip(2);
    const uint64_t length = stream_.tell() - start;
    consumed = length > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                              : static_cast<uint32_t>(length);
    return true;
}

bool isOctal(uint16_t c)
{
    return c >= '0' && c <= '7';
}

// After a backslash: appends what the escape stands for.
void readEscape(IPDFCharStream& stream, std::string& out)
{
    const uint16_t e = stream.next();
    switch (e) {
    case 'n': out.push_back('\n'); return;
    case 'r': out.push_back('\r'); return;
    case 't': out.push_back('\t'); return;
    case 'b': out.push_back('\b'); return;
    case 'f': out.push_back('\f'); return;
    case '(': case ')': case '\\': out.push_back(static_cast<char>(e)); return;
    case '\r':  // a line continuation: the backslash and the line end stand for nothing
        if (stream.peek() == '\n')
            stream.next();
        return;
    case '\n':
    case kPDFEnd:
        return;
    default:
        break;
    }
    if (!isOctal(e)) {
        out.push_back(static_cast<char>(e));
        return;
    }
    // Octal escapes stay as written, backslash and digits.
    out.push_back('\\');
    out.push_back(static_cast<char>(e));
    for (int i = 1; i < 3 && isOctal(stream.peek()); ++i)
        out.push_back(static_cast<char>(stream.next()));
}

}  // namespace

void readLiteralString(IPDFCharStream& stream, std::string& out)
{
    if (stream.peek() != '(')
        return;
    stream.next();
    int depth = 1;
    for (uint16_t c = stream.next(); c != kPDFEnd; c = stream.next()) {
        if (c == '\\') {
            readEscape(stream, out);
            continue;
        }
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return;
        }
        out.push_back(static_cast<char>(c));
    }
}

void parseObject(IPDFCharStream& stream, PDFObject& out)
{
    ValueParser(stream).object(out);
}

void parseArray(IPDFCharStream& stream, PDFArray& out)
{
    ValueParser(stream).array(out);
}

bool parseDictionary(IPDFCharStream& stream, PDFDictionary& out, uint32_t& consumed)
{
    return ValueParser(stream).dictionary(out, consumed);
}

bool parseDictionaryValue(IPDFCharStream& stream, PDFDictionaryValue& out, uint32_t& consumed)
{
    return ValueParser(stream).dictionary(out, consumed);
}

namespace {

// "stream" alone on its line (trailing blanks allowed), with the line end consumed: exactly CRLF
// or LF (a lone CR is taken as the line end too), so the data's own leading bytes stay.
bool readStreamKeyword(IPDFCharStream& stream)
{
    std::string line = readLineContent(stream);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    if (line != "stream")
        return false;
    if (stream.peek() == '\r')
        stream.next();
    if (stream.peek() == '\n')
        stream.next();
    return true;
}

}  // namespace

bool parseObjectHeader(const std::string& line, uint32_t& number, uint32_t& generation, size_t& end)
{
    end = line.find("obj");
    if (end == std::string::npos)
        return false;
    end += 3;
    std::vector<std::string> parts;
    for (size_t start = 0; start < end;) {
        const size_t stop = std::min(line.find(' ', start), end);
        if (stop > start)
            parts.push_back(line.substr(start, stop - start));
        start = stop + 1;
    }
    if (parts.size() != 3)
        return false;
    number = parseUnsigned(parts[0]);
    generation = parseUnsigned(parts[1]);
    return true;
}

bool parseObjectBody(IPDFCharStream& stream, PDFStreamObject& object)
{
    skipWhitespace(stream);
    if (stream.peek() == '<') {
        uint32_t consumed = 0;
        if (!parseDictionary(stream, object.dictionary, consumed))
            return false;
    }
    skipWhitespace(stream);
    for (int i = 0; i < 2 && stream.peek() == '>'; ++i)
        stream.next();
    skipWhitespace(stream);
    const uint64_t start = stream.tell();
    if (readStreamKeyword(stream)) {
        object.streamOffset = stream.tell();
        return true;
    }
    stream.seek(start);
    if (readLineContent(stream).rfind("endobj", 0) != 0)
        object.valueOffset = start;
    return true;
}

}  // namespace tabra::pdf

#include "XmlInputGuard.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/Utf.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace xml2 {

namespace {

constexpr size_t kMaxDeclaration = 1024;

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only ASCII is markup: other bytes count as 0.
char32_t ascii(unsigned char byte) { return byte >= 0x80 ? char32_t(0) : char32_t(byte); }

std::u16string number(uint64_t n) { return core::utf8_to_utf16(std::to_string(n)); }

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// What a byte of a start tag outside its quoted values is to the guard.
enum class StartTagByte : uint8_t { Name, Space, Quote, Close, Equals };

constexpr std::array<StartTagByte, 256> kStartTagBytes = [] {
    std::array<StartTagByte, 256> kinds{};
    for (const unsigned char space : std::to_array<unsigned char>({' ', '\t', '\r', '\n'}))
        kinds[space] = StartTagByte::Space;
    kinds['"'] = kinds['\''] = StartTagByte::Quote;
    kinds['>'] = StartTagByte::Close;
    kinds['='] = StartTagByte::Equals;
    return kinds;
}();

}  // namespace

bool XmlInputGuard::scan(const char* bytes, size_t size)
{
    if (refusal_.code != 0) return false;
    size_t i = 0;
    if (width_ == 0) {
        while (i < size && head_.size() < 4) head_ += bytes[i++];
        if (head_.size() < 4) return true;  // too short to decide; the parser sees no markup yet
        if (!detect()) return false;
        std::string head = std::move(head_);
        if (!scan(head.data(), head.size())) return false;
    }
    if (width_ == 1) {
        auto* begin = reinterpret_cast<const unsigned char*>(bytes);
        return scanSingleBytes(begin + i, begin + size);
    }
    for (; i < size; ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        if (pendingByte_ < 0) {
            pendingByte_ = byte;
        } else {
            char32_t c =
                bigEndian_ ? (char32_t(pendingByte_) << 8 | byte) : (char32_t(byte) << 8 | char32_t(pendingByte_));
            pendingByte_ = -1;
            if (!unit(c)) return false;
        }
    }
    return true;
}

// Single-byte units, once past the byte order mark and the declaration: the stretches that only
// the byte ending them can change (text, quoted values, end tags, comments, CDATA sections,
// instructions) are passed in one go, and the place (line, column, the last units) is brought up
// to date once for all the bytes scanned.
bool XmlInputGuard::scanSingleBytes(const unsigned char* bytes, const unsigned char* end)
{
    while (bytes < end && (!declarationDone_ || units_ < 3))
        if (!unit(*bytes++)) return false;
    const unsigned char* begin = bytes;
    const char32_t carried[2] = {last_[0], last_[1]};
    // The unit k places before at, from the bytes or from those of earlier scans.
    auto before = [&](const unsigned char* at, ptrdiff_t k) {
        ptrdiff_t index = (at - begin) - k;
        return index >= 0 ? ascii(begin[index]) : carried[index + 2];
    };
    // The next byte of the kind at or after bytes, or null; stretches are mostly short.
    auto find = [&](unsigned char byte) -> const unsigned char* {
        const unsigned char* near = std::min(end, bytes + 32);
        for (const unsigned char* at = bytes; at < near; ++at)
            if (*at == byte) return at;
        return static_cast<const unsigned char*>(std::memchr(near, byte, static_cast<size_t>(end - near)));
    };
    bool accepted = true;
    while (accepted && bytes < end) {
        const unsigned char* at = nullptr;
        switch (state_) {
        case State::Text:
            if ((at = find('<'))) {
                state_ = State::Lt;
                lastNonSpace_ = '<';
            }
            break;
        case State::EndTag:
            if ((at = find('>'))) closeElement();
            break;
        case State::Comment:
            if ((at = find('>')) && before(at, 2) == '-' && before(at, 1) == '-') state_ = after_;
            break;
        case State::CData:
            if ((at = find('>')) && before(at, 2) == ']' && before(at, 1) == ']') state_ = State::Text;
            break;
        case State::Pi:
            if ((at = find('>')) && before(at, 1) == '?') state_ = after_;
            break;
        case State::StartTag: at = scanStartTag(bytes, end, accepted); break;
        default: {
            char32_t c = ascii(*bytes);
            last_[0] = before(bytes, 2);
            last_[1] = before(bytes, 1);
            accepted = markup(c);
            if (!is_space(c)) lastNonSpace_ = c;
            at = bytes;
        }
        }
        bytes = at ? at + 1 : end;
    }
    // The place after the bytes scanned, which a refusal names.
    auto size = static_cast<size_t>(bytes - begin);
    units_ += size;
    const unsigned char* lineStart = nullptr;
    for (const unsigned char* at = begin; (at = static_cast<const unsigned char*>(
                                               std::memchr(at, '\n', static_cast<size_t>(bytes - at))));
         ++at) {
        ++line_;
        lineStart = at + 1;
    }
    column_ = lineStart ? static_cast<int>(bytes - lineStart) : column_ + static_cast<int>(size);
    last_[0] = before(bytes, 2);
    last_[1] = before(bytes, 1);
    if (!accepted) {
        refusal_.line = line_;
        refusal_.column = column_ > 0 ? column_ : 1;
    }
    return accepted;
}

// The encoding families of the parser's detection by the first four bytes.
bool XmlInputGuard::detect()
{
    auto b = [this](size_t i) { return static_cast<unsigned char>(head_[i]); };
    std::string_view four(head_);
    if (four == std::string_view("\0\0\0<", 4) || four == std::string_view("<\0\0\0", 4) ||
        four == std::string_view("\0\0\xFE\xFF", 4) || four == std::string_view("\xFF\xFE\0\0", 4) ||
        four == std::string_view("\0\0<\0", 4) || four == std::string_view("\0<\0\0", 4) ||
        four == std::string_view("\0\0\xFF\xFE", 4) || four == std::string_view("\xFE\xFF\0\0", 4))
        return refuse(XMLReaderException::kEncodingRefused, u"an input in UCS-4, which this reader does not read");
    if (four == "\x4C\x6F\xA7\x94")
        return refuse(XMLReaderException::kEncodingRefused, u"an input in EBCDIC, which this reader does not read");
    if ((b(0) == 0xFE && b(1) == 0xFF) || four == std::string_view("\0<\0?", 4)) {
        width_ = 2;
        bigEndian_ = true;
    } else if ((b(0) == 0xFF && b(1) == 0xFE) || four == std::string_view("<\0?\0", 4)) {
        width_ = 2;
    } else {
        width_ = 1;
    }
    return true;
}

bool XmlInputGuard::unit(char32_t c)
{
    uint64_t index = units_++;
    if (c == '\n') {
        ++line_;
        column_ = 0;
    } else {
        ++column_;
    }
    bool byteOrderMark =
        width_ == 1 ? index < 3 && c == char32_t("\xEF\xBB\xBF"[index] & 0xFF) : index == 0 && c == 0xFEFF;
    if (byteOrderMark) return true;
    if (c >= 0x80) c = 0;  // only ASCII is markup
    if (!declarationDone_ && !declaration(c)) return false;
    bool accepted = markup(c);
    last_[0] = last_[1];
    last_[1] = c;
    if (!is_space(c)) lastNonSpace_ = c;
    return accepted;
}

// Collects "<?xml ... ?>" at the start and checks the encoding it names: the parser switches to it.
bool XmlInputGuard::declaration(char32_t c)
{
    declaration_ += static_cast<char>(c);
    constexpr std::string_view kStart = "<?xml";
    if (declaration_.size() <= kStart.size()) {
        declarationDone_ = !starts_with(kStart, declaration_);
        return true;
    }
    if (declaration_.size() == kStart.size() + 1 && !is_space(c)) {
        declarationDone_ = true;  // a processing instruction such as <?xml-stylesheet
        return true;
    }
    if (declaration_.size() > kMaxDeclaration)
        return refuse(XMLReaderException::kEncodingRefused,
                      u"an XML declaration longer than " + number(kMaxDeclaration) + u" characters");
    if (c != '>' || last_[1] != '?') return true;
    declarationDone_ = true;
    size_t at = declaration_.find("encoding");
    if (at == std::string::npos) return true;
    at += 8;
    while (at < declaration_.size() && is_space(static_cast<unsigned char>(declaration_[at]))) ++at;
    if (at >= declaration_.size() || declaration_[at] != '=') return true;  // the parser refuses it
    ++at;
    while (at < declaration_.size() && is_space(static_cast<unsigned char>(declaration_[at]))) ++at;
    if (at >= declaration_.size() || (declaration_[at] != '"' && declaration_[at] != '\'')) return true;
    size_t end = declaration_.find(declaration_[at], at + 1);
    if (end == std::string::npos) return true;
    std::string declared = declaration_.substr(at + 1, end - at - 1);
    std::string name = declared;
    for (char& ch : name)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (encodingAllowed(name)) return true;
    return refuse(XMLReaderException::kEncodingRefused,
                  u"an input in the encoding " + core::utf8_to_utf16(declared) + u", which this reader does not read");
}

// Encodings in which every byte below 0x80 is the ASCII character, whatever comes before it, for
// single-byte units; the parser keeps the detected byte order for "UTF-16" and switches to any
// other encoding named, so two-byte units take only the names of their own byte order.
bool XmlInputGuard::encodingAllowed(const std::string& name) const
{
    if (width_ == 2)
        return name == "UTF-16" || name == "UTF16" ||
               name == (bigEndian_ ? std::string_view("UTF-16BE") : std::string_view("UTF-16LE")) ||
               name == (bigEndian_ ? std::string_view("UTF16BE") : std::string_view("UTF16LE"));
    static constexpr std::string_view kNames[] = {"UTF-8",  "UTF8",   "US-ASCII", "ASCII",  "KOI8-R",
                                                  "KOI8-U", "CP866",  "IBM866",   "EUC-JP", "EUC-KR", "GB2312"};
    for (std::string_view known : kNames)
        if (name == known) return true;
    static constexpr std::string_view kFamilies[] = {"ISO-8859-", "ISO8859-", "ISO_8859-", "WINDOWS-125", "CP125"};
    for (std::string_view family : kFamilies)
        if (starts_with(name, family) && name.size() > family.size() &&
            name.find_first_not_of("0123456789", family.size()) == std::string::npos)
            return true;
    return false;
}

bool XmlInputGuard::markup(char32_t c)
{
    switch (state_) {
    case State::Text:
        if (c == '<') state_ = State::Lt;
        return true;
    case State::Lt:
        if (c == '/') {
            state_ = State::EndTag;
        } else if (c == '!') {
            state_ = State::Bang;
        } else if (c == '?') {
            state_ = State::Pi;
            after_ = State::Text;
        } else {
            state_ = State::StartTag;
            attributes_ = declared_ = 0;
            quote_ = 0;
            token_[0] = static_cast<char>(c);
            tokenSize_ = tokenLength_ = 1;
            spaceSeen_ = false;
        }
        return true;
    case State::StartTag: return startTagUnit(c);
    case State::EndTag:
        if (c == '>') closeElement();
        return true;
    case State::Bang:
        after_ = State::Text;
        state_ = c == '-' ? State::Comment : c == '[' ? State::CData : State::Doctype;
        quote_ = 0;
        return true;
    case State::Comment:
        if (c == '>' && last_[0] == '-' && last_[1] == '-') state_ = after_;
        return true;
    case State::CData:
        if (c == '>' && last_[0] == ']' && last_[1] == ']') state_ = State::Text;
        return true;
    case State::Pi:
        if (c == '>' && last_[1] == '?') state_ = after_;
        return true;
    case State::Doctype:
        if (quote_ != 0) {
            if (c == quote_) quote_ = 0;
        } else if (c == '"' || c == '\'') {
            quote_ = c;
        } else if (c == '[') {
            state_ = State::Subset;
        } else if (c == '>') {
            state_ = State::Text;
        }
        return true;
    case State::Subset:
        if (quote_ != 0) {
            if (c == quote_) {
                quote_ = 0;
            } else if ((c == '=' || c == '&') && ++literalMarks_ > kMaxXmlAttributes) {
                // A replacement text holds the start tags it is parsed into; their attributes
                // need one of these each.
                return refuse(XMLReaderException::kMarkupLimit, u"a literal of the document type with more than " +
                                                                    number(kMaxXmlAttributes) + u" '=' and '&'");
            }
        } else if (c == '"' || c == '\'') {
            quote_ = c;
            literalMarks_ = 0;
        } else if (c == '-' && last_[0] == '<' && last_[1] == '!') {
            state_ = State::Comment;
            after_ = State::Subset;
        } else if (c == '?' && last_[1] == '<') {
            state_ = State::Pi;
            after_ = State::Subset;
        } else if (c == ']') {
            state_ = State::Doctype;
        }
        return true;
    }
    return true;
}

// Scans a start tag up to the '>' that ends it (answered), or to the end of the bytes (null); on a
// refusal, answers the byte refused.
const unsigned char* XmlInputGuard::scanStartTag(const unsigned char* bytes, const unsigned char* end, bool& accepted)
{
    while (bytes < end) {
        if (quote_ != 0) {
            while (bytes < end && *bytes != quote_) ++bytes;  // values are mostly short
            if (bytes == end) return nullptr;
            lastNonSpace_ = quote_;
            quote_ = 0;
            ++bytes;
            continue;
        }
        unsigned char byte = *bytes;
        switch (kStartTagBytes[byte]) {
        case StartTagByte::Close:
            startTagUnit(byte);
            lastNonSpace_ = byte;
            return bytes;
        case StartTagByte::Equals:
            if (!startTagUnit(byte)) {
                accepted = false;
                return bytes;
            }
            lastNonSpace_ = byte;
            break;
        case StartTagByte::Quote:
            quote_ = byte;
            spaceSeen_ = true;  // as startTagUnit
            lastNonSpace_ = byte;
            break;
        case StartTagByte::Space: spaceSeen_ = true; break;
        case StartTagByte::Name: {
            // A run of a name's bytes, as startTagUnit takes them one by one.
            const unsigned char* run = bytes;
            while (run < end && kStartTagBytes[*run] == StartTagByte::Name) ++run;
            if (spaceSeen_) {
                tokenSize_ = tokenLength_ = 0;
                spaceSeen_ = false;
            }
            for (const unsigned char* at = bytes; at < run && tokenSize_ < sizeof token_; ++at)
                token_[tokenSize_++] = static_cast<char>(ascii(*at));
            tokenLength_ += static_cast<size_t>(run - bytes);
            lastNonSpace_ = ascii(run[-1]);
            bytes = run;
            continue;
        }
        }
        ++bytes;
    }
    return nullptr;
}

// A unit of a start tag: counts its attributes and the namespace declarations in scope.
bool XmlInputGuard::startTagUnit(char32_t c)
{
    if (quote_ != 0) {
        if (c == quote_) quote_ = 0;
        return true;
    }
    if (c == '"' || c == '\'') {
        quote_ = c;
        spaceSeen_ = true;  // the next name is a new attribute's
    } else if (c == '>') {
        state_ = State::Text;
        if (lastNonSpace_ != '/') {
            ++depth_;
            if (declared_ > 0) {
                scopes_.push_back({depth_, declared_});
                inScope_ += declared_;
            }
        }
    } else if (c == '=') {
        if (++attributes_ > kMaxXmlAttributes)
            return refuse(XMLReaderException::kMarkupLimit,
                          u"an element with more than " + number(kMaxXmlAttributes) + u" attributes");
        if ((tokenLength_ == 5 && std::memcmp(token_, "xmlns", 5) == 0) ||
            (tokenLength_ > 6 && std::memcmp(token_, "xmlns:", 6) == 0)) {
            if (inScope_ + ++declared_ > kMaxXmlNamespaces)
                return refuse(XMLReaderException::kMarkupLimit,
                              u"more than " + number(kMaxXmlNamespaces) + u" namespace declarations in scope");
        }
        spaceSeen_ = true;
    } else if (is_space(c)) {
        spaceSeen_ = true;
    } else {
        if (spaceSeen_) {
            tokenSize_ = tokenLength_ = 0;
            spaceSeen_ = false;
        }
        if (tokenSize_ < sizeof token_) token_[tokenSize_++] = static_cast<char>(c);
        ++tokenLength_;
    }
    return true;
}
// The end of an element's end tag: its namespace declarations leave the scope.
void XmlInputGuard::closeElement()
{
    state_ = State::Text;
    if (depth_ == 0) return;
    if (!scopes_.empty() && scopes_.back().depth == depth_) {
        inScope_ -= scopes_.back().namespaces;
        scopes_.pop_back();
    }
    --depth_;
}

bool XmlInputGuard::refuse(int code, std::u16string message)
{
    refusal_ = {code, line_, column_ > 0 ? column_ : 1, std::move(message)};
    return false;
}

}  // namespace xml2

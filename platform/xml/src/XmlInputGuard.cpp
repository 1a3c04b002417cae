#include "XmlInputGuard.h"

#include <string_view>

#include "core/Utf.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace xml2 {

namespace {

constexpr size_t kMaxDeclaration = 1024;

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::u16string number(uint64_t n) { return core::utf8_to_utf16(std::to_string(n)); }

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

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
    for (; i < size; ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        if (width_ == 1) {
            if (!unit(byte)) return false;
        } else if (pendingByte_ < 0) {
            pendingByte_ = byte;
        } else {
            char32_t c = bigEndian_ ? (char32_t(pendingByte_) << 8 | byte) : (char32_t(byte) << 8 | pendingByte_);
            pendingByte_ = -1;
            if (!unit(c)) return false;
        }
    }
    return true;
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
    while (at < declaration_.size() && is_space(declaration_[at])) ++at;
    if (at >= declaration_.size() || declaration_[at] != '=') return true;  // the parser refuses it
    ++at;
    while (at < declaration_.size() && is_space(declaration_[at])) ++at;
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
            token_.assign(1, static_cast<char>(c));
            tokenLength_ = 1;
            spaceSeen_ = false;
        }
        return true;
    case State::StartTag:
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
            if ((tokenLength_ == 5 && token_ == "xmlns") || (tokenLength_ > 6 && token_ == "xmlns:")) {
                if (inScope_ + ++declared_ > kMaxXmlNamespaces)
                    return refuse(XMLReaderException::kMarkupLimit,
                                  u"more than " + number(kMaxXmlNamespaces) + u" namespace declarations in scope");
            }
            spaceSeen_ = true;
        } else if (is_space(c)) {
            spaceSeen_ = true;
        } else {
            if (spaceSeen_) {
                token_.clear();
                tokenLength_ = 0;
                spaceSeen_ = false;
            }
            if (token_.size() < 6) token_ += static_cast<char>(c);
            ++tokenLength_;
        }
        return true;
    case State::EndTag:
        if (c == '>') {
            state_ = State::Text;
            if (depth_ > 0) {
                if (!scopes_.empty() && scopes_.back().depth == depth_) {
                    inScope_ -= scopes_.back().namespaces;
                    scopes_.pop_back();
                }
                --depth_;
            }
        }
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

bool XmlInputGuard::refuse(int code, std::u16string message)
{
    refusal_ = {code, line_, column_ > 0 ? column_ : 1, std::move(message)};
    return false;
}

}  // namespace xml2

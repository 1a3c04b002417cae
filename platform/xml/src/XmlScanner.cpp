#include "XmlScanner.h"

#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "core/Utf.h"
#include "XmlCharacters.h"
#include "XmlNamespaceName.h"
#include "XmlPushParser.h"
#include "XmlStreamRead.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace xml2 {

namespace {

// Bytes read from a stream at a time; more while one construct is larger.
constexpr size_t kReadSize = 64 * 1024;

// The most bytes of one tag, comment or instruction, as the push parser allows them.
constexpr size_t kMaxMarkupBytes = 10'000'000;

// The longest name, as the push parser allows it.
constexpr size_t kMaxNameLength = 50'000;

// The deepest nesting of elements, as the push parser allows it.
constexpr size_t kMaxDepth = 256;

// The most bytes before the root element that a stream's scanner keeps for the push parser.
constexpr size_t kMaxKeptProlog = 1024 * 1024;

// The longest XML declaration read here; a longer one is the push parser's to refuse.
constexpr size_t kMaxDeclaration = 1024;

// A batch is filled up to about this many nodes or value bytes, which the reader then hands on
// without coming back here for each.
constexpr size_t kBatchNodes = 512;
constexpr size_t kBatchBytes = 64 * 1024;

// The values one batch holds at most.
constexpr size_t kMaxBatchBytes = size_t(1) << 30;

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

enum ByteClass : uint8_t {
    kPlain = 0,       // character data taken as it is
    kSpecial = 1,     // '<', '&', ']', CR, control characters and bytes beyond ASCII
};

constexpr std::array<uint8_t, 256> kTextBytes = [] {
    std::array<uint8_t, 256> kinds{};
    for (size_t b = 0; b < 0x20; ++b) kinds[b] = kSpecial;
    kinds['\t'] = kinds['\n'] = kPlain;
    for (size_t b = 0x80; b < 0x100; ++b) kinds[b] = kSpecial;
    kinds['<'] = kinds['&'] = kinds[']'] = kinds['\r'] = kSpecial;
    return kinds;
}();

// Bytes of an attribute value that need more than copying.
constexpr std::array<uint8_t, 256> kValueBytes = [] {
    std::array<uint8_t, 256> kinds{};
    for (size_t b = 0; b < 0x20; ++b) kinds[b] = kSpecial;
    for (size_t b = 0x80; b < 0x100; ++b) kinds[b] = kSpecial;
    kinds['<'] = kinds['&'] = kSpecial;
    return kinds;
}();

// ASCII name characters: 1 may start a name, 2 only go on in one.
constexpr std::array<uint8_t, 128> kNameBytes = [] {
    std::array<uint8_t, 128> kinds{};
    for (size_t b = 'A'; b <= 'Z'; ++b) kinds[b] = 1;
    for (size_t b = 'a'; b <= 'z'; ++b) kinds[b] = 1;
    kinds['_'] = kinds[':'] = 1;
    for (size_t b = '0'; b <= '9'; ++b) kinds[b] = 2;
    kinds['-'] = kinds['.'] = 2;
    return kinds;
}();

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::u16string number(long long n) { return core::utf8_to_utf16(std::to_string(n)); }

std::u16string utf16(std::string_view bytes) { return core::utf8_to_utf16(bytes); }

std::u16string hex(uint32_t n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "0x%X", n);
    return utf16(digits);
}

// The first byte of that value in [from, to), or null; most values are short.
const char* find_byte(const char* from, const char* to, char byte)
{
    const char* near = to - from > 16 ? from + 16 : to;
    for (const char* at = from; at < near; ++at)
        if (*at == byte) return at;
    return near == to ? nullptr : static_cast<const char*>(std::memchr(near, byte, static_cast<size_t>(to - near)));
}

// The first bytes of text, at most size and no partial character.
std::string_view prefix_of(std::string_view text, size_t size)
{
    if (text.size() <= size) return text;
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    return text.substr(0, size);
}

// The code point of the UTF-8 sequence at at and its length; length 0 for a malformed sequence,
// -1 when the bytes end inside it. Surrogates and code points up to 0x13FFFF are decoded, for the
// caller to refuse as characters.
char32_t decode(const unsigned char* at, const unsigned char* limit, int& length)
{
    unsigned char lead = at[0];
    int size = lead >= 0xF0 ? (lead <= 0xF4 ? 4 : 0) : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    length = 0;
    if (size == 0) return 0;
    for (int i = 1; i < size; ++i) {
        if (at + i >= limit) {
            length = -1;
            return 0;
        }
        if ((at[i] & 0xC0) != 0x80) return 0;
    }
    char32_t c = size == 2 ? char32_t(lead & 0x1F) : size == 3 ? char32_t(lead & 0x0F) : char32_t(lead & 0x07);
    for (int i = 1; i < size; ++i) c = (c << 6) | (at[i] & 0x3F);
    if ((size == 3 && c < 0x800) || (size == 4 && c < 0x10000)) return 0;  // overlong
    length = size;
    return c;
}

// The name, which the scanner took as a name, begins with a character that may begin one (after a
// colon it may not be a digit, '-', '.' or a combining mark).
bool starts_name(std::string_view name)
{
    auto lead = static_cast<unsigned char>(name[0]);
    if (lead < 0x80) return kNameBytes[lead] == 1;
    int length = 0;
    char32_t c = decode(reinterpret_cast<const unsigned char*>(name.data()),
                        reinterpret_cast<const unsigned char*>(name.data() + name.size()), length);
    return length > 0 && is_name_start_char(c);
}

}  // namespace

XmlScanner::XmlScanner(core::ComPtr<core::IByteStream> stream, const char* buffer, size_t size,
                       XmlSourceOptions options)
    : stream_(std::move(stream)), origin_(buffer), originSize_(size), options_(std::move(options))
{
    if (stream_) {
        own_.resize(kReadSize);
        data_ = pos_ = end_ = tracked_ = own_.data();
        eof_ = false;
    } else {
        data_ = pos_ = tracked_ = buffer ? buffer : "";
        end_ = data_ + size;
        eof_ = true;
    }
    xmlns_ = names_.intern("xmlns");
    xml_ = names_.intern("xml");
    bindings_.push_back({xml_, std::string(kXmlNamespace)});
    if (!options_.version.empty() && options_.version != u"1.0") {
        handOver();
        return;
    }
    // The first bytes decide who reads the input; a stream's first bytes are read before the
    // first look at them.
    for (bool read = stream_ != nullptr;; read = true) {
        if (read) {
            try {
                refill();
            } catch (const Stopped&) {
                return;
            }
        }
        try {
            begin();
            return;
        } catch (const NeedMore&) {
        }
    }
}

XmlScanner::XmlScanner(const char* piece, size_t size, const XmlContentPlace& place, XmlSourceOptions options)
    : origin_(piece), originSize_(size), options_(std::move(options))
{
    data_ = pos_ = tracked_ = piece;
    end_ = piece + size;
    eof_ = true;
    line_ = place.line;
    column_ = place.column;
    xmlns_ = names_.intern("xmlns");
    xml_ = names_.intern("xml");
    for (const XmlContentPlace::Binding& binding : place.bindings)
        bindings_.push_back({binding.prefixed ? names_.intern(binding.prefix) : nullptr, binding.uri});
    for (const XmlContentPlace::Element& element : place.open) {
        const bool prefixed = !element.prefix.empty();
        const auto localSize = static_cast<uint32_t>(element.local.size());
        open_.push_back({prefixed ? names_.intern(element.prefix) : nullptr, names_.intern(element.local),
                         static_cast<uint32_t>(prefixed ? element.prefix.size() + 1 + localSize : localSize), localSize,
                         element.bindings, element.line});
    }
    place_ = Place::Content;
    started_ = true;
    pieceDepth_ = open_.size();
}

XmlScanner::~XmlScanner() = default;

// ---- reading an element's content in pieces ----

XmlContentPlace XmlScanner::contentPlace()
{
    track(pos_);
    XmlContentPlace place;
    for (const Binding& binding : bindings_)
        place.bindings.push_back({binding.prefix != nullptr, binding.prefix ? binding.prefix : "", binding.uri});
    for (const OpenElement& element : open_)
        place.open.push_back({element.prefix ? element.prefix : "", element.local, element.bindings, element.line});
    place.line = line_;
    place.column = column_;
    return place;
}

void XmlScanner::resume(core::ComPtr<core::IByteStream> input, int line, int column)
{
    stream_ = std::move(input);
    data_ = pos_ = end_ = tracked_ = own_.data();
    eof_ = false;
    line_ = line;
    column_ = column;
    atCut_ = false;
}

void XmlScanner::stopPlace(int& line, int& column)
{
    track(stoppedAt_);
    line = line_;
    column = column_;
}

// ---- filling the batch ----

bool XmlScanner::fill(XmlNodeBatch& batch)
{
    if (handedOver_) return fillHandedOver(batch);
    batch_ = &batch;
    const size_t first = batch.nodes.size();
    atCut_ = false;
    while (!ended_ && !atCut_ &&
           (batch.complete() == 0 || (batch.nodes.size() < kBatchNodes && batch.bytes.size() < kBatchBytes))) {
        try {
            step();
        } catch (const NeedMore&) {
            try {
                refill();
            } catch (const Stopped&) {
            }
        } catch (const Stopped&) {
        }
        if (handedOver_) {
            skipNodes_ = given_;
            batch.nodes.resize(first);
            batch.textOpen = false;
            batch_ = nullptr;
            return fillHandedOver(batch);
        }
    }
    if (failure_.set) ended_ = true;
    if (ended_ && batch.textOpen) {  // character data ends with the input
        batch.textOpen = false;
        if (batch.nodes.back().valueSize == 0) batch.nodes.pop_back();
    }
    given_ += batch.complete();
    batch_ = nullptr;
    return batch.complete() > 0;
}

void XmlScanner::handOver()
{
    ended_ = true;
    if (stream_) {
        std::string replay(data_, end_);
        handedOver_ = std::make_unique<XmlPushParser>(stream_, nullptr, 0, options_, std::move(replay));
    } else {
        handedOver_ = std::make_unique<XmlPushParser>(nullptr, origin_, originSize_, options_, std::string());
    }
}

// The push parser gives the nodes this scanner gave before it found what it hands over; they are
// left out.
bool XmlScanner::fillHandedOver(XmlNodeBatch& batch)
{
    for (;;) {
        bool more = handedOver_->fill(batch);
        size_t drop = std::min(skipNodes_, batch.complete());
        if (drop > 0) {
            batch.nodes.erase(batch.nodes.begin(), batch.nodes.begin() + static_cast<ptrdiff_t>(drop));
            skipNodes_ -= drop;
        }
        if (batch.complete() > 0 || !more) return batch.complete() > 0;
    }
}

void XmlScanner::raiseFailure() const
{
    if (handedOver_) {
        handedOver_->raiseFailure();
        return;
    }
    if (failure_.set)
        throw XMLReaderException(failure_.code, failure_.line, failure_.column,
                                 xml_input_place(options_.documentName, failure_.line, failure_.column) +
                                     failure_.message,
                                 failure_.inner);
}

int XmlScanner::parserLine() const { return handedOver_ ? handedOver_->parserLine() : line_; }
int XmlScanner::parserColumn() const { return handedOver_ ? handedOver_->parserColumn() : column_ + 1; }

void XmlScanner::step()
{
    switch (place_) {
    case Place::Prolog: prolog(); break;
    case Place::Content: content(); break;
    case Place::Epilog: epilog(); break;
    }
}

// ---- input ----

void XmlScanner::refill()
{
    // The bytes before the root element are kept only so far; a longer prolog is the push
    // parser's, which reads on from the stream.
    if (place_ == Place::Prolog && static_cast<size_t>(end_ - data_) > kMaxKeptProlog) return handOver();
    track(pos_);
    size_t pending = static_cast<size_t>(end_ - pos_);
    if (pending > kMaxMarkupBytes) fail(pos_, XML_ERR_INTERNAL_ERROR, u"internal error: Huge input lookup");
    // Before the root element every byte is kept, for the push parser to read again.
    if (place_ != Place::Prolog && pos_ > own_.data()) {
        std::memmove(own_.data(), pos_, pending);
        pos_ = tracked_ = own_.data();
        end_ = pos_ + pending;
    }
    size_t used = static_cast<size_t>(end_ - own_.data());
    size_t want = std::max(kReadSize, pending);
    if (own_.size() - used < want) {
        size_t posAt = static_cast<size_t>(pos_ - own_.data());
        size_t trackedAt = static_cast<size_t>(tracked_ - own_.data());
        own_.resize(used + want);
        data_ = own_.data();
        pos_ = data_ + posAt;
        tracked_ = data_ + trackedAt;
        end_ = data_ + used;
    }
    // Reads until the bytes at hand have grown by half at least, so that a construct taken anew
    // after each read costs linear time also when the stream gives a few bytes at a time.
    size_t wanted = used + std::max(kReadSize, pending / 2);
    while (used < wanted) {
        size_t got = readInput(own_.data() + used, own_.size() - used);
        if (got == 0) {
            eof_ = true;
            break;
        }
        used += got;
        end_ += got;
    }
}

size_t XmlScanner::readInput(char* into, size_t size)
{
    std::shared_ptr<const core::Exception> inner;
    if (const std::optional<size_t> read = readXmlStream(*stream_, into, size, inner)) return *read;
    track(end_);
    failure_ = {true, XMLReaderException::kInputFailed, line_, column_ + 1, u"the XML input could not be read",
                std::move(inner)};
    ended_ = true;
    throw Stopped{};
}

void xml_track(const char* from, const char* to, int& line, int& column)
{
    for (const char* newline; (newline = static_cast<const char*>(std::memchr(from, '\n', size_t(to - from))));) {
        ++line;
        column = 0;
        from = newline + 1;
    }
    // Characters are the bytes that do not go on a UTF-8 sequence (10xxxxxx), counted eight at a time.
    size_t characters = static_cast<size_t>(to - from);
    const char* c = from;
    for (; to - c >= 8; c += 8) {
        uint64_t word;
        std::memcpy(&word, c, 8);
        const uint64_t continuations = (word & ~(word << 1) & 0x8080808080808080ull) >> 7;  // 1 in each such byte
        characters -= static_cast<size_t>((continuations * 0x0101010101010101ull) >> 56);
    }
    for (; c < to; ++c) characters -= (static_cast<unsigned char>(*c) & 0xC0) == 0x80;
    column += static_cast<int>(characters);
}

// Brings line and column up to the place at.
void XmlScanner::track(const char* at)
{
    if (at <= tracked_) return;
    xml_track(tracked_, at, line_, column_);
    tracked_ = at;
}

void XmlScanner::fail(const char* at, int code, std::u16string message)
{
    while (!message.empty() && (message.back() == u' ' || message.back() == u'\n')) message.pop_back();
    track(std::min(std::max(at, tracked_), end_));
    failure_ = {true, code, line_, column_ + 1, std::move(message), nullptr};
    ended_ = true;
    throw Stopped{};
}

// The message names the four bytes from the fault on, as far as the input goes.
void XmlScanner::failUtf8(const char* at, bool streaming)
{
    if (streaming && end_ - at < 4 && !eof_) throw NeedMore{};
    std::string bytes = "Input is not proper UTF-8, indicate encoding !\nBytes:";
    for (const char* b = at; b < end_ && b < at + 4; ++b) {
        char digits[8];
        std::snprintf(digits, sizeof digits, " 0x%02X", static_cast<unsigned char>(*b));
        bytes += digits;
    }
    fail(at, XML_ERR_INVALID_CHAR, utf16(bytes));
}

// ---- the batch ----

uint32_t XmlScanner::store(std::string_view bytes)
{
    std::string& into = batch_->bytes;
    if (bytes.size() > kMaxXmlValueSize || into.size() + bytes.size() > kMaxBatchBytes)
        fail(pos_, XMLReaderException::kValueTooLarge,
             u"a value of " + number(static_cast<long long>(bytes.size())) + u" bytes, over the limit of " +
                 number(static_cast<long long>(kMaxXmlValueSize)) + u" bytes");
    auto at = static_cast<uint32_t>(into.size());
    into.append(bytes);
    return at;
}

XmlBatchNode& XmlScanner::push(XmlNodeType type, const char* prefix, const char* name)
{
    track(pos_);
    batch_->textOpen = false;
    XmlBatchNode& node = batch_->nodes.emplace_back();
    node.type = type;
    node.line = line_;
    node.column = column_ + 1;
    node.prefix = prefix;
    node.name = name;
    return node;
}

XmlBatchNode& XmlScanner::openText()
{
    if (batch_->textOpen) return batch_->nodes.back();
    XmlBatchNode& node = push(XmlNodeType::Text, nullptr, nullptr);
    node.value = static_cast<uint32_t>(batch_->bytes.size());
    batch_->textOpen = true;
    return node;
}

// Character data of the open text node; it must not grow past the limit.
void XmlScanner::appendText(const char* from, const char* to)
{
    if (from == to) return;
    XmlBatchNode& node = batch_->nodes.back();
    auto size = static_cast<size_t>(to - from);
    size_t total = size_t(node.valueSize) + size;
    if (total > kMaxXmlValueSize || batch_->bytes.size() + size > kMaxBatchBytes)
        fail(from, XMLReaderException::kValueTooLarge,
             u"a text of more than " + number(static_cast<long long>(kMaxXmlValueSize)) + u" bytes, over the limit");
    if (node.blank)
        for (const char* c = from; c < to; ++c)
            if (!is_space(*c)) {
                node.blank = false;
                break;
            }
    batch_->bytes.append(from, size);
    node.valueSize = static_cast<uint32_t>(total);
}

// ---- lexical pieces ----

const char* XmlScanner::skipSpaces(const char* at)
{
    while (have(at) && is_space(*at)) ++at;
    return at;
}

// The end of the name at at, at itself when none starts there. A qualified name may hold colons;
// scanName counts them and keeps the first for splitName, which checks them.
const char* XmlScanner::scanName(const char* at)
{
    const char* start = at;
    colons_ = 0;
    for (bool first = true;; first = false) {
        if (!have(at)) break;
        auto byte = static_cast<unsigned char>(*at);
        if (byte < 0x80) {
            uint8_t kind = kNameBytes[byte];
            if (kind == 0 || (first && kind == 2)) break;
            if (byte == ':' && colons_++ == 0) colon_ = at;
            ++at;
            continue;
        }
        int length = 0;
        char32_t c = decode(reinterpret_cast<const unsigned char*>(at), reinterpret_cast<const unsigned char*>(end_),
                            length);
        if (length < 0) {
            if (!eof_) throw NeedMore{};
            failUtf8(at, true);
        }
        if (length == 0) failUtf8(at, true);
        if (!(first ? is_name_start_char(c) : is_name_char(c))) break;
        at += length;
    }
    if (static_cast<size_t>(at - start) > kMaxNameLength) fail(start, XML_ERR_NAME_TOO_LONG, u"Name too long: NCName");
    return at;
}

// Checks the character at at, which is a control character or the start of a sequence beyond
// ASCII; answers the place after it.
const char* XmlScanner::character(const char* at, const char* limit, bool streaming, const char* what)
{
    auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x80) {
        if (byte == '\t' || byte == '\n' || byte == '\r') return at + 1;
        std::u16string message = utf16(what);
        if (!message.empty() && message.back() == u' ') message += number(byte);
        fail(at, XML_ERR_INVALID_CHAR, std::move(message));
    }
    int length = 0;
    char32_t c =
        decode(reinterpret_cast<const unsigned char*>(at), reinterpret_cast<const unsigned char*>(limit), length);
    if (length < 0) {
        if (streaming && !eof_) throw NeedMore{};
        if (streaming) fail(at, XML_ERR_INTERNAL_ERROR, u"internal error: detected an error in element content");
        failUtf8(at, false);
    }
    if (length == 0) failUtf8(at, streaming);
    if (!is_xml_char(c)) fail(at, XML_ERR_INVALID_CHAR, u"Char " + hex(c) + u" out of allowed range");
    return at + length;
}

// A character or entity reference at at ('&'): its text goes into into; answers the place after it.
const char* XmlScanner::reference(const char* at, const char* limit, bool streaming, std::string& into)
{
    auto within = [&](const char* p) {
        if (p < limit) return true;
        if (streaming && !eof_) throw NeedMore{};
        return false;
    };
    const char* p = at + 1;
    if (within(p) && *p == '#') {
        ++p;
        bool hexadecimal = within(p) && *p == 'x';
        if (hexadecimal) ++p;
        uint32_t value = 0;
        for (; within(p); ++p) {
            char c = *p;
            uint32_t digit;
            if (c >= '0' && c <= '9') digit = uint32_t(c - '0');
            else if (hexadecimal && c >= 'a' && c <= 'f') digit = uint32_t(c - 'a' + 10);
            else if (hexadecimal && c >= 'A' && c <= 'F') digit = uint32_t(c - 'A' + 10);
            else break;
            value = std::min<uint32_t>(value * (hexadecimal ? 16 : 10) + digit, 0x110000);
        }
        if (!within(p) || *p != ';')
            fail(p, hexadecimal ? XML_ERR_INVALID_HEX_CHARREF : XML_ERR_INVALID_DEC_CHARREF,
                 hexadecimal ? u"CharRef: invalid hexadecimal value" : u"CharRef: invalid decimal value");
        ++p;
        if (value >= 0x110000)
            fail(p, XML_ERR_INVALID_CHAR, u"xmlParseCharRef: character reference out of bounds");
        if (!is_xml_char(value))
            fail(p, XML_ERR_INVALID_CHAR, u"xmlParseCharRef: invalid xmlChar value " + number(value));
        char bytes[4];
        size_t size = 0;
        if (value < 0x80) {
            bytes[size++] = static_cast<char>(value);
        } else if (value < 0x800) {
            bytes[size++] = static_cast<char>(0xC0 | (value >> 6));
            bytes[size++] = static_cast<char>(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            bytes[size++] = static_cast<char>(0xE0 | (value >> 12));
            bytes[size++] = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            bytes[size++] = static_cast<char>(0x80 | (value & 0x3F));
        } else {
            bytes[size++] = static_cast<char>(0xF0 | (value >> 18));
            bytes[size++] = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
            bytes[size++] = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            bytes[size++] = static_cast<char>(0x80 | (value & 0x3F));
        }
        into.append(bytes, size);
        return p;
    }
    // An entity's name: the predefined five only, as no document type declares others here. The
    // name cannot run past a value's closing quote.
    const char* nameEnd = scanName(p);
    if (nameEnd == p) fail(p, XML_ERR_NAME_REQUIRED, u"xmlParseEntityRef: no name");
    if (!within(nameEnd) || *nameEnd != ';') fail(nameEnd, XML_ERR_ENTITYREF_SEMICOL_MISSING, u"EntityRef: expecting ';'");
    std::string_view name(p, static_cast<size_t>(nameEnd - p));
    char c = name == "lt" ? '<' : name == "gt" ? '>' : name == "amp" ? '&' : name == "apos" ? '\'' : name == "quot" ? '"' : 0;
    if (c == 0) fail(nameEnd + 1, XML_ERR_UNDECLARED_ENTITY, u"Entity '" + utf16(name) + u"' not defined");
    into += c;
    return nameEnd + 1;
}

// ---- the prolog and the epilog ----

void XmlScanner::prolog()
{
    if (!started_) begin();
    const char* at = skipSpaces(pos_);
    pos_ = at;
    if (!have(at) || *at != '<' || !have(at + 1)) return handOver();
    if (at[1] == '?') return instruction();
    if (at[1] == '!') {
        if (have(at + 3) && at[2] == '-' && at[3] == '-') return comment();
        return handOver();
    }
    place_ = Place::Content;
    startTag();
}

// The byte order mark and the declaration. Inputs whose markup is not in single ASCII bytes (by
// their first four bytes), and short ones, are the push parser's.
void XmlScanner::begin()
{
    const char* at = pos_;
    if (!have(at + 3)) return handOver();
    if (std::memcmp(at, "\xEF\xBB\xBF", 3) == 0) {
        at += 3;
    } else {
        if (static_cast<unsigned char>(at[0]) >= 0xFE || std::memcmp(at, "\x4C\x6F\xA7\x94", 4) == 0) return handOver();
        for (int i = 0; i < 4; ++i)
            if (at[i] == 0) return handOver();
    }
    if (have(at + 5) && std::memcmp(at, "<?xml", 5) == 0 && is_space(at[5])) {
        const char* after = declaration(at);
        if (!after) return handOver();
        at = after;
    }
    pos_ = at;
    started_ = true;
}

// The declaration at start as this scanner reads it: version 1.0, UTF-8 if an encoding is named,
// and the standalone flag; the place after it, or null for anything else.
const char* XmlScanner::declaration(const char* start)
{
    const char* close = nullptr;
    for (const char* at = start + 5; !close; ++at) {
        if (at - start > static_cast<ptrdiff_t>(kMaxDeclaration) || !have(at + 1)) return nullptr;
        if (at[0] == '?' && at[1] == '>') close = at;
    }
    std::string_view rest(start + 5, static_cast<size_t>(close - start - 5));
    auto pseudo = [&rest](std::string_view name, bool required, std::string& value) {
        size_t i = 0;
        while (i < rest.size() && is_space(rest[i])) ++i;
        if (i == 0 || rest.substr(i, name.size()) != name) return !required;
        i += name.size();
        while (i < rest.size() && is_space(rest[i])) ++i;
        if (i >= rest.size() || rest[i] != '=') return false;
        ++i;
        while (i < rest.size() && is_space(rest[i])) ++i;
        if (i >= rest.size() || (rest[i] != '"' && rest[i] != '\'')) return false;
        size_t end = rest.find(rest[i], i + 1);
        if (end == std::string_view::npos) return false;
        value = std::string(rest.substr(i + 1, end - i - 1));
        rest = rest.substr(end + 1);
        return true;
    };
    std::string version, encoding, standalone;
    if (!pseudo("version", true, version) || version != "1.0") return nullptr;
    if (!pseudo("encoding", false, encoding)) return nullptr;
    if (!pseudo("standalone", false, standalone)) return nullptr;
    if (rest.find_first_not_of(" \t\r\n") != std::string_view::npos) return nullptr;
    for (char& c : encoding) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (!encoding.empty() && encoding != "UTF-8" && encoding != "UTF8") return nullptr;
    if (!standalone.empty() && standalone != "yes" && standalone != "no") return nullptr;
    return close + 2;
}

void XmlScanner::epilog()
{
    const char* at = skipSpaces(pos_);
    pos_ = at;
    if (!have(at)) {
        ended_ = true;
        return;
    }
    if (*at == '<' && have(at + 1) && at[1] == '?') return instruction();
    if (*at == '<' && have(at + 3) && at[1] == '!' && at[2] == '-' && at[3] == '-') return comment();
    fail(at, XML_ERR_DOCUMENT_END, u"Extra content at the end of the document");
}

// ---- content ----

void XmlScanner::content()
{
    if (inCData_) return cdata();
    const char* at = pos_;
    if (pieceDepth_ != 0 && open_.size() == pieceDepth_ && (at == end_ || (at[0] == '<' && at + 1 < end_ && at[1] == '/'))) {
        if (at != end_) stoppedAt_ = at;
        ended_ = true;
        return;
    }
    if (!have(at)) fail(at, XML_ERR_DOCUMENT_END, u"Extra content at the end of the document");
    if (*at != '<') return text();
    if (!have(at + 1)) fail(at, XML_ERR_DOCUMENT_END, u"Extra content at the end of the document");
    switch (at[1]) {
    case '/': return endTag();
    case '?': return instruction();
    case '!': return bang();
    default: return startTag();
    }
}

void XmlScanner::bang()
{
    const char* at = pos_;
    if (have(at + 3) && at[2] == '-' && at[3] == '-') return comment();
    if (have(at + 8) && std::memcmp(at + 2, "[CDATA[", 7) == 0) {
        XmlBatchNode& node = openText();
        cdataFrom_ = node.valueSize;
        cdataBlank_ = node.blank;
        pos_ = at + 9;
        inCData_ = true;
        return cdata();
    }
    if (have(at + 2) && (at[2] == '-' || at[2] == '[' || at[2] == 'D'))
        fail(at, XML_ERR_INTERNAL_ERROR, u"internal error: detected an error in element content");
    fail(at, XML_ERR_DOCUMENT_END, u"Extra content at the end of the document");
}

void XmlScanner::text()
{
    openText();
    const char* at = pos_;
    for (;;) {
        const char* run = at;
        while (at < end_ && kTextBytes[static_cast<unsigned char>(*at)] == kPlain) ++at;
        appendText(run, at);
        pos_ = at;
        if (!have(at)) return;  // the end of the input, where the content ends too early
        switch (*at) {
        case '<': return;
        case '&': {
            value_.clear();
            const char* after = reference(at, end_, true, value_);
            appendText(value_.data(), value_.data() + value_.size());
            at = pos_ = after;
            break;
        }
        case ']':
            if (have(at + 1) && at[1] == ']' && have(at + 2) && at[2] == '>')
                fail(at, XML_ERR_MISPLACED_CDATA_END, u"Sequence ']]>' not allowed in content");
            appendText(at, at + 1);
            pos_ = ++at;
            break;
        case '\r':
            if (have(at + 1) && at[1] == '\n') {
                ++at;  // CR LF: the LF is taken as the next plain byte
            } else {
                appendText("\n", "\n" + 1);
                ++at;
            }
            pos_ = at;
            break;
        default: {
            const char* after = character(at, end_, true, "PCDATA invalid Char value ");
            appendText(at, after);
            at = pos_ = after;
        }
        }
    }
}

// The content of a CDATA section, which joins the text around it; taken as far as the bytes go.
// Its line ends stay as written, as libxml2's push parser gives them (and the reader always did).
void XmlScanner::cdata()
{
    const char* at = pos_;
    for (;;) {
        const char* run = at;
        for (; at < end_; ++at) {
            auto byte = static_cast<unsigned char>(*at);
            if (byte == ']' || byte >= 0x80 || (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')) break;
        }
        appendText(run, at);
        pos_ = at;
        if (!have(at)) {
            // An unfinished section gives none of its text.
            XmlBatchNode& node = batch_->nodes.back();
            batch_->bytes.resize(node.value + cdataFrom_);
            node.valueSize = cdataFrom_;
            node.blank = cdataBlank_;
            fail(at, XML_ERR_DOCUMENT_END, u"Extra content at the end of the document");
        }
        if (*at == ']') {
            if (have(at + 1) && at[1] == ']' && have(at + 2) && at[2] == '>') {
                pos_ = at + 3;
                inCData_ = false;
                return;
            }
            appendText(at, at + 1);
            pos_ = ++at;
        } else {
            const char* after = character(at, end_, true, "PCDATA invalid Char value ");
            appendText(at, after);
            at = pos_ = after;
        }
    }
}

// Takes the character at at into the value of the comment or instruction being read, a CR or CR
// LF as one LF, and gives the place after it; what: the message prefix of an invalid character.
const char* XmlScanner::takeMarkupCharacter(const char* at, const char* what)
{
    const char c = *at;
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x80) {
        value_ += c;
        ++at;
    } else if (c == '\r') {
        if (!(have(at + 1) && at[1] == '\n')) value_ += '\n';
        ++at;
    } else {
        const char* after = character(at, end_, true, what);
        value_.append(at, after);
        at = after;
    }
    if (static_cast<size_t>(at - pos_) > kMaxMarkupBytes) fail(pos_, XML_ERR_INTERNAL_ERROR, u"internal error: Huge input lookup");
    return at;
}

// Text of a comment or an instruction up to its end mark, with line ends normalised and the
// characters checked.
void XmlScanner::comment()
{
    const char* start = pos_ + 4;
    const char* at = start;
    value_.clear();
    for (;;) {
        if (!have(at)) fail(at, XML_ERR_COMMENT_NOT_FINISHED, u"Comment not terminated");
        char c = *at;
        if (c == '-' && have(at + 1) && at[1] == '-') {
            if (have(at + 2) && at[2] == '>') break;
            fail(at, XML_ERR_HYPHEN_IN_COMMENT,
                 value_.empty() ? u"Double hyphen within comment"
                                : u"Double hyphen within comment: <!--" + utf16(prefix_of(value_, 50)));
        }
        at = takeMarkupCharacter(at, "xmlParseComment: invalid xmlChar value ");
    }
    pos_ = at + 3;
    XmlBatchNode& node = push(XmlNodeType::Comment, nullptr, nullptr);
    node.value = store(value_);
    node.valueSize = static_cast<uint32_t>(value_.size());
}

void XmlScanner::instruction()
{
    const char* target = pos_ + 2;
    const char* targetEnd = scanName(target);
    if (targetEnd == target) fail(target, XML_ERR_PI_NOT_STARTED, u"xmlParsePI : no target name");
    std::string_view name(target, static_cast<size_t>(targetEnd - target));
    if (name.size() == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l')
        fail(targetEnd, XML_ERR_RESERVED_XML_NAME,
             name == "xml" ? u"XML declaration allowed only at the start of the document" : u"Invalid PI name");
    // A target is no qualified name: the namespace rules admit no colon in it.
    if (name.find(':') != std::string_view::npos)
        fail(targetEnd, XML_NS_ERR_COLON, u"colons are forbidden from PI names '" + utf16(name) + u"'");
    std::u16string unfinished = u"ParsePI: PI " + utf16(name) + u" never end ...";
    const char* at = targetEnd;
    if (!have(at)) fail(at, XML_ERR_PI_NOT_FINISHED, std::move(unfinished));
    if (!(at[0] == '?' && have(at + 1) && at[1] == '>')) {
        if (!is_space(*at)) fail(at, XML_ERR_SPACE_REQUIRED, u"ParsePI: PI " + utf16(name) + u" space expected");
        at = skipSpaces(at);
    }
    value_.clear();
    for (;;) {
        if (!have(at)) fail(at, XML_ERR_PI_NOT_FINISHED, std::move(unfinished));
        char c = *at;
        if (c == '?' && have(at + 1) && at[1] == '>') break;
        at = takeMarkupCharacter(at, "xmlParsePI: invalid xmlChar value ");
    }
    pos_ = at + 2;
    const char* interned = names_.intern(name);
    XmlBatchNode& node = push(XmlNodeType::ProcessingInstruction, nullptr, interned);
    node.value = store(value_);
    node.valueSize = static_cast<uint32_t>(value_.size());
}

// ---- tags ----

// A qualified name as prefix and local name, interned; a name the namespace rules do not admit
// (an empty part, more than one colon) is refused.
std::pair<const char*, const char*> XmlScanner::splitName(std::string_view name, const char* colon, uint32_t colons)
{
    if (colons == 0) return {nullptr, names_.intern(name)};
    auto at = static_cast<size_t>(colon - name.data());
    if (at + 1 < name.size() && !starts_name(name.substr(at + 1)))
        fail(pos_, XML_NS_ERR_QNAME, u"Failed to parse QName '" + utf16(name.substr(0, at + 1)) + u"'");
    if (at == 0 || at + 1 == name.size() || colons > 1) {
        size_t second = name.find(':', at + 1);
        fail(pos_, XML_NS_ERR_QNAME,
             u"Failed to parse QName '" +
                 utf16(name.substr(0, second == std::string_view::npos ? name.size() : second + 1)) + u"'");
    }
    return {names_.intern(name.substr(0, at)), names_.intern(name.substr(at + 1))};
}

const XmlScanner::Binding* XmlScanner::boundTo(const char* prefix) const
{
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding)
        if (binding->prefix == prefix) return &*binding;
    return nullptr;
}

// An attribute value with references replaced and white space normalised, as for an attribute
// that no document type declares.
std::string_view XmlScanner::normaliseValue(const char* value, size_t size)
{
    const char* at = value;
    const char* end = value + size;
    while (at < end && kValueBytes[static_cast<unsigned char>(*at)] == kPlain) ++at;
    if (at == end) return {value, size};  // as written
    std::string& into = value_;
    into.assign(value, at);
    while (at < end) {
        const char* run = at;
        while (at < end && kValueBytes[static_cast<unsigned char>(*at)] == kPlain) ++at;
        into.append(run, at);
        if (at == end) break;
        char c = *at;
        if (c == '&') {
            at = reference(at, end, false, into);
        } else if (c == '<') {
            fail(at, XML_ERR_LT_IN_ATTRIBUTE, u"Unescaped '<' not allowed in attributes values");
        } else if (c == '\r') {
            into += ' ';
            at += at + 1 < end && at[1] == '\n' ? 2 : 1;
        } else if (c == '\t' || c == '\n') {
            into += ' ';
            ++at;
        } else {
            const char* after = character(at, end, false, "invalid character in attribute value");
            into.append(at, after);
            at = after;
        }
    }
    return into;
}

// A namespace declaration of the prefix (null: the default namespace) to uri.
void XmlScanner::checkDeclaration(const char* prefix, std::string_view uri, const char* at)
{
    if (prefix == nullptr) {
        if (uri == kXmlNamespace)
            fail(at, XML_NS_ERR_XML_NAMESPACE, u"xml namespace URI cannot be the default namespace");
        if (uri == kXmlnsNamespace)
            fail(at, XML_NS_ERR_XML_NAMESPACE, u"reuse of the xmlns namespace name is forbidden");
        if (!is_uri_reference(uri)) fail(at, XML_WAR_NS_URI, u"xmlns: '" + utf16(uri) + u"' is not a valid URI");
        return;
    }
    if (prefix == xml_) {
        if (uri != kXmlNamespace) fail(at, XML_NS_ERR_XML_NAMESPACE, u"xml namespace prefix mapped to wrong URI");
        return;
    }
    if (uri == kXmlNamespace) fail(at, XML_NS_ERR_XML_NAMESPACE, u"reuse of the xml namespace name is forbidden");
    if (prefix == xmlns_) fail(at, XML_NS_ERR_XML_NAMESPACE, u"redefinition of the xmlns prefix is forbidden");
    if (uri == kXmlnsNamespace) fail(at, XML_NS_ERR_XML_NAMESPACE, u"reuse of the xmlns namespace name is forbidden");
    if (uri.empty()) fail(at, XML_NS_ERR_XML_NAMESPACE, u"xmlns:" + utf16(prefix) + u": Empty XML namespace is not allowed");
    if (!is_uri_reference(uri))
        fail(at, XML_WAR_NS_URI, u"xmlns:" + utf16(prefix) + u": '" + utf16(uri) + u"' is not a valid URI");
}

[[noreturn]] void XmlScanner::failUnfinished(const char* at, std::string_view qualified)
{
    fail(at, XML_ERR_GT_REQUIRED, u"Couldn't find end of Start Tag " + utf16(qualified));
}

// The tag's attributes as written into raw_, from nameEnd up to the tag's end.
[[gnu::always_inline]] inline XmlScanner::TagEnd XmlScanner::scanAttributes(const char* start, const char* nameEnd,
                                                                             std::string_view qualified)
{
    raw_.clear();
    uint32_t declared = 0;
    const char* at = nameEnd;
    for (;;) {
        const char* spaced = at;
        at = skipSpaces(at);
        if (!have(at)) {
            if (!raw_.empty()) fail(at, XML_ERR_SPACE_REQUIRED, u"attributes construct error");
            failUnfinished(at, qualified);
        }
        if (*at == '>') return {at, false, false};
        if (*at == '/') {
            if (!have(at + 1)) failUnfinished(at + 1, qualified);
            if (at[1] == '>') return {at, true, false};
            fail(at, spaced == at ? XML_ERR_SPACE_REQUIRED : XML_ERR_NAME_REQUIRED,
                 spaced == at ? u"attributes construct error" : u"error parsing attribute name");
        }
        const char* attributeEnd = scanName(at);
        if (attributeEnd == at) {
            if (spaced != at) fail(at, XML_ERR_NAME_REQUIRED, u"error parsing attribute name");
            // The tag ends here for the push parser, which gives the element before it misses '>'.
            return {at, false, true};
        }
        if (spaced == at) fail(at, XML_ERR_SPACE_REQUIRED, u"attributes construct error");
        at = scanAttribute(start, at, attributeEnd, declared);
        if (static_cast<size_t>(at - start) > kMaxMarkupBytes)
            fail(start, XML_ERR_INTERNAL_ERROR, u"internal error: Huge input lookup");
    }
}

// One attribute of the tag from its name (just scanned) to past its value's closing quote, where
// it returns; declared counts the tag's namespace declarations.
[[gnu::always_inline]] inline const char* XmlScanner::scanAttribute(const char* start, const char* attributeName,
                                                                     const char* attributeEnd, uint32_t& declared)
{
    const char* attributeColon = colon_;
    uint32_t attributeColons = colons_;
    std::string_view name(attributeName, static_cast<size_t>(attributeEnd - attributeName));
    const char* at = skipSpaces(attributeEnd);
    if (!have(at) || *at != '=')
        fail(at, XML_ERR_ATTRIBUTE_WITHOUT_VALUE, u"Specification mandates value for attribute " + utf16(name));
    if (raw_.size() + 1 > kMaxXmlAttributes)
        fail(at, XMLReaderException::kMarkupLimit,
             u"an element with more than " + number(kMaxXmlAttributes) + u" attributes");
    if ((name.size() == 5 && name == "xmlns") || (name.size() > 6 && name.substr(0, 6) == "xmlns:")) {
        if (bindings_.size() - 1 + ++declared > kMaxXmlNamespaces)
            fail(at, XMLReaderException::kMarkupLimit,
                 u"more than " + number(kMaxXmlNamespaces) + u" namespace declarations in scope");
    }
    at = skipSpaces(at + 1);
    if (!have(at) || (*at != '"' && *at != '\'')) fail(at, XML_ERR_ATTRIBUTE_NOT_STARTED, u"AttValue: \" or ' expected");
    const char* value = at + 1;
    const char* close = closingQuote(start, value, *at);
    raw_.push_back({attributeName, name.size(), attributeColon, attributeColons, value, static_cast<size_t>(close - value)});
    return close + 1;
}

// The quote that closes the attribute value from value on, waiting for more bytes until it comes.
[[gnu::always_inline]] inline const char* XmlScanner::closingQuote(const char* start, const char* value, char quote)
{
    const char* close = value;
    for (;;) {
        const char* found = find_byte(close, end_, quote);
        if (found) return found;
        close = end_;
        if (static_cast<size_t>(close - start) > kMaxMarkupBytes)
            fail(start, XML_ERR_INTERNAL_ERROR, u"internal error: Huge input lookup");
        if (!have(close)) fail(close, XML_ERR_ATTRIBUTE_NOT_FINISHED, u"AttValue: ' expected");
    }
}

// The written attributes as names in attributes_ and values in the byte store (offsets_ holds
// value and size of each); the tag's namespace declarations come into scope.
[[gnu::always_inline]] inline void XmlScanner::resolveAttributes()
{
    attributes_.clear();
    offsets_.clear();
    for (const RawAttribute& written : raw_) {
        std::string_view name(written.name, written.nameSize);
        auto [attributePrefix, attributeLocal] = splitName(name, written.colon, written.colons);
        for (const Attribute& other : attributes_)
            if (other.prefix == attributePrefix && other.local == attributeLocal)
                fail(written.value, XML_ERR_ATTRIBUTE_REDEFINED, u"Attribute " + utf16(name) + u" redefined");
        bool declaration = attributePrefix == xmlns_ || (attributePrefix == nullptr && attributeLocal == xmlns_);
        attributes_.push_back({attributePrefix, attributeLocal, declaration});
        std::string_view value = normaliseValue(written.value, written.valueSize);
        if (declaration && value.find('&') != std::string_view::npos) {
            // A namespace name keeps an ampersand as the reference "&#38;", as libxml2 gives it.
            std::string escaped;
            for (char c : value) escaped += c == '&' ? std::string_view("&#38;") : std::string_view(&c, 1);
            value_ = std::move(escaped);
            value = value_;
        }
        if (declaration) {
            const char* bound = attributePrefix ? attributeLocal : nullptr;
            checkDeclaration(bound, value, written.value + written.valueSize);
            if (bound != xml_) bindings_.push_back({bound, std::string(value)});
        }
        offsets_.push_back(store(value));
        offsets_.push_back(static_cast<uint32_t>(value.size()));
    }
}

// Every prefix of the element and its attributes is bound, and no two attributes share a local
// name and namespace. Prefixes are looked up once all declarations of the tag are in scope.
[[gnu::always_inline]] inline void XmlScanner::checkPrefixes(const char* prefix, const char* local, const char* tagEnd)
{
    if (prefix && !boundTo(prefix))
        fail(tagEnd, XML_NS_ERR_UNDEFINED_NAMESPACE,
             u"Namespace prefix " + utf16(prefix) + u" on " + utf16(local) + u" is not defined");
    for (size_t i = 0; i < attributes_.size(); ++i) {
        const Attribute& attribute = attributes_[i];
        if (attribute.declaration || !attribute.prefix || attribute.prefix == xml_) continue;
        const Binding* binding = boundTo(attribute.prefix);
        if (!binding)
            fail(tagEnd, XML_NS_ERR_UNDEFINED_NAMESPACE,
                 u"Namespace prefix " + utf16(attribute.prefix) + u" for " + utf16(attribute.local) + u" on " +
                     utf16(local) + u" is not defined");
        for (size_t j = 0; j < i; ++j) {
            const Attribute& other = attributes_[j];
            if (other.declaration || !other.prefix || other.local != attribute.local) continue;
            const Binding* otherBinding = boundTo(other.prefix);
            if (otherBinding && otherBinding->uri == binding->uri)
                fail(tagEnd, XML_NS_ERR_ATTRIBUTE_REDEFINED,
                     u"Namespaced Attribute " + utf16(attribute.local) + u" in '" + utf16(binding->uri) + u"' redefined");
        }
    }
}

// The node's attributes into the batch: declarations first, then the others, each in tag order.
[[gnu::always_inline]] inline void XmlScanner::storeAttributes(XmlBatchNode& node)
{
    node.firstAttribute = static_cast<uint32_t>(batch_->attributes.size());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < attributes_.size(); ++i) {
            const Attribute& attribute = attributes_[i];
            if (attribute.declaration != (pass == 0)) continue;
            if (attribute.declaration && attribute.prefix == xmlns_ && attribute.local == xml_) continue;
            XmlBatchAttribute& stored = batch_->attributes.emplace_back();
            stored.prefix = attribute.prefix;
            stored.name = attribute.local;
            stored.value = offsets_[2 * i];
            stored.valueSize = offsets_[2 * i + 1];
        }
    node.attributeCount = static_cast<uint32_t>(batch_->attributes.size() - node.firstAttribute);
}

void XmlScanner::startTag()
{
    const char* start = pos_;
    const char* nameStart = start + 1;
    const char* nameEnd = scanName(nameStart);
    if (nameEnd == nameStart) fail(nameStart, XML_ERR_NAME_REQUIRED, u"StartTag: invalid element name");
    const char* elementColon = colon_;
    uint32_t elementColons = colons_;
    std::string_view qualified(nameStart, static_cast<size_t>(nameEnd - nameStart));
    const TagEnd end = scanAttributes(start, nameEnd, qualified);
    const char* tagEnd = end.missingEnd ? end.at : end.at + (end.empty ? 2 : 1);
    if (static_cast<size_t>(tagEnd - start) > kMaxMarkupBytes)
        fail(start, XML_ERR_INTERNAL_ERROR, u"internal error: Huge input lookup");

    // The whole tag is at hand: from here on nothing waits for more bytes.
    if (open_.size() > kMaxDepth)
        fail(start, XML_ERR_INTERNAL_ERROR, u"Excessive depth in document: " + number(kMaxDepth));
    auto [prefix, local] = splitName(qualified, elementColon, elementColons);
    size_t bindingsBefore = bindings_.size();
    resolveAttributes();
    checkPrefixes(prefix, local, tagEnd);
    pos_ = tagEnd;
    XmlBatchNode& node = push(XmlNodeType::StartElement, prefix, local);
    storeAttributes(node);
    if (end.missingEnd) failUnfinished(end.at, qualified);
    auto brought = static_cast<uint32_t>(bindings_.size() - bindingsBefore);
    if (end.empty) {
        bindings_.resize(bindingsBefore);
        push(XmlNodeType::EndElement, prefix, local);
        if (open_.empty()) place_ = Place::Epilog;
        atCut_ = open_.size() == cutDepth_;
        return;
    }
    auto localSize = static_cast<uint32_t>(elementColons ? nameEnd - elementColon - 1 : nameEnd - nameStart);
    open_.push_back({prefix, local, static_cast<uint32_t>(nameEnd - nameStart), localSize, brought, node.line});
}

// The element's name as written at at, followed by '>'.
bool XmlScanner::closes(const char* at, const OpenElement& element) const
{
    if (static_cast<size_t>(end_ - at) <= element.nameSize || at[element.nameSize] != '>') return false;
    size_t localSize = element.nameSize;
    if (element.prefix) {
        size_t prefixSize = element.nameSize - element.localSize - 1;
        if (std::memcmp(at, element.prefix, prefixSize) != 0 || at[prefixSize] != ':') return false;
        at += prefixSize + 1;
        localSize = element.localSize;
    }
    return std::memcmp(at, element.local, localSize) == 0;
}

void XmlScanner::endTag()
{
    const OpenElement& element = open_.back();
    const char* nameStart = pos_ + 2;
    const char* at = nullptr;
    if (closes(nameStart, element)) {
        at = nameStart + element.nameSize;
    } else {
        const char* nameEnd = scanName(nameStart);
        std::string_view name(nameStart, static_cast<size_t>(nameEnd - nameStart));
        at = skipSpaces(nameEnd);
        std::string expected = element.prefix ? std::string(element.prefix) + ":" + element.local : element.local;
        if (name != expected) {
            size_t colon = name.find(':');
            std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
            fail(at, XML_ERR_TAG_NAME_MISMATCH,
                 u"Opening and ending tag mismatch: " + utf16(element.local) + u" line " + number(element.line) +
                     u" and " + utf16(local));
        }
        if (!have(at) || *at != '>') fail(at, XML_ERR_GT_REQUIRED, u"expected '>'");
    }
    pos_ = at + 1;
    OpenElement closed = element;
    open_.pop_back();
    bindings_.resize(bindings_.size() - closed.bindings);
    push(XmlNodeType::EndElement, closed.prefix, closed.local);
    if (open_.empty()) place_ = Place::Epilog;
    atCut_ = open_.size() == cutDepth_;
}

// ---- the node source of a reader ----

std::u16string xml_input_place(const std::u16string& documentName, int line, int column)
{
    std::u16string place = u"XML input";
    if (!documentName.empty()) place += u" " + documentName;
    if (line > 0) place += u", line " + number(line);
    if (column > 0) place += u", column " + number(column);
    return place + u": ";
}

std::unique_ptr<XmlNodeSource> create_xml_node_source(core::ComPtr<core::IByteStream> stream, const char* buffer,
                                                      size_t size, XmlSourceOptions options, bool reference)
{
    if (reference) return std::make_unique<XmlPushParser>(std::move(stream), buffer, size, std::move(options), std::string());
    return std::make_unique<XmlScanner>(std::move(stream), buffer, size, std::move(options));
}

}  // namespace xml2

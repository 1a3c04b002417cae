#include "core/ListStream.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {

namespace {

enum Tag : uint8_t {
    kBeginList = 0x01,
    kEndList = 0x02,
    kFalse = 0x03,
    kTrue = 0x04,
    kPositive = 0x05,
    kNegative = 0x06,
    kDouble = 0x07,
    kGuid = 0x08,
    kString = 0x09,
    kBinary = 0x0A,
};

constexpr size_t kGuidBytes = 16;
constexpr size_t kDoubleBytes = 8;
constexpr int kMaxVarintBytes = 10;

const char* tagName(uint8_t tag)
{
    switch (tag) {
    case kBeginList: return "begin of list";
    case kEndList: return "end of list";
    case kFalse:
    case kTrue: return "a bool";
    case kPositive:
    case kNegative: return "an integer";
    case kDouble: return "a double";
    case kGuid: return "a GUID";
    case kString: return "a string";
    case kBinary: return "binary data";
    default: return nullptr;
    }
}

void putBigEndian(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t readBigEndian(const uint8_t* p, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

[[noreturn]] void raise(const std::string& what, uint64_t at) { throw_list_stream_error(utf8_to_utf16(what), at); }

std::string tooDeep() { return "lists nested deeper than " + std::to_string(kMaxListDepth); }

}  // namespace

void throw_list_stream_error(std::u16string_view what, uint64_t at)
{
    throw ListStreamException(
        u"list stream: " + std::u16string(what) + u" at byte " + utf8_to_utf16(std::to_string(at)), at);
}

// ---- writer ----

ListOutStream::ListOutStream() = default;

std::vector<uint8_t> ListOutStream::take() noexcept
{
    depth_ = 0;
    return std::move(bytes_);
}

void ListOutStream::putTag(uint8_t tag) { bytes_.push_back(tag); }

void ListOutStream::putVarint(uint64_t value)
{
    while (value >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(value));
}

void ListOutStream::putBeginOfList()
{
    if (depth_ >= kMaxListDepth) raise(tooDeep(), bytes_.size());
    ++depth_;
    putTag(kBeginList);
}

void ListOutStream::putEndOfList()
{
    if (depth_ == 0) raise("end of list without a list begun", bytes_.size());
    --depth_;
    putTag(kEndList);
}

void ListOutStream::putBool(bool value) { putTag(value ? kTrue : kFalse); }

void ListOutStream::putInt64(int64_t value)
{
    if (value < 0) {
        putTag(kNegative);
        putVarint(~static_cast<uint64_t>(value));  // -(value+1), without overflow at INT64_MIN
    } else {
        putUInt64(static_cast<uint64_t>(value));
    }
}

void ListOutStream::putUInt64(uint64_t value)
{
    putTag(kPositive);
    putVarint(value);
}

void ListOutStream::putInt(int32_t value) { putInt64(value); }
void ListOutStream::putUInt(uint32_t value) { putUInt64(value); }
void ListOutStream::putLong(int32_t value) { putInt64(value); }
void ListOutStream::putULong(uint32_t value) { putUInt64(value); }
void ListOutStream::putUShort(uint16_t value) { putUInt64(value); }

void ListOutStream::putDouble(double value)
{
    putTag(kDouble);
    uint64_t bits = std::bit_cast<uint64_t>(value);
    for (size_t i = 0; i < kDoubleBytes; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ListOutStream::putGUID(const GUID& value)
{
    putTag(kGuid);
    putBigEndian(bytes_, value.Data1, 4);
    putBigEndian(bytes_, value.Data2, 2);
    putBigEndian(bytes_, value.Data3, 2);
    bytes_.insert(bytes_.end(), value.Data4, value.Data4 + 8);
}

void ListOutStream::putString(std::u16string_view value)
{
    putTag(kString);
    putVarint(value.size());
    for (char16_t unit : value) {
        bytes_.push_back(static_cast<uint8_t>(unit));
        bytes_.push_back(static_cast<uint8_t>(unit >> 8));
    }
}

void ListOutStream::putBinary(const void* data, size_t size)
{
    putTag(kBinary);
    putVarint(size);
    const auto* p = static_cast<const uint8_t*>(data);
    if (size) bytes_.insert(bytes_.end(), p, p + size);
}

// ---- reader ----

ListInStream::ListInStream(const uint8_t* data, size_t size)
    : data_(data)
    , size_(data ? size : 0)
{
}

ListInStream::ListInStream(std::vector<uint8_t> bytes)
    : owned_(std::move(bytes))
    , data_(owned_.data())
    , size_(owned_.size())
{
}

void ListInStream::fail(const char* expected, const char* found, uint64_t at) const
{
    raise(std::string("expected ") + expected + ", found " + found, at);
}

void ListInStream::fail(const char* what, uint64_t at) const { raise(what, at); }

// The tag of the next item, checked to be one of the known tags.
uint8_t ListInStream::peekTag(const char* expected) const
{
    if (pos_ == size_) fail(expected, "the end of the data", pos_);
    uint8_t tag = data_[pos_];
    if (!tagName(tag)) {
        char found[32];
        std::snprintf(found, sizeof found, "unknown item tag 0x%02X", tag);
        fail(expected, found, pos_);
    }
    return tag;
}

void ListInStream::checkTag(uint8_t tag, const char* expected) const
{
    uint8_t found = peekTag(expected);
    if (found != tag) fail(expected, tagName(found), pos_);
}

void ListInStream::expectTag(uint8_t tag, const char* expected)
{
    checkTag(tag, expected);
    ++pos_;
}

void ListInStream::need(uint64_t count, const char* expected, uint64_t at) const
{
    if (count > size_ - pos_) fail(expected, "the end of the data", at);
}

uint64_t ListInStream::getVarint(const char* expected)
{
    uint64_t start = pos_;
    uint64_t value = 0;
    for (int i = 0; i < kMaxVarintBytes; ++i) {
        need(1, expected, start);
        uint8_t byte = data_[pos_++];
        uint64_t group = byte & 0x7F;
        if (i == kMaxVarintBytes - 1 && group > 1) fail("a number beyond 64 bits", start);
        value |= group << (7 * i);
        if (!(byte & 0x80)) {
            if (group == 0 && i > 0) fail("a number with redundant bytes", start);
            return value;
        }
    }
    fail("a number longer than 10 bytes", start);
}

ListInStream::Integer ListInStream::getInteger(const char* expected)
{
    uint8_t tag = peekTag(expected);
    if (tag != kPositive && tag != kNegative) fail(expected, tagName(tag), pos_);
    ++pos_;
    uint64_t at = pos_;
    uint64_t magnitude = getVarint(expected);
    if (tag == kNegative && magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        fail("a negative number below the 64-bit range", at);
    return {tag == kNegative, magnitude};
}

uint64_t ListInStream::getUnsigned(uint64_t max, const char* expected)
{
    uint64_t at = pos_;
    Integer n = getInteger(expected);
    const char* misfit = n.negative ? "a negative integer" : n.magnitude > max ? "an integer too big for it" : nullptr;
    if (misfit) {
        pos_ = at;  // the item stays for a read of another width
        fail(expected, misfit, at);
    }
    return n.magnitude;
}

int64_t ListInStream::getSigned(int64_t min, int64_t max, const char* expected)
{
    uint64_t at = pos_;
    Integer n = getInteger(expected);
    // A negative value is -(magnitude+1), so it fits when magnitude <= -(min+1).
    const char* misfit = n.negative
        ? (n.magnitude > static_cast<uint64_t>(-(min + 1)) ? "an integer too small for it" : nullptr)
        : (n.magnitude > static_cast<uint64_t>(max) ? "an integer too big for it" : nullptr);
    if (misfit) {
        pos_ = at;  // the item stays for a read of another width
        fail(expected, misfit, at);
    }
    return n.negative ? -static_cast<int64_t>(n.magnitude) - 1 : static_cast<int64_t>(n.magnitude);
}

void ListInStream::checkNesting(int depth, uint64_t at) const
{
    if (depth >= kMaxListDepth) raise(tooDeep(), at);
}

void ListInStream::getBeginOfList()
{
    uint64_t at = pos_;
    checkTag(kBeginList, "begin of list");
    checkNesting(depth_, at);
    ++pos_;
    ++depth_;
}

void ListInStream::getEndOfList()
{
    checkTag(kEndList, "end of list");
    if (depth_ == 0) fail("end of list without a list begun", pos_);
    ++pos_;
    --depth_;
}

bool ListInStream::getBool()
{
    uint8_t tag = peekTag("a bool");
    if (tag != kTrue && tag != kFalse) fail("a bool", tagName(tag), pos_);
    ++pos_;
    return tag == kTrue;
}

int32_t ListInStream::getInt()
{
    return static_cast<int32_t>(
        getSigned(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "a 32-bit integer"));
}

uint32_t ListInStream::getUInt()
{
    return static_cast<uint32_t>(getUnsigned(std::numeric_limits<uint32_t>::max(), "an unsigned 32-bit integer"));
}

int32_t ListInStream::getLong() { return getInt(); }
uint32_t ListInStream::getULong() { return getUInt(); }

uint16_t ListInStream::getUShort()
{
    return static_cast<uint16_t>(getUnsigned(std::numeric_limits<uint16_t>::max(), "an unsigned 16-bit integer"));
}

int64_t ListInStream::getInt64()
{
    return getSigned(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "a 64-bit integer");
}

uint64_t ListInStream::getUInt64()
{
    return getUnsigned(std::numeric_limits<uint64_t>::max(), "an unsigned 64-bit integer");
}

double ListInStream::getDouble()
{
    uint64_t at = pos_;
    expectTag(kDouble, "a double");
    need(kDoubleBytes, "a double", at);
    uint64_t bits = 0;
    for (size_t i = 0; i < kDoubleBytes; ++i) bits |= uint64_t(data_[pos_ + i]) << (8 * i);
    pos_ += kDoubleBytes;
    return std::bit_cast<double>(bits);
}

GUID ListInStream::getGUID()
{
    uint64_t at = pos_;
    expectTag(kGuid, "a GUID");
    need(kGuidBytes, "a GUID", at);
    const uint8_t* p = data_ + pos_;
    GUID value;
    value.Data1 = static_cast<uint32_t>(readBigEndian(p, 4));
    value.Data2 = static_cast<uint16_t>(readBigEndian(p + 4, 2));
    value.Data3 = static_cast<uint16_t>(readBigEndian(p + 6, 2));
    std::memcpy(value.Data4, p + 8, 8);
    pos_ += kGuidBytes;
    return value;
}

std::u16string ListInStream::getString()
{
    uint64_t at = pos_;
    expectTag(kString, "a string");
    uint64_t units = getVarint("a string");
    if (units > (size_ - pos_) / 2) fail("a string", "the end of the data", at);
    std::u16string value(static_cast<size_t>(units), u'\0');
    for (char16_t& unit : value) {
        unit = static_cast<char16_t>(data_[pos_] | data_[pos_ + 1] << 8);
        pos_ += 2;
    }
    return value;
}

std::vector<uint8_t> ListInStream::getBinary()
{
    uint64_t at = pos_;
    expectTag(kBinary, "binary data");
    uint64_t size = getVarint("binary data");
    need(size, "binary data", at);
    std::vector<uint8_t> value(data_ + pos_, data_ + pos_ + size);
    pos_ += size;
    return value;
}

ListItem ListInStream::peekItem() const
{
    switch (peekTag("an item")) {
    case kBeginList: return ListItem::BeginOfList;
    case kEndList: return ListItem::EndOfList;
    case kFalse:
    case kTrue: return ListItem::Bool;
    case kPositive:
    case kNegative: return ListItem::Integer;
    case kDouble: return ListItem::Double;
    case kGuid: return ListItem::Guid;
    case kString: return ListItem::String;
    default: return ListItem::Binary;
    }
}

bool ListInStream::getComma()
{
    if (pos_ == size_ && depth_ == 0) return false;
    return peekTag("an item or end of list") != kEndList;
}

void ListInStream::skipPayload(uint8_t tag)
{
    uint64_t at = pos_ - 1;
    switch (tag) {
    case kPositive:
    case kNegative:
        --pos_;
        getInteger("an integer");
        break;
    case kDouble:
        need(kDoubleBytes, "a double", at);
        pos_ += kDoubleBytes;
        break;
    case kGuid:
        need(kGuidBytes, "a GUID", at);
        pos_ += kGuidBytes;
        break;
    case kString: {
        uint64_t units = getVarint("a string");
        if (units > (size_ - pos_) / 2) fail("a string", "the end of the data", at);
        pos_ += units * 2;
        break;
    }
    case kBinary: {
        uint64_t size = getVarint("binary data");
        need(size, "binary data", at);
        pos_ += size;
        break;
    }
    default:  // bools and list marks have no payload
        break;
    }
}

void ListInStream::skipItem()
{
    int open = 0;  // lists begun inside the skipped item and not yet ended
    do {
        uint64_t at = pos_;
        uint8_t tag = peekTag(open == 0 ? "an item" : "an item or end of list");
        if (tag == kEndList && open == 0) fail("an item", "end of list", at);
        if (tag == kBeginList) checkNesting(depth_ + open, at);
        ++pos_;
        if (tag == kBeginList)
            ++open;
        else if (tag == kEndList)
            --open;
        else
            skipPayload(tag);
    } while (open > 0);
}

void ListInStream::skipListContent()
{
    while (getComma()) skipItem();
}

}  // namespace core

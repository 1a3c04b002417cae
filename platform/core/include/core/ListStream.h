#pragma once
// List streams: a compact, self-describing binary form of nested lists of simple items, embedded
// in larger streams and files (so there is no header of its own).
//
// Encoding. Every item starts with one tag byte:
//   0x01 begin of list         0x02 end of list
//   0x03 false                 0x04 true
//   0x05 non-negative integer  varint n            value n            (0 .. 2^64-1)
//   0x06 negative integer      varint n            value -(n+1)       (-2^63 .. -1)
//   0x07 double                8 bytes, the IEEE-754 bits, little-endian
//   0x08 GUID                  16 bytes, in the order of the registry text (Data1..Data3 big-endian)
//   0x09 string                varint count of UTF-16 units, then the units, 2 bytes each, little-endian
//   0x0A binary                varint count of bytes, then the bytes
// A varint is unsigned LEB128: 7 bits a byte, least significant group first, the high bit set on
// every byte but the last; at most 10 bytes, minimal (no zero trailing groups), within 64 bits.
//
// Integers carry no width: a value put with any integer put* reads back with any integer get* when
// it fits the asked type. The reader trusts nothing: a count is checked against the bytes left
// before anything is allocated, lists nest at most kMaxListDepth deep, skipping is iterative, and
// every fault (truncation, another item than asked, a value out of range, unbalanced lists, a
// malformed varint) raises ListStreamException naming what was expected, what was found and the
// byte offset. A read that finds another kind of item, or an integer out of the asked range,
// leaves the stream where it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Guid.h"

namespace core {

// The deepest nesting of lists a stream may hold, for writers and readers alike.
inline constexpr int kMaxListDepth = 512;

// Raises ListStreamException for a fault found at byte at, with the text
// "list stream: <what> at byte <at>"; for readers of records built on list streams too.
[[noreturn]] void throw_list_stream_error(std::u16string_view what, uint64_t at);

class ListOutStream {
public:
    ListOutStream();

    void putBeginOfList();
    void putEndOfList();
    void putBool(bool value);
    void putInt(int32_t value);
    void putUInt(uint32_t value);
    void putLong(int32_t value);
    void putULong(uint32_t value);
    void putUShort(uint16_t value);
    void putInt64(int64_t value);
    void putUInt64(uint64_t value);
    void putDouble(double value);
    void putGUID(const GUID& value);
    void putString(std::u16string_view value);
    void putBinary(const void* data, size_t size);

    const std::vector<uint8_t>& data() const noexcept { return bytes_; }
    std::vector<uint8_t> take() noexcept;
    // The number of lists begun and not yet ended.
    int depth() const noexcept { return depth_; }

private:
    void putTag(uint8_t tag);
    void putVarint(uint64_t value);

    std::vector<uint8_t> bytes_;
    int depth_ = 0;
};

// The kind of the next item of a ListInStream.
enum class ListItem { BeginOfList, EndOfList, Bool, Integer, Double, Guid, String, Binary };

class ListInStream {
public:
    // Views the bytes; the caller keeps them alive.
    ListInStream(const uint8_t* data, size_t size);
    // Owns the bytes.
    explicit ListInStream(std::vector<uint8_t> bytes);
    ListInStream(const ListInStream&) = delete;
    ListInStream& operator=(const ListInStream&) = delete;
    ListInStream(ListInStream&&) noexcept = default;
    ListInStream& operator=(ListInStream&&) noexcept = default;

    void getBeginOfList();
    void getEndOfList();
    bool getBool();
    int32_t getInt();
    uint32_t getUInt();
    int32_t getLong();
    uint32_t getULong();
    uint16_t getUShort();
    int64_t getInt64();
    uint64_t getUInt64();
    double getDouble();
    GUID getGUID();
    std::u16string getString();
    std::vector<uint8_t> getBinary();

    // True when the current list holds a further item before its end. Outside any list: true
    // while bytes are left and the next one does not end a list.
    bool getComma();
    // The kind of the next item, without reading it; the end of the data raises.
    ListItem peekItem() const;
    // Skips one item; a nested list with all its content counts as one.
    void skipItem();
    // Skips the rest of the current list, stopping before its end of list.
    void skipListContent();

    bool atEnd() const noexcept { return pos_ == size_; }
    uint64_t offset() const noexcept { return pos_; }
    // The number of lists begun and not yet ended.
    int depth() const noexcept { return depth_; }

private:
    struct Integer {
        bool negative;
        uint64_t magnitude;  // the value, or for a negative one -(value+1)
    };
    [[noreturn]] void fail(const char* expected, const char* found, uint64_t at) const;
    [[noreturn]] void fail(const char* what, uint64_t at) const;
    uint8_t peekTag(const char* expected) const;
    void checkTag(uint8_t tag, const char* expected) const;
    void expectTag(uint8_t tag, const char* expected);
    void need(uint64_t count, const char* expected, uint64_t at) const;
    uint64_t getVarint(const char* expected);
    Integer getInteger(const char* expected);
    uint64_t getUnsigned(uint64_t max, const char* expected);
    int64_t getSigned(int64_t min, int64_t max, const char* expected);
    void checkNesting(int depth, uint64_t at) const;
    // Skips the payload of an item whose tag was just read.
    void skipPayload(uint8_t tag);

    std::vector<uint8_t> owned_;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace core

/*
 * Reads and writes strings, counts and 32-bit numbers in a binary layout with the lowest byte
 * first. Everything passes through readExactly and writeExactly, so a stream that ends early or
 * takes less raises an exception. Strings carry their length in front: narrow ones hold converted
 * bytes with "\r\n" for each '\n', wide ones 16-bit units. Both string readers collect chunks in a
 * local string and set out last, so a failed read leaves it as it was.
 */
#include "model/stream/LegacyStrings.h"

#include <algorithm>
#include <array>

#include "core/Exception.h"
#include "core/String.h"

namespace tabra {

namespace {

// Where a cut-short legacy string is reported from.
constexpr char16_t kReaderSource[] = u"StaticFunctions";
constexpr int kReaderSourceLine = 693;

constexpr uint8_t kLongLengthByte = 0xFF;
constexpr uint16_t kSecondLengthMark = 0xFFFE;
constexpr uint16_t kLongLengthWord = 0xFFFF;
constexpr size_t kNarrowChunkBytes = 100;
constexpr size_t kWideChunkUnits = 1023;

[[noreturn]] void throwWrongFormat(std::u16string text)
{
    throw core::FileException(core::FileException::kWrongFormat, kReaderSource, kReaderSourceLine, {},
                              std::move(text));
}

// Reads exactly size bytes; a stream that ends first raises the wrong-format error.
void readExactly(core::IByteStream& stream, void* buffer, size_t size, const char* what)
{
    auto* bytes = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    // read may deliver less than asked for, so the loop goes on until size is reached; 0 is taken
    // as the end of the stream. A size of 0 reads nothing.
    while (done < size) {
        size_t n = stream.read(bytes + done, size - done);
        if (n == 0)
            throwWrongFormat(core::string_printf("the %s ends after %zu of %zu bytes", what, done, size));
        done += n;
    }
}

void writeExactly(core::IByteStream& stream, const void* data, size_t size)
{
    if (size != 0 && stream.write(data, size) != size) throw core::IOException(u"a write in the legacy layout was cut short");
}

template <class T>
T readLittleEndian(core::IByteStream& stream, const char* what)
{
    std::array<uint8_t, sizeof(T)> bytes{};
    readExactly(stream, bytes.data(), bytes.size(), what);
    T value = 0;
    // From the highest byte down: 34 12 gives 0x12, then 0x1234, whatever the byte order of the
    // machine.
    for (size_t i = sizeof(T); i-- > 0;) value = static_cast<T>(value << 8 | bytes[i]);
    return value;
}

template <class T>
void writeLittleEndian(core::IByteStream& stream, T value)
{
    std::array<uint8_t, sizeof(T)> bytes{};
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    writeExactly(stream, bytes.data(), bytes.size());
}

// A u32 length that is negative as a signed number stands for the empty string.
uint32_t lengthOrEmpty(uint32_t length) { return static_cast<int32_t>(length) < 0 ? 0 : length; }

uint32_t readNarrowLength(core::IByteStream& stream)
{
    constexpr const char* what = "length of a legacy string";
    uint8_t first = readLittleEndian<uint8_t>(stream, what);
    if (first != kLongLengthByte) return first;
    uint16_t word = readLittleEndian<uint16_t>(stream, what);
    // The mark adds one more 16-bit field: FF FE FF 05 00 is 5. A second mark in a row stands for
    // the empty string.
    if (word == kSecondLengthMark) {
        word = readLittleEndian<uint16_t>(stream, what);
        if (word == kSecondLengthMark) return 0;
    }
    if (word != kLongLengthWord) return word;
    return lengthOrEmpty(readLittleEndian<uint32_t>(stream, what));
}

void checkLength(uint64_t length, uint64_t limit, const char* unit)
{
    if (length > limit)
        throwWrongFormat(core::string_printf("a legacy string of %llu %s exceeds the limit of %llu",
                                             static_cast<unsigned long long>(length), unit,
                                             static_cast<unsigned long long>(limit)));
}

}  // namespace

void writeNarrowString(core::IByteStream& stream, std::u16string_view text, const core::Converter& converter)
{
    std::string narrow = converter.narrow(text);
    std::string bytes;
    bytes.reserve(narrow.size() + static_cast<size_t>(std::count(narrow.begin(), narrow.end(), '\n')));
    // Each '\n' becomes two bytes, so "a\nb" is stored as 4. A '\r' already in the text is written
    // as it is, but dropped on reading.
    for (char c : narrow) {
        if (c == '\n') bytes.push_back('\r');
        bytes.push_back(c);
    }
    // Measured after the line ends have grown and before the first byte is written, so a refused
    // text leaves the stream untouched.
    if (bytes.size() > kMaxLegacyStringBytes)
        throw core::IllegalArgumentException(u"text", u"tabra", u"writeNarrowString",
                                             u"the text exceeds the limit of a legacy string");
    const auto length = static_cast<uint32_t>(bytes.size());
    // The shortest usable form is taken: 254 is FE, 255 is FF FF 00, 65534 is FF FF FF FE FF 00
    // 00.
    if (length < kLongLengthByte) {
        writeLittleEndian<uint8_t>(stream, static_cast<uint8_t>(length));
    } else {
        writeLittleEndian<uint8_t>(stream, kLongLengthByte);
        // 65534 would read as the mark of a second length field: it takes the long form too.
        if (length < kSecondLengthMark) {
            writeLittleEndian<uint16_t>(stream, static_cast<uint16_t>(length));
        } else {
            writeLittleEndian<uint16_t>(stream, kLongLengthWord);
            writeLittleEndian<uint32_t>(stream, length);
        }
    }
    writeExactly(stream, bytes.data(), bytes.size());
}

void readNarrowString(core::IByteStream& stream, std::u16string& out, const core::Converter& converter)
{
    const uint32_t length = readNarrowLength(stream);
    checkLength(length, kMaxLegacyStringBytes, "bytes");
    // The bytes are collected chunk by chunk, so memory grows with what arrives, not with the
    // stated length: 250 comes as 100, 100 and 50.
    std::string bytes;
    std::array<char, kNarrowChunkBytes> chunk{};
    for (uint32_t left = length; left > 0;) {
        size_t n = std::min<size_t>(left, chunk.size());
        readExactly(stream, chunk.data(), n, "legacy string");
        for (size_t i = 0; i < n; ++i)
            if (chunk[i] != '\r') bytes.push_back(chunk[i]);
        left -= static_cast<uint32_t>(n);
    }
    // Converted only once whole, so a character of several bytes split between two chunks stays
    // intact.
    out = converter.widen(bytes);
}

void readWideString(core::IByteStream& stream, std::u16string& out)
{
    // Read as signed: 0xFFFFFFFF is -1, and a count of 0 or less gives the empty string with
    // nothing more read.
    const auto count = static_cast<int32_t>(readLittleEndian<uint32_t>(stream, "length of a legacy wide string"));
    std::u16string text;
    if (count > 0) {
        checkLength(static_cast<uint32_t>(count), kMaxLegacyStringUnits, "units");
        std::array<uint8_t, kWideChunkUnits * 2> chunk{};
        for (auto left = static_cast<uint32_t>(count); left > 0;) {
            size_t units = std::min<size_t>(left, kWideChunkUnits);
            readExactly(stream, chunk.data(), units * 2, "legacy wide string");
            for (size_t i = 0; i < units; ++i) {
                auto unit = static_cast<char16_t>(chunk[2 * i] | chunk[2 * i + 1] << 8);
                // A zero unit drops the rest of its chunk only. Those bytes are consumed all the
                // same and the next chunk is still appended, so kWideChunkUnits affects the
                // result.
                if (unit == u'\0') break;
                text.push_back(unit);
            }
            left -= static_cast<uint32_t>(units);
        }
    }
    out = std::move(text);
}

void writeCount(core::IByteStream& stream, uint32_t count)
{
    // 65535 itself needs the long form FF FF FF FF 00 00, since FF FF announces a wider field;
    // 65534 is no mark here and stays at two bytes.
    if (count < kLongLengthWord) {
        writeLittleEndian<uint16_t>(stream, static_cast<uint16_t>(count));
    } else {
        writeLittleEndian<uint16_t>(stream, kLongLengthWord);
        writeLittleEndian<uint32_t>(stream, count);
    }
}

uint32_t readCount(core::IByteStream& stream)
{
    constexpr const char* what = "legacy count";
    uint16_t word = readLittleEndian<uint16_t>(stream, what);
    if (word != kLongLengthWord) return word;
    // Unlike a string length, a value above the signed range is returned as it is.
    return readLittleEndian<uint32_t>(stream, what);
}

// what names the value in the message raised when the stream ends early.
uint32_t readLegacyU32(core::IByteStream& stream, const char* what) { return readLittleEndian<uint32_t>(stream, what); }

void writeLegacyU32(core::IByteStream& stream, uint32_t value) { writeLittleEndian(stream, value); }

}  // namespace tabra

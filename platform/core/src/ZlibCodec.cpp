/*
 * Wraps zlib streams so that each result code becomes either progress or an exception.
 * Constructors start the zlib state and destructors end it; between them, run may be called
 * repeatedly and the stream's running totals carry over. Deflater::run in the header loops over
 * output pieces and leaves the verdict to check, while Inflater::run makes a single inflate call
 * and leaves looping, and noticing input that ends too early, to its caller.
 */
#include "ZlibCodec.h"

#include <string>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {
namespace {

constexpr char16_t kSource[] = u"Inflate";

int window_bits(DeflateFormat format)
{
    // zlib encodes the wrapper in the window size: with MAX_WBITS at 15, raw data gets -15, zlib
    // 15 and gzip 31. Both directions use this mapping, so they agree on the header.
    switch (format) {
    case DeflateFormat::Raw: return -MAX_WBITS;
    case DeflateFormat::Zlib: return MAX_WBITS;
    case DeflateFormat::Gzip: return MAX_WBITS + 16;
    }
    return MAX_WBITS;
}

std::u16string count(uint64_t value) { return utf8_to_utf16(std::to_string(value)); }

[[noreturn]] void fail(int line, std::u16string text)
{
    throw FileException(FileException::kWrongFormat, kSource, line, {}, std::move(text));
}

}  // namespace

DeflateFormat deflate_format(int value)
{
    if (value < 0 || value > static_cast<int>(DeflateFormat::Gzip))
        throw IllegalArgumentException(u"format", u"core", u"Deflate", u"unknown deflate format " + count(static_cast<uint64_t>(value)));
    return static_cast<DeflateFormat>(value);
}

Deflater::Deflater(DeflateFormat format, int level)
{
    if (level < Z_DEFAULT_COMPRESSION || level > Z_BEST_COMPRESSION)
        throw IllegalArgumentException(u"level", u"core", u"Deflate", u"compression level out of range");
    if (deflateInit2(&stream_, level, Z_DEFLATED, window_bits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw IOException(u"cannot start deflate compression");
}

Deflater::~Deflater() { deflateEnd(&stream_); }

void Deflater::check(int result) const
{
    // Z_BUF_ERROR only means no progress was possible. It occurs when the previous piece filled
    // the output exactly and nothing is left to write, and the loop in run then ends normally.
    if (result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR) return;
    throw IOException(u"deflate compression failed after " + count(stream_.total_in) + u" bytes");
}

Inflater::Inflater(DeflateFormat format, uint64_t limit) : limit_(limit)
{
    if (inflateInit2(&stream_, window_bits(format)) != Z_OK) throw IOException(u"cannot start inflation");
}

Inflater::~Inflater() { inflateEnd(&stream_); }

size_t Inflater::run(const uint8_t* input, size_t size, uint8_t* out, size_t outSize, size_t& produced)
{
    produced = 0;
    // After the end of the data nothing more is consumed, so bytes that follow it stay with the
    // caller.
    if (finished_ || outSize == 0) return 0;
    stream_.next_in = const_cast<Bytef*>(input);
    stream_.avail_in = static_cast<uInt>(size);
    stream_.next_out = out;
    stream_.avail_out = static_cast<uInt>(outSize);
    int result = inflate(&stream_, Z_NO_FLUSH);
    produced = outSize - stream_.avail_out;
    size_t used = size - stream_.avail_in;
    if (result == Z_STREAM_END) finished_ = true;
    else if (result == Z_NEED_DICT) fail(__LINE__, u"compressed data needs a preset dictionary");
    else if (result == Z_DATA_ERROR)
        fail(__LINE__, u"corrupt compressed data after " + count(stream_.total_in) + u" bytes: " +
                           utf8_to_utf16(stream_.msg ? stream_.msg : "invalid data"));
    else if (result == Z_MEM_ERROR) throw IOException(u"out of memory while inflating");
    else if (result != Z_OK && result != Z_BUF_ERROR) fail(__LINE__, u"inflation failed");
    // total_out counts over all calls, so the limit holds for the whole stream: with a limit of
    // 100, two calls producing 60 bytes each raise on the second.
    if (stream_.total_out > limit_)
        fail(__LINE__, u"inflated data exceeds the limit of " + count(limit_) + u" bytes");
    return used;
}

void Inflater::truncated() const
{
    fail(__LINE__, u"compressed data ends early, after " + count(stream_.total_in) + u" bytes");
}

}  // namespace core

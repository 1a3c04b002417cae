#include "ZipDeflateBlock.h"

#include "ext/Zip.h"

namespace ext {
namespace {

constexpr int kWindowBits = -15;  // raw deflate data, as ZIP entries hold it
constexpr int kMemoryLevel = 9;
constexpr size_t kOutputStep = size_t{64} << 10;

[[noreturn]] void fail() { throw ZIP64Exception(u"ZIP entry deflater: zlib failed while deflating"); }

}  // namespace

ZipBlockDeflateStream::ZipBlockDeflateStream(int32_t level)
{
    if (deflateInit2(&zlib_, level, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ZIP64Exception(u"ZIP entry deflater: zlib cannot start deflating");
}

ZipBlockDeflateStream::~ZipBlockDeflateStream() { deflateEnd(&zlib_); }

void ZipBlockDeflateStream::deflateBlock(ZipDeflateBlock& block)
{
    if (deflateReset(&zlib_) != Z_OK) fail();
    if (block.dictionary > 0 && deflateSetDictionary(&zlib_, block.bytes.data(), static_cast<uInt>(block.dictionary)) != Z_OK)
        fail();
    const uint8_t* own = block.bytes.data() + block.dictionary;
    const size_t size = block.ownSize();
    // zlib answers the initial value for no bytes.
    block.crc = size == 0 ? 0 : static_cast<uint32_t>(crc32(0, own, static_cast<uInt>(size)));
    zlib_.next_in = const_cast<Bytef*>(own);
    zlib_.avail_in = static_cast<uInt>(size);
    const int flush = block.last ? Z_FINISH : Z_SYNC_FLUSH;
    block.deflated.clear();
    int result = Z_OK;
    do {
        const size_t used = block.deflated.size();
        block.deflated.resize(used + kOutputStep);
        zlib_.next_out = block.deflated.data() + used;
        zlib_.avail_out = static_cast<uInt>(kOutputStep);
        result = deflate(&zlib_, flush);
        if (result == Z_STREAM_ERROR) fail();
        block.deflated.resize(used + kOutputStep - zlib_.avail_out);
    } while (zlib_.avail_out == 0 || (block.last && result != Z_STREAM_END));
}

}  // namespace ext

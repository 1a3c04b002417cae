#include "ZipDeflateBlock.h"

#include "ext/Zip.h"
#include "ext/ZipEntryDeflater.h"

namespace ext {
namespace {

constexpr int kWindowBits = -15;  // raw deflate data, as ZIP entries hold it
constexpr int kMemoryLevel = 9;
// zlib's bound of a block's deflate data at any level from 1 on, and the sync flush's marker.
constexpr size_t kDeflatedRoom =
    kZipDeflateBlockBytes + ((kZipDeflateBlockBytes + 7) >> 3) + ((kZipDeflateBlockBytes + 63) >> 6) + 5 + 16;

[[noreturn]] void fail() { throw ZIP64Exception(u"ZIP entry deflater: zlib failed while deflating"); }

}  // namespace

ZipDeflateBlock::ZipDeflateBlock() : deflated(new uint8_t[kDeflatedRoom]) {}

ZipBlockDeflateStream::ZipBlockDeflateStream(int32_t level)
{
    if (deflateInit2(&zlib_, level, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ZIP64Exception(u"ZIP entry deflater: zlib cannot start deflating");
}

ZipBlockDeflateStream::~ZipBlockDeflateStream() { deflateEnd(&zlib_); }

void ZipBlockDeflateStream::deflateBlock(ZipDeflateBlock& block)
{
    if (deflateReset(&zlib_) != Z_OK) fail();
    if (block.dictionary > 0 &&
        deflateSetDictionary(&zlib_, block.bytes.data(), static_cast<uInt>(block.dictionary)) != Z_OK)
        fail();
    const uint8_t* own = block.bytes.data() + block.dictionary;
    const size_t size = block.ownSize();
    // zlib answers the initial value for no bytes.
    block.crc = size == 0 ? 0 : static_cast<uint32_t>(crc32(0, own, static_cast<uInt>(size)));
    zlib_.next_in = const_cast<Bytef*>(own);
    zlib_.avail_in = static_cast<uInt>(size);
    zlib_.next_out = block.deflated.get();
    zlib_.avail_out = static_cast<uInt>(kDeflatedRoom);
    const int result = deflate(&zlib_, block.last ? Z_FINISH : Z_SYNC_FLUSH);
    if (zlib_.avail_out == 0 || result != (block.last ? Z_STREAM_END : Z_OK)) fail();
    block.deflatedSize = kDeflatedRoom - zlib_.avail_out;
}

}  // namespace ext

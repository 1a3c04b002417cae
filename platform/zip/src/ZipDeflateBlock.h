#pragma once
// One block of a ZIP entry and the zlib stream that deflates it, with the parameters libzip deflates
// entries with (raw deflate, a 32 KiB window, memory level 9, the default strategy).
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ext {

// How far back deflate data may refer: the block before's last bytes a block is deflated against.
inline constexpr size_t kZipDeflateWindowBytes = size_t{32} << 10;

struct ZipDeflateBlock {
    ZipDeflateBlock();

    std::vector<uint8_t> bytes;  // the dictionary, then the block's own bytes
    size_t dictionary = 0;       // leading bytes of the block before, referred to, not deflated
    bool last = false;           // the entry's last block: its data ends the deflate stream
    // Once deflated: its deflate data, in room for the most a block can deflate to (untouched
    // beyond what it holds), so that zlib never runs out of room and the bytes never depend on it.
    std::unique_ptr<uint8_t[]> deflated;
    size_t deflatedSize = 0;
    uint32_t crc = 0;  // of the block's own bytes

    size_t ownSize() const noexcept { return bytes.size() - dictionary; }
};

class ZipBlockDeflateStream {
public:
    // Raises ZIP64Exception when zlib cannot start.
    explicit ZipBlockDeflateStream(int32_t level);
    ~ZipBlockDeflateStream();
    ZipBlockDeflateStream(const ZipBlockDeflateStream&) = delete;
    ZipBlockDeflateStream& operator=(const ZipBlockDeflateStream&) = delete;

    // Deflates the block's own bytes against its dictionary into its data, which ends the deflate
    // stream for the last block and ends on a byte boundary (a sync flush) for any other, and sets
    // its CRC. Raises ZIP64Exception when zlib fails.
    void deflateBlock(ZipDeflateBlock& block);

private:
    z_stream zlib_{};
};

}  // namespace ext

/*
 * Builds a stand-alone picture file in memory from a stored picture, with the entry's kind
 * choosing the path. A bitmap passes through bitmapFile, whose pixel offset comes from
 * headerAndPaletteSize, and the finished file is then tried as PNG. Metafiles and encoded pictures
 * get no header here. The functions share no state, so they may be called in any order.
 */
#include "import/xls/drawing/StoredPictureFile.h"

#include <algorithm>

#include "core/Deflate.h"
#include "core/Picture.h"
#include "import/xls/drawing/OfficeArtStream.h"
#include "model/export/PicturePng.h"

namespace tabra::xls {

namespace {

constexpr size_t kFileHeaderSize = 14;
// Of the information header: its size, bits per pixel, compression and colours used.
constexpr size_t kBitCountOffset = 14;
constexpr size_t kCompressionOffset = 16;
constexpr size_t kColorsUsedOffset = 32;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kCoreHeaderSize = 12;
constexpr uint32_t kBitFields = 3;
constexpr size_t kColorMasksSize = 12;
constexpr size_t kPaletteEntrySize = 4;
constexpr size_t kCorePaletteEntrySize = 3;

void putU32(std::vector<uint8_t>& out, uint32_t value)
{
    // Lowest byte first, as the BMP format wants, whatever the host's byte order: 1078 becomes 36
    // 04 00 00 in hex.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// The bytes of the information header, its colour masks and its palette.
size_t headerAndPaletteSize(std::span<const uint8_t> bitmap)
{
    if (bitmap.size() < 4) return bitmap.size();
    const size_t header = u32At(bitmap, 0);
    if (header == kCoreHeaderSize) {
        const uint32_t bits = bitmap.size() >= kCoreHeaderSize ? u16At(bitmap, 10) : 0;
        return header + (bits <= 8 ? (size_t{1} << bits) * kCorePaletteEntrySize : 0);
    }
    // With an unknown or cut-off header the fields below cannot be read, so only the stated size
    // counts; bitmapFile limits it.
    if (header < kInfoHeaderSize || bitmap.size() < kInfoHeaderSize) return header;
    const uint32_t bits = u16At(bitmap, kBitCountOffset);
    const uint32_t used = u32At(bitmap, kColorsUsedOffset);
    const uint32_t compression = u32At(bitmap, kCompressionOffset);
    // A count of 0 means the full palette for the depth: 8 bits give 256 entries, so 40 + 256 * 4
    // = 1064 bytes.
    const size_t colors = used != 0 ? used : (bits <= 8 ? size_t{1} << bits : 0);
    // Only the 40-byte header has its masks behind it; longer ones hold them inside, and adding 12
    // would shift the pixels.
    const size_t masks = header == kInfoHeaderSize && compression == kBitFields ? kColorMasksSize : 0;
    return header + masks + colors * kPaletteEntrySize;
}

}  // namespace

std::vector<uint8_t> bitmapFile(std::span<const uint8_t> bitmap)
{
    std::vector<uint8_t> file{'B', 'M'};
    file.reserve(kFileHeaderSize + bitmap.size());
    putU32(file, uint32_t(kFileHeaderSize + bitmap.size()));
    putU32(file, 0);
    // The limit keeps the offset within the file when the bitmap is cut short.
    putU32(file, uint32_t(kFileHeaderSize + std::min(headerAndPaletteSize(bitmap), bitmap.size())));
    file.insert(file.end(), bitmap.begin(), bitmap.end());
    return file;
}

std::vector<uint8_t> storedPictureFile(const StoredPicture& picture)
{
    switch (picture.kind) {
    case StoredPicture::Kind::Bitmap: {
        std::vector<uint8_t> file = bitmapFile(picture.bytes);
        // Writers take PNG where they take no bitmap; a bitmap the service cannot read stays one.
        std::vector<uint8_t> png = pngOfPicture(core::Y4Picture::fromBytes(file));
        return png.empty() ? file : png;
    }
    case StoredPicture::Kind::Metafile:
        if (!picture.compressed) return picture.bytes;
        // An inflated size of 0 counts as not given, leaving the fixed maximum as the only limit.
        return core::inflate_bytes(picture.bytes.data(), picture.bytes.size(), core::DeflateFormat::Zlib,
                                   picture.inflatedSize != 0 ? std::min<uint64_t>(picture.inflatedSize, kMaxInflatedMetafile)
                                                             : kMaxInflatedMetafile);
    case StoredPicture::Kind::Encoded: return picture.bytes;
    case StoredPicture::Kind::None: break;
    }
    return {};
}

}  // namespace tabra::xls

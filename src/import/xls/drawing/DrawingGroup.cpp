#include "import/xls/drawing/DrawingGroup.h"

#include <algorithm>

#include "import/xls/drawing/FillPatterns.h"
#include "import/xls/drawing/OfficeArtStream.h"

namespace tabra::xls {

namespace {

constexpr size_t kPropertySize = 6;
// The fixed part of an FBSE record, before the blip it embeds.
constexpr size_t kFbseSize = 36;
// A blip's identifiers: one, or two for the instances that name a second one; raster blips
// add a tag byte.
constexpr size_t kUidSize = 16;
constexpr size_t kTagSize = 1;
// The header of a metafile blip: its inflated size, bounds, size in EMU, saved size,
// compression and filter.
constexpr size_t kMetafileHeaderSize = 34;
constexpr size_t kCompressionOffset = 32;
constexpr uint8_t kDeflated = 0x00;

// The instances of each blip kind that carry a second identifier.
bool hasSecondUid(uint16_t type, uint16_t instance) noexcept
{
    switch (type) {
    case kBlipEmf: return instance == 0x3D5;
    case kBlipWmf: return instance == 0x217;
    case kBlipPict: return instance == 0x543;
    case kBlipJpeg: case kBlipJpegCmyk: return instance == 0x46B || instance == 0x6E3;
    case kBlipPng: return instance == 0x6E1;
    case kBlipDib: return instance == 0x7A9;
    case kBlipTiff: return instance == 0x6E5;
    default: return false;
    }
}

StoredPicture readBlip(const OfficeArtHeader& blip, std::span<const uint8_t> body)
{
    StoredPicture picture;
    OfficeArtCursor in(body);
    in.skip(hasSecondUid(blip.type, blip.instance) ? 2 * kUidSize : kUidSize);
    switch (blip.type) {
    case kBlipEmf:
    case kBlipWmf: {
        const std::span<const uint8_t> header = in.take(kMetafileHeaderSize);
        if (header.size() < kMetafileHeaderSize) return picture;
        picture.kind = StoredPicture::Kind::Metafile;
        picture.inflatedSize = u32At(header, 0);
        picture.compressed = header[kCompressionOffset] == kDeflated;
        break;
    }
    case kBlipPict:
        // The metafile header of a PICT is not kept.
        in.skip(kMetafileHeaderSize);
        picture.kind = StoredPicture::Kind::Encoded;
        break;
    case kBlipJpeg: case kBlipPng: case kBlipTiff: case kBlipJpegCmyk:
        in.skip(kTagSize);
        picture.kind = StoredPicture::Kind::Encoded;
        break;
    case kBlipDib:
        in.skip(kTagSize);
        picture.kind = StoredPicture::Kind::Bitmap;
        break;
    default: return picture;
    }
    const std::span<const uint8_t> data = in.take(in.left());
    picture.bytes.assign(data.begin(), data.end());
    if (picture.kind == StoredPicture::Kind::Bitmap) picture.pattern = patternFromBitmap(picture.bytes);
    return picture;
}

// One FBSE: its fixed part, then the blip it embeds (a name, which the store never holds in a
// workbook, is not looked for).
StoredPicture readFbse(std::span<const uint8_t> body)
{
    OfficeArtCursor in(body);
    in.skip(kFbseSize);
    OfficeArtHeader blip;
    if (!in.header(blip)) return {};
    return readBlip(blip, in.take(blip.length));
}

void readStore(std::span<const uint8_t> body, DrawingGroup& group)
{
    OfficeArtCursor in(body);
    for (OfficeArtHeader child; in.header(child);) {
        const std::span<const uint8_t> childBody = in.take(child.length);
        if (child.type == kFbse) group.pictures.push_back(readFbse(childBody));
    }
}

void readDggContainer(std::span<const uint8_t> body, DrawingGroup& group)
{
    OfficeArtCursor in(body);
    for (OfficeArtHeader child; in.header(child);) {
        const std::span<const uint8_t> childBody = in.take(child.length);
        if (child.type == kBStoreContainer) readStore(childBody, group);
        if (child.type == kFopt) group.defaultProperties = readPropertyTable(childBody, child.instance);
    }
}

}  // namespace

std::vector<ShapeProperty> readPropertyTable(std::span<const uint8_t> body, uint16_t count)
{
    std::vector<ShapeProperty> properties(std::min<size_t>(count, body.size() / kPropertySize));
    for (size_t i = 0; i < properties.size(); ++i)
        properties[i] = {u16At(body, i * kPropertySize), u32At(body, i * kPropertySize + 2)};
    return properties;
}

DrawingGroup readDrawingGroup(std::span<const uint8_t> bytes)
{
    DrawingGroup group;
    OfficeArtCursor in(bytes);
    for (OfficeArtHeader record; in.header(record);) {
        const std::span<const uint8_t> body = in.take(record.length);
        if (record.type == kDggContainer) readDggContainer(body, group);
    }
    return group;
}

}  // namespace tabra::xls

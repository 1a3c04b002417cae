/*
 * Tells a picture's format from its leading bytes and gives each format a short name for messages.
 * The sniffer tries fixed signatures and small header tests one after another, and the first match
 * decides. It decodes nothing, and each test checks that the buffer is long enough before it
 * reads. No state is kept, so the functions can be called in any order.
 */
#include "image/PictureFormat.h"

#include <algorithm>
#include <cstring>

namespace image {

namespace {

// SVG is told by an "<svg" element within this many bytes of a text that starts with markup.
constexpr size_t kSvgSniffLength = 4096;
// The header sizes of the DIB versions.
constexpr uint32_t kDibHeaderSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};
constexpr size_t kBmpFileHeaderSize = 14;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr size_t kEmfSignatureOffset = 40;

bool startsWith(const uint8_t* data, size_t size, std::string_view magic)
{
    return size >= magic.size() && std::memcmp(data, magic.data(), magic.size()) == 0;
}

uint32_t le32(const uint8_t* p)
{
    // Each byte is widened to uint32_t before the shift, because a promoted int could not hold a
    // byte of 0x80 or more shifted by 24.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool isBmp(const uint8_t* data, size_t size)
{
    // 18 bytes are needed: the 14 of the file header and the 4 of the DIB header size read next.
    // Text that merely begins with BM fails the size lookup unless those bytes happen to match.
    if (!startsWith(data, size, "BM") || size < kBmpFileHeaderSize + 4) return false;
    uint32_t header = le32(data + kBmpFileHeaderSize);
    return std::find(std::begin(kDibHeaderSizes), std::end(kDibHeaderSizes), header) != std::end(kDibHeaderSizes);
}

bool isIco(const uint8_t* data, size_t size)
{
    // Reserved 0, type 1 (icon) or 2 (cursor), at least one image.
    return size >= 6 && le16(data) == 0 && (le16(data + 2) == 1 || le16(data + 2) == 2) && le16(data + 4) > 0;
}

bool isEmf(const uint8_t* data, size_t size)
{
    return size >= kEmfSignatureOffset + 4 && le32(data) == 1 && le32(data + kEmfSignatureOffset) == kEmfSignature;
}

bool isWmf(const uint8_t* data, size_t size)
{
    if (startsWith(data, size, "\xD7\xCD\xC6\x9A")) return true;  // placeable header
    // Standard header: type 1 (memory) or 2 (disk), header of 9 words, version 1.0 or 3.0.
    return size >= 6 && (le16(data) == 1 || le16(data) == 2) && le16(data + 2) == 9 &&
           (le16(data + 4) == 0x0100 || le16(data + 4) == 0x0300);
}

bool isSvg(const uint8_t* data, size_t size)
{
    size_t at = startsWith(data, size, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < size && (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n')) ++at;
    if (at >= size || data[at] != '<') return false;
    // The window counts from the start of the data, so a byte order mark, prolog or comment ahead
    // of the element uses up part of it.
    std::string_view text(reinterpret_cast<const char*>(data), std::min(size, kSvgSniffLength));
    return text.find("<svg") != std::string_view::npos;
}

}  // namespace

PictureFormat sniff_picture_format(const uint8_t* data, size_t size) noexcept
{
    if (!data) return kUnknownPictureFormat;
    if (startsWith(data, size, "\x89PNG\r\n\x1A\n")) return kPngPicture;
    if (startsWith(data, size, "\xFF\xD8\xFF")) return kJpegPicture;
    if (startsWith(data, size, "GIF87a") || startsWith(data, size, "GIF89a")) return kGifPicture;
    if (isBmp(data, size)) return kBmpPicture;
    // The length is passed because both signatures hold a zero byte; built from the bare literal,
    // the second view would end after MM and match any data starting so.
    if (startsWith(data, size, std::string_view("II*\0", 4)) || startsWith(data, size, std::string_view("MM\0*", 4)))
        return kTiffPicture;
    if (startsWith(data, size, "PK\x03\x04")) return kZipPicture;
    if (isEmf(data, size)) return kEmfPicture;
    if (isWmf(data, size)) return kWmfPicture;
    if (isIco(data, size)) return kIcoPicture;
    if (isSvg(data, size)) return kSvgPicture;
    return kUnknownPictureFormat;
}

std::u16string_view picture_format_name(PictureFormat format) noexcept
{
    switch (format) {
    case kBmpPicture: return u"BMP";
    case kGifPicture: return u"GIF";
    case kIcoPicture: return u"ICO";
    case kJpegPicture: return u"JPEG";
    case kPngPicture: return u"PNG";
    case kTiffPicture: return u"TIFF";
    case kEmfPicture: return u"EMF";
    case kWmfPicture: return u"WMF";
    case kSvgPicture: return u"SVG";
    case kZipPicture: return u"ZIP";
    case kUnknownPictureFormat: break;
    }
    return u"unknown";
}

}  // namespace image

/*
 * Turns encoded bytes into an image object. The bytes are sniffed, then either decoded to pixels
 * or, for known formats without a decoder here, measured from the header. The outcome travels as
 * one Content, by moves, into a PictureImage, which does not change it afterwards; the encoded
 * bytes are kept in both cases. The placeholder image takes the same path from a PNG embedded
 * here.
 */
#include <algorithm>

#include "PictureDecoders.h"
#include "PictureObjects.h"
#include "PictureSize.h"

namespace image::detail {

namespace {

struct Content {
    PictureFormat format = kUnknownPictureFormat;
    core::Size size;
    std::vector<uint8_t> pixels;  // empty for pictures kept as bytes
    std::vector<uint8_t> bytes;
};

class PictureImage : public core::ObjectRoot, public IPictureImage {
public:
    PictureImage(Content content, bool errorImage) : content_(std::move(content)), errorImage_(errorImage)
    {
        // Visits the alpha byte of each BGRA pixel and stops at the first that is not 255. With
        // alphas 255 and 128 it reads indexes 3 and 7 and ends true. Without pixels it stays
        // false, so false does not prove an undecoded picture opaque.
        for (size_t i = 3; i < content_.pixels.size() && !hasAlpha_; i += 4) hasAlpha_ = content_.pixels[i] != 255;
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPictureImage>(this, iid); }

    PictureFormat format() override { return content_.format; }
    core::Size size() override { return content_.size; }
    // Null is how a caller recognises a picture kept as bytes; data() of an empty vector need not
    // be null.
    const uint8_t* pixels() override { return content_.pixels.empty() ? nullptr : content_.pixels.data(); }
    bool hasAlpha() override { return hasAlpha_; }
    const std::vector<uint8_t>& bytes() override { return content_.bytes; }
    bool isErrorImage() override { return errorImage_; }

private:
    Content content_;
    bool errorImage_;
    bool hasAlpha_ = false;
};

Content decode(std::vector<uint8_t> bytes)
{
    Content content;
    content.format = sniff_picture_format(bytes.data(), bytes.size());
    Pixels (*decoder)(const std::vector<uint8_t>&) = nullptr;
    switch (content.format) {
    case kPngPicture: decoder = decode_png; break;
    case kJpegPicture: decoder = decode_jpeg; break;
    case kGifPicture: decoder = decode_gif; break;
    case kBmpPicture: decoder = decode_bmp; break;
    case kUnknownPictureFormat: throw_image_error(content.format, u"the data is of no known picture format");
    default: break;
    }
    if (decoder) {
        Pixels pixels = decoder(bytes);
        content.size = pixels.size;
        content.pixels = std::move(pixels.bgra);
    } else {
        // A header that gives no size leaves the default Size and is no error here, while a
        // damaged one still raises.
        content.size = natural_picture_size(content.format, bytes).value_or(core::Size{});
    }
    // Moved last, since the decoder and the size reader both work on bytes.
    content.bytes = std::move(bytes);
    return content;
}

core::ComPtr<IPictureImage> create(Content content, bool errorImage)
{
    core::ComPtr<IPictureImage> image;
    HRESULT hr = core::create_plain<PictureImage>(IPictureImage::iid, image.putVoid(), std::move(content), errorImage);
    // std::bad_alloc is no image::ImageException, so handlers for unreadable pictures let it pass.
    if (failed(hr)) throw std::bad_alloc();
    return image;
}

// The error image: 16 x 16 pixels, a red frame and cross on light grey.
constexpr uint8_t kErrorImagePng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x91, 0x68, 0x36, 0x00, 0x00, 0x00, 0x4A, 0x49,
    0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x38, 0xC3, 0xC0, 0x40, 0x12, 0x02, 0xE1, 0x0F, 0x44, 0x03, 0x84, 0x06, 0x82,
    0xDA, 0xE0, 0xCA, 0x10, 0x36, 0xE0, 0xD1, 0x83, 0xAC, 0x06, 0xC5, 0x49, 0x58, 0xF5, 0xA0, 0x29, 0x40, 0xF7, 0x03,
    0x41, 0x2E, 0x16, 0x4F, 0xE3, 0x71, 0x24, 0xCE, 0x50, 0x3A, 0x83, 0x5B, 0x9C, 0x1A, 0x1A, 0x48, 0x73, 0x12, 0x69,
    0x9E, 0x26, 0x2D, 0x58, 0x49, 0x8B, 0x38, 0x72, 0x92, 0x06, 0x09, 0x89, 0x8F, 0x24, 0x04, 0x00, 0xB4, 0xE5, 0x26,
    0xCF, 0x88, 0xD6, 0x07, 0xA7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

}  // namespace

core::ComPtr<IPictureImage> read_picture_image(std::vector<uint8_t> bytes)
{
    return create(decode(std::move(bytes)), false);
}

core::ComPtr<IPictureImage> error_image()
{
    // Built on the first call and then shared; if building throws, the next call tries again.
    static const core::ComPtr<IPictureImage> image =
        create(decode(std::vector<uint8_t>(std::begin(kErrorImagePng), std::end(kErrorImagePng))), true);
    return image;
}

}  // namespace image::detail

/*
 * Answers questions about a picture value: its format, its size, its image object. A call builds a
 * PictureContent, which settles whether the picture offers an image object or encoded bytes, and
 * then uses the object directly or sniffs, measures or decodes the bytes. The service keeps no
 * state and caches nothing, so asking twice for the image of encoded bytes decodes them twice.
 * Unreadable content surfaces as image::ImageException, which some calls turn into a fallback
 * value.
 */
#include "image/PictureService.h"

#include "PictureObjects.h"
#include "PictureSize.h"
#include "PictureSource.h"
#include "image/ImageException.h"

namespace core {

namespace {

using image::IPictureImage;

constexpr int32_t kFullScale = 100;

// What a picture holds: an image object, or encoded bytes (its own, or read from its URL).
class PictureContent {
public:
    // Sources are tried in a fixed order: an object that answers IPictureImage, the picture's own
    // bytes, then its URL. After a normal return either image_ is set or bytes() gives the data; a
    // picture that fits none of these raises.
    explicit PictureContent(const Y4Picture& picture) : picture_(picture)
    {
        image_ = query<IPictureImage>(picture.object().get());
        if (image_ || picture.hasBytes()) return;
        if (picture.kind() == kUrlPicture) {
            if (picture.url() == kErrorImageUrl)
                image_ = image::detail::error_image();
            else
                loaded_ = image::detail::read_picture_url(picture.url());
            return;
        }
        if (picture.kind() == kLibraryPicture)
            throw image::ImageException(u"a library picture is read through its picture context");
        if (picture.object()) throw image::ImageException(u"the picture's rendered object is no picture image");
        throw image::ImageException(u"the picture is empty");
    }
    PictureContent(const PictureContent&) = delete;
    PictureContent& operator=(const PictureContent&) = delete;

    const ComPtr<IPictureImage>& image() const noexcept { return image_; }
    const std::vector<uint8_t>& bytes() const noexcept { return picture_.hasBytes() ? picture_.bytes() : loaded_; }
    // The picture's own bytes are copied because the picture is const; loaded bytes are moved out,
    // after which bytes() must not be relied on.
    std::vector<uint8_t> takeBytes() { return picture_.hasBytes() ? picture_.bytes() : std::move(loaded_); }
    image::PictureFormat sniffedFormat() const noexcept
    {
        return image::sniff_picture_format(bytes().data(), bytes().size());
    }

private:
    // Held by reference, so the picture must outlive this object.
    const Y4Picture& picture_;
    ComPtr<IPictureImage> image_;
    std::vector<uint8_t> loaded_;
};

class PictureService : public ObjectRoot, public IPictureService {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IPictureService>(this, iid); }

    image::PictureFormat getFormat(const Y4Picture& picture) override
    {
        try {
            PictureContent content(picture);
            return content.image() ? content.image()->format() : content.sniffedFormat();
        } catch (const image::ImageException&) {
            // Also reached for an empty picture and for a library picture with neither image nor
            // bytes.
            return image::kUnknownPictureFormat;
        }
    }

    Size getNaturalSize(const Y4Picture& picture, int32_t scalePercent) override
    {
        PictureContent content(picture);
        Size size;
        if (content.image()) {
            size = content.image()->size();
        } else {
            image::PictureFormat format = content.sniffedFormat();
            if (format == image::kUnknownPictureFormat)
                throw image::ImageException(u"the picture's data is of no known picture format");
            auto found = image::detail::natural_picture_size(format, content.bytes());
            if (!found)
                throw image::ImageException(std::u16string(image::picture_format_name(format)) +
                                            u" picture: the data gives no size");
            size = *found;
        }
        // Zero or a negative percentage means full size; 150 turns 16 x 16 into 24 x 24.
        int32_t scale = scalePercent > 0 ? scalePercent : kFullScale;
        return {MulDiv(size.cx, scale, kFullScale), MulDiv(size.cy, scale, kFullScale)};
    }

    ComPtr<IPictureImage> getImage(const Y4Picture& picture) override
    {
        PictureContent content(picture);
        if (content.image()) return content.image();
        return image::detail::read_picture_image(content.takeBytes());
    }

    ComPtr<IPictureImage> getImageOrError(const Y4Picture& picture) override
    {
        try {
            return getImage(picture);
        } catch (const image::ImageException&) {
            return image::detail::error_image();
        }
    }

    Y4Picture buildPicture(const Y4Picture& picture) override
    {
        // A library picture with no held image cannot be read without its context, so it gives a
        // default picture instead of raising.
        if (picture.isEmpty() || (picture.kind() == kLibraryPicture && !picture.holdsImage())) return {};
        ComPtr<IPictureImage> image = getImage(picture);
        Y4Picture built = picture;
        built.setKind(kHeldPicture);
        if (!built.hasBytes()) built.setBytes(image->bytes());
        // With the image attached, later calls find it through object() and skip decoding.
        built.setObject(ComPtr<IUnknown>(image.get()));
        return built;
    }

    ComPtr<IUnknown> render(const Y4Picture& picture, IPictureContext*, int32_t, bool, bool) override
    {
        try {
            return ComPtr<IUnknown>(getImage(picture).get());
        } catch (const image::ImageException&) {
            // Failure gives null here, unlike getImageOrError, which hands out the placeholder.
            return nullptr;
        }
    }
};

}  // namespace

ComPtr<IPictureService> create_picture_service()
{
    ComPtr<IPictureService> service;
    create_plain<PictureService>(IPictureService::iid, service.putVoid());
    return service;
}

}  // namespace core

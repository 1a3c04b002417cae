/*
 * Turns a ZIP archive of equally sized, numbered PNG entries into one wide strip and marks the
 * part of one picture in it. The set method has readCollection open the archive and decode the
 * entries into a map by index, then copies each picture into its slot and records size, count and
 * part for the getters. Until a set succeeds, the getters answer the initial values. Each set
 * reads and decodes the whole archive again.
 */
#include "services/PictureCollection.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Narrow.h"
#include "core/Picture.h"
#include "core/Utf.h"
#include "ext/Zip.h"
#include "image/ImageException.h"
#include "image/PictureService.h"

namespace services {

namespace {

constexpr std::u16string_view kPictureSuffix = u".png";
constexpr size_t kBytesPerPixel = 4;

// The index an entry name gives ("12.png" gives 12); none for other names.
std::optional<int32_t> indexOfEntry(std::u16string_view name)
{
    if (name.size() <= kPictureSuffix.size() || !name.ends_with(kPictureSuffix)) return std::nullopt;
    const std::string digits = core::utf16_to_utf8(name.substr(0, name.size() - kPictureSuffix.size()));
    int32_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole name before the suffix must be a number: "12a.png" stops early and is refused, as
    // is "-0.png", whose value alone would pass.
    if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '-' || index >= kMaxCollectionPictures)
        return std::nullopt;
    return index;
}

// The pictures of a collection, decoded, by index.
struct Collection {
    std::map<int32_t, core::ComPtr<image::IPictureImage>> pictures;
    // Taken from the first picture; the others must match it, since the strip is divided into
    // equal slots.
    core::Size pictureSize;
};

Collection readCollection(image::IPictureImage& archive)
{
    if (archive.format() != image::kZipPicture) throw image::ImageException(u"the picture is no picture collection");
    const core::ComPtr<ext::IZipReader> reader = ext::create_zip_reader();
    try {
        reader->openMemory(archive.bytes(), u"");
    } catch (const ext::ZIP64Exception& error) {
        throw image::ImageException(u"the picture collection cannot be read: " + error.message());
    }
    const core::ComPtr<core::IPictureService> decoder = core::create_picture_service();
    Collection collection;
    for (size_t entry = 0; entry < reader->entryCount(); ++entry) {
        const std::optional<int32_t> index = indexOfEntry(reader->entry(entry).name);
        // Entries with other names are passed over without an error, so an archive may carry
        // further files.
        if (!index) continue;
        core::ComPtr<image::IPictureImage> picture = decoder->getImage(core::Y4Picture::fromBytes(reader->readEntry(entry)));
        if (!picture->pixels()) throw image::ImageException(u"a picture of the collection is no raster picture");
        if (collection.pictures.empty())
            collection.pictureSize = picture->size();
        else if (picture->size() != collection.pictureSize)
            throw image::ImageException(u"the pictures of the collection differ in size");
        // Names such as "7.png" and "07.png" give the same index; the later entry replaces the
        // earlier.
        collection.pictures[*index] = std::move(picture);
    }
    return collection;
}

class CollectionImage : public core::ObjectRoot, public image::IPictureImage, public IPictureCollection {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<image::IPictureImage, IPictureCollection>(this, iid); }

    // Maps index to a position counted from first: index 102 with first 100 is position 2, which
    // reads "2.png". Returns false when that position is out of range or has no picture; an
    // unusable archive throws instead. A false return leaves the previous strip as it was, because
    // members are assigned only further down.
    bool set(image::IPictureImage* archive, int32_t first, int32_t index) override
    {
        if (!archive) throw image::ImageException(u"no picture collection was given");
        Collection collection = readCollection(*archive);
        // Widened to 64 bits so that the subtraction cannot overflow for extreme arguments.
        const int64_t offset = int64_t{index} - first;
        if (offset < 0 || offset >= kMaxCollectionPictures) return false;
        const auto position = static_cast<int32_t>(offset);
        if (!collection.pictures.count(position)) return false;
        const core::Size size = collection.pictureSize;
        // The highest index plus one, not the number of entries: pictures 0 and 5 give six slots.
        // The map is not empty here, since position was found in it.
        const int32_t count = collection.pictures.rbegin()->first + 1;
        const int64_t width = int64_t{size.cx} * count;
        // Checked before the buffer is allocated, as a single entry with a high index is enough to
        // make the strip very wide.
        if (width * size.cy > image::kMaxPicturePixels)
            throw image::ImageException(u"the picture collection has more pixels than the limit");
        // Zero filled, so slots without a picture stay fully transparent.
        std::vector<uint8_t> pixels(static_cast<size_t>(width * size.cy) * kBytesPerPixel, 0);
        const size_t rowBytes = static_cast<size_t>(size.cx) * kBytesPerPixel;
        // Rows are copied one at a time because a strip row is longer than a picture row. For 16
        // pixel wide pictures and a count of 3, row 1 of picture 2 starts at byte (1 * 48 + 2 *
        // 16) * 4 = 320.
        for (const auto& [at, picture] : collection.pictures)
            for (int32_t y = 0; y < size.cy; ++y)
                std::copy_n(picture->pixels() + static_cast<size_t>(y) * rowBytes, rowBytes,
                            pixels.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(y) * static_cast<size_t>(width) +
                                                                    static_cast<size_t>(at) * static_cast<size_t>(size.cx)) *
                                                                   kBytesPerPixel));
        pixels_ = std::move(pixels);
        bytes_ = archive->bytes();
        size_ = {core::narrow<int32_t>(width), size.cy};
        count_ = count;
        index_ = index;
        // Position 2 at width 16 spans x from 32 to 48, over the full height.
        part_ = {position * size.cx, 0, (position + 1) * size.cx, size.cy};
        hasAlpha_ = false;
        // Byte 3 of each pixel is its alpha. The scan stops at the first value below 255, so an
        // empty slot also makes the strip count as having alpha.
        for (size_t i = 3; i < pixels_.size() && !hasAlpha_; i += kBytesPerPixel) hasAlpha_ = pixels_[i] != 255;
        return true;
    }
    int32_t index() override { return index_; }
    int32_t count() override { return count_; }
    core::Rect part() override { return part_; }

    image::PictureFormat format() override { return image::kZipPicture; }
    core::Size size() override { return size_; }
    const uint8_t* pixels() override { return pixels_.empty() ? nullptr : pixels_.data(); }
    bool hasAlpha() override { return hasAlpha_; }
    // The archive as it was given, not the strip's pixels, in keeping with the ZIP format reported
    // above.
    const std::vector<uint8_t>& bytes() override { return bytes_; }
    bool isErrorImage() override { return false; }

private:
    std::vector<uint8_t> pixels_;
    std::vector<uint8_t> bytes_;
    core::Size size_;
    int32_t count_ = 0;
    int32_t index_ = -1;
    core::Rect part_;
    bool hasAlpha_ = false;
};

}  // namespace

void register_picture_collection(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = kPictureCollectionClassId, .creator = &core::creator_plain_only<CollectionImage>});
}

}  // namespace services

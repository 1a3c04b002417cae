// Picture collections: the collection's image lays the pictures of a ZIP archive side by side by
// index, an object stands for one of them, and archives that are no collection are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Process.h"
#include "core/Stream.h"
#include "ext/Zip.h"
#include "image/ImageException.h"
#include "image/PictureService.h"
#include "services/PictureCollection.h"

namespace {

// A 2x2 opaque red PNG.
const std::vector<uint8_t> kRed2x2 = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x84, 0x41, 0x08, 0x0C, 0x01, 0x45, 0xCC, 0x07,
    0xF9, 0xCA, 0x27, 0x19, 0xCF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Packs the entries in the order given into a ZIP held in memory. The archive has to be closed
// before it is read, since a ZIP's directory is written at its end, and the stream goes back to
// its start because packing left it behind the last byte.
std::vector<uint8_t> zipOf(const std::vector<std::pair<std::u16string, std::vector<uint8_t>>>& entries)
{
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    const core::ComPtr<ext::IZipPacker> packer = ext::create_zip_packer();
    packer->openArchiveOnStream(stream.get(), {}, {}, 0, 0, 0, 0);
    for (const auto& [name, bytes] : entries) packer->addEntry(name, bytes.data(), bytes.size(), ext::ZipMethod::Deflated);
    packer->closeArchive();
    stream->seek(0, core::SeekOrigin::Begin);
    return core::read_all(*stream, 1u << 20);
}

// Gives each test a process and a collection of its own. The class is registered before an object
// of it is asked for, and as members are destroyed in reverse order, the collection is released
// before the process that made it.
class PictureCollectionTest : public ::testing::Test {
protected:
    PictureCollectionTest()
    {
        services::register_picture_collection(process);
        collection = process.createObject<services::IPictureCollection>(services::kPictureCollectionClassId);
    }
    // The picture service passes a ZIP on without judging its entries, so even a damaged one comes
    // back as an image here and it is left to set() to refuse it.
    core::ComPtr<image::IPictureImage> archiveOf(std::vector<uint8_t> bytes)
    {
        return core::create_picture_service()->getImage(core::Y4Picture::fromBytes(std::move(bytes)));
    }

    core::ZOKA_Process process;
    core::ComPtr<services::IPictureCollection> collection;
};

TEST_F(PictureCollectionTest, StandsForOnePictureOfTheCollectionsStrip)
{
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->index(), -1);
    // The names give the positions, not the order in the archive: 3 is the highest, so the strip
    // has the four positions 0 to 3. readme.txt and -1.png add none.
    const auto archive = archiveOf(zipOf({{u"3.png", kRed2x2}, {u"1.png", kRed2x2}, {u"readme.txt", {'x'}}, {u"-1.png", kRed2x2}}));
    ASSERT_EQ(archive->format(), image::kZipPicture);
    // (index, first, found, part left)
    const std::tuple<int32_t, int32_t, bool, int32_t> cases[] = {
        {1, 0, true, 2}, {3, 0, true, 6}, {2, 0, false, 0}, {0, 0, false, 0}, {4, 1, true, 6},
        {-1, 0, false, 0}, {INT32_MIN, INT32_MAX, false, 0}, {INT32_MAX, INT32_MIN, false, 0}};
    // The position is index less first: 4 from 1 is position 3, whose left edge is 3 * 2 = 6. In
    // 32 bits INT32_MIN less INT32_MAX would wrap round to 1, a position that has a picture, so
    // the extreme pairs must not be taken for hits.
    for (const auto& [index, first, found, left] : cases) {
        SCOPED_TRACE(std::to_string(index) + " from " + std::to_string(first));
        ASSERT_EQ(collection->set(archive.get(), first, index), found);
        if (!found) continue;
        EXPECT_EQ(collection->index(), index);
        EXPECT_EQ(collection->count(), 4);
        const core::Rect part = collection->part();
        EXPECT_EQ(part.left, left);
        EXPECT_EQ(part.width(), 2);
        EXPECT_EQ(part.height(), 2);
    }
    // The strip: positions 1 and 3 red, 0 and 2 transparent.
    const auto image = core::query<image::IPictureImage>(collection);
    // The last three calls of set() found nothing, yet the strip is still there: 4 positions of 2
    // pixels.
    ASSERT_EQ(image->size(), (core::Size{8, 2}));
    const uint8_t* pixels = image->pixels();
    for (int32_t x = 0; x < 8; ++x) {
        const uint8_t* bgra = pixels + 4 * x;
        // x / 2 is the position, so x = 2, 3, 6 and 7 are red; only the top row is looked at.
        const bool red = (x / 2) % 2 == 1;
        EXPECT_EQ(bgra[2], red ? 255 : 0) << x;
        EXPECT_EQ(bgra[3], red ? 255 : 0) << x;
    }
    EXPECT_TRUE(image->hasAlpha());
}

TEST_F(PictureCollectionTest, ArchivesThatAreNoCollectionAreRefused)
{
    const std::vector<uint8_t> green1x1 = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
        0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0xF8, 0xCF, 0xF0, 0x1F, 0x00, 0x04, 0x01, 0x01, 0xFF,
        0x71, 0xEB, 0x47, 0xE5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    std::vector<uint8_t> truncated = zipOf({{u"1.png", kRed2x2}});
    // Cutting off the second half takes the ZIP's directory with it.
    truncated.resize(truncated.size() / 2);
    const std::vector<uint8_t> cases[] = {
        zipOf({{u"1.png", kRed2x2}, {u"2.png", green1x1}}),  // pictures of different sizes
        zipOf({{u"1.png", {'n', 'o', 'p', 'e'}}}),           // an entry that is no picture
        truncated,                                           // a damaged archive
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto archive = archiveOf(cases[i]);
        // The first two archives do have a 1.png, so the error comes from their content and not
        // from a missed index; in the first, the picture of another size is not even the one asked
        // for. One collection serves all cases, and its index must still be -1 after each refusal.
        EXPECT_THROW(collection->set(archive.get(), 0, 1), image::ImageException) << i;
        EXPECT_EQ(collection->index(), -1) << i;
    }
    EXPECT_THROW(collection->set(archiveOf(kRed2x2).get(), 0, 1), image::ImageException);
    EXPECT_THROW(collection->set(nullptr, 0, 1), image::ImageException);
}

}  // namespace

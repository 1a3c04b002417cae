// The picture store: no container without pictures; an FBSE holding the PNG record of a picture
// with the entry's UID, the sizes of both and the store's length.
#include "export/excel/officeart/OfficeArtBlipWriter.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

const uint32_t kStoreHeader = officeArtHeaderWord(0xF001, 1, 0x0F);
const uint32_t kFbseHeader = officeArtHeaderWord(0xF007, 6, 2);

TEST(OfficeArtPictureStoreTest, AStoreWithoutPicturesWritesNothing)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    OfficeArtOptionalContainerScope store(kStoreHeader);
    root.open(store);
    root.close();
    EXPECT_TRUE(out.bytes().empty());
}

TEST(OfficeArtPictureStoreTest, APictureFillsItsFbseAndTheStoreCountsBoth)
{
    for (const size_t pngSize : {size_t{0}, size_t{5}, size_t{3000}}) {
        test::MemoryBiff out;
        BiffScope root(out.stream);
        OfficeArtOptionalContainerScope store(kStoreHeader);
        root.open(store);
        store.writeHeaderOnce();
        store.writeHeaderOnce();

        Bytes fbseBody(36, 0);
        for (int i = 0; i < 16; ++i) fbseBody[2 + i] = static_cast<uint8_t>(0xA0 + i);
        OfficeArtContainerScope<OfficeArtBytesRecord> fbse(OfficeArtBytesRecord(kFbseHeader, fbseBody));
        store.open(fbse);
        Bytes png(pngSize);
        for (size_t i = 0; i < pngSize; ++i) png[i] = static_cast<uint8_t>(i * 13);
        const core::ComPtr<core::IByteStream> pngStream = core::create_memory_stream(png);
        pngStream->seek(2, core::SeekOrigin::Begin);  // read from the start whatever the position
        writeOfficeArtBlip(fbse, *pngStream);
        store.close();
        store.total += fbse.total;
        root.close();

        const Bytes bytes = out.bytes();
        ASSERT_EQ(bytes.size(), 8 + 8 + 36 + 25 + pngSize);
        EXPECT_EQ(loadU32(bytes.data()), kStoreHeader);
        EXPECT_EQ(loadU32(bytes.data() + 4), 8 + 36 + 25 + pngSize);
        EXPECT_EQ(loadU32(bytes.data() + 8), kFbseHeader);
        EXPECT_EQ(loadU32(bytes.data() + 12), 36 + 25 + pngSize);
        EXPECT_EQ(loadU32(bytes.data() + 16 + 20), 25 + pngSize);  // the FBSE's size field
        const uint8_t* blip = bytes.data() + 16 + 36;
        EXPECT_EQ(loadU32(blip), 0xF01E6E00u);
        EXPECT_EQ(loadU32(blip + 4), 17 + pngSize);
        EXPECT_EQ(Bytes(blip + 8, blip + 24), Bytes(fbseBody.begin() + 2, fbseBody.begin() + 18));
        EXPECT_EQ(blip[24], 0xFF);
        EXPECT_EQ(Bytes(blip + 25, bytes.data() + bytes.size()), png);
    }
}

}  // namespace
}  // namespace tabra

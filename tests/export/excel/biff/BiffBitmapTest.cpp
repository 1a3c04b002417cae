// The sheet background: the BITMAP head with the picture's size, the pixel data continued in
// CONTINUE records, the byte count of the head.
#include "export/excel/biff/BiffBitmap.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

// A 12-byte core header followed by dataLength pattern bytes; the length is independent of width
// and height. The pattern repeats every 251 bytes, which does not divide 8223, so a lost or
// swapped piece shows up in the comparison.
Bytes coreBitmap(uint16_t width, uint16_t height, uint32_t dataLength)
{
    Bytes dib;
    BiffBytes(dib).u32(12).u16(width).u16(height).u16(1).u16(24);
    for (uint32_t i = 0; i < dataLength; ++i) dib.push_back(static_cast<uint8_t>(i % 251));
    return dib;
}

// The head takes 20 bytes of the first record, which leaves room for 8203 pixel bytes: 8203 gives
// one full record of 8223, and 8204 pushes a single byte into a CONTINUE record.
TEST(BiffBitmapTest, ThePixelsFillTheRecordAndContinueIn8223BytePieces)
{
    struct Case {
        uint32_t dataLength;
        std::vector<uint16_t> lengths;
    } cases[] = {
        {48, {68}},
        {8203, {8223}},
        {8204, {8223, 1}},
        {8203 + 8223 + 2, {8223, 8223, 2}},
    };
    for (const Case& c : cases) {
        test::MemoryBiff out;
        BiffScope root(out.stream);
        BiffBitmapScope scope(makeBitmapRecord());
        root.open(scope);
        const Bytes dib = coreBitmap(4, 3, c.dataLength);
        writeBitmapData(scope, dib, c.dataLength);
        root.close();
        const auto records = test::framedRecords(out.bytes());
        ASSERT_EQ(records.size(), c.lengths.size()) << c.dataLength;
        Bytes pixels;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].id, i == 0 ? 0x00E9 : 0x003C);
            EXPECT_EQ(records[i].length, c.lengths[i]);
            // The first body starts with the 20-byte head, which is skipped to join the pixels
            // alone.
            pixels.insert(pixels.end(), records[i].body.begin() + (i == 0 ? 20 : 0), records[i].body.end());
        }
        EXPECT_EQ(pixels, Bytes(dib.begin() + 12, dib.end()));
        const Bytes& head = records[0].body;
        EXPECT_EQ(loadU16(head.data()), 9);
        EXPECT_EQ(loadU16(head.data() + 2), 1);
        // The count covers the 12-byte core header and all pixels, also those in CONTINUE records.
        // For 48 pixel bytes it is 60, while the record's own length is 68.
        EXPECT_EQ(loadU32(head.data() + 4), 12 + c.dataLength);
        EXPECT_EQ(loadU32(head.data() + 8), 12u);
        EXPECT_EQ(loadU16(head.data() + 12), 4);
        EXPECT_EQ(loadU16(head.data() + 14), 3);
        EXPECT_EQ(loadU16(head.data() + 16), 1);
        EXPECT_EQ(loadU16(head.data() + 18), 24);
    }
}

// The bitmap holds 10 pixel bytes and 11 are asked for. Position 24 is the 4-byte record header
// plus the 20-byte head, with no pixel after it.
TEST(BiffBitmapTest, ABitmapShorterThanItsDataWritesOnlyTheHead)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffBitmapScope scope(makeBitmapRecord());
    root.open(scope);
    const Bytes dib = coreBitmap(4, 3, 10);
    writeBitmapData(scope, dib, 11);
    EXPECT_EQ(out.stream.position(), 24u);
}

}  // namespace
}  // namespace tabra

// The fill-pattern pictures: every tile of both pattern archives, compared with what Python's
// zipfile and a PNG reader written here with zlib read from the archives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Settings.h"
#include "layout/services/EnvironmentProcess.h"
#include "platform/FileTestSupport.h"
#include "services/PictureCollection.h"

namespace tabra {
namespace {

using test::EnvironmentProcessTest;

// For every "<index>.png" of the archive, in index order: the index, the size and the RGBA bytes
// in hex, rows from the top.
constexpr char kTilesInPython[] = R"(
import struct, sys, zipfile, zlib

def pixels(data):
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert (depth, colour) == (8, 6)
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = previous[x]
            c = previous[x - 4] if x >= 4 else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, b''.join(rows)

archive = zipfile.ZipFile(sys.argv[1])
tiles = {}
for name in archive.namelist():
    if name.endswith('.png') and name[:-4].isdigit():
        tiles[int(name[:-4])] = pixels(archive.read(name))
for index in sorted(tiles):
    width, height, rgba = tiles[index]
    print(index, width, height, rgba.hex())
)";

// The same lines from the pattern pictures of the component services, for indexes up to last.
std::string describeTiles(IComponentServices& environment, bool templateArchive, uint32_t last)
{
    // Builds the text in the same form as the script's print: index, width, height and hex bytes,
    // separated by spaces, with one line per tile. The loop runs up to and including last, so last
    // has to stay below UINT32_MAX or the condition would hold forever.
    std::string out;
    for (uint32_t index = 0; index <= last; ++index) {
        const core::ComPtr<image::IPictureImage> picture = environment.getPatternPicture(index, templateArchive);
        // An index without a picture gives no line, just as the script prints only the tiles that
        // the archive has.
        if (!picture) continue;
        const core::ComPtr<services::IPictureCollection> collection = core::query<services::IPictureCollection>(picture);
        // This text cannot equal any line of the script, so the caller's comparison fails and
        // shows the index concerned.
        if (!collection) return "no collection for " + std::to_string(index);
        EXPECT_EQ(collection->index(), static_cast<int32_t>(index));
        const core::Rect part = collection->part();
        const core::Size size = picture->size();
        // The picture may be wider than the tile, which is only the part rectangle inside it, but
        // both have the same height. The pixel loop therefore walks the part and not the whole
        // picture.
        EXPECT_GE(size.cx, part.right);
        EXPECT_EQ(size.cy, part.height());
        out += std::to_string(index) + " " + std::to_string(part.width()) + " " + std::to_string(part.height()) + " ";
        for (int32_t y = part.top; y < part.bottom; ++y)
            for (int32_t x = part.left; x < part.right; ++x) {
                // Rows are as long as the whole picture, not the part, so the step from row to row
                // is size.cx pixels of 4 bytes. In a picture 100 pixels wide, the pixel at x 8, y
                // 1 starts at byte (1 * 100 + 8) * 4 = 432.
                const uint8_t* bgra = picture->pixels() + (static_cast<size_t>(y) * static_cast<size_t>(size.cx) + static_cast<size_t>(x)) * 4;
                // Eight hex digits for four bytes, and the terminating zero.
                char hex[9];
                // The picture holds blue, green, red, alpha, while the script prints red first, so
                // the first and third bytes change places. The bytes 10 20 30 ff become
                // "302010ff".
                std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", bgra[2], bgra[1], bgra[0], bgra[3]);
                out += hex;
            }
        out += "\n";
    }
    return out;
}

TEST_F(EnvironmentProcessTest, PatternPicturesAreTheTilesOfTheirArchive)
{
    const std::string resources = core::settings().resourceDir() + "/tabra/";
    // Both archives go through the same checks; the flag selects the archive inside the component,
    // and the file name selects the one the script reads.
    for (const auto& [templateArchive, file] : {std::pair{false, "SheetPat.zip"}, std::pair{true, "SheetPatTemplate.zip"}}) {
        SCOPED_TRACE(file);
        int status = 0;
        const std::string expected =
            filetest::run_python(filetest::path_of(storeFolder), kTilesInPython, {resources + file}, status);
        // When the script fails, its output is shown as the message, and the test ends before that
        // output could be compared with the tiles.
        ASSERT_EQ(status, 0) << expected;
        // Seventeen patterns after Solid; indexes past them have no picture.
        EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 17);
        // Asking up to 40 goes well past the seventeen patterns, so a picture returned for an
        // index that the archive does not have would add a line and break the equality.
        EXPECT_EQ(describeTiles(*environment, templateArchive, 40), expected);
        // Index 0 has no tile of its own, and the large values, including the one with only the
        // top bit set and the highest possible one, must give no picture instead of wrapping round
        // to a valid one.
        for (uint32_t index : {0u, 255u, 1023u, 1024u, 0x80000000u, UINT32_MAX})
            EXPECT_FALSE(environment->getPatternPicture(index, templateArchive)) << index;
    }
}

}  // namespace
}  // namespace tabra

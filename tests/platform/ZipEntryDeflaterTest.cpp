#include "ext/ZipEntryDeflater.h"

#include <gtest/gtest.h>

#include <random>

#include "FileTestSupport.h"
#include "core/Exception.h"
#include "ext/Zip.h"

namespace {

constexpr size_t kBlock = ext::kZipDeflateBlockBytes;

// Markup-like bytes that deflate well, with a random byte here and there so that the matches vary.
std::vector<uint8_t> sample(size_t size)
{
    static constexpr char kRow[] = "<row r=\"17\" spans=\"1:10\"><c r=\"B17\" s=\"3\" t=\"s\"><v>42</v></c></row>";
    std::mt19937 random(static_cast<unsigned>(size));
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = random() % 17 == 0 ? static_cast<uint8_t>(random()) : static_cast<uint8_t>(kRow[i % (sizeof kRow - 1)]);
    return bytes;
}

// The archive of one entry: packed from its bytes by the packer (deflaterThreads 0), or deflated
// ahead on that many threads, written into the deflater in pieces of uneven sizes.
std::string archiveOf(const std::vector<uint8_t>& bytes, int32_t level, int32_t deflaterThreads)
{
    auto stream = core::create_memory_stream();
    auto packer = ext::create_zip_packer();
    packer->openArchiveOnStream(stream.get(), {}, {}, level, 0, 0, 0);
    packer->addEntry(u"mimetype", "text/plain", 10, ext::ZipMethod::Stored);
    if (deflaterThreads > 0) {
        auto deflater = ext::create_zip_entry_deflater(level == 0 ? 9 : level, deflaterThreads);
        size_t piece = 1;
        for (size_t at = 0; at < bytes.size(); at += piece, piece = piece * 7 % 100003 + 1)
            deflater->write(bytes.data() + at, std::min(piece, bytes.size() - at));
        EXPECT_EQ(deflater->size(), bytes.size());
        packer->addDeflatedEntry(u"xl/worksheets/sheet1.xml", deflater->finishEntry());
    } else {
        packer->addEntry(u"xl/worksheets/sheet1.xml", bytes.data(), bytes.size(), ext::ZipMethod::Deflated);
    }
    packer->closeArchive();
    return filetest::bytes_of(*stream);
}

struct Packing {
    size_t size;
    int32_t level;
};

std::string nameOf(const testing::TestParamInfo<Packing>& info)
{
    return std::to_string(info.param.size) + "BytesAtLevel" + std::to_string(info.param.level);
}

class DeflatedInOneBlock : public testing::TestWithParam<Packing> {};

// libzip deflates an entry of one block or less itself: the deflater's bytes are its bytes.
TEST_P(DeflatedInOneBlock, PacksIntoTheArchiveLibzipMakesOfTheBytes)
{
    const std::vector<uint8_t> bytes = sample(GetParam().size);
    const std::string own = archiveOf(bytes, GetParam().level, 0);
    EXPECT_EQ(archiveOf(bytes, GetParam().level, 1), own);
    EXPECT_EQ(archiveOf(bytes, GetParam().level, 3), own);

    auto reader = ext::create_zip_reader();
    reader->openMemory(std::vector<uint8_t>(own.begin(), own.end()), {});
    EXPECT_EQ(reader->readEntry(1), bytes);
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, DeflatedInOneBlock,
                         testing::Values(Packing{0, 1}, Packing{1, 1}, Packing{70000, 1}, Packing{200000, 5},
                                         Packing{kBlock, 1}, Packing{kBlock, 9}, Packing{kBlock, 2}),
                         nameOf);

class DeflatedInBlocks : public testing::TestWithParam<Packing> {};

// Past one block, on any number of threads, streamed or given whole: the same archive, which
// Python's zipfile reads with its CRC checked, and whose entry is the deflate stream Python's zlib
// makes of the blocks, each deflated against the block before's last 32 KiB.
TEST_P(DeflatedInBlocks, GiveTheSameArchiveOnAnyThreadsThatZipfileAndZlibAgreeOn)
{
    const std::vector<uint8_t> bytes = sample(GetParam().size);
    const std::string oneThread = archiveOf(bytes, GetParam().level, 1);
    EXPECT_TRUE(archiveOf(bytes, GetParam().level, 3) == oneThread);
    EXPECT_TRUE(archiveOf(bytes, GetParam().level, 8) == oneThread);
    EXPECT_TRUE(archiveOf(bytes, GetParam().level, 0) == oneThread);

    core::TempFolder folder;
    const std::filesystem::path path = filetest::path_of(folder);
    filetest::write_file(path / "book.zip", oneThread);
    filetest::write_file(path / "plain", std::string(bytes.begin(), bytes.end()));
    int status = 0;
    const std::string out = filetest::run_python(
        path,
        "import sys, zipfile, zlib\n"
        "archive = zipfile.ZipFile(sys.argv[1])\n"
        "plain = open(sys.argv[2], 'rb').read()\n"
        "level = int(sys.argv[3]) or 9\n"
        "info = archive.getinfo('xl/worksheets/sheet1.xml')\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "start = info.header_offset + 30 + int.from_bytes(raw[info.header_offset + 26:info.header_offset + 28], "
        "'little')"
        " + int.from_bytes(raw[info.header_offset + 28:info.header_offset + 30], 'little')\n"
        "data = raw[start:start + info.compress_size]\n"
        "expected = b''\n"
        "for at in range(0, len(plain), 262144):\n"
        "    block = plain[at:at + 262144]\n"
        "    last = at + 262144 >= len(plain)\n"
        "    zdict = plain[at - 32768:at] if at else b''\n"
        "    c = zlib.compressobj(level, zlib.DEFLATED, -15, 9, zlib.Z_DEFAULT_STRATEGY, *([zdict] if zdict else []))\n"
        "    expected += c.compress(block) + c.flush(zlib.Z_FINISH if last else zlib.Z_SYNC_FLUSH)\n"
        "print(archive.testzip(), archive.read(info.filename) == plain, data == expected)\n",
        {(path / "book.zip").string(), (path / "plain").string(), std::to_string(GetParam().level)}, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out, "None True True\n");
}

// One byte past one block: a block and a block of one byte.
INSTANTIATE_TEST_SUITE_P(SizesAndLevels, DeflatedInBlocks,
                         testing::Values(Packing{kBlock + 1, 1}, Packing{kBlock * 2, 6}, Packing{3000000, 1},
                                         Packing{3000000, 0}, Packing{1000000, 9}),
                         nameOf);

TEST(ZipEntryDeflater, RefusesWritingAfterTheEndAndLevelsOutsideOneToNine)
{
    EXPECT_THROW(ext::create_zip_entry_deflater(0), ext::ZIP64Exception);
    EXPECT_THROW(ext::create_zip_entry_deflater(10), ext::ZIP64Exception);
    auto deflater = ext::create_zip_entry_deflater(1);
    deflater->write("<a/>", 4);
    EXPECT_THROW(deflater->read(nullptr, 0), core::IOException);
    EXPECT_THROW(deflater->seek(0, core::SeekOrigin::Begin), core::IOException);
    EXPECT_EQ(deflater->seek(0, core::SeekOrigin::Current), 4u);
    const ext::ZipDeflatedEntry entry = deflater->finishEntry();
    EXPECT_EQ(entry.size, 4u);
    EXPECT_EQ(entry.level, 1);
    EXPECT_THROW(deflater->write("x", 1), core::IOException);
    EXPECT_THROW(deflater->finishEntry(), core::IOException);
}

TEST(ZipEntryDeflater, IsReleasedUnfinishedWhileItsThreadsDeflate)
{
    const std::vector<uint8_t> bytes = sample(5000000);
    for (const int32_t count : {1, 8}) {
        auto deflater = ext::create_zip_entry_deflater(1, count);
        deflater->write(bytes.data(), bytes.size());
        deflater.reset();
    }
}

}  // namespace

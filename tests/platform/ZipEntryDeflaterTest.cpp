#include "ext/ZipEntryDeflater.h"

#include <gtest/gtest.h>

#include <random>

#include "FileTestSupport.h"
#include "core/Exception.h"
#include "ext/Zip.h"

namespace {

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

// The archive of one entry, packed from its bytes by the packer itself or deflated ahead, written
// into the deflater in pieces of uneven sizes.
std::string archiveOf(const std::vector<uint8_t>& bytes, int32_t level, bool deflatedAhead)
{
    auto stream = core::create_memory_stream();
    auto packer = ext::create_zip_packer();
    packer->openArchiveOnStream(stream.get(), {}, {}, level, 0, 0, 0);
    packer->addEntry(u"mimetype", "text/plain", 10, ext::ZipMethod::Stored);
    if (deflatedAhead) {
        auto deflater = ext::create_zip_entry_deflater(level);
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

class DeflatedAhead : public testing::TestWithParam<Packing> {};

TEST_P(DeflatedAhead, PacksIntoTheArchiveThePackerMakesOfTheBytes)
{
    const std::vector<uint8_t> bytes = sample(GetParam().size);
    const std::string own = archiveOf(bytes, GetParam().level, false);
    EXPECT_EQ(archiveOf(bytes, GetParam().level, true), own);

    auto reader = ext::create_zip_reader();
    reader->openMemory(std::vector<uint8_t>(own.begin(), own.end()), {});
    EXPECT_EQ(reader->readEntry(1), bytes);
}

// Below one block the deflater works alone; above it, beside its own thread, over many blocks.
INSTANTIATE_TEST_SUITE_P(SizesAndLevels, DeflatedAhead,
                         testing::Values(Packing{0, 1}, Packing{1, 1}, Packing{70000, 1}, Packing{3000000, 1},
                                         Packing{3000000, 5}, Packing{1000000, 9}, Packing{262144, 2}));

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

TEST(ZipEntryDeflater, IsReleasedUnfinishedWhileItsThreadDeflates)
{
    const std::vector<uint8_t> bytes = sample(5000000);
    auto deflater = ext::create_zip_entry_deflater(1);
    deflater->write(bytes.data(), bytes.size());
    deflater.reset();
}

}  // namespace

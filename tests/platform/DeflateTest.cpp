/*
 * Checks compression and decompression of whole buffers and of streams against known bytes. Sample
 * data is generated, packed and inflated back, and one test exchanges zlib data with a Python
 * process. The stream tests cover a compressor that finishes its output on release, and an
 * inflater that either pulls from a source or takes written bytes and is then read as a file.
 * Output limits, truncated data and bytes that follow the compressed stream are covered too.
 */
#include "core/Deflate.h"

#include <gtest/gtest.h>

#include <random>

#include "FileTestSupport.h"
#include "core/Exception.h"

namespace {

// The generator is seeded with the size, so the same arguments give the same bytes in every run.
// Compressible data repeats a text of 12 characters, and i % 12 stays clear of its terminating
// null; the other kind is pseudo-random and hardly shrinks.
std::vector<uint8_t> sample(size_t size, bool compressible)
{
    std::mt19937 random(static_cast<unsigned>(size));
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = compressible ? static_cast<uint8_t>("spreadsheet "[i % 12]) : static_cast<uint8_t>(random());
    return bytes;
}

struct RoundTrip {
    core::DeflateFormat format;
    size_t size;
    bool compressible;
};

class DeflateRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(DeflateRoundTrip, InflatesBackToTheSameBytes)
{
    std::vector<uint8_t> bytes = sample(GetParam().size, GetParam().compressible);
    std::vector<uint8_t> packed = core::deflate_bytes(bytes.data(), bytes.size(), GetParam().format);
    // The limit equals the expected size, so this also checks that output which fills the limit
    // exactly is accepted, down to zero bytes.
    EXPECT_EQ(core::inflate_bytes(packed.data(), packed.size(), GetParam().format, bytes.size()), bytes);
}

// The sizes include empty input and a single byte, and both kinds of data appear, since data that
// does not shrink takes a different path through deflate than repetitive text.
INSTANTIATE_TEST_SUITE_P(Formats, DeflateRoundTrip,
                         testing::Values(RoundTrip{core::DeflateFormat::Raw, 0, true}, RoundTrip{core::DeflateFormat::Raw, 100000, false},
                                         RoundTrip{core::DeflateFormat::Zlib, 1, true}, RoundTrip{core::DeflateFormat::Zlib, 1000000, true},
                                         RoundTrip{core::DeflateFormat::Gzip, 70000, false}));

TEST(Inflate, ReadsWhatPythonsZlibWroteAndWritesWhatItReads)
{
    core::TempFolder folder;
    std::vector<uint8_t> bytes = sample(50000, true);
    std::vector<uint8_t> ours = core::deflate_bytes(bytes.data(), bytes.size(), core::DeflateFormat::Zlib, 9);
    filetest::write_file(filetest::path_of(folder) / "ours.z", std::string(ours.begin(), ours.end()));
    int status = 0;
    // The script inflates the file written above, reverses the bytes and compresses them again at
    // another level. The reversal proves that Python really decoded the data, as echoing the input
    // would fail the comparison below.
    std::string theirs = filetest::run_python(filetest::path_of(folder),
                                              "import sys, zlib\n"
                                              "d = zlib.decompress(open(sys.argv[1], 'rb').read())\n"
                                              "sys.stdout.buffer.write(zlib.compress(d[::-1], 1))\n",
                                              {(filetest::path_of(folder) / "ours.z").string()}, status);
    // On failure the captured output is shown as the message. The check is an ASSERT because
    // inflating that output would make no sense.
    ASSERT_EQ(status, 0) << theirs;
    std::vector<uint8_t> reversed(bytes.rbegin(), bytes.rend());
    EXPECT_EQ(core::inflate_bytes(theirs.data(), theirs.size(), core::DeflateFormat::Zlib, reversed.size()), reversed);
}

TEST(Inflate, RefusesOutputBeyondTheLimitAndCorruptOrTruncatedData)
{
    // Ten megabytes of zeros pack into very little, so the size of the input says nothing about
    // the size of the output. The limit of 1 MiB has to stop the inflation while it runs.
    std::vector<uint8_t> zeros(10 << 20, 0);
    std::vector<uint8_t> packed = core::deflate_bytes(zeros.data(), zeros.size(), core::DeflateFormat::Zlib);
    EXPECT_THROW(core::inflate_bytes(packed.data(), packed.size(), core::DeflateFormat::Zlib, 1 << 20), core::FileException);
    std::vector<uint8_t> truncated(packed.begin(), packed.begin() + static_cast<ptrdiff_t>(packed.size() / 2));
    EXPECT_THROW(core::inflate_bytes(truncated.data(), truncated.size(), core::DeflateFormat::Zlib, zeros.size()), core::FileException);
    std::vector<uint8_t> corrupt = packed;
    // Flipping the first byte spoils the zlib header, so the data is refused at its very start.
    // The truncated copy above has a good header and fails only when its bytes run out.
    corrupt[0] ^= 0xFF;
    try {
        core::inflate_bytes(corrupt.data(), corrupt.size(), core::DeflateFormat::Zlib, zeros.size());
        FAIL() << "corrupt data inflated";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        EXPECT_NE(e.text().find(u"corrupt"), std::u16string::npos);
    }
}

TEST(StreamCompressor, WritesOneZlibStreamIntoItsOutput)
{
    std::vector<uint8_t> bytes = sample(300000, true);
    // The output is created outside the inner block because the compressor gets a bare pointer to
    // it and still writes to it while being released.
    auto output = core::create_memory_stream();
    {
        auto compressor = core::create_stream_compressor();
        compressor->attach(output.get(), core::kDefaultCompression, 1);
        auto input = core::query<core::IByteStreamInput>(compressor);
        ASSERT_TRUE(input);
        // The data arrives in two uneven pieces that have to end up in a single zlib stream.
        input->write(bytes.data(), 1000);
        input->write(bytes.data() + 1000, bytes.size() - 1000);
        // The position counts the uncompressed bytes taken in, not the packed bytes written so
        // far.
        EXPECT_EQ(input->seek(0, core::SeekOrigin::Current), bytes.size());
        EXPECT_THROW(input->read(nullptr, 0), core::IOException);
    }  // the release finishes the stream
    // Writing left the position at the end, so without this rewind read_all would start behind the
    // data.
    output->seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> packed = core::read_all(*output, 1 << 20);
    EXPECT_EQ(core::inflate_bytes(packed.data(), packed.size(), core::DeflateFormat::Zlib, bytes.size()), bytes);
}

TEST(InflateStream, PullsFromASourceAndCountsOnlyTheCompressedBytesItUsed)
{
    std::vector<uint8_t> bytes = sample(200000, false);
    std::vector<uint8_t> data = core::deflate_bytes(bytes.data(), bytes.size(), core::DeflateFormat::Zlib);
    // The packed size is noted before the trailing bytes are added. The inflater may fetch those
    // nine bytes from its source as well, but consumed() must not count them, so that a caller can
    // find where the compressed data ended.
    size_t compressed = data.size();
    data.insert(data.end(), {'e', 'n', 'd', 's', 't', 'r', 'e', 'a', 'm'});
    auto source = core::create_memory_stream(data);
    auto inflater = core::create_inflate_stream();
    inflater->attach(source.get(), 1);
    auto input = core::query<core::IByteStreamInput>(inflater);
    auto sink = core::create_memory_stream();
    EXPECT_EQ(core::copy_file(*sink, *input), bytes.size());
    EXPECT_EQ(inflater->consumed(), compressed);
    EXPECT_EQ(filetest::bytes_of(*sink), std::string(bytes.begin(), bytes.end()));

    auto truncated = core::create_memory_stream(std::vector<uint8_t>(data.begin(), data.begin() + 100));
    // Attaching again starts the same inflater on a new source. A source that ends in the middle
    // of the stream must throw and not pass for a normal end.
    inflater->attach(truncated.get(), 1);
    EXPECT_THROW(core::copy_file(*sink, *input), core::FileException);
}

TEST(InflateStream, InflatesWrittenBytesIntoAReadableFileWithinItsLimit)
{
    std::vector<uint8_t> bytes = sample(100000, true);
    std::vector<uint8_t> packed = core::deflate_bytes(bytes.data(), bytes.size(), core::DeflateFormat::Zlib);
    auto inflater = core::create_inflate_stream();
    auto file = core::query<core::IByteStream>(inflater);
    file->write(packed.data(), 10);
    // Ten bytes do not complete the stream, so reading is refused. The refusal does no lasting
    // harm: the remaining bytes are written next and the whole content comes out.
    EXPECT_THROW(file->read(nullptr, 0), core::FileException);
    file->write(packed.data() + 10, packed.size() - 10);
    EXPECT_EQ(file->size(), bytes.size());
    EXPECT_EQ(filetest::bytes_of(*file), std::string(bytes.begin(), bytes.end()));

    // The limit applies to the inflated size: these bytes expand to 100,000, well over 1,000, so
    // the write itself throws.
    inflater->setLimit(1000);
    EXPECT_THROW(file->write(packed.data(), packed.size()), core::FileException);
}

}  // namespace

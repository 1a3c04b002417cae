/*
 * Checks the in-memory byte stream and the helpers built on it, with the exception raised for a
 * failed stream operation. Reading, writing and seeking share one position, so the tests seek
 * explicitly before they read back what they wrote. Reading the rest and copying start at that
 * position and leave it after the last byte used, which is why their order within a test matters.
 * Failures are expected as exceptions, not as return values.
 */
#include "core/Stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/Exception.h"

namespace {

// Cuts the buffer to the count the stream reports, so asking for more than is left yields just the
// bytes that were there.
std::string read_string(core::IByteStream& stream, size_t size)
{
    std::string out(size, '\0');
    out.resize(stream.read(out.data(), size));
    return out;
}

struct SeekCase {
    int64_t offset;
    core::SeekOrigin origin;
    uint64_t expected;  // from position 4 in a stream of 10 bytes
};

class MemoryStreamSeek : public testing::TestWithParam<SeekCase> {};

// Starting at 4 separates the three origins: offset 0 gives 0 from Begin, 4 from Current and 10
// from End. A position past the end is allowed, so End plus 5 gives 15.
TEST_P(MemoryStreamSeek, NamesTheExpectedPosition)
{
    auto stream = core::create_memory_stream(std::vector<uint8_t>(10, 'x'));
    stream->seek(4, core::SeekOrigin::Begin);
    EXPECT_EQ(stream->seek(GetParam().offset, GetParam().origin), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Origins, MemoryStreamSeek,
                         testing::Values(SeekCase{0, core::SeekOrigin::Begin, 0}, SeekCase{7, core::SeekOrigin::Begin, 7},
                                         SeekCase{0, core::SeekOrigin::Current, 4}, SeekCase{-4, core::SeekOrigin::Current, 0},
                                         SeekCase{3, core::SeekOrigin::Current, 7}, SeekCase{0, core::SeekOrigin::End, 10},
                                         SeekCase{-10, core::SeekOrigin::End, 0}, SeekCase{5, core::SeekOrigin::End, 15}));

TEST(MemoryStream, RefusesPositionsBeforeTheStartAndBeyondItsLimit)
{
    auto stream = core::create_memory_stream(std::vector<uint8_t>(10, 'x'));
    EXPECT_THROW(stream->seek(-1, core::SeekOrigin::Begin), core::IOException);
    EXPECT_THROW(stream->seek(-11, core::SeekOrigin::End), core::IOException);
    // The two extreme offsets would overflow plain signed or range-limited addition: the largest
    // value added to the end at 10 does not fit in int64_t.
    EXPECT_THROW(stream->seek(std::numeric_limits<int64_t>::min(), core::SeekOrigin::Current), core::IOException);
    EXPECT_THROW(stream->seek(std::numeric_limits<int64_t>::max(), core::SeekOrigin::End), core::IOException);
    // A refused seek leaves the position where it was, here still 0 after four failures.
    EXPECT_EQ(stream->seek(0, core::SeekOrigin::Current), 0u);
}

// Writing "XY" at 1 turns "abc" into "aXY". Writing "Z" at 5 then lies past the size of 3, so
// offsets 3 and 4 are filled with zeros and the size becomes 6.
TEST(MemoryStream, WritesOverwriteAndExtendWithAZeroFilledGap)
{
    auto stream = core::create_memory_stream(std::vector<uint8_t>{'a', 'b', 'c'});
    stream->seek(1, core::SeekOrigin::Begin);
    stream->write("XY", 2);
    stream->seek(5, core::SeekOrigin::Begin);
    stream->write("Z", 1);
    EXPECT_EQ(stream->size(), 6u);
    stream->seek(0, core::SeekOrigin::Begin);
    // The length 6 is given because the literal holds zero bytes; without it the string would end
    // after "aXY".
    EXPECT_EQ(read_string(*stream, 100), std::string("aXY\0\0Z", 6));
    EXPECT_EQ(stream->read(nullptr, 0), 0u);
}

TEST(MemoryStream, AnswersItsThreeStreamInterfacesWithOnePointer)
{
    auto stream = core::create_memory_stream();
    auto input = core::query<core::IByteStreamInput>(stream);
    auto file = core::query<core::IFileEx>(stream);
    ASSERT_TRUE(input && file);
    // Both pointers are converted to IByteStream before comparing, since pointers to different
    // interfaces of one object may differ in address.
    EXPECT_EQ(static_cast<core::IByteStream*>(input.get()), stream.get());
    EXPECT_EQ(static_cast<core::IByteStream*>(file.get()), stream.get());
    EXPECT_TRUE(file->url().empty());
}

TEST(ReadAll, ReadsTheRestUpToTheLimitAndRefusesMore)
{
    // From position 10 there are 99990 bytes left, so that limit just fits and 99989 is one too
    // few. The second seek is needed because the first read used up the rest.
    auto stream = core::create_memory_stream(std::vector<uint8_t>(100000, 7));
    stream->seek(10, core::SeekOrigin::Begin);
    EXPECT_EQ(core::read_all(*stream, 99990).size(), 99990u);
    stream->seek(10, core::SeekOrigin::Begin);
    EXPECT_THROW(core::read_all(*stream, 99989), core::IOException);
}

TEST(CopyFile, CopiesTheCountOrTheWholeRest)
{
    std::vector<uint8_t> bytes(200000);
    // As 7 is odd, the pattern runs through all 256 byte values before it repeats, so a shift of a
    // few bytes would show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    auto in = core::create_memory_stream(bytes);
    auto out = core::create_memory_stream();
    // The calls continue from each other: 5 bytes, then the remaining 199995, then 0 at the end of
    // the input. The output must therefore equal the whole source.
    EXPECT_EQ(core::copy_file(*out, *in, 5), 5u);
    EXPECT_EQ(core::copy_file(*out, *in), bytes.size() - 5);
    EXPECT_EQ(core::copy_file(*out, *in), 0u);
    out->seek(0, core::SeekOrigin::Begin);
    EXPECT_EQ(core::read_all(*out, bytes.size()), bytes);
}

TEST(StreamFailure, RaisesAWriteFailureNamingTheResultCodeAndTheFile)
{
    try {
        core::throw_file_exception(E_FAIL, u"file:///tmp/out.xls");
        FAIL() << "nothing raised";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWriteFailed);
        EXPECT_EQ(e.url(), u"file:///tmp/out.xls");
        EXPECT_EQ(e.text(), u"stream operation failed (0x80004005)");
    }
}

}  // namespace

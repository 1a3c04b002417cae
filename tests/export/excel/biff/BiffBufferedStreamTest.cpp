// The buffered workbook stream: bytes reach the platform stream on a flush, a seek back rewrites
// bytes still held or already out alike, and a refused write raises the record layer's file
// failure when the bytes go out.
#include "export/excel/biff/BiffBufferedStream.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "export/excel/BiffTestSupport.h"
#include "export/excel/biff/BiffRecord.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes platformBytes(core::IByteStream& memory)
{
    memory.seek(0, core::SeekOrigin::Begin);
    return core::read_all(memory, uint64_t{1} << 30);
}

TEST(BiffBufferedStreamTest, RecordsReachThePlatformStreamOnAFlushWithTheirLengthsPatched)
{
    const core::ComPtr<core::IByteStream> memory = core::create_memory_stream();
    BiffBufferedStream stream(memory);
    BiffBytesRecord first(0x0085, {1, 2, 3});
    first.write(stream);
    EXPECT_EQ(stream.position(), 7u);
    EXPECT_TRUE(platformBytes(*memory).empty());
    // A record whose length is patched after its body, its header gone out by then.
    const Bytes filler(60000, 0xCD);
    stream.write(filler.data(), filler.size(), true);
    BiffEmptyRecord patched(0x00EC, 0);
    patched.write(stream);
    const Bytes body(10000, 0xAB);
    stream.write(body.data(), body.size(), false);
    patched.patchLength(stream, true);
    BiffEmptyRecord eof(0x000A);
    eof.write(stream);
    stream.flush();
    const Bytes all = platformBytes(*memory);
    ASSERT_EQ(all.size(), 7u + filler.size() + 4u + body.size() + 4u);
    EXPECT_EQ(Bytes(all.begin(), all.begin() + 7), (Bytes{0x85, 0, 3, 0, 1, 2, 3}));
    const size_t header = 7 + filler.size();
    EXPECT_EQ(Bytes(all.begin() + header, all.begin() + header + 4), (Bytes{0xEC, 0, 0x10, 0x27}));
    EXPECT_EQ(all[header + 4], 0xAB);
    EXPECT_EQ(Bytes(all.end() - 4, all.end()), (Bytes{0x0A, 0, 0, 0}));
    EXPECT_EQ(stream.position(), all.size());
}

TEST(BiffBufferedStreamTest, ARefusedWriteRaisesTheFileFailureWhenTheBytesGoOut)
{
    BiffBufferedStream stream(test::refusingStream());
    BiffBytesRecord record(0x0031, {1});
    record.write(stream);
    try {
        stream.flush();
        FAIL() << "the write went through";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.sourceFile(), u"BIFF");
        EXPECT_TRUE(e.url().empty());
    }
    // The bytes that failed are not written again.
    EXPECT_NO_THROW(stream.flush());
}

}  // namespace
}  // namespace tabra

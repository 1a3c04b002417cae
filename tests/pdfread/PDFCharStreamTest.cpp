// The character readers: positions, the end marker, chunk boundaries and seeking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Stream.h"
#include "pdfread/PDFCharStream.h"
#include "pdfread/PDFLexer.h"

namespace tabra {
namespace {

// Byte i holds i * 7 modulo 256, so a value read tells its position within any 256 bytes: position
// 100 gives 700 modulo 256, or 188.
core::ComPtr<core::IByteStream> memory(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    return core::create_memory_stream(std::move(bytes));
}

TEST(PDFCharStream, ByteReaderPositions)
{
    auto stream = memory(200);
    // The reader starts at the stream's current position and counts from there, not from 0.
    stream->seek(100, core::SeekOrigin::Begin);
    PDFByteReader reader(stream.get());
    EXPECT_EQ(reader.tell(), 100u);
    EXPECT_EQ(reader.next(), static_cast<uint8_t>(700));
    EXPECT_EQ(reader.tell(), 101u);
    reader.seek(199);
    EXPECT_EQ(reader.next(), static_cast<uint8_t>(199 * 7));
    // Neither peek nor next moves past the end, so the position stays at 200.
    EXPECT_EQ(reader.peek(), kPDFEnd);
    EXPECT_EQ(reader.next(), kPDFEnd);
    EXPECT_EQ(reader.tell(), 200u);
}

TEST(PDFCharStream, ByteReaderCrossesChunks)
{
    // One byte more than a chunk forces a second fill, and the position must run on across it.
    auto stream = memory(PDFByteReader::kChunkSize + 1);
    PDFByteReader reader(stream.get());
    uint64_t count = 0;
    while (reader.next() != kPDFEnd) {
        ++count;
        ASSERT_EQ(reader.tell(), count);
    }
    EXPECT_EQ(count, PDFByteReader::kChunkSize + 1);
    reader.seek(5);
    EXPECT_EQ(reader.next(), 35u);
    reader.seek(0);
    pdf::stepBack(reader);
    EXPECT_EQ(reader.tell(), 0u);
    EXPECT_EQ(reader.skip(PDFByteReader::kChunkSize + 10), PDFByteReader::kChunkSize + 1);
}

TEST(PDFCharStream, SubStream)
{
    PDFSubStream stream("abc");
    EXPECT_EQ(stream.size(), 3u);
    EXPECT_EQ(stream.skip(10), 3u);
    EXPECT_EQ(stream.next(), kPDFEnd);
    stream.seek(1);
    EXPECT_EQ(stream.next(), 'b');
    // A seek beyond the end is ignored: the position stays at 2, where reading "b" left it.
    stream.seek(7);
    EXPECT_EQ(stream.tell(), 2u);
}

TEST(PDFLexer, Tokens)
{
    PDFSubStream stream("/Type/Page<<\r\n\r\n]x");
    EXPECT_EQ(pdf::readToken(stream), "/Type");
    EXPECT_EQ(pdf::readToken(stream), "/Page");
    EXPECT_EQ(pdf::readToken(stream), "<");
    EXPECT_EQ(pdf::readToken(stream), "<");
    // The token before took the line ends behind it as well. A delimiter that readToken doesn't
    // take yields an empty token and stays in place, so a caller has to step over it itself.
    EXPECT_EQ(stream.peek(), ']');
    EXPECT_EQ(pdf::readToken(stream), "");
    EXPECT_EQ(stream.peek(), ']');

    // The literal is split because "a", "b" and "c" would otherwise extend the hexadecimal escape.
    // Byte FF must come through as data, not as the end marker.
    PDFSubStream lines("\xFF" "abc\r\n\ndef");
    std::string line;
    pdf::readLine(lines, line);
    EXPECT_EQ(line, "\xFF" "abc");
    EXPECT_EQ(lines.peek(), 'd');
}

}  // namespace
}  // namespace tabra

// The thread that encodes and writes a page's pieces: the pieces reach the output whole and in
// order, and a failure of the output comes back to the writer.
#include "export/html/writer/TextOutputThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/OutputFileStream.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "support/RefusingStream.h"

namespace tabra::html {
namespace {

TEST(TextOutputThreadTest, ThePiecesReachTheOutputWholeAndInOrder)
{
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    core::OutputFileStream output;
    output.open(stream.get(), "UTF-8", false);
    std::string expected;
    {
        TextOutputThread thread(output);
        for (int i = 0; i < 200; ++i) {
            // Pieces of every size up to well past the output's own buffering, with non-ASCII text.
            std::u16string piece = u"<P>" + std::u16string(static_cast<size_t>(i) * 97, u'\u00E9') + u"</P>";
            expected += core::narrow_utf8(piece);
            thread.write(piece);
            EXPECT_TRUE(piece.empty());
        }
        thread.finish();
    }
    output.close();
    stream->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(*stream, 1 << 24);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(TextOutputThreadTest, AFailureOfTheOutputIsRaisedToTheWriter)
{
    const core::ComPtr<core::IByteStream> stream = test::refusingStream();
    core::OutputFileStream output;
    output.open(stream.get(), "UTF-8", false);
    TextOutputThread thread(output);
    const auto writePage = [&] {
        for (int i = 0; i < 16; ++i) {
            std::u16string piece(65536, u'x');
            thread.write(piece);
        }
        thread.finish();
    };
    EXPECT_THROW(writePage(), core::IOException);
}

}  // namespace
}  // namespace tabra::html

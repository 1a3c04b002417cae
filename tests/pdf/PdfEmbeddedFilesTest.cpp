/*
 * Checks how an embedded file, its file specification and the name tree number their objects: a
 * given number is used as it is, and otherwise the next one is taken from the writer state. The
 * calls share one state and one output, so the cross-reference entries follow the order of writing
 * and later checks build on earlier calls.
 */
#include "pdf/PdfEmbeddedFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/PdfTestSupport.h"

namespace tabra::test {
namespace {

using PdfEmbeddedFilesTest = PdfProcessTest;

TEST_F(PdfEmbeddedFilesTest, GivenNumbersAreUsedAndNewOnesTakenOtherwise)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 50;
    const std::string payload = "payload";
    const core::ComPtr<core::IByteStream> content =
        core::create_memory_stream(std::vector<uint8_t>(payload.begin(), payload.end()));
    ASSERT_TRUE(pdf::writeEmbeddedFile(state, output.get(), content.get(), u"text/plain", 7, 0));
    EXPECT_EQ(state.xrefEntries.at(0).objectNumber, 7u);
    EXPECT_EQ(state.xrefEntries.at(1).objectNumber, 50u);  // the length takes a new number
    pdf::writeFileSpec(state, output.get(), u"x", 3, 7, 0, pdf::kNewObject, 0);
    // The length took 50, so the specification gets 51.
    EXPECT_EQ(state.xrefEntries.at(2).objectNumber, 51u);
    EXPECT_EQ(pdf::writeNameTree(state, output.get(), {{51, 0, u"x"}}, 90, 2), 90u);
    EXPECT_EQ(state.xrefEntries.at(3).generation, 2u);
    // The name tree was given 90, which does not move the counter.
    EXPECT_EQ(state.nextObjectNumber, 52u);
    const std::string text = written();
    EXPECT_NE(text.find("7 0 obj\n<<\n/Type /EmbeddedFile\n/Subtype /text#2fplain\n/Filter /FlateDecode\n"
                        "/Length 50 0 R\n/Params\n<<\n/Size 7\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("/EF <</F 7 0 R>>\n/AFRelationship /Alternative\n"), std::string::npos);
    EXPECT_NE(text.find("90 2 obj\n<<\n/Names [ (\xFE\xFF\x00x) 51 0 R ]\n>>\nendobj\n"), std::string::npos);
    EXPECT_FALSE(pdf::writeEmbeddedFile(state, output.get(), nullptr, {}));
    // A missing content is refused before a number is taken.
    EXPECT_EQ(state.nextObjectNumber, 52u);
}

}  // namespace
}  // namespace tabra::test

// The legacy page into a caller's stream (the fragment comments and the byte positions of the
// page and of the fragment, with and without line ends; no picture files, while a drawing's area
// still becomes one spanned cell) and into a file (the pictures beside it, numbered, in their
// own format or as PNG; the background).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LegacyPageFixture.h"
#include "core/Stream.h"
#include "export/html/legacy/Html3Exporter.h"
#include "persistence/save/ExportLayout.h"
#include "support/Oracle.h"
#include "support/PilPicture.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// These tests write a small document as a legacy HTML page and compare the markup, byte positions
// and saved picture files with literal values. A stream page comes from streamed(), which runs the
// exporter over a memory stream and returns its bytes with the positions it reported. A file page
// comes from the fixture's writePage(), whose pictures are then looked for in a folder named after
// the page.
class Html3PageTest : public test::LegacyPageTest {
protected:
    // The page written into a stream, and the four positions.
    std::string streamed(bool compact, HtmlPageOffsets& offsets)
    {
        // The exporter is handed raw pointers to the layouter and the stream, so both are declared
        // outside the inner block and outlive it.
        const ExportLayout layout = makeExportLayout(*document, ExportLayoutOptions{});
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        {
            core::ComPtr<IHtml3Exporter> exporter;
            EXPECT_EQ(Html3Exporter::creator(nullptr, IHtml3Exporter::iid, exporter.putVoid()), S_OK);
            // The cast holds because Html3Exporter's own creator made the object; the compact
            // switch is set before the output is attached and written.
            static_cast<Html3Exporter*>(exporter.get())->setCompactOutput(compact);
            exporter->setOutputStream(document.get(), layout.layouter.get(), stream.get());
            exporter->write(true, &offsets);
        }
        // Writing leaves the position at the end, so without this step the read would find
        // nothing.
        stream->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*stream, 1 << 20);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(Html3PageTest, OffsetsPointAtThePageAndTheFragmentWithAndWithoutLineEnds)
{
    setCell(0, 0, u"R&D");
    setCell(1, 1, u"x");
    for (bool compact : {false, true}) {
        // Starting at -1 shows that the exporter really stored the first position, whose expected
        // value is 0.
        HtmlPageOffsets offsets{-1, -1, -1, -1};
        const std::string page = streamed(compact, offsets);
        const std::string end = compact ? "" : "\r\n";
        EXPECT_EQ(offsets[0], 0) << compact;
        EXPECT_EQ(offsets[1], static_cast<int64_t>(page.size())) << compact;
        // The page opens with the UTF-8 byte order mark, and the positions count its three bytes.
        EXPECT_EQ(page.substr(0, 3), "\xEF\xBB\xBF");
        // Reversed positions would give a negative length, which substr takes as a huge one, so
        // the test stops here.
        ASSERT_LT(offsets[2], offsets[3]);
        const std::string fragment = page.substr(offsets[2], offsets[3] - offsets[2]);
        // rfind with position 0 matches only at the very start, so this is a prefix test.
        EXPECT_EQ(fragment.rfind("<TABLE BORDERCOLOR=#ffffff BORDER CELLSPACING=0>" + end + "<TR>", 0), 0u) << fragment;
        // The closing tag has 8 characters, so the last 8 bytes are compared in compact form and
        // the last 10 with line ends.
        EXPECT_EQ(fragment.substr(fragment.size() - 8 - end.size()), "</TABLE>" + end) << fragment;
        EXPECT_THAT(fragment, HasSubstr("R&amp;D"));
        // The start comment is 20 characters long and its line end lies before the fragment, so
        // the step back is 20 or 22 bytes.
        EXPECT_EQ(page.substr(offsets[2] - 20 - end.size(), 20), "<!--StartFragment-->");
        EXPECT_EQ(page.substr(offsets[3], 18), "<!--EndFragment-->");
        EXPECT_EQ(page.find('\n') == std::string::npos, compact);
    }
}

TEST_F(Html3PageTest, AStreamGetsNoPicturesButTheDrawingsCell)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    setCell(0, 0, u"under");
    addPictureDrawing(test::pilPictureBytes("Image.new('RGB', (4, 4))", "PNG"), 0, 0, 1, 1);
    HtmlPageOffsets offsets{};
    const std::string page = streamed(true, offsets);
    EXPECT_THAT(page, HasSubstr("<TD ALIGN=LEFT COLSPAN=2 ROWSPAN=2>under</TD>"));
    EXPECT_THAT(page, Not(HasSubstr("<IMG")));
    // Equal counts of both brackets show that leaving out the picture left no half-written tag.
    EXPECT_EQ(std::count(page.begin(), page.end(), '<') - std::count(page.begin(), page.end(), '>'), 0);
}

TEST_F(Html3PageTest, ADrawingOfNoSizeIsPlacedAtItsBoxWithoutFailing)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // Rows are written up to the last used one.
    setCell(2, 2, u"x");
    addPictureDrawing(test::pilPictureBytes("Image.new('RGB', (3, 2))", "PNG"), 1, 1, 1, 1);
    const std::string html = readFile(writePage());
    EXPECT_THAT(html, HasSubstr("<IMG SRC = \"page_files/image000.png\" BORDER = 1  WIDTH = 0 HEIGHT = 0>"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/page_files/image000.png"));
}

TEST_F(Html3PageTest, APageNameThatCouldBreakItsAttributeIsPercentEncoded)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    addPictureDrawing(test::pilPictureBytes("Image.new('RGB', (3, 2))", "PNG"), 0, 0, 1, 1);
    const std::string html = readFile(writePage("a\" b.htm"));
    // Only the link is encoded, a quote as %22 and a space as %20; the folder on disk keeps the
    // plain name.
    EXPECT_THAT(html, HasSubstr("<IMG SRC = \"a%22%20b_files/image000.png\""));
    EXPECT_TRUE(std::filesystem::exists(folder + "/a\" b_files/image000.png"));
}

TEST_F(Html3PageTest, TheBackgroundPictureIsSavedBesideAFilePageAndJoinedWithASlash)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    setCell(0, 0, u"x");
    document->setBackgroundPicture(core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (2, 2))", "GIF")));
    const std::string html = readFile(writePage());
    EXPECT_THAT(html, HasSubstr("<BODY BACKGROUND = \"page_files/backgrnd.gif\">"));
    // A page with a background draws no table border.
    EXPECT_THAT(html, HasSubstr("<TABLE BORDERCOLOR=#ffffff CELLSPACING=0>"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/page_files/backgrnd.gif"));

    HtmlPageOffsets offsets{};
    // The document still has its background picture, but a stream page names none.
    EXPECT_THAT(streamed(false, offsets), HasSubstr("<BODY>\r\n"));
}

TEST_F(Html3PageTest, PicturesAreNumberedAndAnEmfKeepsItsFormatAndBytes)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // An EMF header record: type 1, bounds 0 to 9 both ways, the " EMF" signature at byte 40.
    std::vector<uint8_t> emf(108, 0);
    // Stores the value lowest byte first, so 0x464D4520 becomes 20 45 4D 46, which reads " EMF".
    const auto put32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) emf[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put32(0, 1);
    put32(4, 108);
    put32(16, 9);
    put32(20, 9);
    put32(40, 0x464D4520);
    setCell(3, 3, u"x");
    // One counter runs across formats: the JPEG takes 000 and the EMF 001.
    addPictureDrawing(test::pilPictureBytes("Image.new('RGB', (3, 2))", "JPEG"), 0, 0, 0, 1);
    addPictureDrawing(emf, 2, 0, 2, 1);
    const std::string html = readFile(writePage());
    EXPECT_THAT(html, HasSubstr("<IMG SRC = \"page_files/image000.jpg\""));
    EXPECT_THAT(html, HasSubstr("<IMG SRC = \"page_files/image001.emf\""));
    EXPECT_EQ(readFile(folder + "/page_files/image001.emf"), std::string(emf.begin(), emf.end()));
}

}  // namespace
}  // namespace tabra

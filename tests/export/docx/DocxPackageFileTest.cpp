// The Word package as the exporter leaves it: never written for a document larger than a section
// takes (and a file that was there stays as it was), written over a file only whole, into a
// stream that stays open; the exporter without documents refuses with its no-data text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DocxDocumentFixture.h"
#include "core/Exception.h"
#include "export/docx/DocxUnits.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/interface/IDocxExporter.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using test::setCellText;

// Each test gets its documents, output folder and write helpers from the fixture base. The tests
// compare what is on disk or in the stream afterwards, so a refusal counts only when the target
// was left untouched too.
class DocxPackageFileTest : public test::DocxDocumentTest {
protected:
    // The detail text of the refusal, empty when the package was written.
    std::string refusalOf(ITabraDocument& source, const std::string& name)
    {
        // Only TabraException becomes a text. Another exception type passes through and fails the
        // calling test, so an unrelated error is not mistaken for a size refusal.
        try {
            writeDocx(source, name);
        } catch (const TabraException& error) {
            EXPECT_EQ(error.code(), TabraException::kExportError);
            return core::utf16_to_utf8(error.message());
        }
        return {};
    }
};

TEST_F(DocxPackageFileTest, DocumentsLargerThanASectionAreRefusedBeforeAnythingIsWritten)
{
    const std::string tooLarge = core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_WORD2007_MAXSIZE"));
    const std::string tooWide = core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_WORD2007_MAXSIZEWIDTH"));
    const struct {
        const char* name;
        int32_t columns;
        int32_t rows;
        // Two columns of these widths (the measuring context's "X" eighths); 0 leaves them alone.
        uint32_t firstWidth;
        uint32_t secondWidth;
        // Null means the package must be written. Otherwise this points to one of the two strings
        // above, which therefore have to outlive the table.
        const std::string* refusal;
    } cases[] = {
        {"63 columns", 63, 1, 0, 0, nullptr},
        {"64 columns", 64, 1, 0, 0, &tooLarge},
        {"32767 rows", 1, 32767, 0, 0, nullptr},
        {"32768 rows", 1, 32768, 0, 0, &tooLarge},
        // A width unit is an eighth of the character-width basis of 21/288 inch: 13.125 twips.
        {"31553 twips", 2, 1, 1202, 1202, nullptr},
        {"31566 twips", 2, 1, 1202, 1203, &tooWide},
    };
    for (const auto& c : cases) {
        const core::ComPtr<ITabraDocument> source = newDocument();
        source->getDefaultColumnSet()->setColumnCount(c.columns);
        // The row count of a case takes effect only here: text in row 32766 (counted from zero)
        // makes a document of 32767 rows, and one row further crosses the limit.
        setCellText(*source, c.rows - 1, c.columns - 1, u"last");
        if (c.firstWidth > 0) {
            setColumnWidth(*source, 0, c.firstWidth);
            setColumnWidth(*source, 1, c.secondWidth);
        } else {
            // Narrow columns keep the width out of the count cases: 63 columns of 8 units are 63 *
            // 105 = 6615 twips, far below the width limit.
            for (int32_t column = 0; column < c.columns; ++column) setColumnWidth(*source, column, 8);
        }
        const std::string name = std::string(c.name) + ".docx";
        // The temporary stream is closed at the end of this statement, so the old bytes are on
        // disk before the export runs.
        std::ofstream(folder + "/old-" + name) << "the old file";
        const std::string refusal = refusalOf(*source, "old-" + name);
        // The same document goes to a name that does not exist yet, which shows that a refusal
        // leaves no new file behind either.
        const std::string fresh = refusalOf(*source, name);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "") << c.name;
            EXPECT_NE(bytesOf(folder + "/old-" + name), "the old file") << c.name;
            EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << c.name;
            continue;
        }
        EXPECT_THAT(refusal, HasSubstr(*c.refusal)) << c.name;
        EXPECT_THAT(fresh, HasSubstr(*c.refusal)) << c.name;
        EXPECT_EQ(bytesOf(folder + "/old-" + name), "the old file") << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << c.name;
    }
}

TEST_F(DocxPackageFileTest, TheWidestTableASectionTakesIs31560Twips)
{
    // The limit itself is included. Whole width units step over it, 2404 giving 31553 twips and
    // 2405 giving 31566, so the exact edge can be tested only on this function.
    EXPECT_TRUE(fitsDocxTableWidth(31560));
    EXPECT_FALSE(fitsDocxTableWidth(31561));
    EXPECT_TRUE(fitsDocxSection(63, 32767));
    EXPECT_FALSE(fitsDocxSection(64, 32767));
    EXPECT_FALSE(fitsDocxSection(63, 32768));
    // The measuring context of the save entries: a character-width basis of 21, whatever the
    // width of its "X"; half a twip rounds up.
    ZoomScale metrics;
    metrics.horizontalResolution = 96;
    metrics.charWidth = 9;
    metrics.fixedCharWidth = 21;
    const struct {
        int64_t width;
        // For example, 2404 * 13.125 = 31552.5, which becomes 31553.
        int64_t twips;
    } cases[] = {{8, 105}, {80, 1050}, {2404, 31553}, {2405, 31566}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(columnWidthToTwips(c.width, metrics), c.twips) << c.width;
    // The result follows this basis: 24/288 inch is 120 twips for 8 eighths, where 21 gave 105.
    metrics.fixedCharWidth = 24;
    EXPECT_EQ(columnWidthToTwips(8, metrics), 120);
}

TEST_F(DocxPackageFileTest, AFailedWriteLeavesTheOldFileAsItWas)
{
    setCellText(*document, 0, 0, u"text");
    const std::string path = writeDocx(*document);
    const std::string good = bytesOf(path);
    // Without this check, two empty reads would compare equal at the end and prove nothing.
    ASSERT_FALSE(good.empty());
    // The target folder does not exist, so the write must throw, and it must not create the folder
    // on the way.
    EXPECT_THROW(writeDocx(*document, "missing/out.docx"), core::Exception);
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
    EXPECT_EQ(bytesOf(path), good);
}

TEST_F(DocxPackageFileTest, TheExporterWithoutDocumentsRaisesTheNoDataText)
{
    const core::ComPtr<IDocxExporter> exporter = process.createObject<IDocxExporter>(kDocxExporterClassId);
    ASSERT_TRUE(exporter);
    const std::string noData = core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"));
    const std::string path = folder + "/none.docx";
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    const std::function<void()> exports[] = {
        [&] { exporter->exportToFile(core::utf8_to_utf16(path)); },
        [&] { exporter->exportToStream(stream.get()); },
        [&] {
            // Empty lists must be refused like lists that were never set. This run comes last
            // because it changes the exporter that the runs share.
            exporter->setDocuments({}, {});
            exporter->exportToFile(core::utf8_to_utf16(path));
        },
    };
    for (const auto& run : exports) {
        try {
            run();
            ADD_FAILURE() << "a package without documents was written";
        } catch (const TabraException& error) {
            EXPECT_EQ(error.code(), TabraException::kExportError);
            EXPECT_THAT(core::utf16_to_utf8(error.message()), HasSubstr(noData));
        }
    }
    // The runs share one path and one stream, so these checks after the loop cover all three.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(stream->size(), 0u);
}

TEST_F(DocxPackageFileTest, AStreamGetsThePackageAndStaysOpen)
{
    setCellText(*document, 0, 0, u"text");
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    writeDocumentToStream(*document, *stream, DocumentFileType::DOCX);
    const uint64_t size = stream->size();
    ASSERT_GT(size, 4u);
    // Reading has to start at the first byte of the package, whatever position the export left.
    stream->seek(0, core::SeekOrigin::Begin);
    char magic[2] = {};
    EXPECT_EQ(stream->read(magic, 2), 2u);
    // A ZIP archive begins with these two letters. The length is passed because the array has no
    // terminating null.
    EXPECT_EQ(std::string(magic, 2), "PK");
    // A successful write shows that the export did not close the caller's stream. It comes last
    // since it alters the stream's content.
    EXPECT_EQ(stream->write("!", 1), 1u);
}

}  // namespace
}  // namespace tabra

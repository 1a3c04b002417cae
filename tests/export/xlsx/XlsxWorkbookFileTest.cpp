// The XLSX package as the exporter leaves it: written only whole, never for a sheet too large,
// never half over a good file (a failed write raises the file error of a failed write); the
// exporter without documents refuses with its no-data text; a stream receives the same package
// as a file; sheets added alone get names of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <csignal>
#include <sys/resource.h>
#include <string>

#include "XlsxWorkbookTest.h"
#include "core/Stream.h"
#include "model/common/TabraException.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

// Each test puts cells into the fixture's document, exports it, and judges the outcome by the raw
// bytes on disk, by the exception raised or by what openpyxl reads. Most go through writeXlsx;
// those that need an empty exporter, a path in a missing folder or several sheets drive an
// exporter from newExporter themselves. These first add the documents to a PreparedExport and then
// hand over its documents, layouters and second layouters, which belong together by index. All
// output goes into the fixture's folder, so a test can also check that nothing else was left
// there.
class XlsxWorkbookFileTest : public test::XlsxWorkbookTest {
protected:
    // A file that can't be opened gives an empty string, not an error.
    static std::string bytesOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    core::ComPtr<IXlsxExporter> newExporter()
    {
        // The check is EXPECT_TRUE because a fatal ASSERT can't stand in a function that returns a
        // value.
        core::ComPtr<IXlsxExporter> exporter = process.createObject<IXlsxExporter>(kXlsxExporterClassId);
        EXPECT_TRUE(exporter);
        return exporter;
    }
};

TEST_F(XlsxWorkbookFileTest, ADocumentWiderThanASheetRaisesTheSizeErrorAndLeavesTheGoodFile)
{
    setCell(0, 0, u"good");
    const std::string path = writeXlsx();
    const std::string good = bytesOf(path);
    // Without this, a file that was never readable would pass the last comparison as two empty
    // strings.
    ASSERT_FALSE(good.empty());
    // 256 columns are nothing to a SpreadsheetML sheet.
    document->getDefaultColumnSet()->setColumnCount(300);
    setCell(0, 299, u"far");
    EXPECT_NO_THROW(writeXlsx("wide.xlsx"));

    // One column more than the 16,384 a sheet can have; the cell's index counts from 0, so 16384
    // is the 16,385th column.
    document->getDefaultColumnSet()->setColumnCount(16385);
    setCell(0, 16384, u"too far");
    const std::u16string expected = loadResourceString("IDS_TABRAEXCEPTION_EXPORT_EXCEL_MAXSIZE");
    // The second name has no file yet, so the refusal must also not create one.
    for (const std::string& name : {std::string("book.xlsx"), std::string("new.xlsx")}) {
        try {
            writeXlsx(name);
            // Reached only when nothing was thrown; the failure isn't fatal, so the other name is
            // still tried.
            ADD_FAILURE() << "a sheet of 16,385 columns was written";
        } catch (const TabraException& error) {
            EXPECT_THAT(core::utf16_to_utf8(error.message()), HasSubstr(core::utf16_to_utf8(expected))) << name;
        }
    }
    EXPECT_EQ(bytesOf(path), good);
    EXPECT_FALSE(std::filesystem::exists(folder + "/new.xlsx"));
}

TEST_F(XlsxWorkbookFileTest, AFailedWriteRaisesTheFileErrorOfAFailedWriteAndLeavesNoFile)
{
    setCell(0, 0, u"text");
    const core::ComPtr<IXlsxExporter> exporter = newExporter();
    PreparedExport prepared(ExportLayoutOptions{kScreenExportResolution, false, false, true});
    prepared.add(document.get());
    exporter->addDocument(prepared.documents()[0], prepared.layouters()[0], prepared.secondLayouters()[0]);
    core::ComPtr<IUnknown> result;
    try {
        exporter->exportToFile(result, core::URL(core::kFileScheme, core::utf8_to_utf16(folder + "/missing/book.xlsx")));
        ADD_FAILURE() << "a package was taken as written into a missing folder";
    } catch (const core::FileException& error) {
        EXPECT_EQ(error.code(), core::FileException::kWriteFailed);
        EXPECT_THAT(core::utf16_to_utf8(error.url()), HasSubstr("missing/book.xlsx"));
    }
    // An empty folder shows both that "missing" wasn't created and that no temporary file stayed
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(XlsxWorkbookFileTest, AGoodFileStaysAsItWasWhenTheNewPackageCannotBeWritten)
{
    setCell(0, 0, u"text");
    const std::string good = writeXlsx("good.xlsx");
    const std::string before = bytesOf(good);
    for (int32_t row = 1; row < 200; ++row) setCell(row, 0, u"more text in row " + core::utf8_to_utf16(std::to_string(row)));
    // The new, larger package can't reach the size of the old one: its write fails part way.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error the exporter can report.
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, since an unprivileged process couldn't raise the hard one
    // again.
    small.rlim_cur = before.size();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        writeXlsx("good.xlsx");
        ADD_FAILURE() << "a package was taken as written past the file size limit";
    } catch (const core::FileException& error) {
        EXPECT_EQ(error.code(), core::FileException::kWriteFailed);
    }
    // Limit and signal handling belong to the whole process, so later tests would inherit them.
    // The limit goes back first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(bytesOf(good), before);
    // One entry, good.xlsx itself: the failed write left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(XlsxWorkbookFileTest, TheExporterWithoutDocumentsRaisesTheNoDataText)
{
    const core::ComPtr<IXlsxExporter> exporter = newExporter();
    // The result starts out set, so that finding it null afterwards proves the failed export
    // cleared it.
    core::ComPtr<IUnknown> result = exporter;
    try {
        exporter->exportToFile(result, core::URL(core::kFileScheme, core::utf8_to_utf16(folder + "/none.xlsx")));
        ADD_FAILURE() << "an empty workbook was written";
    } catch (const TabraException& error) {
        EXPECT_THAT(core::utf16_to_utf8(error.message()),
                    HasSubstr(core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"))));
    }
    EXPECT_FALSE(result);
    EXPECT_FALSE(std::filesystem::exists(folder + "/none.xlsx"));
}

TEST_F(XlsxWorkbookFileTest, AStreamReceivesTheSamePackageAsAFile)
{
    makeFixture();
    const std::string file = bytesOf(writeXlsx());
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    writeDocumentToStream(*document, *stream, DocumentFileType::XLSX);
    stream->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(*stream, core::kMaxMemoryStreamSize);
    // These are two separate exports, so equal bytes also mean that nothing in the package varies
    // from one run to the next.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), file);
    // The signature of a ZIP file; it also rules out that both sides were merely empty.
    EXPECT_EQ(file.substr(0, 2), "PK");
}

TEST_F(XlsxWorkbookFileTest, SheetsAddedAloneAndListedSheetsGetNamesOfTheirOwn)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    setCell(0, 0, u"first");
    const core::ComPtr<ITabraDocument> second = newDocument();
    test::setCellText(*second, 0, 0, u"second");
    PreparedExport prepared(ExportLayoutOptions{kScreenExportResolution, false, false, true});
    prepared.add(document.get());
    prepared.add(second.get());
    core::ComPtr<IXlsxExporter> exporter = newExporter();
    // No names are passed here, so the exporter has to find them: the second sheet gets "_2" after
    // the same base name.
    for (size_t i = 0; i < 2; ++i)
        exporter->addDocument(prepared.documents()[i], prepared.layouters()[i], prepared.secondLayouters()[i]);
    core::ComPtr<IUnknown> result;
    const std::string alone = folder + "/alone.xlsx";
    exporter->exportToFile(result, core::URL(core::kFileScheme, core::utf8_to_utf16(alone)));
    std::string out = read(alone);
    EXPECT_THAT(out, HasSubstr("\"title\": \"TDSheet\""));
    EXPECT_THAT(out, HasSubstr("\"title\": \"TDSheet_2\""));

    exporter = newExporter();
    // A sheet name can't hold a colon, and Excel compares names without regard to case. "Sales:
    // 2024" becomes "Sales_ 2024"; "sales: 2024" would then clash with it and becomes "sales_
    // 2024_2", its own case kept.
    exporter->setDocuments(prepared.documents(), {u"Sales: 2024", u"sales: 2024"}, prepared.layouters(), prepared.secondLayouters());
    const std::string listed = folder + "/listed.xlsx";
    exporter->exportToFile(result, core::URL(core::kFileScheme, core::utf8_to_utf16(listed)));
    out = read(listed);
    EXPECT_THAT(out, HasSubstr("\"title\": \"Sales_ 2024\""));
    EXPECT_THAT(out, HasSubstr("\"title\": \"sales_ 2024_2\""));
    EXPECT_THAT(out, HasSubstr("\"value\": \"second\""));
}

TEST_F(XlsxWorkbookFileTest, TabraConvertWritesAWorkbookOfTheText)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    const std::string text = folder + "/in.txt";
    // The literal is split after the byte order mark because "\xBFa" would read the "a" as one
    // more hex digit. The unnamed stream closes at the end of the statement, so the file is
    // complete before the command runs.
    std::ofstream(text, std::ios::binary) << "\xEF\xBB\xBF" "a\tb\r\n=1+1\t2\r\n";
    const test::CommandResult converted =
        test::runCommand(std::string(TABRA_HOST_PATH) + " convert '" + text + "' '" + folder + "/out.xlsx' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string out = read(folder + "/out.xlsx");
    // The value is exactly "a": a byte order mark kept in the first cell would break the match.
    EXPECT_THAT(out, HasSubstr("\"format\": \"General\", \"value\": \"a\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"value\": \"=1+1\""));
    EXPECT_THAT(out, HasSubstr("\"value\": \"b\""));
}

}  // namespace
}  // namespace tabra

// The workbook file as the exporter leaves it: written only whole, never for a document too large
// for a sheet, never half over a good file, never taken as written for a target without a file
// path (stream mode, with no stream to write to); both XLS types write the same workbook; the
// exporter without documents refuses with its no-data text; sheets added one by one get unique names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "XlsWorkbookFixture.h"
#include "core/Exception.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/interface/IXlsExporter.h"
#include "persistence/save/PreparedExport.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

// The refusal tests share one shape: the export must throw, ADD_FAILURE marks the run where it did
// not, and the checks after the catch look at the disk in either case. An exception of another
// type is not caught and fails the test.
class XlsWorkbookFileTest : public test::XlsWorkbookTest {
protected:
    // A file that cannot be opened gives an empty string, not an error, so two missing files would
    // compare equal. That is why the tests also check that the bytes are not empty.
    static std::string bytesOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(XlsWorkbookFileTest, ADocumentWiderThanASheetRaisesTheSizeErrorAndLeavesTheGoodFile)
{
    setCell(0, 0, u"good");
    const std::string path = writeWorkbook();
    const std::string good = bytesOf(path);
    ASSERT_FALSE(good.empty());

    // One column more than an XLS sheet holds: its columns run from 0 to 255, and the text below
    // goes into column 256.
    document->getDefaultColumnSet()->setColumnCount(257);
    setCell(0, 256, u"too far");
    const std::u16string expected = loadResourceString("IDS_TABRAEXCEPTION_EXPORT_EXCEL_MAXSIZE");
    // The first name belongs to the good file already written, the second to no file, so the loop
    // covers both overwriting and creating.
    for (const std::string& name : {std::string("book.xls"), std::string("new.xls")}) {
        try {
            writeWorkbook(name);
            ADD_FAILURE() << "a workbook of 257 columns was written";
        } catch (const TabraException& error) {
            EXPECT_THAT(core::utf16_to_utf8(error.message()), HasSubstr(core::utf16_to_utf8(expected))) << name;
        }
    }
    // The refused export must leave the earlier file byte for byte as it was, not merely present.
    EXPECT_EQ(bytesOf(path), good);
    EXPECT_FALSE(std::filesystem::exists(folder + "/new.xls"));
}

TEST_F(XlsWorkbookFileTest, AGridOfMoreColumnsThanASheetRaisesTheSizeErrorAndWritesNothing)
{
    // Two column sets of 200 columns each, 9 and 10 characters wide: their lines laid on one grid
    // make more than 256 columns.
    document->getDefaultColumnSet()->setColumnCount(200);
    // Neither set is too wide by itself: 200 columns would fit a sheet. Only row 1 gets this
    // second set, while row 0 stays in the default one, so the limit is passed only once both are
    // laid on a common grid.
    const core::ComPtr<ColumnSet> second = ColumnSet::create();
    second->setColumnCount(200);
    document->assignColumnSetToRows(second.get(), AreaRef(1, 1, nullptr));
    // Counted in characters, the right edges fall at multiples of 9 up to 1,800 and multiples of
    // 10 up to 2,000. They coincide at every 90, which is 20 times, so the grid has 200 + 200 - 20
    // = 380 columns.
    for (int32_t column = 0; column < 200; ++column) setColumn(column, {{kPropWidth, 80}}, second.get());
    setCell(0, 199, u"first set");
    setCell(1, 199, u"second set");
    try {
        writeWorkbook("wide.xls");
        ADD_FAILURE() << "a grid of more than 256 columns was written";
    } catch (const TabraException& error) {
        EXPECT_THAT(core::utf16_to_utf8(error.message()),
                    HasSubstr(core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_EXCEL_MAXSIZE"))));
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/wide.xls"));
}

TEST_F(XlsWorkbookFileTest, AFailedWriteRaisesAFileErrorAndLeavesNoFile)
{
    setCell(0, 0, u"text");
    try {
        // The subfolder is never created, so the failure comes from the file system and not from
        // the document, which is why a FileException is expected here instead of a TabraException.
        writeWorkbook("missing/book.xls");
        ADD_FAILURE() << "a workbook was taken as written into a missing folder";
    } catch (const core::FileException& error) {
        // The storage that could not be made names its file.
        EXPECT_EQ(error.sourceFile(), u"BIFF");
        EXPECT_THAT(core::utf16_to_utf8(error.url()), HasSubstr("missing/book.xls"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing/book.xls"));
    // Looking at the whole folder also catches a leftover under another name, such as a temporary
    // file.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(XlsWorkbookFileTest, ATargetWithoutAFilePathRaisesTheStorageFailureAndWritesNothing)
{
    setCell(0, 0, u"text");
    const std::filesystem::path before = std::filesystem::current_path();
    // A file written under an empty or relative name would land in the working directory. Moving
    // that into the test's folder lets the emptiness check below see it.
    std::filesystem::current_path(folder);
    try {
        // writeWorkbook would put the folder before even an empty name, whereas writeWorkbookOf
        // turns an empty name into an empty path.
        writeWorkbookOf({document.get()}, {u"Sheet"}, "");
        ADD_FAILURE() << "a workbook without a file path was taken as written";
    } catch (const core::FileException& error) {
        EXPECT_EQ(error.sourceFile(), u"BIFF");
        EXPECT_EQ(error.line(), 54) << core::utf16_to_utf8(error.text());
        EXPECT_EQ(error.url(), u"") << core::utf16_to_utf8(error.url());
    }
    // The working directory belongs to the whole process, and TearDown removes the folder it
    // points to, so it is set back first.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(XlsWorkbookFileTest, BothXlsTypesWriteTheSameWorkbook)
{
    makeFixture();
    // Two file names keep the second export from replacing the first, and equal bytes then show
    // that neither the type nor the name leaves a trace in the workbook.
    const std::string xls = bytesOf(writeWorkbook("a.xls", DocumentFileType::XLS));
    const std::string xls97 = bytesOf(writeWorkbook("b.xls", DocumentFileType::XLS97));
    EXPECT_FALSE(xls.empty());
    EXPECT_EQ(xls, xls97);
}

TEST_F(XlsWorkbookFileTest, TheExporterWithoutDocumentsRaisesTheNoDataText)
{
    core::ComPtr<IXlsExporter> exporter = process.createObject<IXlsExporter>(kXlsExporterClassId);
    ASSERT_TRUE(exporter);
    // Starts out non-null on purpose: the check that it is null at the end then proves that the
    // failed export cleared it. A pointer that was null from the start would pass without that.
    core::ComPtr<IUnknown> result = exporter;
    try {
        exporter->exportTo(result, core::URL(core::kFileScheme, core::utf8_to_utf16(folder + "/none.xls")));
        ADD_FAILURE() << "an empty workbook was written";
    } catch (const TabraException& error) {
        EXPECT_THAT(core::utf16_to_utf8(error.message()),
                    HasSubstr(core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"))));
    }
    EXPECT_FALSE(result);
    EXPECT_FALSE(std::filesystem::exists(folder + "/none.xls"));
}

TEST_F(XlsWorkbookFileTest, SheetsAddedOneByOneGetUniqueNames)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd");
    test::setCellText(*document, 0, 0, u"first");
    const core::ComPtr<ITabraDocument> second = newDocument();
    test::setCellText(*second, 0, 0, u"second");
    // Declared before the exporter, so it is destroyed after it, and the layouters it hands out
    // stay available throughout the export.
    PreparedExport prepared(ExportLayoutOptions{kScreenExportResolution, false, false, true});
    prepared.add(document.get());
    prepared.add(second.get());
    core::ComPtr<IXlsExporter> exporter = process.createObject<IXlsExporter>(kXlsExporterClassId);
    ASSERT_TRUE(exporter);
    // The three lists run in parallel: index i must pick the document and both layouters of the
    // same added document.
    for (size_t i = 0; i < 2; ++i)
        exporter->addDocument(prepared.documents()[i], prepared.layouters()[i], prepared.secondLayouters()[i]);
    core::ComPtr<IUnknown> result;
    const std::string path = folder + "/two.xls";
    exporter->exportTo(result, core::URL(core::kFileScheme, core::utf8_to_utf16(path)));
    const std::string out = probe("xls/xls_probe.py", path);
    // No sheet names are passed in, so the exporter picks them itself: the first sheet gets the
    // plain name and the second the same name with its number appended.
    EXPECT_THAT(out, HasSubstr("\"name\": \"TDSheet\""));
    EXPECT_THAT(out, HasSubstr("\"name\": \"TDSheet_2\""));
}

}  // namespace
}  // namespace tabra

// Each package through the other format: the workbook fixture written as XLSX, converted by
// LibreOffice to ODS and read with odfpy, and written as ODS, converted to XLSX and read with
// openpyxl, shows tabra's own text of the document in every cell and keeps its merged areas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "export/xls/XlsWorkbookFixture.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class CrossFormatInteropTest : public test::XlsWorkbookTest {
protected:
    void SetUp() override
    {
        test::XlsWorkbookTest::SetUp();
        // Numbers as LibreOffice shows them in its own locale.
        core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    }
    void makeCrossFixture(bool secondColumnSet = true)
    {
        makeFixture(secondColumnSet);
        setCell(0, 4, u"1,234.50", {{kPropContainsValue, 1}});
        setCell(1, 4, u"-5.5", {{kPropContainsValue, 1}, {kPropMarkNegatives, 1}});
        setCell(2, 4, u"0.125", {{kPropContainsValue, 1}});
        setCell(3, 4, u"12 kg", {{kPropContainsValue, 1}});
    }
    // The package converted by LibreOffice to the other type, in a folder of its own.
    std::string convert(const std::string& path, const std::string& type)
    {
        const std::string out = folder + "/" + type;
        const test::CommandResult converted =
            test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder + "/lo --headless --convert-to " +
                             type + " --outdir '" + out + "' '" + path + "' 2>&1");
        EXPECT_EQ(converted.status, 0) << converted.out;
        const std::string converted_path = out + "/" + std::filesystem::path(path).stem().string() + "." + type;
        EXPECT_TRUE(std::filesystem::exists(converted_path)) << converted.out;
        return converted_path;
    }
    std::string compare(const std::string& kind, const std::string& path, const std::string& text)
    {
        return probe("ods/cross_format_probe.py", kind + " '" + path + "' '" + text + "'");
    }
};

TEST_F(CrossFormatInteropTest, XlsxThroughLibreOfficeAsOdsShowsTheDocumentsText)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    makeCrossFixture();
    const std::string text = writeWorkbook("book.txt", DocumentFileType::TXT);
    const std::string ods = convert(writeWorkbook("book.xlsx", DocumentFileType::XLSX), "ods");
    const std::string out = compare("ods", ods, text);
    EXPECT_THAT(out, HasSubstr("equal\n")) << out;
    EXPECT_THAT(out, HasSubstr("\"A7:C8\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"B16:C16\"")) << out;
}

TEST_F(CrossFormatInteropTest, OdsThroughLibreOfficeAsXlsxShowsTheDocumentsText)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    // One column set: the ODS grid lays a hidden column one unit wide, which moves the edges of
    // the columns right of it off those of a second column set.
    makeCrossFixture(false);
    const std::string text = writeWorkbook("book.txt", DocumentFileType::TXT);
    const std::string xlsx = convert(writeWorkbook("book.ods", DocumentFileType::ODS), "xlsx");
    const std::string out = compare("xlsx", xlsx, text);
    EXPECT_THAT(out, HasSubstr("equal\n")) << out;
    EXPECT_THAT(out, HasSubstr("\"A7:C8\"")) << out;
}

}  // namespace
}  // namespace tabra

// Texts of several scripts written as PDF through SpreadsheetDocument.Write and read back by
// programs nobody here wrote: pdffonts (every font embedded as a subset with a ToUnicode map) and
// pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "component/ComponentProcess.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::runCommand;

// Writes four cells, each in another script, to one PDF and examines that file in three ways: its
// structure with qpdf, its fonts with pdffonts, and its words and their boxes with pdftotext. The
// fixture gives the test a folder of its own, named after the process id, and removes it
// afterwards.
class PdfTextScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        folder_ = fs::temp_directory_path() / ("tabra-pdf-text-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }

    fs::path folder_;
};

TEST_F(PdfTextScriptTest, LatinCyrillicHebrewAndArabicCellsReadBackInterop)
{
    const std::string file = (folder_ / "scripts.pdf").string();
    tabra::test::runScript(process, "d = New SpreadsheetDocument\n"
                                    "d.Area(1, 1, 1, 1).Text = \"Quarterly report\"\n"
                                    "d.Area(2, 1, 2, 1).Text = \"Отчёт за квартал\"\n"
                                    "d.Area(3, 1, 3, 1).Text = \"דוח רבעוני\"\n"
                                    "d.Area(4, 1, 4, 1).Text = \"تقرير ربع سنوي\"\n"
                                    "d.Write(\"" + file + "\", SpreadsheetDocumentFileType.PDF)\n");
    // The error stream is joined to the output so that a failure shows what qpdf complained about.
    const tabra::test::CommandResult check = runCommand("qpdf --check '" + file + "' 2>&1");
    EXPECT_EQ(check.status, 0) << check.out;
    const tabra::test::CommandResult fonts = runCommand("pdffonts '" + file + "'");
    ASSERT_EQ(fonts.status, 0);
    std::istringstream rows(fonts.out);
    std::string row;
    int listed = 0;
    while (std::getline(rows, row)) {
        // pdffonts prints a heading that starts with "name" and a rule of dashes before the fonts;
        // neither may count as a font.
        if (row.empty() || row.rfind("name", 0) == 0 || row.rfind("---", 0) == 0) continue;
        ++listed;
        // The three yes stand in the columns emb, sub and uni, in that order.
        EXPECT_TRUE(std::regex_search(row, std::regex("CID TrueType +Identity-H +yes +yes +yes "))) << row;
    }
    EXPECT_GE(listed, 2) << fonts.out;  // Liberation Sans, and a face with Arabic
    const tabra::test::CommandResult text = runCommand("pdftotext -enc UTF-8 '" + file + "' -");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("Quarterly report"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Отчёт за квартал"), std::string::npos) << text.out;
    // Text that runs right to left may come back in reading order or in the order it is drawn, so
    // the word is accepted with its letters forwards or reversed. One word is looked for, not the
    // phrase, as the order of the words can differ too.
    EXPECT_TRUE(text.out.find("רבעוני") != std::string::npos || text.out.find("ינועבר") != std::string::npos) << text.out;
    EXPECT_TRUE(text.out.find("تقرير") != std::string::npos || text.out.find("ريرقت") != std::string::npos) << text.out;

    // The cells' default font is 8 points: its words' boxes are a line of about that height.
    const std::string boxes = runCommand("pdftotext -bbox '" + file + "' -").out;
    std::smatch word;
    // The groups take yMin and yMax from the box of the word; group 0 is the whole match.
    ASSERT_TRUE(std::regex_search(boxes, word, std::regex("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Quarterly<")))
        << boxes;
    const double height = std::stod(word[2]) - std::stod(word[1]);
    // The bounds leave room for the line being somewhat taller than the font size: a box from 51.0
    // to 60.2 is 9.2 high and passes.
    EXPECT_GT(height, 7.0) << boxes;
    EXPECT_LT(height, 11.0) << boxes;
}

}  // namespace

// One document written as PDF twice with edits between: the second file shows the document as
// edited (texts changed, added and removed), read back by pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "component/ComponentProcess.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::runCommand;

// Builds, writes, edits and rewrites a document in a single script, then compares the words found
// in the two files. The fixture keeps both files in a temporary folder named after the process id,
// so test processes that run side by side do not share it, and TearDown removes it with its
// contents.
class PdfRepeatedWriteScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        folder_ = fs::temp_directory_path() / ("tabra-pdf-rewrite-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }
    std::string textOf(const std::string& file)
    {
        const tabra::test::CommandResult text = runCommand("pdftotext -enc UTF-8 '" + file + "' -");
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // string, so a failing pdftotext is recorded here and the caller goes on with whatever was
        // printed.
        EXPECT_EQ(text.status, 0);
        return text.out;
    }

    fs::path folder_;
};

TEST_F(PdfRepeatedWriteScriptTest, TheSecondWriteShowsTheEditsInterop)
{
    const std::string first = (folder_ / "first.pdf").string();
    const std::string second = (folder_ / "second.pdf").string();
    // Both writes act on the same d, so anything the document retains from the first export is
    // still there at the second. Three kinds of edit lie between them: a text replaced, a text set
    // to empty and a text in a new row.
    tabra::test::runScript(process, "d = New SpreadsheetDocument\n"
                                    "d.Area(1, 1, 1, 1).Text = \"alpha\"\n"
                                    "d.Area(2, 1, 2, 1).Text = \"beta\"\n"
                                    "d.Area(2, 2, 2, 2).Text = \"gamma\"\n"
                                    "d.Write(\"" + first + "\", SpreadsheetDocumentFileType.PDF)\n"
                                    "d.Area(1, 1, 1, 1).Text = \"delta\"\n"
                                    "d.Area(2, 2, 2, 2).Text = \"\"\n"
                                    "d.Area(3, 1, 3, 1).Text = \"epsilon\"\n"
                                    "d.Write(\"" + second + "\", SpreadsheetDocumentFileType.PDF)\n");
    const std::string before = textOf(first);
    for (const char* word : {"alpha", "beta", "gamma"}) EXPECT_NE(before.find(word), std::string::npos) << before;
    const std::string after = textOf(second);
    for (const char* word : {"delta", "beta", "epsilon"}) EXPECT_NE(after.find(word), std::string::npos) << after;
    // The absent words are the real check: alpha was overwritten by delta, and gamma was emptied.
    for (const char* word : {"alpha", "gamma"}) EXPECT_EQ(after.find(word), std::string::npos) << after;
}

}  // namespace

// The drawings of an ODS book written by python3-odf reach the PDF that the host converts it to:
// poppler lists the picture, and page 1 rendered by pdftoppm holds the ellipse's fill colour at
// the centre of the ellipse (read with python3-pil).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::ods::test {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }
std::string script(const char* name) { return std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/drawings/" + name; }

TEST(OdsDrawingsPdf, ThePictureAndTheFilledEllipseReachThePdf)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "PIL");
    TABRA_REQUIRE_ORACLE("pdfimages");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    const fs::path folder = fs::temp_directory_path() / ("tabra-ods-pdf-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const tabra::test::CommandResult written = tabra::test::runCommand("/usr/bin/python3 " + script("write_drawings.py") + " " + quoted(folder) + " 2>&1");
    ASSERT_EQ(written.status, 0) << written.out;
    const fs::path pdf = folder / "drawings.pdf";
    const tabra::test::CommandResult converted =
        tabra::test::runCommand(std::string(TABRA_HOST_PATH) + " convert " + quoted(folder / "drawings.ods") + " " + quoted(pdf) + " 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;

    const std::string images = tabra::test::commandOutput("pdfimages -list " + quoted(pdf));
    EXPECT_NE(images.find("\n   1 "), std::string::npos) << images;
    ASSERT_EQ(tabra::test::runCommand("pdftoppm -r 72 -f 1 -l 1 -png " + quoted(pdf) + " " + quoted(folder / "page")).status, 0);
    fs::path page;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") page = entry.path();
    ASSERT_FALSE(page.empty());
    const std::string centre = tabra::test::commandOutput("/usr/bin/python3 " + script("green_centre.py") + " " + quoted(page));
    EXPECT_EQ(centre.rfind("centre green", 0), 0u) << centre;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tabra::ods::test

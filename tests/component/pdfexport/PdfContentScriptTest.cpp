// What a PDF written by SpreadsheetDocument.Write shows, as programs nobody here wrote read it:
// the cell texts and the header with its fields expanded on every page and copy (pdftotext), the
// embedded fonts (pdffonts), borders and fills on the rendered page (pdftoppm and PIL), a picture
// with its soft mask (pdfimages), and a right-to-left document's first column at the right edge.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/support/ContextCalls.h"
#include "core/ColorValue.h"
#include "core/EnumValues.h"
#include "core/LineValue.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/ScriptRun.h"
#include "support/Oracle.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::callMethod;
using tabra::test::contextOf;
using tabra::test::runCommand;
using tabra::test::writeProperty;

// Each test writes PDF files into a folder of its own and checks them by running command line
// tools and parsing what they print. Nothing is read back through the program's own code, so an
// error made alike in writing and reading cannot hide. The helpers put file names in single quotes
// for the shell, so a path must not contain one.
class PdfContentScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown deletes with all its content.
        folder_ = fs::temp_directory_path() / ("tabra-pdf-content-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    std::string run(const std::string& source) { return tabra::test::runScript(process, source); }
    // Pages count from 1 across the whole file, copies included. The same number as first and last
    // page limits the output to that page, and the final dash sends it to standard output.
    static std::string pageText(const std::string& file, int page)
    {
        const std::string p = std::to_string(page);
        return runCommand("pdftotext -layout -f " + p + " -l " + p + " '" + file + "' -").out;
    }
    static void expectSound(const std::string& file)
    {
        // Only the exit status is looked at, printed by echo after the tool's own output is thrown
        // away. The tool exits with 0 only if it has neither errors nor warnings, so a mere
        // warning fails the check too.
        EXPECT_EQ(runCommand("qpdf --check '" + file + "' >/dev/null 2>&1; echo $?").out, "0\n") << file;
    }
    static int pageCount(const std::string& file)
    {
        const std::string out = runCommand("pdfinfo '" + file + "'").out;
        const size_t at = out.find("Pages:");
        // Skips the six characters of the label; the conversion then passes over the blanks before
        // the number. Without the label, as when the file cannot be read, the result is -1, which
        // no expected count equals.
        return at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
    }
    // The box of the dark pixels of page 1 rendered at 72 dots per inch, as PIL finds it:
    // "width left right".
    std::string darkBox(const std::string& file)
    {
        const std::string base = path("render");
        // With a single file asked for, the tool adds just the extension to the base name and no
        // page number. The image is replaced at each call.
        runCommand("pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + file + "' '" + base + "'");
        // The right edge of the box is exclusive, so right minus left is the width. On a page
        // without dark pixels there is no box, the script fails and the output is empty, which the
        // callers notice when fewer than three numbers can be read.
        return runCommand("/usr/bin/python3 -c 'import sys\nfrom PIL import Image\n"
                          "page = Image.open(sys.argv[1]).convert(\"L\")\n"
                          "box = page.point(lambda v: 255 if v < 128 else 0).getbbox()\n"
                          "print(page.width, box[0], box[2])' '" + base + ".png'")
            .out;
    }

    fs::path folder_;
};

TEST_F(PdfContentScriptTest, TextsAndTheHeaderFieldsAppearOnEveryPageAndCopy)
{
    // The version is a setting shared beyond this document, so the old value is kept and put back
    // right after the script has run; the checks need only the file.
    const int32_t version = core::settings().compatibilityVersion();
    core::settings().setCompatibilityVersion(80304);  // copies count on every export up to this version
    const std::string file = path("texts.pdf");
    // The text in row 150 spreads the sheet over several pages. PageCount, the only thing printed,
    // counts the pages of one copy, so the file must have twice as many.
    const std::string pages = run(
        "d = New SpreadsheetDocument\n"
        "d.Area(\"R1C1\").Text = \"Alpha first\"\nd.Area(\"R1C2\").Text = \"Привет мир\"\n"
        "d.Area(\"R2C1\").Pattern = SpreadsheetDocumentPatternType.Pattern5\n"
        "d.Area(\"R150C1\").Text = \"Omega last\"\n"
        "d.Header.Enabled = true\nd.Header.CenterText = \"Page [&PageNumber] of [&PagesTotal]\"\n"
        "d.Copies = 2\nd.Collate = true\nprint d.PageCount()\n"
        "d.Write(\"" + file + "\", SpreadsheetDocumentFileType.PDF)\n");
    core::settings().setCompatibilityVersion(version);
    const int n = std::stoi(pages);
    ASSERT_GE(n, 3);
    ASSERT_EQ(pageCount(file), 2 * n);
    expectSound(file);
    for (int copy = 0; copy < 2; ++copy) {
        // Collated copies follow one another whole. With n = 3 the first pages are 1 and 4 and the
        // last pages 3 and 6.
        const std::string first = pageText(file, copy * n + 1);
        EXPECT_NE(first.find("Alpha first"), std::string::npos) << first;
        EXPECT_NE(first.find("Привет мир"), std::string::npos) << first;
        // Number and total are those of the copy and not of the file: with n = 3, page 4 of the
        // file reads Page 1 of 3.
        EXPECT_NE(first.find("Page 1 of " + std::to_string(n)), std::string::npos) << first;
        const std::string last = pageText(file, copy * n + n);
        EXPECT_NE(last.find("Omega last"), std::string::npos) << last;
        EXPECT_NE(last.find("Page " + std::to_string(n) + " of " + std::to_string(n)), std::string::npos) << last;
        // Guards against each page simply showing the whole sheet, which would satisfy the checks
        // before.
        EXPECT_EQ(last.find("Alpha first"), std::string::npos) << last;
    }
    // The cells' font is the standard 8 pt one: pdftotext's box of a word is about that high.
    const std::string box = runCommand("pdftotext -bbox -f 1 -l 1 '" + file + "' - | grep '>Alpha<'").out;
    double yMin = 0, xMax = 0, yMax = 0;
    ASSERT_NE(box.find("yMin"), std::string::npos) << box;
    // A word's line gives xMin, yMin, xMax and yMax in this order, so reading starts at yMin and
    // has to pass through xMax to reach yMax. The values are in points.
    ASSERT_EQ(std::sscanf(box.c_str() + box.find("yMin"), "yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &yMin, &xMax, &yMax), 3)
        << box;
    EXPECT_GT(yMax - yMin, 7.0) << box;
    EXPECT_LT(yMax - yMin, 11.0) << box;
    // Every font is embedded (the "emb" column).
    const std::string fonts = runCommand("pdffonts '" + file + "'").out;
    // A line with yes shows that fonts are listed at all; without it an empty list would pass the
    // next check. That one looks for no followed by two blanks, since the word is padded to the
    // column's width of three.
    EXPECT_NE(fonts.find(" yes "), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << fonts;
}

TEST_F(PdfContentScriptTest, BordersAndHatchFillsAreDrawnWhereTheCellIs)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // The dark pixels of page 1 inside their box, as PIL counts them: the box's width and height,
    // the part of its edge rows and columns that is dark, and the part of its inside.
    const auto darkness = [&](const std::string& file) {
        const std::string base = path("cells");
        runCommand("pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + file + "' '" + base + "'");
        return runCommand("/usr/bin/python3 -c 'import sys\nfrom PIL import Image\n"
                          "page = Image.open(sys.argv[1]).convert(\"L\")\n"
                          "l, t, r, b = page.point(lambda v: 255 if v < 160 else 0).getbbox()\n"
                          "dark = lambda x, y: page.getpixel((x, y)) < 160\n"
                          "edge = [(x, t) for x in range(l, r)] + [(x, b - 1) for x in range(l, r)] + "
                          "[(l, y) for y in range(t, b)] + [(r - 1, y) for y in range(t, b)]\n"
                          "inside = [(x, y) for x in range(l + 2, r - 2) for y in range(t + 2, b - 2)]\n"
                          "print(r - l, b - t, round(sum(dark(*p) for p in edge) / len(edge), 2), "
                          "round(sum(dark(*p) for p in inside) / max(1, len(inside)), 2))' '" + base + ".png'")
            .out;
    };
    // Each call makes a new document, so the borders of the first do not appear in the second. An
    // ASSERT in here leaves only the lambda; the test goes on and then fails at the measuring of
    // the file.
    const auto cellDocument = [&](const std::function<void(core::IContext&)>& format, const std::string& file) {
        core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
        core::ComPtr<core::IContext> context = core::query<core::IContext>(document.get());
        core::ComPtr<core::IContext> cell = contextOf(callMethod(*context, u"Area", {core::Value(u"R3C2")}));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(writeProperty(*cell, u"ColumnWidth", core::Value(core::Numeric(int64_t{30}))));
        ASSERT_TRUE(writeProperty(*cell, u"RowHeight", core::Value(core::Numeric(int64_t{60}))));
        // The caller's formatting comes after the cell has its size and before the file is
        // written.
        format(*cell);
        callMethod(*context, u"Write", {core::Value(core::utf8_to_utf16(file)), core::Value(u"PDF")});
        expectSound(file);
    };
    cellDocument(
        [&](core::IContext& cell) {
            core::ComPtr<core::IValue> line = process.createObject<core::IValue>(core::kLineValueClassId);
            ASSERT_TRUE(line);
            // One line object serves all four sides.
            core::query<core::ILineValue>(line.get())->setLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass));
            for (const char16_t* side : {u"LeftBorder", u"TopBorder", u"RightBorder", u"BottomBorder"})
                ASSERT_TRUE(writeProperty(cell, side, core::Value(line.get())));
        },
        path("borders.pdf"));
    double width = 0, height = 0, edge = 0, inside = 0;
    // All four numbers must be read: on an empty page the image script fails and prints nothing,
    // so the variables would keep old values.
    ASSERT_EQ(std::sscanf(darkness(path("borders.pdf")).c_str(), "%lf %lf %lf %lf", &width, &height, &edge, &inside), 4);
    // At 72 dots per inch a pixel is a point, so the limits are in points too. They lie well below
    // the size set, leaving room for how it is converted.
    EXPECT_GT(width, 100);  // the whole cell, 30 characters wide
    EXPECT_GT(height, 40);
    EXPECT_GT(edge, 0.95);   // a frame all round
    EXPECT_LT(inside, 0.02);  // and nothing inside it

    cellDocument(
        [&](core::IContext& cell) {
            // The manager turns the code 5 into a value of the pattern enumeration, and that value
            // is what Pattern is given.
            core::ComPtr<core::IEnumValueManager> patterns =
                process.createObject<core::IEnumValueManager>(tabra::enums::kSpreadsheetDocumentPatternTypeIds.manager);
            ASSERT_TRUE(patterns);
            core::Value hatch;
            patterns->valueFromCode(hatch, 5);
            ASSERT_TRUE(writeProperty(cell, u"Pattern", hatch));
        },
        path("hatch.pdf"));
    ASSERT_EQ(std::sscanf(darkness(path("hatch.pdf")).c_str(), "%lf %lf %lf %lf", &width, &height, &edge, &inside), 4);
    EXPECT_GT(width, 100);
    EXPECT_GT(height, 40);
    // The two limits rule out an empty inside, near 0, as well as a solid fill, near 1.
    EXPECT_GT(inside, 0.1);  // a hatch: dark and light lines across the cell
    EXPECT_LT(inside, 0.9);
}

TEST_F(PdfContentScriptTest, APictureWithAlphaHasASoftMaskExceptAtPdfA1)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const std::string png = path("alpha.png");
    // Half transparent pixels, alpha 128 of 255, give the export a reason to write a mask. The
    // printed exit status shows that the image was really saved.
    ASSERT_EQ(runCommand("/usr/bin/python3 -c 'import sys\nfrom PIL import Image\n"
                         "Image.new(\"RGBA\", (40, 30), (200, 30, 30, 128)).save(sys.argv[1])' '" + png + "'; echo $?")
                  .out,
              "0\n");
    std::ifstream in(png, std::ios::binary);
    // The extra parentheses round the first argument keep the line from being read as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened gives an empty vector, which stops the test here and not in
    // the picture code.
    ASSERT_GT(bytes.size(), 50u);
    core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
    core::ComPtr<core::IContext> context = core::query<core::IContext>(document.get());
    core::ComPtr<core::IContext> cell = contextOf(callMethod(*context, u"Area", {core::Value(u"R2C2")}));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(writeProperty(*cell, u"ColumnWidth", core::Value(core::Numeric(int64_t{20}))));
    ASSERT_TRUE(writeProperty(*cell, u"RowHeight", core::Value(core::Numeric(int64_t{40}))));
    ASSERT_TRUE(writeProperty(*cell, u"Picture", core::Value(core::create_picture_value(core::Y4Picture::fromBytes(bytes)).get())));
    // pdfimages lists each image and soft mask on a line of its own: "page num type width height ...".
    const auto kinds = [&](const std::string& file) {
        // The list starts with two heading lines, which are skipped; columns 3 to 5 are type,
        // width and height.
        return runCommand("pdfimages -list '" + file + "' | awk 'NR > 2 { print $3, $4, $5 }'").out;
    };
    // The same document is written in both formats, so a difference between the files comes from
    // the format. PDF/A-1 forbids transparency, so there the picture must appear without its mask,
    // still at 40 by 30.
    for (const char* type : {"PDF", "PDF_A_1"}) {
        const std::string file = path(std::string(type) + "-picture.pdf");
        callMethod(*context, u"Write", {core::Value(core::utf8_to_utf16(file)), core::Value(core::utf8_to_utf16(type))});
        expectSound(file);
        EXPECT_EQ(kinds(file), std::string(type) == "PDF" ? "image 40 30\nsmask 40 30\n" : "image 40 30\n") << type;
    }
}

// The same sheet is written twice with only the text direction changed between, and the dark box
// of the one black cell is compared. Nothing else on the page is dark, so the box is the cell.
TEST_F(PdfContentScriptTest, ARightToLeftDocumentHasItsFirstColumnAtTheRightEdge)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // One black cell, the first: wide and tall.
    core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
    ASSERT_TRUE(document);
    core::ComPtr<core::IContext> context = core::query<core::IContext>(document.get());
    ASSERT_TRUE(context);
    core::ComPtr<core::IContext> cell = contextOf(callMethod(*context, u"Area", {core::Value(u"R1C1")}));
    ASSERT_TRUE(cell);
    core::ComPtr<core::IValue> black = process.createObject<core::IValue>(core::kColorValueClassId);
    ASSERT_TRUE(black);
    core::query<core::IColorValue>(black.get())->setColor(core::Color(0, 0, 0));
    ASSERT_TRUE(writeProperty(*cell, u"BackColor", core::Value(black.get())));
    ASSERT_TRUE(writeProperty(*cell, u"ColumnWidth", core::Value(core::Numeric(int64_t{20}))));
    ASSERT_TRUE(writeProperty(*cell, u"RowHeight", core::Value(core::Numeric(int64_t{40}))));
    const auto write = [&](const std::string& file) {
        callMethod(*context, u"Write", {core::Value(core::utf8_to_utf16(file)), core::Value(u"PDF")});
    };
    write(path("ltr.pdf"));
    constexpr uint32_t kRightToLeft = 1;
    // The direction is set on the document that has already been written once, so the second
    // export must take it up afresh.
    document->setTextDirection(kRightToLeft);
    write(path("rtl.pdf"));
    expectSound(path("ltr.pdf"));
    expectSound(path("rtl.pdf"));

    int width = 0, left = 0, right = 0;
    ASSERT_EQ(std::sscanf(darkBox(path("ltr.pdf")).c_str(), "%d %d %d", &width, &left, &right), 3);
    // On a page 600 pixels wide the cell must start left of 60 and end before 300; mirrored, it
    // must start after 300 and end after 540.
    EXPECT_LT(right, width / 2);
    EXPECT_LT(left, width / 10);  // within the left margin's reach
    // Kept now, because reading the second box overwrites left and right.
    const int ltrWidth = right - left;
    ASSERT_EQ(std::sscanf(darkBox(path("rtl.pdf")).c_str(), "%d %d %d", &width, &left, &right), 3);
    EXPECT_GT(left, width / 2);
    EXPECT_GT(right, width - width / 10);
    // Two pixels are allowed because the edges may fall differently on the pixel grid in the two
    // files.
    EXPECT_NEAR(right - left, ltrWidth, 2);  // the same cell, mirrored
}

}  // namespace

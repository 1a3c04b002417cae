// The drawings of an XLS workbook that LibreOffice writes from an ODS workbook of python3-odf (a
// picture of known pixel size, a comment, a rectangle holding a text, a line, a group of two
// shapes), read through the document's file reading: notes are made through the component's
// drawing class. The document with its picture then writes PDF (checked by qpdf) and XLSX
// (its picture measured by python3-pil).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentOperations.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;
using test::commandOutput;
using test::runCommand;

// Reads XLS workbooks into the document and holds their notes and drawings against what outside
// tools make of them. A Python script and soffice, run one after the other in the test's folder,
// produce the workbook that two of the tests share. These two constants are handed to the script
// and come back in the expected results, so one picture can be followed by its pixel size from the
// source into the document and on into the exported XLSX. The export test runs the host program on
// the file instead of using a document of its own.
constexpr int kPictureWidth = 37, kPictureHeight = 23;

// For use in shell commands: single quotes keep a path with spaces or other special characters as
// one argument. The path itself must not contain a single quote.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class XlsDrawingsImportTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        testing::ComponentProcessTest::SetUp();
        // Named by the process id alone. Tests that run one after the other in a process use the
        // same name, and TearDown empties it between them.
        folder = fs::temp_directory_path() / ("tabra-xls-drawings-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        testing::ComponentProcessTest::TearDown();
    }

    // The workbook LibreOffice makes of the ODS workbook.
    fs::path convertedWorkbook()
    {
        const fs::path ods = folder / "drawings.ods";
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a path. After a failure the path is still returned, and
        // the caller goes on with it.
        EXPECT_EQ(runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/import/xls/make_odf_drawings.py " + quoted(ods) +
                             " " + std::to_string(kPictureWidth) + " " + std::to_string(kPictureHeight))
                      .status,
                  0);
        // soffice keeps its profile below HOME, so pointing that at the test's folder separates
        // the run from the user's own profile and removes it with the folder.
        EXPECT_EQ(runCommand("cd " + quoted(folder) + " && HOME=" + quoted(folder) + " soffice --headless --convert-to xls:\"MS Excel 97\" --outdir " +
                             quoted(folder) + " " + quoted(ods) + " >/dev/null 2>&1")
                      .status,
                  0);
        // soffice keeps the stem of its input and changes the extension, so drawings.ods becomes
        // drawings.xls.
        return folder / "drawings.xls";
    }

    // "format (width, height)" of picture bytes as PIL reads them.
    std::string pilFormatAndSize(const std::vector<uint8_t>& bytes)
    {
        const fs::path file = folder / "picture.bin";
        // The temporary stream closes at the end of the statement, so the bytes are complete on
        // disk before Python opens them. Each call overwrites the same file.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // PIL tells the format from the content, so the neutral extension does not matter. The
        // result ends with the line feed that print adds, which the expected strings have to
        // include.
        return commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + file.string() + "'); print(i.format, i.size)\"");
    }

    fs::path folder;
};

std::u16string textOf(const DrawingItem& drawing)
{
    const core::LocalWString text = const_cast<DrawingItem&>(drawing).getText();
    // The content is a list of pairs with the text in the second place. Only the first entry is
    // used, and a drawing without content gives an empty text.
    return text.content().empty() ? u"" : text.content().front().second;
}

TEST_F(XlsDrawingsImportTest, InteropLibreOfficeWorkbookGivesItsPictureNoteShapesAndGroup)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("odf", "PIL");
    const fs::path book = convertedWorkbook();
    const core::ComPtr<ITabraDocument> document = newTabraDocument();
    // Reading by file extension belongs to another interface of the same document, so what it
    // reads is then found through the document pointer.
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(document.get());
    ASSERT_TRUE(operations);
    operations->readFromFileByExtension(core::URL(core::kFileScheme, core::utf8_to_utf16(book.string())), 0);

    // The comment is the note of its cell, with its note object, and no drawing.
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 0);
    // Has to be fatal: the next line calls front(), which is undefined on an empty list.
    ASSERT_EQ(cell.owner()->getNote().content().size(), 1u);
    EXPECT_EQ(cell.owner()->getNote().content().front().second, u"A comment text");
    EXPECT_NE(ContentRecord::getObject(*cell.owner()), nullptr);

    // The loop checks only the drawings it meets. The totals compared after it also catch one that
    // is missing or was read twice.
    int pictures = 0, lines = 0, boxes = 0, pairs = 0;
    for (const core::ComPtr<DrawingItem>& drawing : document->getDrawings()) {
        switch (drawing->getDrawingType()) {
        case kPictureDrawing: {
            ++pictures;
            // The drawing carries only an id. The picture's bytes are held by the document and
            // looked up there.
            const core::ComPtr<PictureHolder> holder = document->getPicture(drawing->getPictureId());
            ASSERT_TRUE(holder && holder->picture());
            EXPECT_EQ(pilFormatAndSize(holder->picture()->bytes()),
                      "PNG (" + std::to_string(kPictureWidth) + ", " + std::to_string(kPictureHeight) + ")\n");
            break;
        }
        case kLineDrawing: ++lines; break;
        case kGroupDrawing: {
            const DrawingItem::Members& members = drawing->getChildren();
            ASSERT_EQ(members.size(), 2u);
            // A rectangle holding a text and the real group of two shapes both arrive as a group
            // of two members. The type of the second member tells them apart: a text drawing means
            // the boxed text, otherwise it has to be the pair of rectangles.
            if (members[1]->getDrawingType() == kTextDrawing) {
                ++boxes;
                EXPECT_EQ(members[0]->getDrawingType(), kRectangleDrawing);
                EXPECT_EQ(textOf(*members[1]), u"Boxed text");
            } else {
                ++pairs;
                EXPECT_EQ(members[0]->getDrawingType(), kRectangleDrawing);
                EXPECT_EQ(members[1]->getDrawingType(), kRectangleDrawing);
                // The second member lies right of and below the first, inside the group.
                EXPECT_LT(members[0]->getStoredAnchor().first.column, members[1]->getStoredAnchor().first.column);
                EXPECT_LT(members[0]->getStoredAnchor().first.row, members[1]->getStoredAnchor().first.row);
                EXPECT_LE(members[1]->getStoredAnchor().second.column, 10000);
            }
            break;
        }
        // Also catches the comment, should it turn up as a drawing of a type not listed here.
        default: ADD_FAILURE() << "a drawing of type " << drawing->getDrawingType();
        }
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(pairs, 1);
}

// Excel's own workbook of a JPEG and a PNG picture, one on each sheet: the pictures are those that
// LibreOffice finds in it.
TEST_F(XlsDrawingsImportTest, InteropCorpusPicturesAreThoseLibreOfficeReads)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const fs::path book = test::corpusPath("calamine/picture.xls");
    ASSERT_EQ(runCommand("cd " + quoted(folder) + " && HOME=" + quoted(folder) + " soffice --headless --convert-to xlsx --outdir " +
                         quoted(folder) + " " + quoted(book) + " >/dev/null 2>&1")
                  .status,
              0);
    // Prints one line of format and size for each picture in the converted package, ordered by
    // file name. The document's pictures are joined below in the order of getDrawings, so the
    // order is compared as well.
    const std::string expected =
        commandOutput("/usr/bin/python3 -c \"import io, sys, zipfile; from PIL import Image; z = zipfile.ZipFile(sys.argv[1]); "
                      "[print(i.format, i.size) for i in (Image.open(io.BytesIO(z.read(n))) for n in sorted(z.namelist()) if n.startswith('xl/media/'))]\" " +
                      quoted(folder / "picture.xlsx"));
    // With no picture on either side, two empty strings would be equal and the test would pass.
    ASSERT_FALSE(expected.empty());

    const core::ComPtr<ITabraDocument> document = newTabraDocument();
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(document.get());
    ASSERT_TRUE(operations);
    operations->readFromFileByExtension(core::URL(core::kFileScheme, core::utf8_to_utf16(book.string())), 0);
    std::string ours;
    for (const core::ComPtr<DrawingItem>& drawing : document->getDrawings()) {
        ASSERT_EQ(drawing->getDrawingType(), kPictureDrawing);
        const core::ComPtr<PictureHolder> holder = document->getPicture(drawing->getPictureId());
        ASSERT_TRUE(holder && holder->picture());
        // Each result already ends with a line feed, so simple joining gives the same form as the
        // lines printed above.
        ours += pilFormatAndSize(holder->picture()->bytes());
    }
    EXPECT_EQ(ours, expected);
}

TEST_F(XlsDrawingsImportTest, InteropWorkbookWithPicturesWritesPdfAndXlsx)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_PYTHON_MODULES("odf", "PIL", "openpyxl");
    const fs::path book = convertedWorkbook();
    const fs::path pdf = folder / "drawings.pdf", xlsx = folder / "drawings.xlsx";
    // The conversion happens in a process of its own, so a failure shows up as its exit status and
    // not as an exception here.
    ASSERT_EQ(runCommand(std::string(TABRA_HOST_PATH) + " convert " + quoted(book) + " " + quoted(pdf)).status, 0);
    const test::CommandResult check = runCommand("qpdf --check " + quoted(pdf));
    EXPECT_EQ(check.status, 0) << check.out;
    // A valid PDF may still lack the picture, which qpdf does not report. Here at least one page
    // has to name an XObject among its resources; a page without resources counts as having none.
    EXPECT_EQ(runCommand("/usr/bin/python3 -c \"import pypdf, sys; r = pypdf.PdfReader(sys.argv[1]); "
                         "sys.exit(0 if any('/XObject' in (p.get('/Resources') or {}) for p in r.pages) else 1)\" " + quoted(pdf))
                  .status,
              0)
        << "the PDF shows no picture";

    ASSERT_EQ(runCommand(std::string(TABRA_HOST_PATH) + " convert " + quoted(book) + " " + quoted(xlsx)).status, 0);
    // openpyxl loads the workbook first, and a package it rejects raises before anything is
    // printed. The expected list has a single size, so a picture stored twice fails as one that
    // was lost or scaled does.
    EXPECT_EQ(commandOutput("/usr/bin/python3 -c \"import io, sys, zipfile, openpyxl; from PIL import Image; openpyxl.load_workbook(sys.argv[1]); "
                            "z = zipfile.ZipFile(sys.argv[1]); "
                            "print([Image.open(io.BytesIO(z.read(n))).size for n in z.namelist() if n.startswith('xl/media/')])\" " +
                            quoted(xlsx)),
              "[(" + std::to_string(kPictureWidth) + ", " + std::to_string(kPictureHeight) + ")]\n");
}

}  // namespace
}  // namespace tabra

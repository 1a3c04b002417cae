// The comments of XLSX workbooks that other programs write (python3-xlsxwriter, openpyxl, and
// LibreOffice from an ODS workbook of python3-odf): each comment a note with the text openpyxl
// reads, its box placed from the VML anchor and filled with the VML fill colour as a regular
// expression reads them (tests/component/files/xlsx_note_shapes.py), a shape without an anchor
// (openpyxl's) leaving the box where a new note's stands; and such a workbook still
// converts to PDF through the host.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "component/files/XlsxCommentsFixture.h"
#include "core/Url.h"
#include "model/interface/IDocumentOperations.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"
#include "support/ScratchFolder.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;
using tabra::test::runCommand;

// Each test has another program write a workbook into a scratch folder and then compares two
// independent readings of it. One is the document's own import; the other is the list of note
// shapes a helper script prints, one line per shape. expectNotesAsWritten brings the two together
// for a book that written or soffice has made. The PDF test reads nothing in this process: it runs
// the host executable on the book and searches the text of the PDF.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The first comment keeps the writer's defaults, while the second changes visibility, width and
// colour. In the document's zero-based rows and columns they lie at (2, 2) and (5, 4).
const std::string kXlsxWriterScript = R"(
import sys, xlsxwriter
workbook = xlsxwriter.Workbook(sys.argv[1])
sheet = workbook.add_worksheet()
sheet.write('A1', 'value')
sheet.write_comment('C3', 'check this')
sheet.write_comment('E6', 'second one', {'author': 'Tabra', 'visible': True, 'x_scale': 2, 'color': '#FF8000'})
workbook.close()
)";

// B2 has a value under its comment and D7 has none, so a note on an otherwise empty cell is
// covered too.
const std::string kOpenpyxlScript = R"(
import sys, openpyxl
from openpyxl.comments import Comment
workbook = openpyxl.Workbook()
sheet = workbook.active
sheet['B2'] = 1
sheet['B2'].comment = Comment('from openpyxl', 'Tabra')
sheet['D7'].comment = Comment('another', 'Tabra')
workbook.save(sys.argv[1])
)";

// One line of the helper script's output, taken apart by noteShapes. Row and column count from
// zero, as they go unchanged into the document's lookups.
struct NoteShape {
    int32_t row = 0, column = 0;
    std::optional<std::array<int32_t, 8>> anchor;  // none when the shape gives none
    std::string fill, text;
};

class XlsxCommentsInteropTest : public test::XlsxCommentsFixture {
protected:
    // Saves the script in the scratch folder, runs it with the book's path as its one argument and
    // returns that path. The check is an EXPECT because gtest's ASSERT macros need a void
    // function, so the path comes back even when the script failed.
    fs::path written(const std::string& script, const std::string& name)
    {
        // Not named as a module the script imports.
        const fs::path file = folder / (name + "_book.py"), book = folder / (name + ".xlsx");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Python opens it.
        std::ofstream(file) << script;
        // Error output is merged into the result so that a failing script's traceback appears in
        // the test message.
        const test::CommandResult result = runCommand("/usr/bin/python3 " + quoted(file) + " " + quoted(book) + " 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        return book;
    }

    core::ComPtr<ITabraDocument> read(const fs::path& book)
    {
        const core::ComPtr<ITabraDocument> document = newTabraDocument();
        const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(document.get());
        EXPECT_TRUE(operations);
        // The EXPECT above does not end the function, so a missing interface has to be kept from
        // being called here; the document is then returned unread.
        if (operations) operations->readFromFileByExtension(core::URL(core::kFileScheme, core::utf8_to_utf16(book.string())), 0);
        return document;
    }

    // Every printed line becomes a shape, so the script must print nothing else. A line such as 2
    // 2|3,15,1,2,5,15,5,16|#ffffe1|check this gives row 2, column 2, the eight anchor numbers, the
    // fill and the text.
    std::vector<NoteShape> noteShapes(const fs::path& book)
    {
        const test::CommandResult result = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                      "/tests/component/files/xlsx_note_shapes.py " + quoted(book) + " 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        std::vector<NoteShape> shapes;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            NoteShape shape;
            std::istringstream fields(line);
            std::string place, anchor;
            std::getline(fields, place, '|');
            std::getline(fields, anchor, '|');
            std::getline(fields, shape.fill, '|');
            // The text comes last and is read to the end of the line, so it may itself contain a
            // bar.
            std::getline(fields, shape.text);
            std::istringstream(place) >> shape.row >> shape.column;
            // A lone dash stands for a shape without an anchor and leaves the optional empty.
            if (anchor != "-") {
                std::istringstream numbers(anchor);
                shape.anchor.emplace();
                for (int32_t& value : *shape.anchor) {
                    std::string number;
                    std::getline(numbers, number, ',');
                    // std::stoi skips leading blanks, so "3, 15" reads as 3 and 15. It throws on
                    // an empty field, so an anchor with fewer than eight numbers fails the test.
                    value = std::stoi(number);
                }
            }
            shapes.push_back(shape);
        }
        return shapes;
    }

    // Every note shape of the book gives its cell the note and the box it describes.
    void expectNotesAsWritten(const fs::path& book, size_t count)
    {
        const std::vector<NoteShape> shapes = noteShapes(book);
        // Without this count an empty list would skip the loop below and pass.
        ASSERT_EQ(shapes.size(), count);
        const core::ComPtr<ITabraDocument> document = read(book);
        for (const NoteShape& shape : shapes) {
            SCOPED_TRACE(shape.text);
            EXPECT_EQ(core::utf16_to_utf8(noteOf(*document, shape.row, shape.column)), shape.text);
            const core::ComPtr<DrawingItem> item = objectOf(*document, shape.row, shape.column);
            // The item is dereferenced below, so a missing one has to end the check here.
            ASSERT_TRUE(item);
            // Without an anchor the box stays where a new note's box stands.
            const CellArea newNoteBox{{1, 1, 20, -20}, {0, 0, 300, 200}};
            EXPECT_EQ(item->getStoredAnchor(), shape.anchor ? expectedBox(*document, shape.row, shape.column, *shape.anchor) : newNoteBox);
            // The colour is compared just for the form of a hash and six digits; #FF8000 becomes
            // red 255, green 128, blue 0. A fill in another form is passed over.
            if (shape.fill.size() == 7 && shape.fill[0] == '#') {
                const uint32_t rgb = std::stoul(shape.fill.substr(1), nullptr, 16);
                // The stored value is an index into the document's colours, so the expected colour
                // is added to the document and the indexes are compared.
                EXPECT_EQ(formatOf(*document, *item).storedValue(kPropBackColor),
                          static_cast<uint32_t>(document->addColor(core::Color(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF))));
            }
        }
    }

    // Members are initialised in the order they are declared, so scratch has to stand before
    // folder, which takes its path.
    const test::ScratchFolder scratch{"tabra-xlsx-comments"};
    const fs::path folder = scratch.path();
};

TEST_F(XlsxCommentsInteropTest, XlsxWriterCommentsBecomeNotesWithTheirBoxes)
{
    // openpyxl is needed as well as the writer, since the helper script reads the note texts with
    // it.
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "openpyxl");
    expectNotesAsWritten(written(kXlsxWriterScript, "xlsxwriter"), 2);
}

TEST_F(XlsxCommentsInteropTest, OpenpyxlCommentsBecomeNotesWithTheirBoxes)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    expectNotesAsWritten(written(kOpenpyxlScript, "openpyxl"), 2);
}

TEST_F(XlsxCommentsInteropTest, LibreOfficeCommentBecomesNoteWithItsBox)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("odf", "openpyxl");
    const fs::path ods = folder / "annotated.ods";
    ASSERT_EQ(runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/component/files/make_odf_annotation.py " + quoted(ods)).status, 0);
    // HOME points into the scratch folder so that soffice keeps its profile there and does not
    // touch the user's own.
    ASSERT_EQ(runCommand("cd " + quoted(folder) + " && HOME=" + quoted(folder) + " soffice --headless --convert-to xlsx --outdir " + quoted(folder) +
                         " " + quoted(ods) + " >/dev/null 2>&1")
                  .status,
              0);
    // soffice names its output after the input, so annotated.ods becomes annotated.xlsx in the
    // same folder.
    expectNotesAsWritten(folder / "annotated.xlsx", 1);
}

TEST_F(XlsxCommentsInteropTest, WorkbookWithNotesConvertsToPdf)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter");
    TABRA_REQUIRE_ORACLE("pdftotext");
    const fs::path book = written(kXlsxWriterScript, "topdf"), pdf = folder / "topdf.pdf";
    const test::CommandResult convert = runCommand(std::string(TABRA_HOST_PATH) + " convert " + quoted(book) + " " + quoted(pdf) + " 2>&1");
    ASSERT_EQ(convert.status, 0) << convert.out;
    const test::CommandResult text = runCommand("pdftotext " + quoted(pdf) + " - 2>&1");
    EXPECT_EQ(text.status, 0) << text.out;
    // This is the text of cell A1; the check asks that the sheet is printed and says nothing about
    // the notes.
    EXPECT_NE(text.out.find("value"), std::string::npos) << text.out;
}

}  // namespace
}  // namespace tabra

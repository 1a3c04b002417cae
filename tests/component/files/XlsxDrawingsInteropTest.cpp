// The drawings of XLSX workbooks that other writers make, read through the document's file
// reading: python3-xlsxwriter's picture and text box, and the shapes LibreOffice writes from an
// ODS workbook of python3-odf. The documents then write PDF, whose picture pdfimages lists and
// whose ellipse poppler paints with its fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "import/xlsx/XlsxDrawingPackages.h"
#include "import/xlsx/XlsxImporter.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentOperations.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"
#include "support/ScratchFolder.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;
using test::commandOutput;
using test::runCommand;

// Documents come from two sources here: packages built in memory, which imported hands straight to
// the importer, and workbook files made by outside programs, which read opens through the
// document's file reading. The tests then inspect the document's drawing list, or run the host
// executable on the same file and examine the PDF with command line tools. Expected positions and
// image bytes are taken from the written package itself, so the tests do not depend on the numbers
// a given xlsxwriter chooses.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Writes the workbook with a picture at B2 (offsets 15, 10 pixels) and a text box at E2, and
// prints, as the drawing part says, the picture's two markers (col colOff row rowOff each) and the
// name of its media part.
constexpr const char* kXlsxWriterScript = R"(
import sys, zipfile, xlsxwriter
from lxml import etree
from PIL import Image
book, png = sys.argv[1], sys.argv[2]
Image.new('RGB', (40, 30), (0, 128, 255)).save(png)
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
sheet.insert_image('B2', png, {'x_offset': 15, 'y_offset': 10})
sheet.insert_textbox('E2', 'Hello')
workbook.close()
z = zipfile.ZipFile(book)
ns = {'xdr': 'http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing'}
drawing = etree.fromstring(z.read('xl/drawings/drawing1.xml'))
anchor = drawing.find('xdr:twoCellAnchor', ns)
for name in ('from', 'to'):
    m = anchor.find('xdr:' + name, ns)
    print(' '.join(m.find('xdr:' + f, ns).text for f in ('col', 'colOff', 'row', 'rowOff')))
print([n for n in z.namelist() if n.startswith('xl/media/')][0])
)";

// Each test has its own scratch folder, so the fixed file names used below cannot clash between
// tests.
class XlsxDrawingsInteropTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }

    core::ComPtr<ITabraDocument> read(const fs::path& book)
    {
        const core::ComPtr<ITabraDocument> document = newTabraDocument();
        const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(document.get());
        EXPECT_TRUE(operations);
        // The EXPECT above does not end the function, so the call is guarded; without the
        // interface the document is returned unread.
        if (operations) operations->readFromFileByExtension(core::URL(core::kFileScheme, core::utf8_to_utf16(book.string())), 0);
        return document;
    }

    // The xlsxwriter workbook and what its script printed.
    fs::path xlsxWriterBook(std::string& printed)
    {
        const fs::path script = folder / "write.py", book = folder / "written.xlsx";
        // The unnamed stream closes the file at the end of the statement, before the script is
        // run.
        std::ofstream(script) << kXlsxWriterScript;
        // The second argument is a path the script itself writes its picture to before inserting
        // it.
        const test::CommandResult result = runCommand("/usr/bin/python3 " + quoted(script) + " " + quoted(book) + " " + quoted(folder / "dot.png") + " 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        // Holds error output too, because the command merges it; the caller that parses the text
        // relies on the script printing nothing but its three lines.
        printed = result.out;
        return book;
    }

    // The workbook LibreOffice makes of the ODS workbook of shapes.
    fs::path libreOfficeBook()
    {
        const fs::path ods = folder / "shapes.ods";
        EXPECT_EQ(runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/import/xlsx/make_odf_shapes.py " + quoted(ods)).status, 0);
        // HOME is set to the scratch folder so that soffice puts its profile there and leaves the
        // user's own alone.
        EXPECT_EQ(runCommand("cd " + quoted(folder) + " && HOME=" + quoted(folder) + " soffice --headless --convert-to xlsx --outdir " +
                             quoted(folder) + " " + quoted(ods) + " >/dev/null 2>&1")
                      .status,
                  0);
        // The output takes the input's base name, so shapes.ods becomes shapes.xlsx.
        return folder / "shapes.xlsx";
    }

    // The document of a package made by the test.
    core::ComPtr<ITabraDocument> imported(const xlsx::test::Parts& parts)
    {
        const core::ComPtr<ITabraDocument> document = newTabraDocument();
        const core::ComPtr<core::IByteStream> stream = xlsx::test::zipOf(parts);
        xlsx::XlsxImporter(0).importPackage(*stream, *document);
        return document;
    }

    // Feeds the file through standard input, so sha256sum prints a dash in place of a file name.
    // The result can then be compared, as a whole string, with the hash of bytes that were piped
    // in.
    std::string sha256Of(const std::vector<uint8_t>& bytes)
    {
        const fs::path file = folder / "picture.bin";
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return commandOutput("sha256sum < " + quoted(file));
    }

    // Has to be declared before folder, whose initialiser calls it.
    const test::ScratchFolder scratch{"tabra-xlsx-drawings"};
    const fs::path folder = scratch.path();
};

// Returns no bytes in three cases: the drawing has picture id 0, the document has no holder for
// the id, or the holder has no picture.
std::vector<uint8_t> pictureBytes(ITabraDocument& document, const DrawingItem& drawing)
{
    const core::ComPtr<PictureHolder> holder = drawing.getPictureId() ? document.getPicture(drawing.getPictureId()) : nullptr;
    return holder && holder->picture() ? holder->picture()->bytes() : std::vector<uint8_t>();
}

using namespace xlsx::test;

TEST_F(XlsxDrawingsInteropTest, PicturesCarryTheBytesOfTheirImagePart)
{
    const std::string png = markerPng();
    // The relationship writes Image1.PNG while the part is called image1.png, so the part has to
    // be found without regard to case.
    const core::ComPtr<ITabraDocument> document = imported(drawingBook(anchors({twoCell("1", "0", "1", "0", "3", "0", "4", "0", picture("rId9"))}),
                                                                       {{"xl/media/image1.png", png}}, 0, "../media/Image1.PNG"));
    ASSERT_EQ(document->getDrawings().size(), 1u);
    const std::vector<uint8_t> bytes = pictureBytes(*document, *document->getDrawings()[0]);
    // The bytes have to be the part's own, so an import that decoded the picture and encoded it
    // again would fail here.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), png);
}

// A target that leaves the package, names another scheme or is External is never read: the
// marker's bytes, placed where the traversal would land, reach no picture.
TEST_F(XlsxDrawingsInteropTest, ImageTargetsOutsideThePackageOrExternalLoadNothing)
{
    // The target and the target mode of the image's relationship; an empty mode gives none worth
    // testing.
    struct Case {
        std::string target, mode;
    };
    // The first six targets lead out of the package by climbing, by scheme or by backslashes. The
    // last two name a part that does exist, so there the mode alone has to prevent loading, in
    // either spelling.
    const Case cases[] = {{"../../../../outside.png", ""}, {"/../outside.png", ""}, {"../media/../../../outside.png", ""},
                          {"file:///outside.png", ""}, {"http://example.invalid/outside.png", ""}, {"..\\..\\outside.png", ""},
                          {"../media/image1.png", "External"}, {"../media/image1.png", "EXTERNAL"}};
    for (const Case& c : cases) {
        const std::string png = markerPng();
        // The marker picture lies both at the package root and in the media folder, so a target
        // that was merely clamped to the root would find bytes and fail the test.
        const core::ComPtr<ITabraDocument> document = imported(drawingBook(anchors({twoCell("1", "0", "1", "0", "3", "0", "4", "0", picture("rId9"))}),
                                                                           {{"outside.png", png}, {"xl/media/image1.png", png}}, 0, c.target, c.mode));
        // The drawing itself is still imported; what is missing is its picture.
        ASSERT_EQ(document->getDrawings().size(), 1u) << c.target;
        EXPECT_TRUE(pictureBytes(*document, *document->getDrawings()[0]).empty()) << c.target << " " << c.mode;
    }
}

// An absolute anchor is mapped onto the cells by the layout: one inch right and down of the
// sheet's corner lies inside the cells, the size reaches further.
TEST_F(XlsxDrawingsInteropTest, AbsoluteAnchorsArePlacedOnTheCellsByTheLayout)
{
    // There are 914400 EMU to the inch, so the ellipse starts one inch in and one inch down, and
    // is two inches wide and one inch high.
    const core::ComPtr<ITabraDocument> document =
        imported(drawingBook(anchors({absolute("914400", "914400", "1828800", "914400", shape("ellipse"))})));
    ASSERT_EQ(document->getDrawings().size(), 1u);
    const CellArea area = document->getDrawings()[0]->getStoredAnchor();
    // The start has to have moved by at least one column or one row; an anchor left in the first
    // cell with large offsets would give 0.
    EXPECT_GT(area.first.column + area.first.row, 0);
    EXPECT_GT(area.second.column, area.first.column);
    EXPECT_GT(area.second.row, area.first.row);
}

// Turns EMU into the document's units of 288 to the inch, dropping any fraction. The picture's
// offset of 15 pixels is 142875 EMU at 96 pixels to the inch, and 142875 * 288 / 914400 = 45. The
// product is formed in 64 bits because it can exceed 32 bits before the division.
int32_t documentUnits(const std::string& emu) { return int32_t(std::stoll(emu) * 288 / 914400); }

TEST_F(XlsxDrawingsInteropTest, InteropXlsxWriterPictureAndTextBox)
{
    TABRA_REQUIRE_ORACLE("unzip");
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "lxml", "PIL");
    std::string printed;
    const fs::path book = xlsxWriterBook(printed);
    std::istringstream lines(printed);
    std::string col1, dx1, row1, dy1, col2, dx2, row2, dy2, media;
    // Reads the two marker lines and the media name as nine words. The name comes last, so if it
    // is filled the eight numbers were there too.
    lines >> col1 >> dx1 >> row1 >> dy1 >> col2 >> dx2 >> row2 >> dy2 >> media;
    ASSERT_FALSE(media.empty()) << printed;

    const core::ComPtr<ITabraDocument> document = read(book);
    const DrawingList& drawings = document->getDrawings();
    ASSERT_EQ(drawings.size(), 2u);
    const DrawingItem& picture = *drawings[0];
    ASSERT_EQ(picture.getDrawingType(), kPictureDrawing);
    // The markers print each offset right after its column or row, while the anchor takes column
    // and row first and then both offsets, hence the changed order.
    EXPECT_EQ(picture.getStoredAnchor(), (CellArea{{std::stoi(col1), std::stoi(row1), documentUnits(dx1), documentUnits(dy1)},
                                                   {std::stoi(col2), std::stoi(row2), documentUnits(dx2), documentUnits(dy2)}}));
    const core::ComPtr<PictureHolder> holder = document->getPicture(picture.getPictureId());
    ASSERT_TRUE(holder && holder->picture());
    // Both sides hash standard input, so the two output lines agree exactly when the bytes do.
    EXPECT_EQ(sha256Of(holder->picture()->bytes()), commandOutput("unzip -p " + quoted(book) + " " + media + " | sha256sum"));

    const DrawingItem& box = *drawings[1];
    // A text box becomes a group of two: the rectangle first, for the frame, and then the text.
    ASSERT_EQ(box.getDrawingType(), kGroupDrawing);
    ASSERT_EQ(box.getChildren().size(), 2u);
    EXPECT_EQ(box.getChildren()[0]->getDrawingType(), kRectangleDrawing);
    EXPECT_EQ(box.getChildren()[1]->getDrawingType(), kTextDrawing);
    EXPECT_EQ(box.getChildren()[1]->getContent().plainText(), u"Hello");
}

TEST_F(XlsxDrawingsInteropTest, InteropXlsxWriterPictureReachesThePdf)
{
    TABRA_REQUIRE_ORACLE("pdfimages");
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "lxml", "PIL");
    std::string printed;
    const fs::path book = xlsxWriterBook(printed), pdf = folder / "written.pdf";
    ASSERT_EQ(runCommand(std::string(TABRA_HOST_PATH) + " convert " + quoted(book) + " " + quoted(pdf)).status, 0);
    // The listing's two heading lines, then one line per image: the picture of 40 x 30 pixels.
    const std::string list = commandOutput("pdfimages -list " + quoted(pdf) + " | tail -n +3 | awk '{print $4, $5}'");
    EXPECT_NE(list.find("40 30"), std::string::npos) << list;
}

TEST_F(XlsxDrawingsInteropTest, InteropLibreOfficeShapesGiveAnEllipseAndALineButNoRoundedRectangle)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    const core::ComPtr<ITabraDocument> document = read(libreOfficeBook());
    std::string types;
    // The types are joined in drawing order, so the comparison also fixes the number of drawings:
    // an extra item for the rounded rectangle would lengthen the string.
    for (const core::ComPtr<DrawingItem>& drawing : document->getDrawings()) types += std::to_string(drawing->getDrawingType()) + " ";
    EXPECT_EQ(types, std::to_string(kEllipseDrawing) + " " + std::to_string(kLineDrawing) + " ");
}

TEST_F(XlsxDrawingsInteropTest, InteropLibreOfficeEllipseIsPaintedWithItsFillInThePdf)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    TABRA_REQUIRE_PYTHON_MODULES("odf", "PIL");
    const fs::path book = libreOfficeBook(), pdf = folder / "shapes.pdf";
    ASSERT_EQ(runCommand(std::string(TABRA_HOST_PATH) + " convert " + quoted(book) + " " + quoted(pdf)).status, 0);
    // At 72 dots per inch a pixel is one point. pdftoppm adds the page number to the name, so the
    // script below finds the image by pattern.
    ASSERT_EQ(runCommand("pdftoppm -r 72 -f 1 -l 1 -png " + quoted(pdf) + " " + quoted(folder / "page")).status, 0);
    // The centre of the box the red pixels cover is red: the ellipse is filled, not outlined.
    const std::string centre = commandOutput(
        "/usr/bin/python3 -c \"import glob, sys; from PIL import Image; i = Image.open(sorted(glob.glob(sys.argv[1] + '/page*.png'))[0]).convert('RGB'); "
        "red = [(x, y) for x in range(i.width) for y in range(i.height) if i.getpixel((x, y)) == (255, 0, 0)]; "
        "xs = [p[0] for p in red]; ys = [p[1] for p in red]; "
        "print(i.getpixel(((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)) if red else 'no red')\" " + quoted(folder));
    // The newline is the one Python's print adds. If no pixel is pure red the script prints "no
    // red", which fails here with a readable message.
    EXPECT_EQ(centre, "(255, 0, 0)\n");
}

}  // namespace
}  // namespace tabra

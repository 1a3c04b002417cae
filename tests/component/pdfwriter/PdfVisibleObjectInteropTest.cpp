// Pictures and spreadsheet documents placed on a page of a PDF file by incremental update, as
// qpdf, pypdf, pdftoppm (with PIL reading its raster) and pdftotext see the result. The file is
// pikepdf's (make_signing_inputs.py); the picture PIL's.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "component/ComponentProcess.h"
#include "core/PictureValue.h"
#include "core/Stream.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "services/PlatformServices.h"
#include "support/DocumentContent.h"
#include "support/Oracle.h"
#include "support/OracleFolder.h"
#include "support/PilPicture.h"

namespace tabra {
namespace {

using test::CommandResult;
using test::runCommand;

// Each test places an object in a prepared file with place(), then asks other programs about the
// result. widgetRect() tells where the new field lies, in PDF points from the bottom left, and
// colourAt() tells what is painted there, counted from the top left. The tests turn one into the
// other with the page height of 842 points.
class PdfVisibleObjectInteropTest : public testing::ComponentProcessTest, public tabra::test::OracleFolder {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // The tools and modules are asked for before makeSigningInputs(), which needs pikepdf to
        // write the files.
        for (const char* program : {"qpdf", "pdftoppm", "pdftotext"}) TABRA_REQUIRE_ORACLE(program);
        TABRA_REQUIRE_PYTHON_MODULES("pypdf", "pikepdf", "PIL");
        makeSigningInputs();
    }

    // Places the object in the file in place; the parser's answer.
    bool place(const std::string& name, IUnknown* object, int32_t left, int32_t top, int32_t width = -1,
               int32_t height = -1, const std::u16string& fieldName = {})
    {
        // The parser works on a copy of the file in memory, and the file on disk is rewritten from
        // that stream afterwards.
        const std::string bytes = read(path(name));
        const core::ComPtr<core::IByteStream> stream =
            core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        const core::ComPtr<PDFParser> parser = PDFParser::create();
        // The header and the trailer are read before writing, since an incremental update builds
        // on the objects and the cross-reference data already there.
        parser->checkHeader(stream.get());
        parser->readTrailer();
        const bool written = parser->writeRepresentationObject(fieldName, object, 1, left, top, width, height);
        // Seeking to the end gives the stream's length, which sizes the buffer; the stream must
        // then go back to the start, or the read would find nothing.
        std::string out(stream->seek(0, core::SeekOrigin::End), '\0');
        stream->seek(0, core::SeekOrigin::Begin);
        stream->read(out.data(), out.size());
        // The temporary file object closes at the end of the statement, so the bytes are on disk
        // before another program opens the file.
        std::ofstream(path(name), std::ios::binary) << out;
        return written;
    }

    // The new widget's /Rect, "left bottom right top".
    std::string widgetRect(const std::string& name)
    {
        // A new widget is appended, so the last entry of the first page's /Annots is the one just
        // placed. After the four numbers come the field type, the field flags, the annotation
        // flags and the name, parted by spaces.
        return output("/usr/bin/python3 -c \"\nimport pypdf\nr = pypdf.PdfReader('" + path(name) +
                      "')\nw = r.pages[0]['/Annots'][-1].get_object()\nprint(*[float(x) for x in w['/Rect']], w['/FT'], "
                      "w['/Ff'], w['/F'], w['/T'])\n\"");
    }

    // The colour at the point (points from the top-left corner) of page 1 rastered at 72 dpi.
    std::string colourAt(const std::string& name, double x, double y)
    {
        // At 72 dpi one pixel is one point, so the coordinates need no scaling. pdftoppm adds a
        // page number to the output prefix, hence the glob for the picture's name.
        run("pdftoppm -r 72 -f 1 -l 1 -png '" + path(name) + "' '" + path("raster") + "'");
        return output("/usr/bin/python3 -c \"\nimport glob\nfrom PIL import Image\nim = Image.open(glob.glob('" +
                      path("raster") + "*.png')[0]).convert('RGB')\nprint(*im.getpixel((" + std::to_string(int(x)) + ", " +
                      std::to_string(int(y)) + ")))\n\"");
    }
};

TEST_F(PdfVisibleObjectInteropTest, APictureIsShownInAReadOnlyFieldWhereItWasPlaced)
{
    const std::vector<uint8_t> png = test::pilPictureBytes("Image.new('RGB', (100, 50), (200, 30, 40))", "PNG");
    const core::ComPtr<core::IValue> picture = core::create_picture_value(core::Y4Picture::fromBytes(png));
    const std::string before = read(path("plain.pdf"));
    ASSERT_TRUE(place("plain.pdf", picture.get(), 10, 20));
    // Compares only the first before.size() bytes: an incremental update may add to the end but
    // must leave the old bytes alone.
    EXPECT_EQ(read(path("plain.pdf")).compare(0, before.size(), before), 0);
    run("qpdf --check '" + path("plain.pdf") + "'");
    double left = 0, bottom = 0, right = 0, top = 0;
    std::string type, rest;
    std::istringstream fields(widgetRect("plain.pdf"));
    fields >> left >> bottom >> right >> top >> type;
    // Reading type stops before the space, so rest begins with it, and type + rest gives the line
    // back as printed, without its line end.
    std::getline(fields, rest);
    // Positions are given in millimetres: 10 mm is 10 * 72 / 25.4 = 28.35 points. The top is
    // measured down from the page's upper edge: 20 mm is 56.69 points, and 842 - 56.69 is about
    // 785.3, within the tolerance.
    EXPECT_NEAR(left, 28.35, 0.75);
    EXPECT_NEAR(top, 785.2, 0.75);
    EXPECT_GT(right - left, 10);
    EXPECT_GT(top - bottom, 5);
    // Field flag 1 is read-only. Annotation flags 68 are 64 + 4, read-only and print. Signature1
    // is the name a field gets when none is passed.
    EXPECT_EQ(type + rest, "/Tx 1 68 Signature1");
    // PDF counts y upwards and the raster downwards, so the middle of the rectangle is taken from
    // 842.
    EXPECT_EQ(colourAt("plain.pdf", (left + right) / 2, 842 - (top + bottom) / 2), "200 30 40\n");
    EXPECT_EQ(colourAt("plain.pdf", right + 5, 842 - (top + bottom) / 2), "255 255 255\n") << "nothing beside it";
}

TEST_F(PdfVisibleObjectInteropTest, AGivenSizeFitsThePictureToTheRectangle)
{
    const std::vector<uint8_t> png = test::pilPictureBytes("Image.new('RGB', (100, 50), (20, 160, 40))", "PNG");
    const core::ComPtr<core::IValue> picture = core::create_picture_value(core::Y4Picture::fromBytes(png));
    // The picture is twice as wide as high, but the rectangle is 100 by 80 mm, so it must be
    // stretched to fill it. In points that is 100 * 72 / 25.4 = 283.46 by 80 * 72 / 25.4 = 226.77.
    ASSERT_TRUE(place("plain.pdf", picture.get(), 50, 50, 100, 80, u"Рисунок"));
    run("qpdf --check '" + path("plain.pdf") + "'");
    double left = 0, bottom = 0, right = 0, top = 0;
    std::istringstream(widgetRect("plain.pdf")) >> left >> bottom >> right >> top;
    EXPECT_NEAR(right - left, 283.46, 0.75);
    EXPECT_NEAR(top - bottom, 226.77, 0.75);
    // Filled to its corners: near each of them the picture's colour.
    EXPECT_EQ(colourAt("plain.pdf", left + 3, 842 - top + 3), "20 160 40\n");
    // The two samples lie three points inside the top left and bottom right corners. A picture
    // that kept its proportions would leave one of them white.
    EXPECT_EQ(colourAt("plain.pdf", right - 3, 842 - bottom - 3), "20 160 40\n");
    // The name given replaces the generated one, and its Cyrillic letters must survive the way
    // into the file and back.
    EXPECT_NE(widgetRect("plain.pdf").find("Рисунок"), std::string::npos);
}

TEST_F(PdfVisibleObjectInteropTest, ADocumentShowsItsTexts)
{
    const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(createTabraDocument());
    ASSERT_TRUE(document);
    // One Cyrillic and one Latin text in different cells: pdftotext finds them only if they are
    // written as text with usable character codes, not as a picture.
    test::setCellText(*document, 0, 0, u"Итого");
    test::setCellText(*document, 1, 1, u"Quarterly");
    ASSERT_TRUE(place("plain.pdf", document.get(), 20, 30));
    run("qpdf --check '" + path("plain.pdf") + "'");
    const std::string text = output("pdftotext -f 1 -l 1 '" + path("plain.pdf") + "' -");
    EXPECT_NE(text.find("Итого"), std::string::npos) << text;
    EXPECT_NE(text.find("Quarterly"), std::string::npos) << text;
}

TEST_F(PdfVisibleObjectInteropTest, RefusalsComeBeforeTheFileChanges)
{
    const std::string before = read(path("form.pdf"));
    try {
        // form.pdf already has a field named Old, and a field name must be unique within the form.
        place("form.pdf", nullptr, -1, -1, -1, -1, u"Old");
        ADD_FAILURE() << "placed";
    } catch (const PDFParserException& error) {
        EXPECT_EQ(error.code(), PDFParserException::kNotUniqueSignatureName);
    }
    EXPECT_EQ(read(path("form.pdf")), before);
    // Without an object: a field of no size and no appearance, the old fields kept.
    ASSERT_TRUE(place("form.pdf", nullptr, 10, 10));
    run("qpdf --check '" + path("form.pdf") + "'");
    // The printed list shows Old first and the new field after it. The rectangle is all zeros
    // although 10, 10 was passed, since without an object there is nothing to show, and for the
    // same reason /AP is absent.
    EXPECT_EQ(output("/usr/bin/python3 -c \"\nimport pypdf\nr = pypdf.PdfReader('" + path("form.pdf") +
                     "')\nf = r.trailer['/Root']['/AcroForm']\nw = r.pages[0]['/Annots'][-1].get_object()\n"
                     "print([x.get_object()['/T'] for x in f['/Fields']], '/AP' in w, list(w['/Rect']), f['/NeedAppearances'])\n\""),
              "['Old', 'Signature1'] False [0.0, 0.0, 0.0, 0.0] True\n");
}

}  // namespace
}  // namespace tabra

// A sheet with hatched cells, double borders and the same cell picture in several cells, exported
// whole through the exporter and the content painter: qpdf finds the file sound, pdfimages finds
// one image for all the cells, and pdftoppm shows the fills and borders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <set>
#include <sstream>

#include "export/pdf/PdfExporter.h"
#include "export/pdf/PdfPainterFixture.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::countOf;

// Adds to the painter fixture what a whole export needs: cell formats, a generated picture and the
// exporter itself, which writes into the fixture's output stream.
class PdfPaintedSheetTest : public test::PdfPainterFixture {
protected:
    void SetUp() override
    {
        // The base fixture makes its paginator by calling the creator directly. Registering the
        // paginator and the content painter here makes them available by class id as well.
        PdfPainterFixture::SetUp();
        useComponentServices();
        process.registerClass({.clsid = Paginator::kClassId, .creator = Paginator::creator});
        process.registerClass({.clsid = TabraContentPainter::kClassId, .creator = TabraContentPainter::creator});
    }
    void setCellFormat(int32_t row, int32_t column, std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        // The properties are set on the format of this cell reference, and applyRecordFormat then
        // hands the finished format to the document in one step.
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        for (const auto& [property, value] : properties) cell.format().setProperty(property, value);
        document->applyRecordFormat(cell);
    }
    uint32_t addPicture(const std::string& pythonImage)
    {
        // The PNG travels as hex digits because runCommand returns the output as text; raw image
        // bytes could contain zeros and line ends.
        const std::string hex = test::runCommand(
            "/usr/bin/python3 -c \"import io, sys; from PIL import Image; b = io.BytesIO(); " + pythonImage +
            ".save(b, 'PNG'); sys.stdout.write(b.getvalue().hex())\"", nullptr);
        std::vector<uint8_t> bytes;
        // Two digits make one byte, so "89" becomes 137, the first byte of a PNG. The i + 1 bound
        // leaves out a lone digit at the end.
        for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        core::ComPtr<PictureHolder> picture = PictureHolder::create();
        picture->setPicture(core::Y4Picture::fromBytes(bytes), nullptr);
        const uint32_t position = document->addPicture(picture.get());
        // Cells need the index under which getPicture finds this very holder, so the returned
        // position is tried first and the next one is taken if another picture is there.
        return document->getPicture(position) == picture ? position : position + 1;
    }
    std::string exported()
    {
        core::ComPtr<IPdfExporter> exporter;
        EXPECT_EQ(PDFExporter::creator(nullptr, IPdfExporter::iid, exporter.putVoid()), S_OK);
        // The expectation above does not leave the function, so a missing exporter is caught here;
        // the caller asserts that the path is not empty.
        if (!exporter) return {};
        exporter->addDocumentToStream(document.get(), layouter.get(), output.get(), 0, 0);
        exporter->exportTo(false, false, false, 0, nullptr);
        return saved(written(), "sheet" + std::to_string(::getpid()) + ".pdf");
    }
};

TEST_F(PdfPaintedSheetTest, FillsBordersAndPicturesReachTheFile)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // The lowest byte is red in this colour order, whereas the rendered pixels further down hold
    // red in the highest of their three bytes.
    const uint32_t red = static_cast<uint32_t>(document->addColor(core::Color::fromRgb(0x0000FF)));
    const uint32_t white = static_cast<uint32_t>(document->addColor(core::Color::fromRgb(0xFFFFFF)));
    const uint32_t doubled = static_cast<uint32_t>(document->addLine(core::Y4Line(3, 2, core::kDefaultLineStyleClass)));
    const uint32_t picture = addPicture("Image.new('RGBA', (16, 16), (0, 160, 0, 255))");
    // The three rows share one picture index, which is what lets the file hold a single image for
    // them.
    for (int32_t row = 1; row <= 3; ++row) {
        setCellFormat(row, 1, {{kPropPattern, 5}, {kPropPatternColor, red}, {kPropBackColor, white}, {kPropBottomBorder, doubled}});
        setCellFormat(row, 3, {{kPropPicIndex, picture}, {kPropPictureSizeMode, 1}});
    }
    const std::string path = exported();
    ASSERT_FALSE(path.empty());
    int status = 0;
    const std::string check = test::runCommand("qpdf --check " + path, &status);
    EXPECT_EQ(status, 0) << check;
    // One image object for the picture of three cells, placed three times.
    const std::string images = test::runCommand("(pdfimages -list " + path + " 2>/dev/null)", nullptr);
    std::istringstream rows(images);
    std::string row;
    std::set<std::string> objects;
    size_t placements = 0;
    for (int line = 0; std::getline(rows, row); ++line) {
        if (line < 2) continue;  // the headings
        std::istringstream fields(row);
        std::string field;
        // Counting from zero, column 10 of the listing is the image's object number. Equal numbers
        // fall together in the set, while placements counts the rows. A soft mask would be a row
        // of its own, but the picture is fully opaque.
        for (int column = 0; column <= 10 && fields >> field; ++column)
            if (column == 10) objects.insert(field);
        ++placements;
    }
    EXPECT_EQ(placements, 3u) << images;
    EXPECT_EQ(objects.size(), 1u) << images;
    const test::RenderedPage page = test::renderFirstPage(path, 144);
    ASSERT_GT(page.width, 0);
    size_t reds = 0, greens = 0, darkRuns = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const uint32_t c = page.at(x, y);
            const uint32_t r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
            // Each comparison adds 0 or 1 to the count. The limits are wide so that pixels blended
            // at the edges of hatch lines do not decide the result.
            reds += r > 0xC0 && g < 0x60 && b < 0x60;
            greens += g > 0x80 && r < 0x40 && b < 0x40;
        }
    // Down a column through the hatched cells: every double bottom border is two dark runs.
    for (int x = 0; x < page.width && darkRuns == 0; ++x) {
        size_t runs = 0;
        bool dark = false;
        for (int y = 0; y < page.height; ++y) {
            const uint32_t c = page.at(x, y);
            const bool isDark = (c >> 16) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
            // A run is counted at its first dark pixel, so the thickness of a line does not
            // matter. Three borders of two lines each give 6; red hatching and green pictures are
            // too bright to count as dark.
            runs += isDark && !dark;
            dark = isDark;
        }
        // The search stops at the first column with six or more runs, and the final check demands
        // exactly six, so extra dark lines in that column fail the test.
        if (runs >= 6) darkRuns = runs;
    }
    EXPECT_GT(reds, 100u);
    EXPECT_GT(greens, 100u);
    EXPECT_EQ(darkRuns, 6u);
}

}  // namespace
}  // namespace tabra

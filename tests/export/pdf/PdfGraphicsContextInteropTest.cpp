// What a PDF graphics context draws, framed as a file of its one page with the objects it uses
// (shadings, masks and the groups as form objects, by the exporter's writers), checked by qpdf and rendered by pdftoppm at 72 dots per inch (one pixel a point), with the pixels
// read by PIL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/Process.h"
#include "core/Stream.h"
#include "export/pdf/PdfCatalog.h"
#include "export/pdf/PdfGraphicsContextFixture.h"
#include "export/pdf/PdfPages.h"
#include "export/pdf/PdfShadings.h"
#include "export/pdf/PdfTestSupport.h"
#include "pdf/PdfObjects.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

// Run with an image path and then x y pairs, it must print three integers for each pair, in the
// same order, since pixels() matches them by position.
const std::string kPixelProbe = std::string(TABRA_SOURCE_DIR) + "/tests/export/pdf/pixel_probe.py";

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A test draws through context, then calls writeFile(), has the file checked and reads single
// pixels back. Device coordinates times 0.12 give points, and so pixels: 600 x 800 units become 72
// x 96.
class PdfGraphicsContextInteropTest : public PdfGraphicsContextFixture {
protected:
    // The finished page as a whole file in the test's folder, its gradients, masks and groups
    // written by the exporter's writers; answers its path.
    std::string writeFile()
    {
        // Has to come before the page is read below: the context's operators, with the closing Q
        // Q, reach the page's content when it is finished.
        pdfContext->finishInto();
        const core::ComPtr<core::IByteStream> out = core::create_memory_stream();
        pdf::PDFWriterState state;
        pdf::writeFileHeader(out.get(), 0);
        pdf::PageResourceObjects objects;
        // Shadings and masks are written first because the groups and the page refer to them by
        // name, and a name is resolved through the object number stored in objects.
        for (const auto& [name, entry] : painter->gradients()) {
            objects.shadings[name] = pdf::writeShadingPattern(state, out.get(), entry.gradient, false);
            if (!entry.maskName.empty())
                objects.softMasks[entry.maskName] = pdf::writeSoftMask(state, out.get(), entry.gradient, entry.box);
        }
        for (const auto& [name, group] : painter->groups())  // "group0" first: a group draws earlier ones
            objects.groups[name] = pdf::writeGroupForm(state, out.get(), group, objects, 0);
        const PDFPageResources& page = painter->currentPage();
        const pdf::CatalogNumbers catalog = pdf::writeCatalog(state, out.get(), pdf::CatalogOptions{});
        // /Kids points at tree + 1 before the page exists, so no object number may be taken
        // between beginning these two objects. With tree 7 the page is 8, its content 9 and the
        // length 10.
        const uint32_t tree = pdf::beginNewObject(state, out.get(), "Pages");
        pdf::writeFormatted(out.get(), "/Kids [ %u 0 R ]\n/Count 1\n", tree + 1);
        pdf::endObject(out.get());
        const uint32_t pageNumber = pdf::beginNewObject(state, out.get(), "Page");
        pdf::writeFormatted(out.get(), "/Parent %u 0 R\n/MediaBox [0 0 %f %f]\n/Contents %u 0 R\n", tree, page.width,
                            page.height, pageNumber + 1);
        pdf::writeResources(out.get(), page, objects);
        pdf::endObject(out.get());
        // Taken directly after the page's own number, which makes content the pageNumber + 1
        // already written as /Contents. Taking length first would point the page at the wrong
        // object.
        const uint32_t content = state.takeObjectNumber();
        const uint32_t length = state.takeObjectNumber();
        pdf::writeContentStream(state, out.get(), content, length, page.content);
        // The table holds the byte offsets of the objects, so it follows the last of them, and the
        // trailer then needs the table's own position.
        const uint64_t xref = pdf::writeXrefTable(state, out.get());
        pdf::writeTrailer(out.get(), xref, catalog.catalogNumber, 0, 0, state.nextObjectNumber);
        // Read before the seek, while the position is still the file's size; afterwards it would
        // be 0.
        const uint64_t end = pdf::streamPosition(out.get());
        out->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*out, end + 1);
        const std::string path = core::narrow(folder_.path()) + "/context-" + std::to_string(::getpid()) + ".pdf";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The pixels at the points of the page rendered at 72 dots per inch.
    std::vector<Rgb> pixels(const std::string& pdf, const std::vector<std::pair<int, int>>& points)
    {
        // pdftoppm adds .png to the output name it is given, and -singlefile keeps it from adding
        // a page number too, so the image lies at this path.
        const std::string png = pdf + ".png";
        int status = -1;
        const std::string rendered = runCommand("pdftoppm -r 72 -png -singlefile " + pdf + " " + pdf, &status);
        EXPECT_EQ(status, 0) << rendered;
        EXPECT_EQ(rendered.find("Error"), std::string::npos) << rendered;  // the content parsed cleanly
        std::string command = "/usr/bin/python3 " + kPixelProbe + " " + png;
        for (const auto& [x, y] : points) command += " " + std::to_string(x) + " " + std::to_string(y);
        std::istringstream lines(runCommand(command, &status));
        EXPECT_EQ(status, 0);
        std::vector<Rgb> result;
        Rgb p;
        while (lines >> p.r >> p.g >> p.b) result.push_back(p);
        EXPECT_EQ(result.size(), points.size());
        // Missing pixels have already failed the check above; filling up with black keeps the
        // callers' got[i] within the vector, so the test can go on.
        result.resize(points.size());
        return result;
    }

    // qpdf exits with 3 when it has only warnings, so a status of 0 rules those out as well as
    // errors.
    void expectChecked(const std::string& pdf)
    {
        int status = -1;
        const std::string report = runCommand("qpdf --check " + pdf, &status);
        EXPECT_EQ(status, 0) << report;
        EXPECT_NE(report.find("No syntax or stream encoding errors found"), std::string::npos) << report;
    }

private:
    core::TempFolder folder_;
};

// Areas of one solid colour are compared with tolerance 0; gradients and blended colours need
// some, as their channels are rounded.
void expectColor(const Rgb& got, const Rgb& want, int tolerance, const char* what)
{
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST_F(PdfGraphicsContextInteropTest, FilledShapesAndOutlinesArePaintedWhereTheyWereDrawn)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::ComPtr<IGraphicsBrush> red = createSolidBrush(0xFFFF0000);
    const core::ComPtr<IGraphicsBrush> blue = createSolidBrush(0xFF0000FF);
    const GraphicsPen outline = pen(0xFF000000, 25);
    // A width of 241 spans 240 units: the right edge is at 60 + 241 - 1 = 300, which is 36 points.
    context->fillRectangle(*red, 60, 80, 241, 321, &outline);     // 7.2 to 36 points across, 9.6 to 48 down
    context->fillEllipse(*blue, 300, 480, 301, 301, nullptr);     // centre (54, 75) points, radius 18
    const core::Point triangle[] = {{0, 500}, {200, 500}, {0, 750}};
    context->fillPolygon(*red, triangle, 3, kFillEvenOdd, nullptr);
    const std::string file = writeFile();
    expectChecked(file);
    // The outline is 3 points wide and centred on x = 7.2, so it covers 5.7 to 8.7 and with that
    // the whole of pixel 7. Pixel (38, 60) lies in the ellipse's bounding box but about 22 points
    // from its centre, beyond the radius.
    const std::vector<Rgb> got = pixels(file, {{20, 30}, {7, 30}, {50, 30}, {54, 75}, {38, 60}, {3, 64}, {20, 85}});
    expectColor(got[0], {255, 0, 0}, 0, "inside the rectangle");
    expectColor(got[1], {0, 0, 0}, 0, "on its 3-point outline");
    expectColor(got[2], {255, 255, 255}, 0, "beside it");
    expectColor(got[3], {0, 0, 255}, 0, "the ellipse's centre");
    expectColor(got[4], {255, 255, 255}, 0, "outside the ellipse");
    expectColor(got[5], {255, 0, 0}, 0, "inside the triangle");
    expectColor(got[6], {255, 255, 255}, 0, "beyond its slanted side");
}

TEST_F(PdfGraphicsContextInteropTest, GradientsRunAcrossThePathTheyFill)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    GradientDesc gradient;
    gradient.stopColors = {0xFFFF0000, 0xFF0000FF};
    gradient.stopPositions = {0, 1};
    gradient.x2 = 1;  // left to right across the bounds
    context->fillGradient(*rectanglePath({0, 480, 600, 720}), gradient, GraphicsTransform());
    const std::string file = writeFile();
    expectChecked(file);
    const std::vector<Rgb> got = pixels(file, {{1, 70}, {36, 70}, {70, 70}, {36, 40}});
    // The pixel's centre is 1.5 of 72 points along, so red has fallen by about 5 to 250; pixel 70
    // mirrors this for blue.
    EXPECT_GT(got[0].r, 240);
    EXPECT_LT(got[0].b, 15);
    expectColor(got[1], {128, 0, 128}, 12, "the middle");
    EXPECT_LT(got[2].r, 15);
    EXPECT_GT(got[2].b, 240);
    expectColor(got[3], {255, 255, 255}, 0, "above the path");
}

TEST_F(PdfGraphicsContextInteropTest, NestedContextsAreDrawnAsGroupsAtTheirOpacity)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::ComPtr<pdf::IPdfGraphicsContext> nested = pdfContext->createSubContext();
    const core::ComPtr<IGraphicsBrush> green = createSolidBrush(0xFF00FF00);
    graphicsOf(nested)->fillRectangle(*green, 360, 80, 181, 321, nullptr);  // 43.2 to 64.8 across
    const core::ComPtr<IGraphicsBrush> black = createSolidBrush(0x80000000);
    context->fillRectangle(*black, 0, 480, 301, 241, nullptr);  // half black
    pdfContext->drawSubContextWithOpacity(*nested, 0.5f);
    const std::string file = writeFile();
    expectChecked(file);
    // The group is one form object that is a stream: its content is what the form draws.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t form = bytes.find("/Subtype /Form\n");
    ASSERT_NE(form, std::string::npos);
    const std::string object = bytes.substr(form, bytes.find("endobj", form) - form);
    EXPECT_NE(object.find(">>\nstream\n"), std::string::npos) << object.substr(0, 200);
    // A page refers to its content through /Contents, while a form holds it in its own stream.
    EXPECT_EQ(object.find("/Contents"), std::string::npos) << object.substr(0, 200);
    const std::vector<Rgb> got = pixels(file, {{54, 30}, {54, 60}, {18, 70}});
    // Half of green over white leaves red and blue at 255 * 0.5 = 127.5 and green at 255.
    expectColor(got[0], {128, 255, 128}, 8, "green at half opacity over white");
    expectColor(got[1], {255, 255, 255}, 0, "outside the group's content");
    expectColor(got[2], {128, 128, 128}, 8, "black at half alpha");
}

}  // namespace
}  // namespace tabra::test

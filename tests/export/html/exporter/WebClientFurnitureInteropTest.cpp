// The web-client form's drawn furniture as Chromium shows it: the grid's right and bottom edges
// and the page-break lines at the layout's positions, borders kept visible over a neighbour's
// background, named row bands that run on past the written rows, and cell pictures in grey for
// black and white.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CssPageFixture.h"
#include "core/PictureValue.h"
#include "model/interface/IDocumentOperations.h"
#include "model/interface/IPictureUrlProvider.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A host that keeps each picture it is asked about as a file beside the page and answers its name.
struct SavingPictureUrlProvider final : IPictureUrlProvider {
    explicit SavingPictureUrlProvider(std::string where) : folder(std::move(where)) {}

    HRESULT QueryInterface(const IID&, void** out) override
    {
        if (out) *out = nullptr;
        return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    std::u16string pictureUrl(core::IValue& value, const GUID&) override
    {
        const core::ComPtr<core::IPictureValue> picture = core::query<core::IPictureValue>(&value);
        const std::string name = "picture" + std::to_string(saved++) + ".png";
        const std::vector<uint8_t>& bytes = picture->getPicture().bytes();
        std::ofstream(folder + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                   static_cast<std::streamsize>(bytes.size()));
        return core::utf8_to_utf16(name);
    }

    std::string folder;
    int saved = 0;
};

class WebClientFurnitureInteropTest : public test::CssPageTest {
protected:
    void TearDown() override
    {
        layout = {};
        CssPageTest::TearDown();
    }
    // The web page of the view at folder/name; the host's style sheet makes an element of class
    // fullSize fill its parent, as the web client's does.
    std::string writeWebPage(const HtmlWebViewParameters& view, const std::string& name,
                             IPictureUrlProvider* pictures = nullptr)
    {
        layout = screenLayout();
        // The view's layouter knows the document's page breaks.
        layout.layouter->resetAndRebuild();
        layout.layouter->setShowHeaders(showHeaders);
        const std::string path = folder + "/" + name;
        core::ComPtr<IHtmlExporter> made;
        EXPECT_EQ(HtmlCssExporter::creator(nullptr, IHtmlExporter::iid, made.putVoid()), S_OK);
        made->setOutputPath(document.get(), layout.layouter.get(), core::utf8_to_utf16(path), false, false);
        made->setMode(2);
        made->setWebViewParameters(view);
        if (pictures) made->setPictureUrlProvider(pictures);
        EXPECT_TRUE(made->writeDocument(nullptr));
        made->getWebViewResults(results);
        std::filesystem::create_directories(folder + "/ekelvoib/usrcss");
        std::ofstream(folder + "/ekelvoib/usrcss/tabra.css")
            << ".fullSize { left: 0; top: 0; right: 0; bottom: 0; padding: 0; }\n";
        return path;
    }
    std::string screenshot(const std::string& page)
    {
        const std::string shot = folder + "/shot.png";
        const std::string chromium = "chromium --headless --no-sandbox --disable-gpu --force-device-scale-factor=1 "
                                     "--hide-scrollbars --user-data-dir='" + folder + "/profile' ";
        EXPECT_EQ(test::runCommand(chromium + "--window-size=600,400 --screenshot='" + shot + "' 'file://" + page +
                                   "' 2>&1").status, 0);
        return shot;
    }
    // How many pixels of the screenshot on the line from (x1, y1) to (x2, y2) (one of them
    // vertical or horizontal, ends included) are dark: every channel below 110.
    static int darkPixels(const std::string& shot, int x1, int y1, int x2, int y2)
    {
        const std::string out = test::commandOutput(
            "/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + shot + "').convert('RGB'); " +
            "print(sum(1 for x in range(" + std::to_string(x1) + ", " + std::to_string(x2 + 1) + ") for y in range(" +
            std::to_string(y1) + ", " + std::to_string(y2 + 1) + ") if max(i.getpixel((x, y))) < 110))\"");
        return std::stoi(out.empty() ? "-1" : out);
    }
    core::Rect viewRow(int32_t row)
    {
        int32_t top = 0, bottom = 0;
        layout.layouter->rowRangeExtentInView(row, row, &top, &bottom);
        return {0, top, 0, bottom};
    }
    core::Rect viewColumn(ColumnSet* set, int32_t column)
    {
        int32_t left = 0, right = 0;
        layout.layouter->columnRangeExtentInView(set, column, column, &left, &right);
        return {left, 0, right, 0};
    }
    uint32_t solidLine() { return static_cast<uint32_t>(document->addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass))); }

    ExportLayout layout;
    HtmlWebViewResults results;
    // The view shows the sheet's headers.
    bool showHeaders = false;
};

TEST_F(WebClientFurnitureInteropTest, TheGridEdgesAndPageBreakLinesLieWhereTheLayoutPutsTheirRowsAndColumns)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // Six rows in a column set of three columns, a page break before row 3 and before column C.
    const core::ComPtr<ColumnSet> three = ColumnSet::create();
    three->setColumnCount(3);
    document->assignColumnSetToRows(three.get(), AreaRef(0, 5, nullptr));
    for (int32_t row = 0; row < 6; ++row) setCell(row, 0, u"");
    core::query<IDocumentOperations>(document.get())->putHorizontalPageBreak(3);
    core::query<IDocumentOperations>(document.get())->putVerticalPageBreak(2);
    HtmlWebViewParameters view;
    view.area = {0, 0, 3, 6};
    view.gridLines = true;
    std::string shot = screenshot(writeWebPage(view, "grid.html"));
    const core::Rect columnB = viewColumn(three.get(), 1);
    const core::Rect columnC = viewColumn(three.get(), 2);
    const core::Rect row2 = viewRow(2);
    const core::Rect row5 = viewRow(5);
    const core::Rect row6 = viewRow(6);
    const int32_t rowsTop = viewRow(0).top;
    const int32_t columnsLeft = viewColumn(three.get(), 0).left;
    // Page pixels of view positions: the page starts at the first row and column.
    const auto px = [&](int32_t x) { return x - columnsLeft; };
    const auto py = [&](int32_t y) { return y - rowsTop; };
    // The dashed lines: at least a third of each is drawn, and nothing dark stands a few pixels off.
    const auto dashed = [](int dark, int length) { return dark * 3 >= length; };
    const int vLength = py(row5.bottom) - py(row2.bottom);
    EXPECT_TRUE(dashed(darkPixels(shot, px(columnC.right - 1), py(row2.bottom) + 2, px(columnC.right - 1), py(row5.bottom)), vLength))
        << "the grid's right edge";
    EXPECT_EQ(darkPixels(shot, px(columnC.right - 1) - 6, py(row2.bottom) + 2, px(columnC.right - 1) - 6, py(row5.bottom)), 0);
    const int hLength = px(columnC.left) - px(columnB.left) - 4;
    EXPECT_TRUE(dashed(darkPixels(shot, px(columnB.left) + 2, py(row2.bottom), px(columnC.left) - 2, py(row2.bottom)), hLength))
        << "the page break before row 3";
    EXPECT_EQ(darkPixels(shot, px(columnB.left) + 2, py(row2.bottom) - 6, px(columnC.left) - 2, py(row2.bottom) - 6), 0);
    EXPECT_TRUE(dashed(darkPixels(shot, px(columnB.left) + 2, py(row6.top), px(columnC.left) - 2, py(row6.top)), hLength))
        << "the bottom of the used rows";
    EXPECT_TRUE(dashed(darkPixels(shot, px(columnC.left), py(row2.bottom) + 2, px(columnC.left), py(row5.bottom)), vLength))
        << "the page break before column C";

    // The breaks the caller gives take the place of the layouter's: before column B and row 5.
    view.givenPageBreaks = true;
    view.columnBreaks = {{1, 0}};
    view.rowBreaks = {{4, 0}};
    shot = screenshot(writeWebPage(view, "given.html"));
    const core::Rect row3 = viewRow(3);
    const int32_t columnBMiddle = (columnB.left + columnB.right) / 2;
    EXPECT_TRUE(dashed(darkPixels(shot, px(columnB.left), py(row2.top), px(columnB.left), py(row5.bottom)), vLength))
        << "the given break before column B";
    EXPECT_TRUE(dashed(darkPixels(shot, px(columnB.left) + 2, py(row3.bottom) + 1, px(columnC.left) - 2, py(row3.bottom) + 1), hLength))
        << "the given break before row 5";
    EXPECT_EQ(darkPixels(shot, px(columnBMiddle), py(row2.bottom), px(columnBMiddle), py(row2.bottom)), 0)
        << "the layouter's break before row 3 is not drawn";
}

TEST_F(WebClientFurnitureInteropTest, ABorderAboveACellWithABackgroundStaysVisible)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "PIL");
    const uint32_t line = solidLine();
    const uint32_t red = color(255, 0, 0);
    // A1 and D1 have a bottom border; A2 lies inside A1, D2:E2 reaches past D1.
    setCell(0, 0, u"", {{kPropBottomBorder, line}});
    setCell(0, 3, u"", {{kPropBottomBorder, line}});
    setCell(1, 0, u"", {{kPropBackColor, red}});
    setCell(1, 3, u"", {{kPropBackColor, red}});
    document->mergeCells(AreaRef::makeRect(1, 3, 1, 4, document->getDefaultColumnSet()));
    setCell(2, 0, u"");
    HtmlWebViewParameters view;
    view.area = {0, 0, 6, 3};
    const std::string page = writeWebPage(view, "repair.html");
    const std::string html = readFile(page);
    EXPECT_THAT(html, HasSubstr("border-top: "));
    EXPECT_THAT(html, HasSubstr("background-color:"));
    const std::string shot = screenshot(page);
    ColumnSet* set = document->getDefaultColumnSet().get();
    const core::Rect a = viewColumn(set, 0);
    const core::Rect d = viewColumn(set, 3);
    const int32_t top = viewRow(1).top - viewRow(0).top;
    const int32_t left = viewColumn(set, 0).left;
    // The line along the top of each red cell, under the bordered cell above it.
    const auto lineDark = [&](const core::Rect& column) {
        int most = 0;
        for (int y = top - 2; y <= top + 1; ++y)
            most = std::max(most, darkPixels(shot, column.left - left + 3, y, column.right - left - 3, y));
        return most;
    };
    EXPECT_GE(lineDark(a), a.width() - 8) << "inside the cell above";
    EXPECT_GE(lineDark(d), d.width() - 8) << "wider than the cell above";
}

TEST_F(WebClientFurnitureInteropTest, ATextRunningOverEmptyCellsStopsAtTheNextCellWithAValue)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // A1's text would run on over B1 and C1; C1 holds a right-aligned value.
    setCell(0, 0, u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    setCell(0, 2, u"1", {{kPropContainsValue, 1}, {kPropHorizontalAlignment, 2}});
    setCell(1, 0, u"");
    HtmlWebViewParameters view;
    view.area = {0, 0, 4, 2};
    const std::string shot = screenshot(writeWebPage(view, "overflow.html"));
    ColumnSet* set = document->getDefaultColumnSet().get();
    const core::Rect b = viewColumn(set, 1);
    const core::Rect c = viewColumn(set, 2);
    const int32_t left = viewColumn(set, 0).left;
    const core::Rect row = viewRow(0);
    const auto dark = [&](const core::Rect& column) {
        int found = 0;
        for (int y = 1; y < row.height() - 1; ++y) found += darkPixels(shot, column.left - left + 2, y, column.left - left + column.width() / 2, y);
        return found;
    };
    EXPECT_GT(dark(b), 20) << "the text runs over the empty cell";
    EXPECT_EQ(dark(c), 0) << "the text stops before the value";
}

TEST_F(WebClientFurnitureInteropTest, ANamedRowBandRunsTenPixelsOnPastTheWrittenRowsOnTheCutSide)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
    setCell(9, 0, u"x");
    // Rows 4 and 5 are written; one area lies within them, one goes on below, one above.
    document->addNamedArea(u"Whole", NamedAreaRef(AreaRef(3, 4, nullptr)), 0, nullptr);
    document->addNamedArea(u"Below", NamedAreaRef(AreaRef(3, 8, nullptr)), 0, nullptr);
    document->addNamedArea(u"Above", NamedAreaRef(AreaRef(0, 4, nullptr)), 0, nullptr);
    HtmlWebViewParameters view;
    view.area = {0, 3, 2, 5};
    view.headers = view.columnHeaders = view.rowHeaders = true;
    view.nameIndicators = view.rowNameIndicators = true;
    showHeaders = true;
    const std::string page = writeWebPage(view, "bands.html");
    // Each label's top and height, the top of the first row's layer and the bracket lines' tops.
    const std::string found = test::commandOutput(
        "/usr/bin/python3 -c \"import html5lib, sys, re; t = html5lib.parse(open(sys.argv[1], 'rb'), treebuilder='etree', "
        "namespaceHTMLElements=False); n = lambda d, k: int(re.search(k + r': ?(-?\\d+)px', d.get('style')).group(1)); "
        "print(' '.join('%s %d %d' % (d.get('id'), n(d, 'top'), n(d, 'height')) for d in sorted(t.iter('div'), key=lambda d: d.get('id') or '') if d.get('class') == 'tbr_nib')); "
        "print([n(d, 'top') for d in t.iter('div') if d.get('y') == '3'][0]); "
        "print(' '.join(str(y) for y in sorted(set(n(d, 'top') for d in t.iter('div') if d.get('class') == 'tbrAddBorder'))))\" '" + page + "'");
    std::istringstream lines(found);
    std::string name[3];
    int top[3] = {}, height[3] = {};
    int rowTop = 0;
    lines >> name[0] >> top[0] >> height[0] >> name[1] >> top[1] >> height[1] >> name[2] >> top[2] >> height[2] >> rowTop;
    std::vector<int> brackets;
    for (int y = 0; lines >> y;) brackets.push_back(y);
    ASSERT_EQ(name[0] + name[1] + name[2], "AboveBelowWhole") << found;
    const int wholeTop = top[2], wholeHeight = height[2];
    // The band of the area within the rows lies beside them, below the column headers.
    EXPECT_EQ(wholeTop + 1, rowTop);
    EXPECT_GT(rowTop, 10);
    // Cut below: ten pixels longer at the bottom; cut above: ten pixels higher up.
    EXPECT_EQ(top[1], wholeTop);
    EXPECT_EQ(height[1], wholeHeight + 10);
    EXPECT_EQ(top[0], wholeTop - 10);
    EXPECT_EQ(height[0], wholeHeight + 10);
    // Brackets only where an area ends in the written rows: along the top of row 4 and the
    // bottom of row 5, none on the cut sides.
    EXPECT_EQ(brackets, (std::vector<int>{wholeTop, wholeTop + wholeHeight + 1})) << found;
}

TEST_F(WebClientFurnitureInteropTest, CellPicturesAreShownInGreyInBlackAndWhite)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // A red and a grey picture: red turns into its grey of the same brightness, grey stays.
    setPictureCell(*document, 0, test::pilPictureBytes("Image.new('RGB', (30, 12), (255, 0, 0))", "PNG"));
    setCell(1, 0, u"", {{kPropPicIndex, poolPicture(test::pilPictureBytes("Image.new('RGB', (30, 12), (90, 90, 90))", "PNG"))}});
    HtmlWebViewParameters view;
    view.area = {0, 0, 2, 2};
    const auto colours = [&](const std::string& file) {
        return test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + file +
                                   "').convert('RGBA'); print(sorted(set(i.getdata())))\"");
    };
    const auto shown = [&](const std::string& shot, const std::string& test) {
        const std::string out = test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + shot +
                                                    "').convert('RGB'); print(sum(1 for p in i.getdata() if " + test + "))\"");
        return std::stoi(out.empty() ? "-1" : out);
    };
    SavingPictureUrlProvider host(folder);
    std::string shot = screenshot(writeWebPage(view, "colour.html", &host));
    EXPECT_EQ(colours(folder + "/picture0.png"), "[(255, 0, 0, 255)]\n");
    EXPECT_GT(shown(shot, "p[0] > 240 and p[1] < 20 and p[2] < 20"), 200);

    view.blackAndWhite = true;
    const std::string page = writeWebPage(view, "grey.html", &host);
    EXPECT_EQ(colours(folder + "/picture2.png"), "[(54, 54, 54, 255)]\n");
    EXPECT_EQ(colours(folder + "/picture3.png"), "[(90, 90, 90, 255)]\n");
    shot = screenshot(page);
    EXPECT_EQ(shown(shot, "p[0] > 240 and p[1] < 20 and p[2] < 20"), 0);
    EXPECT_GT(shown(shot, "abs(p[0] - 54) < 3 and p[0] == p[1] == p[2]"), 200);
}

TEST_F(WebClientFurnitureInteropTest, TheSheetsBackgroundPictureLiesUnderThePageInGreyInBlackAndWhite)
{
    TABRA_REQUIRE_ORACLE("chromium");
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "tinycss2", "PIL");
    document->setBackgroundPicture(
        core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (20, 20), (255, 0, 0))", "PNG")));
    setCell(0, 0, u"a");
    HtmlWebViewParameters view;
    view.area = {0, 0, 2, 2};
    // The HTML element's and the body's background declarations, as html5lib and tinycss2 read them.
    const auto backgrounds = [&](const std::string& page) {
        return test::commandOutput(
            "/usr/bin/python3 -c \"import html5lib, tinycss2, sys\n"
            "doc = html5lib.parse(open(sys.argv[1], 'rb'), namespaceHTMLElements=False)\n"
            "for e in (doc, doc.find('body')):\n"
            "    for d in tinycss2.parse_declaration_list(e.get('style') or '', skip_whitespace=True, skip_comments=True):\n"
            "        print(e.tag, d.name, tinycss2.serialize(d.value).strip())\n\" '" + page + "'");
    };
    const auto shown = [&](const std::string& shot, const std::string& test) {
        const std::string out = test::commandOutput("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + shot +
                                                    "').convert('RGB'); print(sum(1 for p in i.getdata() if " + test + "))\"");
        return std::stoi(out.empty() ? "-1" : out);
    };
    const std::string red = "p[0] > 240 and p[1] < 20 and p[2] < 20";
    const std::string grey = "abs(p[0] - 54) < 3 and p[0] == p[1] == p[2]";
    SavingPictureUrlProvider host(folder);
    std::string page = writeWebPage(view, "colour.html", &host);
    std::string declared = backgrounds(page);
    EXPECT_THAT(declared, HasSubstr("html background-image url(\"picture0.png\")")) << declared;
    EXPECT_THAT(declared, HasSubstr("body background transparent")) << declared;
    std::string shot = screenshot(page);
    EXPECT_GT(shown(shot, red), 100000) << "the picture tiles the page";

    view.blackAndWhite = true;
    page = writeWebPage(view, "grey.html", &host);
    declared = backgrounds(page);
    EXPECT_THAT(declared, HasSubstr("html background-image url(\"picture1.png\")")) << declared;
    shot = screenshot(page);
    EXPECT_EQ(shown(shot, red), 0);
    EXPECT_GT(shown(shot, grey), 100000);
    EXPECT_TRUE(results.fixedBackgroundUrl.empty());

    // A fixed picture stays behind the scrolled page: the host places it.
    document->setFixedBackground(true);
    page = writeWebPage(view, "fixed.html", &host);
    declared = backgrounds(page);
    EXPECT_THAT(declared, Not(HasSubstr("background-image"))) << declared;
    EXPECT_THAT(declared, HasSubstr("html background transparent")) << declared;
    EXPECT_EQ(results.fixedBackgroundUrl, u"picture2.png");
    EXPECT_EQ(results.fixedBackgroundOffset, core::Point{});
    shot = screenshot(page);
    EXPECT_LT(shown(shot, grey), 100) << "a text's edge at most";
}

}  // namespace
}  // namespace tabra

// Printed sheets on the recording target over a hand-made page grid: the panes of a page with
// its repeated rows, the margins, the header and footer with their fields, and the page and copy
// counters of the caller.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "core/FormattedString.h"
#include "image/ImageServices.h"
#include "layout/PngOfSize.h"
#include "layout/paginator/Paginator.h"
#include "layout/painter/PaintPassFixture.h"
#include "layout/painter/PictureServicesStub.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/PictureHolder.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

// A paginator whose grid the test sets and whose pages per sheet it chooses.
class FixedGridPaginator : public Paginator {
public:
    // Tests change this through the fixture's fixed pointer; the painter sees it through
    // getPagesPerSheet().
    int32_t perSheet = 1;
    int32_t getPagesPerSheet() override { return perSheet; }
};

// Page n holds rows (n - 1) * 10 to n * 10 - 1, so page 3, which many tests paint, holds rows 20
// to 29.
constexpr int32_t kRowsPerPage = 10;
constexpr int32_t kPages = 5;
constexpr int32_t kDpi = 96;
// 10 mm at 96 dots per inch: 37.8 units, rounded up.
constexpr int32_t kMargin = 38;
// 5 / 25.4 * 96 is 18.9 units, rounded to 19.
constexpr int32_t kHeaderHeight = 19;  // 5 mm

// Cuts one value out of a recorded line: a string without its quotes, an array with its brackets,
// or a number up to the next comma or brace. With "x":42, in the line, the name x gives 42. The
// name must occur in the line. An array ends at its first closing bracket, so nested arrays such
// as the points of a polyline do not fit.
std::string field(const std::string& line, const std::string& name)
{
    // The quotes and the colon belong to the key, so the name x cannot match inside a longer name.
    const std::string key = "\"" + name + "\":";
    const size_t start = line.find(key) + key.size();
    if (line[start] == '"') return line.substr(start + 1, line.find('"', start + 1) - start - 1);
    if (line[start] == '[') return line.substr(start, line.find(']', start) + 1 - start);
    return line.substr(start, line.find_first_of(",}", start) - start);
}

// Adds a page grid to the paint pass fixture. A test fills the document, adjusts request(), and
// calls paintSheet(); texts() and paneOrigins() then read the result from the recorded lines.
class PrintedPageTest : public PaintPassFixture {
public:
    void SetUp() override
    {
        // The base class comes first, because setUpSheet() works on its target, layouter and
        // measure.
        PaintPassFixture::SetUp();
        IPaginator* raw = nullptr;
        ASSERT_EQ(core::create_plain<FixedGridPaginator>(IPaginator::iid, reinterpret_cast<void**>(&raw)), S_OK);
        // adopt() takes over the reference that creation handed out. fixed points to the same
        // object without a reference of its own, so it is valid as long as grid holds the
        // paginator.
        grid = core::ComPtr<IPaginator>::adopt(raw);
        fixed = static_cast<FixedGridPaginator*>(raw);
        setUpSheet();
    }
    // Five pages of ten rows in one page column; pages are numbered down.
    void setUpSheet()
    {
        target->bind(layouter.get(), measure.get(), grid.get());
        auto& rows = grid->getRowBreakPositions();
        rows.clear();
        // Five pages need six break positions, the tops of rows 0, 10, 20, 30, 40 and 50, hence
        // the <= in the condition.
        for (int32_t page = 0; page <= kPages; ++page) {
            int32_t top = 0;
            layouter->rowRangeExtent(page * kRowsPerPage, page * kRowsPerPage, &top, nullptr);
            rows.push_back(top);
        }
        int32_t right = 0;
        layouter->columnRangeExtent(defaultSet(), 0, 3, nullptr, &right);
        // Columns 0 to 3 form the one page column. The extent gives the last unit of column 3, and
        // the break lies one past it.
        grid->getColumnBreakPositions() = {0, right + 1};
    }
    // Parts 0, 1 and 2 are the left, centre and right texts. The switch for the whole header sits
    // in the format of part 0, so a test that fills another part calls this with part 0 and an
    // empty text first. Passing false does not switch a header off; it leaves the format as it
    // was.
    void setHeader(uint64_t part, std::u16string_view text, bool enabled = true)
    {
        ContentRecord& header = document->getHeaderPartAt(part);
        header.setText(core::LocalWString(u"#", text));
        if (part == 0 && enabled)
            header.setFormatIndex(static_cast<uint64_t>(document->addFormat(formatWith(kPropHeight, 0))));
    }
    // Margins and header heights are in millimetres, the rectangle and paper size in device units.
    // The page rectangle covers the whole paper, and the range takes in all five pages.
    PrintedSheetRequest request() const
    {
        PrintedSheetRequest r;
        r.marginLeft = r.marginTop = r.marginRight = r.marginBottom = 10;
        r.pageRect = {0, 0, 800, 1100};
        r.paperWidth = 800;
        r.paperHeight = 1100;
        r.firstPage = 1;
        r.lastPage = kPages;
        r.headerHeight = r.footerHeight = 5;
        return r;
    }
    // page and copy are passed by reference because the painter moves them on to the last page it
    // painted. A test that paints again has to set them anew.
    void paintSheet(const PrintedSheetRequest& r, uint32_t& page, int32_t& copy)
    {
        painter->attach(document.get(), *layouter->getMetrics(), holder.get(), options);
        // Cleared after attaching, so the lines hold just the calls of this one sheet.
        target->lines.clear();
        painter->paintPage(r, page, copy);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& line : target->linesOf("drawText")) out.push_back(field(line, "text"));
        return out;
    }
    // The origins of the panes' clips (the header and footer clips have none).
    std::vector<std::string> paneOrigins() const
    {
        std::vector<std::string> out;
        for (const auto& line : target->linesOf("pushClip"))
            if (line.find("\"origin\":null") == std::string::npos) out.push_back(field(line, "origin"));
        return out;
    }
    // The tests use differences of two tops, so an offset common to both rows drops out.
    int32_t rowTop(int32_t row)
    {
        int32_t top = 0;
        layouter->rowRangeExtent(row, row, &top, nullptr);
        return top;
    }

    core::ComPtr<IPaginator> grid;
    FixedGridPaginator* fixed = nullptr;
};

bool contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(PrintedPageTest, PageThreeOfFiveShowsTheRepeatedRowsAndTheExpandedHeader)
{
    setText(1, 0, u"repeat1");
    setText(2, 0, u"repeat2");
    setText(20, 0, u"body20");
    setText(29, 0, u"body29");
    setText(30, 0, u"body30");
    document->setRepeatRowsBegin(1);
    // The end is exclusive: rows 1 and 2 repeat, and row 3 does not.
    document->setRepeatRowsEnd(3);
    // An empty left part that switches the header on for the centre text that follows.
    setHeader(0, u"");
    setHeader(1, u"Page [&PageNumber] of [&PagesTotal]");
    uint32_t page = 3;
    int32_t copy = 1;
    paintSheet(request(), page, copy);

    const auto shown = texts();
    EXPECT_TRUE(contains(shown, "Page 3 of 5"));
    EXPECT_TRUE(contains(shown, "repeat1"));
    EXPECT_TRUE(contains(shown, "repeat2"));
    EXPECT_TRUE(contains(shown, "body20"));
    EXPECT_TRUE(contains(shown, "body29"));
    // The body's clip is the page's rows and three times four document units (3 units at 96 dpi).
    const auto clips = target->linesOf("pushClip");
    ASSERT_FALSE(clips.empty());
    // The height of rows 20 to 29, the ten rows of page 3.
    const int32_t height = rowTop(30) - rowTop(20);
    EXPECT_NE(clips[0].find(",\"rect\":[0,0,"), std::string::npos) << clips[0];
    EXPECT_NE(clips[0].find("," + std::to_string(height + 3) + "]}"), std::string::npos) << clips[0];
    // The body sits below the band of the repeated rows; the band at the data area's top.
    const int32_t band = rowTop(3) - rowTop(1);
    // The body pane comes first and the band second. An origin is the negative of the pane's place
    // on the paper: -38 puts the pane's zero point at 38, and the body lies lower by the height of
    // the two repeated rows.
    EXPECT_EQ(paneOrigins(), (std::vector<std::string>{"[" + std::to_string(-kMargin) + "," + std::to_string(-(kMargin + band)) + "]",
                                                       "[" + std::to_string(-kMargin) + "," + std::to_string(-kMargin) + "]"}));
    // The header is painted inside its rectangle above the data area.
    const std::string headerClip = R"({"op":"pushClip","origin":null,"rect":)" +
                                   jsonRect({kMargin, kMargin - kHeaderHeight, 800 - kMargin, kMargin}) + "}";
    // The clip is [38,19,762,38], the full width between the margins. It is expected three times
    // although just the centre part has text.
    EXPECT_EQ(count(target->linesOf("pushClip"), headerClip), 3u);
    // The call order of a sheet.
    ASSERT_FALSE(target->lines.empty());
    EXPECT_EQ(target->lines.front(), R"({"op":"beginPaintJob"})");
    EXPECT_EQ(target->lines.back(), R"({"op":"endPaintJob"})");
    EXPECT_EQ(target->linesOf("beginPageState").size(), 1u);

    // The first page shows the repeated rows in their own place: no band.
    uint32_t first = 1;
    // Rows 1 and 2 are among the page's own rows 0 to 9, so one pane remains.
    paintSheet(request(), first, copy);
    EXPECT_EQ(paneOrigins().size(), 1u);
    EXPECT_TRUE(contains(texts(), "Page 1 of 5"));
}

TEST_F(PrintedPageTest, APageOfBlankRowsLooksAtNoCell)
{
    measure->setPlainLayout(true);
    setText(0, 0, u"first");
    // With texts in rows 0 and 45 the sheet has content on both sides of page 3, whose own rows 20
    // to 29 stay blank.
    setText(45, 0, u"last");
    // A column format that paints nothing (a font) leaves the rows blank.
    document->setColumnFormat(1, defaultSet(), formatWith(kPropFont, 0));
    uint32_t page = 3;
    int32_t copy = 1;
    // Reset right before painting, so that formats built during the preparation do not count.
    recording->cellFormatsBuilt = 0;
    paintSheet(request(), page, copy);
    EXPECT_EQ(recording->cellFormatsBuilt, 0);
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(target->linesOf("fillCellBackground").empty());

    // A column with a fill paints it on every row of the page.
    document->setColumnFormat(2, defaultSet(), formatWith(kPropBackColor, 1));
    page = 3;
    paintSheet(request(), page, copy);
    // 4 columns by 10 rows give 40 calls: once the rows are no longer skipped, the cells of the
    // other columns are filled too.
    EXPECT_EQ(target->linesOf("fillCellBackground").size(), size_t(4 * kRowsPerPage));
    // So does a merged area over blank rows, with its text.
    document->setColumnFormat(2, defaultSet(), formatWith(kPropFont, 0));
    setText(18, 1, u"merged");
    // The area covers rows 18 to 24, so it starts on page 2 and reaches into page 3. Its text cell
    // lies outside the painted page, and the page's rows must still not be taken for blank.
    merge(18, 1, 24, 2);
    page = 3;
    paintSheet(request(), page, copy);
    EXPECT_TRUE(contains(texts(), "merged"));
    EXPECT_FALSE(target->linesOf("drawCellBorders").empty());
}

TEST_F(PrintedPageTest, TheFirstPageNumberShiftsThePageButNotTheTotal)
{
    setHeader(0, u"[&PageNumber]/[&PagesTotal]");
    // Counting from 10, the third page is 10 + 3 - 1 = 12, while the total stays at 5.
    document->setPrintSetting(21, core::Value(core::Numeric(10)));
    uint32_t page = 3;
    int32_t copy = 1;
    paintSheet(request(), page, copy);
    EXPECT_TRUE(contains(texts(), "12/5"));
}

TEST_F(PrintedPageTest, TheFooterShowsTheDateAndTimeOfPrintingBelowTheDataArea)
{
    setHeader(0, u"");
    ContentRecord& footer = document->getFooterPartAt(0);
    footer.setText(core::LocalWString(u"#", u"[&Date] [&Time]"));
    // As with the header, the format of part 0 switches the footer on.
    footer.setFormatIndex(static_cast<uint64_t>(document->addFormat(formatWith(kPropHeight, 0))));
    core::Date::setFixedCurrentDate(core::Date(2025, 1, 1, 23, 59, 0));
    uint32_t page = 1;
    int32_t copy = 1;
    paintSheet(request(), page, copy);
    // The fixed date is shared by the whole process, so it is taken back as soon as the sheet is
    // painted; later tests would otherwise read it too.
    core::Date::setFixedCurrentDate(std::nullopt);
    // The day is padded with a space and the month with a zero, so the text starts with a blank.
    EXPECT_TRUE(contains(texts(), " 1.01.2025 23:59:00"));
    // The footer hangs directly below the data area: [38,1062,762,1081], from 1100 - 38 down by
    // the footer height of 19.
    const std::string footerClip = R"({"op":"pushClip","origin":null,"rect":)" +
                                   jsonRect({kMargin, 1100 - kMargin, 800 - kMargin, 1100 - kMargin + kHeaderHeight}) + "}";
    EXPECT_EQ(count(target->linesOf("pushClip"), footerClip), 3u);
}

TEST_F(PrintedPageTest, AFormattedHeaderIsDrawnInItsRectangleLessTheFontsMargins)
{
    setHeader(0, u"");
    ContentRecord& centre = document->getHeaderPartAt(1);
    // The field stands inside the markup; it has to be expanded there while the tags stay in the
    // text that is drawn.
    centre.setFormattedText(core::FormattedString(core::LocalWString(u"#", u"<b>Page [&PageNumber]</b>"), true));
    uint32_t page = 2;
    int32_t copy = 1;
    paintSheet(request(), page, copy);
    const int32_t side = RecordingPaintTarget::kMetrics.averageCharWidth / 2;
    // The font's line height equals its height here: no padding above or below.
    EXPECT_EQ(target->linesOf("drawTextInRect"),
              std::vector<std::string>{R"({"op":"drawTextInRect","text":"<b>Page 2</b>","rect":)" +
                                       jsonRect({kMargin + side, kMargin - kHeaderHeight, 800 - kMargin - side, kMargin}) + "}"});
}

// The same header is tried on page 3 with different formats of part 0. The start page is included:
// 3 shows the header and 4 does not. A startPage of 0 in the table means that none is set.
TEST_F(PrintedPageTest, ADisabledHeaderOrAPageBeforeItsStartPaintsNoHeader)
{
    struct Case {
        const char* what;
        bool enabled;
        uint32_t startPage;
        bool painted;
    };
    const Case cases[] = {
        {"enabled", true, 0, true},
        {"disabled", false, 0, false},
        {"before the start page", true, 4, false},
        {"from the start page", true, 3, true},
    };
    for (const Case& c : cases) {
        setHeader(0, u"head", c.enabled);
        if (c.enabled && c.startPage) {
            // This format replaces the one setHeader() has just set, so it has to carry the
            // enabling height property again, next to the start page.
            CellFormat format = formatWith(kPropHeight, 0);
            format.setProperty(kPropWidth, c.startPage);
            document->getHeaderPartAt(0).setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        }
        // setHeader() leaves the format alone when disabled, so an empty one has to displace the
        // format of the case before.
        if (!c.enabled) document->getHeaderPartAt(0).setFormatIndex(static_cast<uint64_t>(document->addFormat(CellFormat())));
        uint32_t page = 3;
        int32_t copy = 1;
        paintSheet(request(), page, copy);
        EXPECT_EQ(contains(texts(), "head"), c.painted) << c.what;
    }
}

TEST_F(PrintedPageTest, PagesComeInCopyAndCollateOrder)
{
    // The page number is the one text on the sheet, so texts() gives the painted pages directly.
    setHeader(0, u"[&PageNumber]");
    struct Case {
        bool collate;
        int32_t perSheet;
        std::vector<std::string> pages;
    };
    // Two copies of three pages make six pages. With two per sheet the order stays the same and
    // just the grouping changes: collated, the sheets hold 1 and 2, then 3 and 1, then 2 and 3, so
    // a sheet may span two copies.
    const Case cases[] = {
        {false, 1, {"1", "1", "2", "2", "3", "3"}},
        {true, 1, {"1", "2", "3", "1", "2", "3"}},
        {false, 2, {"1", "1", "2", "2", "3", "3"}},
        {true, 2, {"1", "2", "3", "1", "2", "3"}},
    };
    for (const Case& c : cases) {
        fixed->perSheet = c.perSheet;
        PrintedSheetRequest r = request();
        r.lastPage = 3;
        r.copies = 2;
        r.collate = c.collate;
        uint32_t page = 1;
        int32_t copy = 1;
        std::vector<std::string> painted;
        int32_t sheets = 0;
        // The caller goes on after the last page painted, as the exporter does.
        while (page <= r.lastPage && copy <= r.copies && sheets++ < 10) {
            // The painter updates both counters, and the single ++page below must then lead to the
            // next page of the order, also where a new copy begins. The limit of 10 sheets ends
            // the loop should the counters never get past the last page and copy.
            paintSheet(r, page, copy);
            for (const auto& text : texts()) painted.push_back(text);
            ++page;
        }
        EXPECT_EQ(painted, c.pages) << "collate " << c.collate << ", per sheet " << c.perSheet;
        // Six pages take 6 sheets singly and 3 in pairs.
        EXPECT_EQ(sheets, 6 / c.perSheet) << "collate " << c.collate << ", per sheet " << c.perSheet;
    }
}

TEST_F(PrintedPageTest, TwoPagesPerSheetEachGetTheirOwnMargins)
{
    fixed->perSheet = 2;
    PrintedSheetRequest r = request();
    r.pageRect = {0, 0, 800, 1000};
    r.paperHeight = 1000;
    uint32_t page = 1;
    int32_t copy = 1;
    // Each half is 500 high and has its own top margin, so the second pane starts at 500 + 38 =
    // 538. The page counter comes back as 2, the last page painted.
    paintSheet(r, page, copy);
    // The second half starts at 500.
    EXPECT_EQ(paneOrigins(), (std::vector<std::string>{"[-38,-38]", "[-38,-538]"}));
    EXPECT_EQ(page, 2u);
}

TEST_F(PrintedPageTest, MirroredSideTextsChangeSidesOnEvenPages)
{
    setHeader(0, u"L");
    setHeader(2, u"R");
    PrintedSheetRequest r = request();
    r.placementAlternation = 2;
    for (uint32_t start : {1u, 2u}) {
        uint32_t page = start;
        int32_t copy = 1;
        paintSheet(r, page, copy);
        const auto lines = target->linesOf("drawText");
        ASSERT_EQ(lines.size(), 2u);
        // The drawing order of the two texts is not fixed here, so the line that holds L is found
        // before the x positions are compared.
        const bool leftFirst = field(lines[0], "text") == "L";
        const int32_t lx = std::stoi(field(lines[leftFirst ? 0 : 1], "x"));
        const int32_t rx = std::stoi(field(lines[leftFirst ? 1 : 0], "x"));
        // Page 1 keeps L to the left of R; page 2 swaps them.
        EXPECT_EQ(lx < rx, start == 1) << "page " << start;
    }
}

TEST_F(PrintedPageTest, MarginsFollowTheZoomOnlyBeforeTheFullZoomVersion)
{
    struct Case {
        int32_t version;
        int32_t margin;
    };
    // At a print scale of 50 %: 10 mm are 18.9 units when scaled.
    for (const Case& c : {Case{kCurrentVersion, kMargin}, Case{80214, 19}}) {
        bind(c.version, kDpi);
        target->bind(layouter.get(), measure.get(), grid.get());
        // The break positions are measured again with the layouter in place after bind().
        setUpSheet();
        measure->getZoomScale().zoom = 50;
        measure->getZoomScale().updateEffectiveScale();
        uint32_t page = 1;
        int32_t copy = 1;
        paintSheet(request(), page, copy);
        const auto origins = paneOrigins();
        ASSERT_EQ(origins.size(), 1u) << c.version;
        EXPECT_EQ(origins[0], "[" + std::to_string(-c.margin) + "," + std::to_string(-c.margin) + "]") << c.version;
        // Painting must leave the zoom as it found it, also when the margins are computed without
        // it.
        EXPECT_EQ(measure->getZoomScale().zoom, 50);
    }
}

TEST_F(PrintedPageTest, MarginGuidesPaintOnePageAndCrossTheSheet)
{
    options.marginGuides = true;
    fixed->perSheet = 2;
    uint32_t page = 1;
    int32_t copy = 1;
    paintSheet(request(), page, copy);
    // The counters do not move: with guides on, one page is painted although the sheet has room
    // for two.
    EXPECT_EQ(page, 1u);
    EXPECT_EQ(copy, 1);
    const auto lines = target->linesOf("drawLine");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"op":"drawLine","rect":)" + jsonRect({0, kMargin, 800, kMargin}) + "}");
    // The upright guide ends at 550, half of the paper's 1100, because the page takes one of two
    // halves.
    EXPECT_EQ(lines[1], R"({"op":"drawLine","rect":)" + jsonRect({kMargin, 0, kMargin, 550}) + "}");
    EXPECT_EQ(paneOrigins().size(), 1u);
}

TEST_F(PrintedPageTest, MarginsFarOutsideThePaperOrNoNumberLeaveTheWholeSheet)
{
    options.marginGuides = true;
    // -1e9 mm is about -3.8e9 units at 96 dpi, below the range of int32_t, and NaN has no integer
    // value at all. Such margins have to be caught before the conversion; they count as 0 here.
    for (const double margin : {-1e12, -1e9, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(margin);
        PrintedSheetRequest r = request();
        r.marginLeft = r.marginTop = r.marginRight = r.marginBottom = margin;
        uint32_t page = 1;
        int32_t copy = 1;
        paintSheet(r, page, copy);
        const auto lines = target->linesOf("drawLine");
        ASSERT_GE(lines.size(), 4u);
        // The guides come in the order top, left, bottom, right and lie on the edges of the sheet.
        const core::Rect guides[] = {{0, 0, 800, 0}, {0, 0, 0, 1100}, {0, 1100, 800, 1100}, {800, 0, 800, 1100}};
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i], R"({"op":"drawLine","rect":)" + jsonRect(guides[i]) + "}");
    }
}

TEST_F(PrintedPageTest, ACellPictureIsPaintedUnderTheDrawingsOfItsPane)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    image::register_image_services(process_.process());
    process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    PictureServices* pictures = nullptr;
    // Held until the end of the test, so the services outlive the painting that asks them for the
    // image.
    const core::ComPtr<IComponentServices> services = registerPictureServices(process_.process(), pictures);
    core::ComPtr<PictureHolder> picture = PictureHolder::create();
    picture->setPicture(core::Y4Picture::fromBytes(pngOfSize(8, 8)), nullptr);
    const uint32_t position = document->addPicture(picture.get());
    // The format needs the number under which getPicture() finds this picture. That is
    // addPicture()'s answer if it leads back to the picture, and otherwise the number after it.
    setCellFormat(21, 1, {{kPropPicIndex, document->getPicture(position) == picture ? position : position + 1}});
    core::ComPtr<DrawingItem> rectangle = DrawingItem::create();
    rectangle->initialize(nullptr, kRectangleDrawing);
    // Anchors name the column first and then the row: the drawing runs from the corner of row 21,
    // column 1 to the corner of row 22, column 2, which covers exactly one cell of page 3.
    rectangle->setAnchor({{1, 21, 0, 0}, {2, 22, 0, 0}});
    rectangle->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(CellFormat())));
    document->insertDrawing(rectangle.get(), nullptr, false);

    uint32_t page = 3;
    int32_t copy = 1;
    paintSheet(request(), page, copy);
    const auto& lines = target->lines;
    // Gives the position of the first line with the operation, or lines.size() if there is none.
    // That is why the positions are checked against the size before they are compared.
    auto at = [&](const std::string& op) {
        return size_t(std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind("{\"op\":\"" + op + "\"", 0) == 0; }) -
                      lines.begin());
    };
    // Both inside the body pane's clip, the picture with the cells, then the drawing.
    ASSERT_LT(at("drawPicture"), lines.size());
    ASSERT_LT(at("drawFrame"), lines.size());
    EXPECT_LT(at("pushClip"), at("drawPicture"));
    EXPECT_LT(at("drawPicture"), at("drawFrame"));
    // The first popClip closes the body pane, so both the picture and the frame were drawn before
    // its clip ended.
    EXPECT_LT(at("drawFrame"), at("popClip"));
    // At the drawing's place in the pane: the layouter is left scrolled to the body pane.
    const core::Rect placed{cellRect(21, 1).left, cellRect(21, 1).top, cellRect(22, 2).left - 1, cellRect(22, 2).top - 1};
    EXPECT_EQ(lines[at("drawFrame")], R"({"op":"drawFrame","rect":)" + jsonRect(placed) + ",\"sides\":255}");
    EXPECT_EQ(cellRect(20, 0).top, 0);  // the page's first row at the pane's top
}

TEST_F(PrintedPageTest, APageOutsideTheGridIsRefused)
{
    // The page before the first, the page after the last, and the largest value, which would turn
    // into -1 as a signed number and into 0 when one is added.
    for (uint32_t bad : {0u, 6u, 0xFFFFFFFFu}) {
        uint32_t page = bad;
        int32_t copy = 1;
        try {
            paintSheet(request(), page, copy);
            ADD_FAILURE() << "page " << bad << " was painted";
        } catch (const TabraException& e) {
            EXPECT_NE(e.detail().find(u"is not one of the document's pages"), std::u16string::npos);
        }
        // Refused before anything was begun on the target.
        EXPECT_TRUE(target->lines.empty()) << bad;
    }
    // Without row breaks the grid has no pages, so even page 1 is refused.
    grid->clearRowBreakPositions();
    uint32_t page = 1;
    int32_t copy = 1;
    EXPECT_THROW(paintSheet(request(), page, copy), TabraException);
}

}  // namespace
}  // namespace tabra::test

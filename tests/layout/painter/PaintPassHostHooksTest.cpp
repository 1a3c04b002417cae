// The paint pass on a host's view target that offers the hook interfaces: the page-break hooks
// paint around the cell layers, the background hook paints the view's own background, and a cell the cell hooks take is painted by the host in place
// of its grid and fill, with the host's text colour.
#include <gtest/gtest.h>

#include <string>

#include "layout/painter/HostPaintInterfaces.h"
#include "layout/painter/PaintPassFixture.h"
#include "layout/paginator/Paginator.h"

namespace tabra::test {
namespace {

// The column whose cells the host takes.
constexpr int32_t kHostColumn = 1;
// Differs from the 0 that the font line shows with the hooks off. Recorded lines hold it in
// decimal, as 43520.
constexpr uint32_t kHostTextColor = 0x00AA00;

// A recording target that also answers for the three hook interfaces. Its hooks write into the
// same list of lines as the ordinary paint calls, so a test can compare the order of both.
class HookingPaintTarget : public RecordingPaintTarget,
                           public IHostCellHooks,
                           public IHostBackgroundHooks,
                           public IHostPageBreakHooks {
public:
    // Each hook interface is a separate base with its own address inside the object, so the
    // pointer has to be cast to that base before it becomes void*. Other ids go on to the
    // recording target.
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IHostPageBreakHooks::iid) return static_cast<IHostPageBreakHooks*>(this);
        if (iid == IHostCellHooks::iid) return static_cast<IHostCellHooks*>(this);
        if (iid == IHostBackgroundHooks::iid) return static_cast<IHostBackgroundHooks*>(this);
        return RecordingPaintTarget::findInterface(iid);
    }
    // Starts the row with no override and lets it be painted.
    void beginRow(int32_t, int32_t& overrideValue, bool& skip) override
    {
        overrideValue = 0;
        skip = false;
    }
    // A value other than 0 hands the cell to the host. Other columns leave the value as beginRow
    // set it.
    void cellOverride(int32_t column, int32_t, int32_t& overrideValue) override
    {
        if (column == kHostColumn) overrideValue = 9;
    }
    void formatPainted(int32_t, const CellFormat&, const core::Rect&) override {}
    void cellRectPainted(int32_t, int32_t, const core::Rect&) override {}
    void paintCell(int32_t overrideValue, const core::Rect& box, const core::Rect&, int32_t column, int32_t row) override
    {
        // The order of the fields has to match the text the test builds, because whole lines are
        // compared.
        lines.push_back(R"({"op":"hostPaintCell","override":)" + std::to_string(overrideValue) + ",\"box\":" + jsonRect(box) +
                        ",\"column\":" + std::to_string(column) + ",\"row\":" + std::to_string(row) + "}");
    }
    // Answers with the same colour for whichever cell is asked about and ignores the colour passed
    // in.
    uint32_t textColor(int32_t, int32_t, uint32_t) override { return kHostTextColor; }
    void endPass(int32_t, int32_t, const core::Rect&) override {}
    void afterBackgroundPicture(int32_t, const core::Rect&) override {}
    void paintBackground(int32_t hostContext, const core::Rect& rect) override
    {
        lines.push_back(R"({"op":"hostPaintBackground","context":)" + std::to_string(hostContext) + ",\"rect\":" + jsonRect(rect) + "}");
    }
    void beforeCells(const core::Rect&) override { lines.push_back(R"({"op":"hostBreaksBefore"})"); }
    void betweenLayers(const core::Rect&) override { lines.push_back(R"({"op":"hostBreaksBetween"})"); }
    void afterCells(const core::Rect&) override { lines.push_back(R"({"op":"hostBreaksAfter"})"); }
};

class PaintPassHostHooksTest : public PaintPassFixture {
public:
    // Called from the base SetUp, which casts the result to RecordingPaintTarget; the class made
    // here therefore has to derive from it.
    HRESULT createTarget(IPaintTarget*& out) override
    {
        return core::create_plain<HookingPaintTarget>(IPaintTarget::iid, reinterpret_cast<void**>(&out));
    }
};

TEST_F(PaintPassHostHooksTest, TheHostPaintsItsBackgroundAfterTheFill)
{
    options.hostContext = 5;
    paint();
    ASSERT_GE(target->lines.size(), 3u);
    // rfind with position 0 tests whether the line starts with the text. The fill comes directly
    // before the host's background, which would otherwise be painted over.
    EXPECT_EQ(target->lines[1].rfind(R"({"op":"fillRect")", 0), 0u) << target->lines[1];
    EXPECT_EQ(target->lines[2], R"({"op":"hostPaintBackground","context":5,"rect":[0,0,400,200]})");
}

TEST_F(PaintPassHostHooksTest, ACellTheHostTakesIsPaintedByTheHostOnly)
{
    // The texts stand on both sides of the host's column, and its own cell stays empty. The two
    // selectFont lines expected below belong to these neighbours.
    setText(0, 0, u"own");
    setText(0, kHostColumn + 1, u"next");
    for (const bool enabled : {false, true}) {
        options.cellHooksEnabled = enabled;
        paint();
        const core::Rect r = cellRect(0, kHostColumn);
        const core::Rect box{r.left, r.top, r.right + 1, r.bottom + 1};
        // The fill reaches one unit further left and up than the box: a cell of {40, 0, 80, 20}
        // has the box {40, 0, 81, 21} and the fill {39, -1, 81, 21}. The text stops after the
        // rectangle, so the mask is left open.
        const std::string fillPrefix = R"({"op":"fillCellBackground","rect":)" + jsonRect({box.left - 1, box.top - 1, box.right, box.bottom});
        const auto fills = target->linesOf("fillCellBackground");
        const auto hostFills = std::count_if(fills.begin(), fills.end(), [&](const std::string& l) { return l.rfind(fillPrefix, 0) == 0; });
        const std::string hostCell = R"({"op":"hostPaintCell","override":9,"box":)" + jsonRect(box) + ",\"column\":1,\"row\":0}";
        EXPECT_EQ(hostFills, enabled ? 0 : 1) << "enabled " << enabled;
        EXPECT_EQ(count(target->linesOf("hostPaintCell"), hostCell), enabled ? 1u : 0u) << "enabled " << enabled;
        const auto fonts = target->linesOf("selectFont");
        ASSERT_EQ(fonts.size(), 2u);
        const std::string color = "\"color\":" + std::to_string(enabled ? kHostTextColor : 0u);
        // The first font belongs to a cell the host did not take, so its text colour applies
        // beyond its own column once the hooks are enabled.
        EXPECT_NE(fonts[0].find(color), std::string::npos) << fonts[0];
    }
}

TEST_F(PaintPassHostHooksTest, PageBreakHooksPaintAroundTheCellLayersOnScreenWithPages)
{
    core::ComPtr<IPaginator> paginator;
    ASSERT_EQ(Paginator::creator(nullptr, IPaginator::iid, paginator.putVoid()), S_OK);
    // Binds the target again, this time with a paginator, through which the pass can find pages.
    target->bind(layouter.get(), measure.get(), paginator.get());
    struct Case {
        const char* what;
        bool screen;
        bool marks;
        bool pages;
        bool painted;
    };
    // The first case meets all three conditions, and each of the others drops exactly one, so each
    // condition is shown to be needed.
    const Case cases[] = {
        {"screen with pages", true, true, true, true},
        {"output mode", false, true, true, false},
        {"marks off", true, false, true, false},
        {"no pages yet", true, true, false, false},
    };
    for (const Case& c : cases) {
        measure->setPlainLayout(!c.screen);
        options.pageBreakMarks = c.marks;
        // The paginator is shared by the cases, so pages of the case before have to go. A case
        // with pages gets one entry for rows and one for columns.
        paginator->clearPages();
        if (c.pages) {
            paginator->getPageFirstRows().push_back({});
            paginator->getPageFirstColumns().push_back({});
        }
        paint();
        std::vector<std::string> order;
        // Keeps the break hooks and two landmarks, the background fill and the start of the text
        // output. The name is cut from position 7, just after {"op":" at the start of the line.
        for (const auto& line : target->lines)
            if (line.find("hostBreaks") != std::string::npos || line.rfind(R"({"op":"fillRect")", 0) == 0 ||
                line.rfind(R"({"op":"setTextJustification")", 0) == 0)
                order.push_back(line.substr(7, line.find('"', 7) - 7));
        // The first hook comes before even the background fill and the second between fill and
        // text. Without the hooks both landmarks remain, which shows that the pass itself still
        // ran.
        const std::vector<std::string> expected = c.painted ? std::vector<std::string>{"hostBreaksBefore", "fillRect", "hostBreaksBetween",
                                                                                      "setTextJustification", "hostBreaksAfter"}
                                                            : std::vector<std::string>{"fillRect", "setTextJustification"};
        EXPECT_EQ(order, expected) << c.what;
    }
}

}  // namespace
}  // namespace tabra::test

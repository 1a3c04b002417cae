// Template output through the scripting interfaces, as scripts drive it: areas taken from a
// template with GetArea, put below and joined to the right, with explicit and automatic row and
// column groups; the report written as TBR and read back equal to itself.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "component/support/CompactSwitchDocument.h"
#include "component/support/ContextCalls.h"
#include "core/ArgumentErrors.h"
#include "core/ArrayValue.h"
#include "core/ContextImpl.h"
#include "core/Numeric.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/interface/IPeerEquality.h"
#include "model/settings/PrintSettingIndex.h"
#include "script/ScriptError.h"
#include "services/PlatformServices.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::callMethod;
using tabra::test::readProperty;

// The template: row 1 "Header", row 2 "Row" with its cell "Line" (column 1) and "Cell"
// (column 2), rows 3 and 4 "Detail", and the two-by-two rectangle "Block" in them.
constexpr char kTemplate[] =
    "t = new SpreadsheetDocument\n"
    "t.Area(1, 1, 1, 1).Text = \"Report\"\n"
    "t.Area(2, 1, 2, 1).Text = \"Item\"\n"
    "t.Area(2, 2, 2, 2).Text = \"x\"\n"
    "t.Area(3, 1, 3, 1).Text = \"Detail\"\n"
    "t.Area(4, 2, 4, 2).Text = \"more\"\n"
    "t.Area(1, , 1, ).Name = \"Header\"\n"
    "t.Area(2, , 2, ).Name = \"Row\"\n"
    "t.Area(2, 1, 2, 1).Name = \"Line\"\n"
    "t.Area(2, 2, 2, 2).Name = \"Cell\"\n"
    "t.Area(3, , 4, ).Name = \"Detail\"\n"
    "t.Area(3, 1, 4, 2).Name = \"Block\"\n";

// Passed over when arguments are built, so such a step calls its method with the area alone
// instead of handing over a level of zero or less.
constexpr int kNoLevel = -1;

// An array of the platform holding the values it is given.
core::Value arrayOf(const std::vector<core::Value>& values)
{
    const core::ComPtr<core::IArrayValue> array = tabra::createValueArray();
    // Inserting at the current count appends, so the array keeps the order of the vector. An empty
    // vector gives an empty array, which the page-fit test passes on purpose.
    for (const core::Value& value : values) array->insert(array->count(), value);
    return core::Value(core::query<core::IValue>(array.get()).get());
}

// Fixture for driving documents through the same named calls a script makes. It gives each test
// its own temporary folder for written reports and a way from a script object down to the document
// model behind it.
class TemplateOutputScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // mkdtemp rewrites the trailing X characters in place, so this has to be a writable array
        // and not a pointer to a literal. If it fails, folder_ stays empty, the test body is
        // skipped and TearDown still runs.
        char pattern[] = "/tmp/tabra-report-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    // Undoes SetUp in reverse order: the folder with its reports goes first, then the base
    // fixture's process.
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }

    // Hands the document out as its scripting context, since the tests reach it by method and
    // property names. The returned pointer holds its own reference, so the document outlives the
    // local one.
    static core::ComPtr<core::IContext> newDocument()
    {
        const core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
        return core::query<core::IContext>(document.get());
    }
    // The template of kTemplate, made by running the script's statements on a document.
    core::ComPtr<core::IContext> makeTemplate()
    {
        const core::ComPtr<core::IContext> t = newDocument();
        // Finds a range by its four coordinates and writes one property of it. A write that is
        // turned down fails the test here, rather than showing up later as a puzzling landing or
        // group.
        const auto set = [&](int top, int left, int bottom, int right, const char16_t* property, const char16_t* value) {
            // Zero stands for a side left open and becomes an empty value, like the skipped
            // arguments in kTemplate. So 1, 0, 1, 0 names the whole of row 1, while 2, 1, 2, 1
            // names a single cell.
            const auto number = [](int n) { return n ? core::Value(core::Numeric(n)) : core::Value(); };
            const core::Value range = callMethod(*t, u"Area", {number(top), number(left), number(bottom), number(right)});
            EXPECT_TRUE(tabra::test::writeProperty(*tabra::test::contextOf(range), property, core::Value(value)));
        };
        set(1, 1, 1, 1, u"Text", u"Report");
        set(2, 1, 2, 1, u"Text", u"Item");
        set(2, 2, 2, 2, u"Text", u"x");
        set(3, 1, 3, 1, u"Text", u"Detail");
        set(4, 2, 4, 2, u"Text", u"more");
        set(1, 0, 1, 0, u"Name", u"Header");
        set(2, 0, 2, 0, u"Name", u"Row");
        set(2, 1, 2, 1, u"Name", u"Line");
        set(2, 2, 2, 2, u"Name", u"Cell");
        set(3, 0, 4, 0, u"Name", u"Detail");
        set(3, 1, 4, 2, u"Name", u"Block");
        return t;
    }
    static long number(const core::Value& value) { return static_cast<long>(value.getNumeric().toInt64()); }
    // The group trees are compared on the model, because the script calls used here tell only the
    // number of levels. The context must belong to a document script object, and callers keep it
    // alive while they use the reference.
    static tabra::SheetDocument& documentOf(core::IContext& context)
    {
        return tabra::DocumentScriptObject::from(&context)->model();
    }

    std::string folder_;
};

// One call of a case: a method of the report, with a template area and a level where it takes them.
struct Step {
    const char16_t* method;
    // Three meanings: null is a call without arguments whose result is not recorded, such as
    // StartRowGroup; an empty string takes the whole template through GetArea without arguments;
    // any other text is the name of an area.
    const char16_t* area = nullptr;
    int level = kNoLevel;
};

// Where an output landed, one-based as the range reports it: top row and left column (0 for a
// side the area leaves open).
struct Landing {
    long top;
    long left;
};

// A group of the grouping tree: first and last line (zero-based) and level.
using Group = std::tuple<int, int, int>;

// One scenario: the calls to make on a fresh document and the state expected after the last of
// them. landings has one entry for each step with an area, so group calls have none.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<Landing> landings;
    long height;
    std::vector<Group> rowGroups;
    // What RowGroupLevelCount answers: 0 without groups, otherwise two more than the deepest level
    // in rowGroups. Groups at level 0 alone give 2, and a group nested at level 1 gives 3.
    long rowLevels;
    // The column expectations default to no groups and no levels, so cases that group only rows
    // can leave them out.
    std::vector<Group> columnGroups = {};
    long columnLevels = 0;
};

// Flattens the tree in the order its nodes are stored, so expected lists must follow that order
// too: an enclosing group comes before the one nested in it, as in {1, 6, 0} followed by {3, 4,
// 1}.
std::vector<Group> groupsOf(tabra::GroupTree& tree)
{
    std::vector<Group> groups;
    for (const auto& node : tree.nodes()) groups.emplace_back(node->begin, node->end, node->level);
    return groups;
}

// Runs each case on its own document and compares four things: where each output landed, the used
// height, the groups in the model and the level counts seen by scripts.
TEST_F(TemplateOutputScriptTest, PutAndJoinPlaceAndGroupTheirAreas)
{
    const Case cases[] = {
        {"rows stack without a gap",
         {{u"Put", u"Header"}, {u"Put", u"Row"}, {u"Put", u"Detail"}, {u"Put", u"Row"}},
         {{1, 0}, {2, 0}, {3, 0}, {5, 0}},
         5, {}, 0},
        {"a whole document puts its used rows",
         {{u"Put", u""}, {u"Put", u"Row"}},
         {{1, 0}, {5, 0}},
         5, {}, 0},
        {"joined rectangles form a line; a put of rows ends it; a join starts the next",
         {{u"Put", u"Block"}, {u"Join", u"Cell"}, {u"Join", u"Cell"}, {u"Put", u"Row"}, {u"Join", u"Cell"}},
         {{1, 1}, {1, 3}, {1, 4}, {3, 0}, {4, 1}},
         4, {}, 0},
        {"a join as the first output starts a line at the top left; a join of rows puts them",
         {{u"Join", u"Cell"}, {u"Join", u"Row"}, {u"Join", u"Line"}},
         {{1, 1}, {2, 0}, {3, 1}},
         3, {}, 0},
        {"one level of automatic grouping makes no group",
         {{u"Put", u"Header"}, {u"StartRowAutoGrouping"}, {u"Put", u"Row", 1}, {u"Put", u"Row", 1}, {u"EndRowAutoGrouping"}},
         {{1, 0}, {2, 0}, {3, 0}},
         3, {}, 0},
        {"two levels: each run of the deeper level is a group",
         {{u"Put", u"Header"}, {u"StartRowAutoGrouping"}, {u"Put", u"Row", 1}, {u"Put", u"Detail", 2},
          {u"Put", u"Detail", 2}, {u"Put", u"Row", 1}, {u"Put", u"Detail", 2}, {u"EndRowAutoGrouping"}},
         {{1, 0}, {2, 0}, {3, 0}, {5, 0}, {7, 0}, {8, 0}},
         9, {{2, 5, 0}, {7, 8, 0}}, 2},
        {"three levels nest",
         {{u"StartRowAutoGrouping"}, {u"Put", u"Row", 1}, {u"Put", u"Detail", 2}, {u"Put", u"Row", 3}, {u"Put", u"Row", 3},
          {u"Put", u"Detail", 2}, {u"Put", u"Row", 1}, {u"EndRowAutoGrouping"}},
         {{1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}},
         8, {{1, 6, 0}, {3, 4, 1}}, 3},
        {"an inner bracket closes its own groups",
         {{u"StartRowAutoGrouping"}, {u"Put", u"Row", 1}, {u"StartRowAutoGrouping"}, {u"Put", u"Detail", 1},
          {u"Put", u"Detail", 2}, {u"EndRowAutoGrouping"}, {u"Put", u"Row", 2}, {u"EndRowAutoGrouping"}},
         {{1, 0}, {2, 0}, {4, 0}, {6, 0}},
         6, {{3, 4, 0}, {5, 5, 0}}, 2},
        {"a level without a bracket groups nothing",
         {{u"Put", u"Row", 1}, {u"Put", u"Row", 2}, {u"Put", u"Row", 1}},
         {{1, 0}, {2, 0}, {3, 0}},
         3, {}, 0},
        {"an explicit group holds the rows put inside it",
         {{u"Put", u"Header"}, {u"StartRowGroup"}, {u"Put", u"Row"}, {u"Put", u"Detail"}, {u"EndRowGroup"}, {u"Put", u"Row"}},
         {{1, 0}, {2, 0}, {3, 0}, {5, 0}},
         5, {{1, 3, 0}}, 2},
        {"an explicit group with nothing inside makes none",
         {{u"Put", u"Header"}, {u"StartRowGroup"}, {u"EndRowGroup"}},
         {{1, 0}},
         1, {}, 0},
        {"joined cells grouped by level in columns",
         {{u"Put", u"Block"}, {u"StartColumnAutoGrouping"}, {u"Join", u"Cell", 1}, {u"Join", u"Cell", 2},
          {u"Join", u"Cell", 2}, {u"Join", u"Cell", 1}, {u"Join", u"Cell", 2}, {u"EndColumnAutoGrouping"}},
         {{1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}},
         2, {}, 0, {{3, 4, 0}, {6, 6, 0}}, 2},
        {"an explicit column group holds the joined columns",
         {{u"Put", u"Line"}, {u"StartColumnGroup"}, {u"Join", u"Cell"}, {u"Join", u"Cell"}, {u"EndColumnGroup"}},
         {{1, 1}, {1, 2}, {1, 3}},
         1, {}, 0, {{1, 2, 0}}, 2},
    };
    // The template is shared by all cases because they only take areas from it. The output
    // document is made anew inside the loop, so that open groups and the output position don't
    // carry over from one case to the next.
    const core::ComPtr<core::IContext> t = makeTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ComPtr<core::IContext> d = newDocument();
        std::vector<Landing> landings;
        for (const Step& step : c.steps) {
            // A step without an area opens or closes a group. It takes no arguments and leaves no
            // landing, so it must be skipped before the result is read as a range.
            if (!step.area) {
                callMethod(*d, step.method);
                continue;
            }
            const core::Value area = *step.area ? callMethod(*t, u"GetArea", {core::Value(step.area)}) : callMethod(*t, u"GetArea");
            std::vector<core::Value> arguments{area};
            // The level is added only when the step has one, so both forms of the call are
            // exercised: with the area alone and with area and level.
            if (step.level != kNoLevel) arguments.emplace_back(core::Numeric(step.level));
            const core::Value output = callMethod(*d, step.method, arguments);
            const core::ComPtr<core::IContext> range = tabra::test::contextOf(output);
            ASSERT_TRUE(range);
            // The output call returns the range it filled, and its Top and Left are the landing.
            // Whole rows leave the left side open, which reads as 0.
            landings.push_back({number(readProperty(*range, u"Top")), number(readProperty(*range, u"Left"))});
        }
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(landings.size(), c.landings.size());
        for (size_t i = 0; i < landings.size(); ++i) {
            EXPECT_EQ(landings[i].top, c.landings[i].top) << "output " << i;
            EXPECT_EQ(landings[i].left, c.landings[i].left) << "output " << i;
        }
        EXPECT_EQ(number(readProperty(*d, u"TableHeight")), c.height);
        EXPECT_EQ(groupsOf(documentOf(*d).getRowGroups()), c.rowGroups);
        EXPECT_EQ(number(callMethod(*d, u"RowGroupLevelCount")), c.rowLevels);
        EXPECT_EQ(groupsOf(documentOf(*d).getColumnGroups()), c.columnGroups);
        EXPECT_EQ(number(callMethod(*d, u"ColumnGroupLevelCount")), c.columnLevels);
    }
}

// Checks which name and open state a group ends up with, for one explicit group and for automatic
// groups closed in two ways: by a later output of a higher level, and by the end of the grouping.
TEST_F(TemplateOutputScriptTest, GroupsTakeTheirNamesAndOpenStates)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::ComPtr<core::IContext> d = newDocument();
    const core::Value row = callMethod(*t, u"GetArea", {core::Value(u"Row")});
    // The second argument says whether the group is open, the opposite sense of the node's
    // collapsed flag: false here is expected as collapsed being true below.
    callMethod(*d, u"StartRowGroup", {core::Value(u"closed"), core::Value(false)});
    callMethod(*d, u"Put", {row});
    callMethod(*d, u"Put", {row});
    callMethod(*d, u"EndRowGroup");
    // Levels 1, 2, 2, 1, 2: the group closed by the second level-1 output keeps its own name and
    // state; the one closed by the end takes those of the level-1 group that encloses it.
    callMethod(*d, u"StartRowAutoGrouping");
    callMethod(*d, u"Put", {row, core::Value(core::Numeric(1)), core::Value(u"first"), core::Value(true)});
    callMethod(*d, u"Put", {row, core::Value(core::Numeric(2)), core::Value(u"deep"), core::Value(false)});
    callMethod(*d, u"Put", {row, core::Value(core::Numeric(2))});
    callMethod(*d, u"Put", {row, core::Value(core::Numeric(1)), core::Value(u"second"), core::Value(true)});
    callMethod(*d, u"Put", {row, core::Value(core::Numeric(2)), core::Value(u"last"), core::Value(false)});
    callMethod(*d, u"EndRowAutoGrouping");

    tabra::SheetDocument& document = documentOf(*d);
    const auto& nodes = document.getRowGroups().nodes();
    // A fatal check, since the nodes are indexed up to 2 below.
    ASSERT_EQ(nodes.size(), 3u);
    std::u16string text;
    // A node's name is not plain text: the document resolves it to local text, using the shared
    // buffer declared above.
    const auto nameOf = [&](const tabra::GroupNode& node) {
        return core::utf16_to_utf8(document.getLocalText(text, node.name));
    };
    EXPECT_EQ(groupsOf(document.getRowGroups()), (std::vector<Group>{{0, 1, 0}, {3, 4, 0}, {6, 6, 0}}));
    EXPECT_EQ(nameOf(*nodes[0]), "closed");
    EXPECT_TRUE(nodes[0]->collapsed);
    EXPECT_EQ(nameOf(*nodes[1]), "deep");
    EXPECT_TRUE(nodes[1]->collapsed);
    EXPECT_EQ(nameOf(*nodes[2]), "first");
    EXPECT_FALSE(nodes[2]->collapsed);
}

// Passes wrong arguments to Put and Join and expects the refusal to name the position of the bad
// one. It also covers closing a row group when none is open.
TEST_F(TemplateOutputScriptTest, RefusesWhatIsNotATemplateArea)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::ComPtr<core::IContext> d = newDocument();
    const core::Value row = callMethod(*t, u"GetArea", {core::Value(u"Row")});
    // Area gives a range of the sheet, whereas GetArea gives a template area. Both are asked for
    // "Row" here, and only the second is accepted for output.
    const core::Value range = callMethod(*t, u"Area", {core::Value(u"Row")});
    struct Refusal {
        const char* name;
        std::vector<core::Value> arguments;
        // Zero-based position of the argument the refusal must point at.
        int argument;
    };
    // Each entry has one wrong argument after valid ones. In the last, the empty level and name
    // count as left out, so the refusal has to point at argument 3 and not at an earlier one.
    const Refusal refusals[] = {
        {"a number", {core::Value(core::Numeric(1))}, 0},
        {"a range", {range}, 0},
        {"a level that is no number", {row, core::Value(u"one")}, 1},
        {"a group name that is no string", {row, core::Value(core::Numeric(1)), core::Value(core::Numeric(2))}, 2},
        {"an open flag that is no boolean", {row, core::Value(), core::Value(), core::Value(u"yes")}, 3},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        for (const char16_t* method : {u"Put", u"Join"}) {
            // The expected text comes from raising the same error directly, so the test holds
            // whatever the wording or language of the message.
            const std::u16string expected = tabra::test::refusalOf([&] { core::parameter_type_mismatch(r.argument); });
            EXPECT_EQ(tabra::test::refusalOf([&] { callMethod(*d, method, r.arguments); }), expected);
        }
    }
    // No refused call may have put anything before it failed, so the document is still without
    // used rows.
    EXPECT_EQ(number(readProperty(*d, u"TableHeight")), 0);
    EXPECT_EQ(tabra::test::refusalOf([&] { callMethod(*d, u"EndRowGroup"); }),
              tabra::test::refusalOf([] { tabra::raiseScriptError("IDS_DISP_E_GROUPNOTSTARTED"); }));
}

TEST_F(TemplateOutputScriptTest, AReportReadsBackEqualToWhatWasWritten)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::ComPtr<core::IContext> d = newDocument();
    // Each area is taken once and put several times; an output doesn't use it up.
    const core::Value header = callMethod(*t, u"GetArea", {core::Value(u"Header")});
    const core::Value row = callMethod(*t, u"GetArea", {core::Value(u"Row")});
    const core::Value detail = callMethod(*t, u"GetArea", {core::Value(u"Detail")});
    const core::Value cell = callMethod(*t, u"GetArea", {core::Value(u"Cell")});
    callMethod(*d, u"Put", {header});
    callMethod(*d, u"StartRowAutoGrouping");
    for (int i = 0; i < 3; ++i) {
        callMethod(*d, u"Put", {row, core::Value(core::Numeric(1))});
        callMethod(*d, u"Join", {cell});
        callMethod(*d, u"Put", {detail, core::Value(core::Numeric(2))});
    }
    callMethod(*d, u"EndRowAutoGrouping");
    const std::u16string file = core::utf8_to_utf16(folder_ + "/report.tbr");
    callMethod(*d, u"Write", {core::Value(file), core::Value(u"TBR")});
    const core::ComPtr<core::IContext> e = newDocument();
    callMethod(*e, u"Read", {core::Value(file)});
    // The header, then three times a row, the cell joined below it (a line of its own after whole
    // rows) and two detail rows.
    EXPECT_EQ(number(readProperty(*e, u"TableHeight")), 13);
    EXPECT_EQ(number(callMethod(*e, u"RowGroupLevelCount")), 2);
    // Equality is asked of the written document itself, with the one read back as its peer. The
    // interface has to be there before it is called, hence the fatal check that follows.
    const core::ComPtr<tabra::IPeerEquality> written = core::query<tabra::IPeerEquality>(d.get());
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->isEqualTo(e.get(), 0, 0));
}

TEST_F(TemplateOutputScriptTest, TheReportRoadRunsAsAScript)
{
    const std::string file = folder_ + "/road.tbr";
    // Runs as real script text what the other tests do by single calls. "Line" is a rectangle and
    // not a whole row, so each "Cell" joins it on the same row. That gives the header on row 1, an
    // item line on row 2, details on rows 3 and 4 and a second item line on row 5.
    const std::string script = std::string(kTemplate) +
                               "d = new SpreadsheetDocument\n"
                               "d.Put(t.GetArea(\"Header\"))\n"
                               "d.StartRowAutoGrouping()\n"
                               "d.Put(t.GetArea(\"Line\"), 1)\n"
                               "d.Join(t.GetArea(\"Cell\"))\n"
                               "d.Put(t.GetArea(\"Detail\"), 2)\n"
                               "d.Put(t.GetArea(\"Line\"), 1)\n"
                               "d.Join(t.GetArea(\"Cell\"))\n"
                               "d.EndRowAutoGrouping()\n"
                               "print d.TableHeight\n"
                               "print d.RowGroupLevelCount()\n"
                               "d.Write(\"" + file + "\", SpreadsheetDocumentFileType.TBR)\n"
                               "e = new SpreadsheetDocument\n"
                               "e.Read(\"" + file + "\")\n"
                               "print e.TableHeight\n"
                               "print e.RowGroupLevelCount()\n"
                               "print e.Area(2, 1, 2, 1).Text\n"
                               "print e.Area(2, 2, 2, 2).Text\n"
                               "print e.Area(3, 1, 3, 1).Text\n";
    // The first 5 and 2 are height and level count of the document as built, the second pair those
    // of the one read back. The three texts come from rows 2 and 3 of the latter, so they show
    // that the cells survived the file too.
    EXPECT_EQ(tabra::test::runScript(process, script), "5\n2\n5\n2\nItem\nx\nDetail\n");
}

// Compares the forecast of CheckPut with what really happens: it asks first, then puts the same
// areas and looks at whether the page count grew.
TEST_F(TemplateOutputScriptTest, CheckPutSaysNoExactlyWhereTheNextRowsStartANewPage)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::ComPtr<core::IContext> d = newDocument();
    const core::Value row = callMethod(*t, u"GetArea", {core::Value(u"Row")});
    const core::Value detail = callMethod(*t, u"GetArea", {core::Value(u"Detail")});
    long pages = 0;
    int refusals = 0;
    // Each candidate is a row alone, or a row and the two detail rows after it.
    for (int step = 0; pages < 3; ++step) {
        SCOPED_TRACE(step);
        // Keeps the loop from running forever if the page count never grows.
        ASSERT_LT(step, 100000) << "the pages never filled";
        const bool both = step % 3 == 2;
        const core::Value candidates = both ? arrayOf({row, detail}) : row;
        // Has to be asked before the puts below, as the answer depends on the room left on the
        // current page.
        const bool fits = callMethod(*d, u"CheckPut", {candidates}).getBoolean();
        callMethod(*d, u"Put", {row});
        if (both) callMethod(*d, u"Put", {detail});
        // Counted after the whole candidate is put. When the row still fits but its details don't,
        // the count has grown, so the forecast for the pair must have been no.
        const long after = number(callMethod(*d, u"PageCount"));
        // What fits stays on the page the output has reached (the first output makes the first page).
        EXPECT_EQ(fits, after <= std::max(pages, 1L)) << "pages before " << pages << ", after " << after;
        refusals += fits ? 0 : 1;
        pages = after;
    }
    // The output passes from page 1 to 2 and from 2 to 3, with one refusal at each. The first
    // output, which takes the count from 0 to 1, must not be refused.
    EXPECT_EQ(refusals, 2);
}

// Covers answers of the two page-fit checks that don't hinge on a nearly full page: nothing to
// place, a single small cell, wrong arguments, and columns under fit to page.
TEST_F(TemplateOutputScriptTest, PageFitChecksOfWhatNeedsNoMeasuring)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::ComPtr<core::IContext> d = newDocument();
    const core::Value cell = callMethod(*t, u"GetArea", {core::Value(u"Cell")});
    // Opens a line of rectangles, so that CheckAttachment has something to attach to.
    callMethod(*d, u"Put", {callMethod(*t, u"GetArea", {core::Value(u"Block")})});
    for (const char16_t* method : {u"CheckPut", u"CheckAttachment"}) {
        SCOPED_TRACE(core::utf16_to_utf8(method));
        EXPECT_TRUE(callMethod(*d, method, {arrayOf({})}).getBoolean());
        // A single area may be passed as it is, without an array around it.
        EXPECT_TRUE(callMethod(*d, method, {cell}).getBoolean());
        const std::u16string mismatch = tabra::test::refusalOf([] { core::parameter_type_mismatch(0); });
        EXPECT_EQ(tabra::test::refusalOf([&] { callMethod(*d, method, {core::Value(core::Numeric(1))}); }), mismatch);
        // One element that is no area spoils the whole array. The refusal points at argument 0,
        // the array itself, and not at the position of the element inside it.
        EXPECT_EQ(tabra::test::refusalOf([&] { callMethod(*d, method, {arrayOf({cell, core::Value(u"x")})}); }), mismatch);
    }
    // With fit to page the columns always fit; nothing is paginated for it.
    tabra::SheetDocument& document = documentOf(*d);
    document.setPrintSetting(tabra::kPrintFitToPage, core::Value(true));
    // Comes before the last check because the calls above ran without fit to page, while the final
    // expectation is that the document has no paginator.
    document.invalidateViews();
    // Asks for 2000 further columns side by side, so a yes can't come from the room left on an
    // ordinary page.
    std::vector<core::Value> wide(2000, cell);
    EXPECT_TRUE(callMethod(*d, u"CheckAttachment", {arrayOf(wide)}).getBoolean());
    EXPECT_FALSE(document.getPaginator(false));
}

// Checks that a document switched to compact refuses each listed call with one and the same error,
// and that the refused calls leave rows and open groups as they were.
TEST_F(TemplateOutputScriptTest, CompactDocumentsRefuseOutputGroupsAndClearing)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::Value row = callMethod(*t, u"GetArea", {core::Value(u"Row")});
    // Filled in by the factory call and used only to flip the compact switch. It holds no
    // reference, so it may be used only while the document pointer below is kept.
    tabra::test::CompactSwitchDocument* raw = nullptr;
    const core::ComPtr<tabra::ITabraDocument> document = tabra::test::newCompactSwitchDocument(raw);
    ASSERT_TRUE(document);
    const core::ComPtr<core::IContext> d = core::query<core::IContext>(document.get());
    callMethod(*d, u"Put", {row});
    callMethod(*d, u"StartRowGroup");
    // Switched on only after a row has been put and a group opened, so that there is existing
    // state the refused calls could disturb.
    raw->compact = true;
    const std::u16string refused =
        tabra::test::refusalOf([] { tabra::raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED"); });
    const std::vector<std::pair<const char16_t*, std::vector<core::Value>>> calls = {
        {u"Put", {row}}, {u"Join", {row}}, {u"StartRowGroup", {}}, {u"EndRowGroup", {}}, {u"StartColumnGroup", {}},
        {u"EndColumnGroup", {}}, {u"StartRowAutoGrouping", {}}, {u"EndRowAutoGrouping", {}},
        {u"StartColumnAutoGrouping", {}}, {u"EndColumnAutoGrouping", {}}, {u"InsertArea", {row}}, {u"DeleteArea", {row}},
        {u"Clear", {}}, {u"PutHorizontalPageBreak", {}}, {u"PutVerticalPageBreak", {}},
    };
    for (const auto& [method, arguments] : calls)
        EXPECT_EQ(tabra::test::refusalOf([&] { callMethod(*d, method, arguments); }), refused) << core::utf16_to_utf8(method);
    raw->compact = false;
    // Still the one row put before the switch: the refused Put and Join added nothing, and the
    // refused Clear removed nothing.
    EXPECT_EQ(number(readProperty(*d, u"TableHeight")), 1);
    // The group opened before is still open and closes over nothing put since.
    callMethod(*d, u"EndRowGroup");
    // The group was opened after the only row, so it closes empty and makes no node. Had the
    // refused EndRowGroup closed it already, the call above would have raised the error for a
    // group not started.
    EXPECT_TRUE(documentOf(*d).getRowGroups().empty());
}

TEST_F(TemplateOutputScriptTest, FitToPageForgetsThePageExtentWhenOutputAddsColumns)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::Value block = callMethod(*t, u"GetArea", {core::Value(u"Block")});
    const core::Value cell = callMethod(*t, u"GetArea", {core::Value(u"Cell")});
    const core::ComPtr<core::IContext> wide = newDocument();
    // Text in column 6 of row 1 makes the used width six columns, against the two of "Block".
    tabra::test::writeProperty(*tabra::test::contextOf(callMethod(*wide, u"Area", {core::Value(core::Numeric(1)),
                                                                                    core::Value(core::Numeric(6)),
                                                                                    core::Value(core::Numeric(1)),
                                                                                    core::Value(core::Numeric(6))})),
                               u"Text", core::Value(u"far"));
    const core::Value wideRow = callMethod(*wide, u"GetArea", {core::Value(core::Numeric(1)), core::Value(),
                                                                core::Value(core::Numeric(1)), core::Value()});
    // Tells whether the page extent is still valid after one output. The flag is cleared after the
    // print setting is written and right before the call, so what is read back is the effect of
    // the output alone.
    const auto validExtentAfter = [](core::IContext& d, const char16_t* method, const core::Value& area, bool fitToPage) {
        tabra::SheetDocument& document = documentOf(d);
        document.setPrintSetting(tabra::kPrintFitToPage, core::Value(fitToPage));
        document.setPageExtentInvalid(false);
        callMethod(d, method, {area});
        return !document.isPageExtentInvalid();
    };
    const core::ComPtr<core::IContext> d = newDocument();
    callMethod(*d, u"Put", {block});
    // A second block lies below the first and uses the same two columns, so the extent stays
    // valid. The six-column row that follows widens the sheet and makes it invalid.
    EXPECT_TRUE(validExtentAfter(*d, u"Put", block, true));
    EXPECT_FALSE(validExtentAfter(*d, u"Put", wideRow, true));
    EXPECT_TRUE(validExtentAfter(*d, u"Put", block, false));
    // A join widens the line of rectangles by a column.
    const core::ComPtr<core::IContext> joined = newDocument();
    // Starts from a fresh document because the one above is already six columns wide. Here the
    // line is two columns wide and the joined cell takes the third.
    callMethod(*joined, u"Put", {block});
    EXPECT_FALSE(validExtentAfter(*joined, u"Join", cell, true));
}

TEST_F(TemplateOutputScriptTest, TheOutputPositionFollowsTheLineOfRectangles)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::ComPtr<core::IContext> d = newDocument();
    tabra::SheetDocument& document = documentOf(*d);
    // Before any output neither a line nor a column is set, and both read as -1.
    EXPECT_EQ(std::make_pair(document.getNextInsertionRow(), document.getNextInsertionColumn()), std::make_pair(-1, -1));
    struct Step {
        const char16_t* method;
        const char16_t* area;
        // Top row of the open line, zero-based, or -1 when no line is open. The column beside it
        // is where the next join would go.
        int row;
        int column;
    };
    // The steps build on each other, so their order matters. "Block" fills rows 0 and 1 and "Row"
    // fills row 2, so the second "Block" starts at row 3. It fills rows 3 and 4, which puts "Line"
    // at row 5.
    const Step steps[] = {
        {u"Put", u"Block", 0, 2},  // a rectangle starts a line at the used rows, as wide as it is
        {u"Join", u"Cell", 0, 3},  // a joined rectangle widens the line
        {u"Put", u"Row", -1, 3},   // whole rows end the line; the column stays
        {u"Join", u"Block", 3, 2}, // with no line open a join starts one
        {u"Put", u"Line", 5, 1},   // a put rectangle always starts a new line below
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(core::utf16_to_utf8(step.method) + " " + core::utf16_to_utf8(step.area));
        callMethod(*d, step.method, {callMethod(*t, u"GetArea", {core::Value(step.area)})});
        EXPECT_EQ(document.getNextInsertionRow(), step.row);
        EXPECT_EQ(document.getNextInsertionColumn(), step.column);
    }
}

// Drives the same output and grouping through the interface for hosts instead of by method names,
// and expects the results that the script methods give.
TEST_F(TemplateOutputScriptTest, TheHostsOperationsPutJoinAndGroupLikeTheMethods)
{
    const core::ComPtr<core::IContext> t = makeTemplate();
    const core::ComPtr<core::IContext> d = newDocument();
    const core::ComPtr<tabra::IDocumentOperations> host = core::query<tabra::IDocumentOperations>(d.get());
    ASSERT_TRUE(host);
    const core::ComPtr<tabra::IDocumentOperations> t2 = core::query<tabra::IDocumentOperations>(t.get());
    core::ComPtr<tabra::IDocumentOperations> row, detail, cell, none;
    t2->getAreaByName(row, u"Row");
    t2->getAreaByName(detail, u"Detail");
    t2->getAreaByRect(cell, core::Rect{2, 2, 2, 2});
    // An unknown name is no error: the pointer simply stays null, as checked below.
    t2->getAreaByName(none, u"NoSuchArea");
    ASSERT_TRUE(row && detail && cell);
    EXPECT_FALSE(none);
    const core::LocalWString noName;
    host->startRowAutoGrouping();
    // The second argument chooses between putting below (true) and joining to the right (false).
    // After it come the level, the group name and the open flag.
    host->putArea(row.get(), true, 1, noName, true, true);
    host->putArea(detail.get(), true, 2, noName, false, true);
    host->putArea(row.get(), true, 1, noName, true, true);
    host->putAreaVariant(cell.get(), false, 0, noName, true, true);
    host->putAreaVariant(cell.get(), false, 0, noName, true, true);
    host->endRowAutoGrouping();
    // Something that is no area is passed over.
    host->putArea(nullptr, false, 0, noName, true, true);
    tabra::SheetDocument& document = documentOf(*d);
    EXPECT_EQ(number(readProperty(*d, u"TableHeight")), 5);
    EXPECT_EQ(groupsOf(document.getRowGroups()), (std::vector<Group>{{1, 2, 0}}));
    EXPECT_TRUE(document.getRowGroups().nodes().front()->collapsed);
    EXPECT_EQ(host->getRowGroupLevelCount(), 2);
    // The joined cells stand side by side on the last line.
    const auto textAt = [&](int top, int left) {
        const core::Value range = callMethod(*d, u"Area", {core::Value(core::Numeric(top)), core::Value(core::Numeric(left)),
                                                           core::Value(core::Numeric(top)), core::Value(core::Numeric(left))});
        return core::utf16_to_utf8(readProperty(*tabra::test::contextOf(range), u"Text").getString());
    };
    EXPECT_EQ(textAt(5, 1), "x");
    EXPECT_EQ(textAt(5, 2), "x");

    // A whole document placed at column 3, row 2 (zero-based).
    const core::ComPtr<core::IContext> e = newDocument();
    // The point is column first and counts from zero, while Area takes the row first and counts
    // from one. So {3, 2} is read back below as row 3, column 4, where the template's top left
    // text has to stand.
    core::query<tabra::IDocumentOperations>(e.get())->joinDocument(t.get(), core::Point{3, 2});
    const core::Value placed = callMethod(*e, u"Area", {core::Value(core::Numeric(3)), core::Value(core::Numeric(4)),
                                                        core::Value(core::Numeric(3)), core::Value(core::Numeric(4))});
    EXPECT_EQ(core::utf16_to_utf8(readProperty(*tabra::test::contextOf(placed), u"Text").getString()), "Report");
}

}  // namespace

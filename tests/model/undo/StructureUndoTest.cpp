// Undo steps over the document's structure: merged areas, named areas, hidden rows and columns,
// collapsed groups, grouping, the column set of a row and the background picture. Each change is
// made inside an open step through the document's own operation (recorded on the step first
// where the operation does not record itself); undo gives back the state before, redo the state
// after. A step holding every kind also survives the undo history's list-stream form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"
#include "model/undo/ChangeRecordFactory.h"
#include "model/undo/DocumentSettingsChangeRecords.h"
#include "model/undo/GroupCollapseChangeRecord.h"
#include "model/undo/GroupingChangeRecord.h"
#include "model/undo/LineFormatsChangeRecord.h"
#include "model/undo/MergedAreaChangeRecord.h"
#include "model/undo/NamedAreaChangeRecord.h"
#include "model/undo/RowColumnSetChangeRecord.h"
#include "model/undo/UndoStepTestSupport.h"
#include "model/undo/UndoTestSupport.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

using test::formatWith;

// Compares snapshots of a document's structure taken around a change with those after undo and
// redo. The table from stepCases drives this twice: each case alone in the parameterized test, and
// those that inHistoryStep admits together in one step that also goes through the history stream.
// A case's set-up runs before the step is opened, so undo is not expected to take it back. The
// stream fixture works below the steps: it writes a single record to bytes and reads it into an
// empty record, with hand-cut or hand-built bytes for shorter and malformed forms.
AreaRef rect(ITabraDocument& d, int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    return AreaRef::makeRect(top, left, bottom, right, d.getDefaultColumnSet());
}

NamedAreaRef named(const AreaRef& area) { return NamedAreaRef(area); }

RefPtr<GroupNode> group(int32_t first, int32_t last, int32_t level)
{
    RefPtr<GroupNode> node = makeRef<GroupNode>();
    node->init(core::LocalWString(core::kNeutralLanguageKey, u"g"), first, last, level, nullptr);
    return node;
}

// Rows 0..9 with rows 2..5 inside, rows 3..4 inside those, and rows 12..13 on their own.
void setNestedRowGroups(ITabraDocument& d)
{
    RefPtr<GroupNode> outer = group(0, 9, 0);
    RefPtr<GroupNode> middle = group(2, 5, 1);
    RefPtr<GroupNode> inner = group(3, 4, 2);
    RefPtr<GroupNode> apart = group(12, 13, 0);
    outer->addChild(*middle);
    middle->addChild(*inner);
    GroupTree tree;
    // The nested groups are inserted as well as the outer ones, after their links to parents are
    // made; four nodes go into the tree, two of them without a parent.
    for (const RefPtr<GroupNode>& node : {outer, middle, inner, apart}) tree.insert(node);
    d.setGroupNodes(false, tree);
}

core::ComPtr<ColumnSet> ownSet(ITabraDocument& d)
{
    core::ComPtr<ColumnSet> set = d.createColumnSetCopy(nullptr, nullptr, 0, false);
    // A new UUID keeps the copy from being taken for another set wherever sets are told apart by
    // UUID, as in the record streams.
    set->newUuid();
    return set;
}

// core::Rect runs left, top, right, bottom, unlike the rect helper, which takes rows first: this
// is columns 1 to 3 of rows 1 and 2.
const MergeEntry kRectMerge(core::Rect{1, 1, 3, 2}, MergeEntry::kMerge, nullptr);
const MergeEntry kRowsMerge(core::Rect{MergeEntry::kAllLines, 6, MergeEntry::kAllLines, 7}, MergeEntry::kMerge, nullptr);

class StructureUndoTest : public testing::Test {
protected:
    // Documents made after the platform services have their print settings.
    StructureUndoTest()
    {
        services::register_platform_services(process.process());
        test::registerContentDocuments(process.process());
        document = test::newDocument();
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
};

struct StepCase {
    // Doubles as the test's name and as the key by which inHistoryStep and the history test leave
    // cases out, so a renamed case must be renamed there too.
    const char* name;
    // May be empty. It runs before the step is opened, so what it does is part of the state undo
    // returns to.
    std::function<void(ITabraDocument&)> setUp;
    test::StepChange change;
    // The cells of rectangles come back as they showed: each cell of the area then exists.
    bool shownCells = false;
    // gtest finds this by the argument's type and prints the name for a failing case in place of
    // the object's bytes.
    friend void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }
};

// Cells in rows 1 and 2 and in row 5, one with a format of its own.
void setCells(ITabraDocument& d)
{
    // This cell and the one at row 2, column 3 sit in opposite corners of the area merged by
    // CellsGatheredByAMerge; row 5 lies within the rows 4 to 6 of RowsMerged.
    d.setCellContent(1, 1, test::textRecord(u"first", static_cast<uint64_t>(d.addFormat(formatWith(kPropIndent, 3)))));
    d.setCellContent(2, 3, test::textRecord(u"last"));
    d.setCellContent(5, 0, test::textRecord(u"row five"));
    d.setCellContent(5, 2, test::textRecord(u"more"));
}

class StructureUndoCaseTest : public StructureUndoTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StructureUndoCaseTest, UndoGivesTheStateBeforeAndRedoTheStateAfter)
{
    if (GetParam().setUp) GetParam().setUp(*document);
    test::expectUndoAndRedo(*document, GetParam().change, GetParam().shownCells ? test::shownStructureOf : test::structureOf);
}

const std::vector<StepCase>& stepCases()
{
    // Built once, at the first call, and shared by the parameterized test and the history test.
    // The latter runs the set-ups of many cases on one document, so a new case must get along with
    // the rows, columns and names the others use, or be listed in inHistoryStep.
    static const std::vector<StepCase> cases = {
        {"MergeAdded", nullptr, [](ITabraDocument& d, IChangeLog&) { d.mergeAreaAlias(kRectMerge); }},
        {"CellsGatheredByAMerge", setCells, [](ITabraDocument& d, IChangeLog&) { d.mergeCells(rect(d, 1, 1, 2, 3)); }, true},
        {"RowsMerged", setCells, [](ITabraDocument& d, IChangeLog&) { d.mergeCells(AreaRef(4, 6, d.getDefaultColumnSet())); }},
        {"MergeSpreadOverItsCells",
         [](ITabraDocument& d) {
             setCells(d);
             d.mergeCells(rect(d, 1, 1, 2, 3));
         },
         [](ITabraDocument& d, IChangeLog&) { d.unmergeCells(rect(d, 1, 1, 2, 3), false); }, true},
        {"MergesRemoved",
         [](ITabraDocument& d) {
             // One merge of a rectangle and one of whole rows; the change passes an empty area,
             // which takes both away.
             d.mergeAreaAlias(kRectMerge);
             d.mergeAreaAlias(kRowsMerge);
         },
         [](ITabraDocument& d, IChangeLog&) { d.unmergeCells(AreaRef(), false); }},
        {"NamedAreaAdded", nullptr,
         [](ITabraDocument& d, IChangeLog& step) {
             const NamedAreaRef entry = named(rect(d, 1, 1, 2, 2));
             // addNamedArea does not record itself, so the record is made by hand, and first;
             // removing and changing names in the next cases needs no such call.
             step.recordNamedAreaChange(kChangeNamedAreaAdded, u"Top", entry);
             d.addNamedArea(u"Top", entry, 0, nullptr);
         }},
        {"NamedAreasRemoved",
         [](ITabraDocument& d) {
             d.addNamedArea(u"Top", named(rect(d, 1, 1, 2, 2)), 0, nullptr);
             d.addNamedArea(u"Rows", named(AreaRef(3, 4, d.getDefaultColumnSet())), 0, nullptr);
             // At rows and columns 30 to 31 this name lies outside the removed area of 0 to 9,
             // while Top lies wholly inside.
             d.addNamedArea(u"Far", named(rect(d, 30, 30, 31, 31)), 0, nullptr);
         },
         [](ITabraDocument& d, IChangeLog&) { d.removeNamedAreasInArea(rect(d, 0, 0, 9, 9)); }},
        {"NamedAreaChanged", [](ITabraDocument& d) { d.addNamedArea(u"Top", named(rect(d, 1, 1, 2, 2)), 0, nullptr); },
         [](ITabraDocument& d, IChangeLog&) { d.changeNamedArea(u"Top", named(rect(d, 5, 6, 7, 8))); }},
        {"RowsHidden", [](ITabraDocument& d) { d.setRowFormat(2, formatWith(kPropHeight, 80)); },
         [](ITabraDocument& d, IChangeLog&) { d.hideArea(AreaRef(1, 3, d.getDefaultColumnSet())); }},
        {"ColumnsHidden", [](ITabraDocument& d) { d.setColumnFormat(1, nullptr, formatWith(kPropWidth, 30)); },
         [](ITabraDocument& d, IChangeLog&) { d.hideArea(AreaRef::makeColumns(0, 2, d.getDefaultColumnSet())); }},
        {"ColumnsOfAnotherSetHidden",
         [](ITabraDocument& d) {
             core::ComPtr<ColumnSet> set = ownSet(d);
             // Giving the set to row 4 brings it into use; the change later gets it back through
             // getColumnSetOfRow(4). Of the columns 1 to 3 to be hidden, column 2 is given a width
             // beforehand.
             d.setColumnSetOfRow(4, set);
             d.setColumnFormat(2, set.get(), formatWith(kPropWidth, 50));
         },
         [](ITabraDocument& d, IChangeLog&) { d.hideArea(AreaRef::makeColumns(1, 3, d.getColumnSetOfRow(4))); }},
        {"EverythingShown",
         [](ITabraDocument& d) {
             core::ComPtr<ColumnSet> set = ownSet(d);
             d.setColumnSetOfRow(4, set);
             d.setCellContent(2, 0, test::textRecord(u"kept"));
             d.hideArea(AreaRef(1, 2, d.getDefaultColumnSet()));
             d.hideArea(AreaRef::makeColumns(4, 5, d.getDefaultColumnSet()));
             d.hideArea(AreaRef::makeColumns(0, 0, set));
         },
         [](ITabraDocument& d, IChangeLog&) { d.showArea(AreaRef(), false); }},
        {"GroupCollapsed", setNestedRowGroups, [](ITabraDocument& d, IChangeLog&) { d.collapseGroup(false, 1, false); }},
        {"GroupExpanded",
         [](ITabraDocument& d) {
             setNestedRowGroups(d);
             d.collapseGroup(false, 0, true);
         },
         [](ITabraDocument& d, IChangeLog&) { d.expandGroup(false, 0, false); }},
        {"RowGroupsReplaced", setNestedRowGroups,
         [](ITabraDocument& d, IChangeLog& step) {
             // Recorded before the tree is replaced, as the record takes the groups that the
             // document has at that moment. The axis goes with the later call: 0 for rows with
             // false, 1 for columns with true.
             step.recordGroupingChange(kChangeGroupingFirst, 0);
             GroupTree tree;
             tree.insert(group(20, 22, 0));
             d.setGroupNodes(false, tree);
         }},
        {"ColumnGroupsMade", nullptr,
         [](ITabraDocument& d, IChangeLog& step) {
             step.recordGroupingChange(kChangeGroupingLast, 1);
             GroupTree tree;
             tree.insert(group(1, 2, 0));
             d.setGroupNodes(true, tree);
         }},
        {"RowColumnSetReplaced",
         [](ITabraDocument& d) {
             core::ComPtr<ColumnSet> set = ownSet(d);
             d.setColumnSetOfRow(3, set);
             d.setColumnFormat(1, set.get(), formatWith(kPropWidth, 40));
         },
         [](ITabraDocument& d, IChangeLog& step) {
             // The row's set is no longer used by any row: undo still finds it.
             step.recordKind11(kChangeRowColumnSet, 3);
             d.setColumnSetOfRow(3, nullptr);
         }},
        {"BackgroundPictureSet", nullptr,
         [](ITabraDocument& d, IChangeLog& step) {
             step.recordObjectChange(kChangeBackgroundPicture, nullptr);
             d.setBackgroundPicture(core::Y4Picture::fromBytes({1, 2, 3}));
         }},
    };
    return cases;
}

// gtest builds the test names from these, so they have to be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, StructureUndoCaseTest, testing::ValuesIn(stepCases()),
                         [](const testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

// ---- The records themselves ----------------------------------------------------------------

TEST_F(StructureUndoTest, AHiddenRowThatDidNotExistGoesAgainButARowWithCellsKeepsThem)
{
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    document->hideArea(AreaRef(5, 6, document->getDefaultColumnSet()));
    step->endRecording();
    // A cell the step did not record: undoing the hiding does not take it.
    document->setCellContent(6, 0, test::textRecord(u"kept"));
    document->undo(nullptr);
    int64_t* format = nullptr;
    // Row 5 existed only to be hidden and goes; row 6 stays for its cell, with its format back at
    // 0.
    EXPECT_FALSE(document->findRow(5, format));
    ASSERT_TRUE(document->findRow(6, format));
    EXPECT_EQ(*format, 0);
    EXPECT_EQ(test::stateOf(*document).cells.size(), 1u);
}

TEST_F(StructureUndoTest, RunsJoinOnlyConsecutiveLinesOfEqualFormats)
{
    LineFormatRuns runs;
    for (int32_t index : {3, 4, 6}) runs.append(index, 7);
    runs.append(7, 8);
    EXPECT_EQ(runs.runs(), (std::vector<LineFormatRun>{{3, 2, 7}, {6, 1, 7}, {7, 1, 8}}));
    EXPECT_EQ(runs.find(4), 7u);
    // A line in the gap between two runs has no format, nor has one ahead of the first run.
    EXPECT_EQ(runs.find(5), std::nullopt);
    EXPECT_EQ(runs.find(7), 8u);
    EXPECT_EQ(runs.find(2), std::nullopt);
}

TEST_F(StructureUndoTest, ALineFormatRecordOfARectangleKeepsNothingButToggles)
{
    // A hidden row inside the rectangle gives the record something it could wrongly keep; only
    // whole rows or columns are kept.
    document->hideArea(AreaRef(1, 1, document->getDefaultColumnSet()));
    LineFormatsChangeRecord record(*document, rect(*document, 0, 0, 3, 3));
    EXPECT_TRUE(record.runs().runs().empty());
    const test::StructureState before = test::structureOf(*document);
    EXPECT_TRUE(record.apply(*document));
    EXPECT_EQ(test::structureOf(*document), before);
    EXPECT_EQ(record.firstAffectedIndex(), 0u);
}

TEST_F(StructureUndoTest, MergedAreaRecordsStartAtTheirTopRow)
{
    EXPECT_EQ(MergedAreaChangeRecord(kChangeMergeAdded, kRectMerge).firstAffectedIndex(), 1u);
    // Whole columns 2 and 3: the top is kAllLines, and the record has to give row 0 for it.
    const MergeEntry columns(core::Rect{2, MergeEntry::kAllLines, 3, MergeEntry::kAllLines}, MergeEntry::kMerge, nullptr);
    EXPECT_EQ(MergedAreaChangeRecord(kChangeMergeRemoved, columns).firstAffectedIndex(), 0u);
}

TEST_F(StructureUndoTest, NamedAreaRecordsComeAfterTheOthersOfTheirStep)
{
    // Recorded first, the name is given back last: after the cells of its area.
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    NamedAreaChangeRecord record(kChangeNamedAreaRemoved, *document, u"A", named(rect(*document, 0, 0, 0, 0)));
    // Records of a higher phase are applied after those of a lower one, so names follow the merged
    // areas.
    EXPECT_EQ(record.phase(), 2u);
    EXPECT_EQ(MergedAreaChangeRecord(kChangeMergeAdded, kRectMerge).phase(), 1u);
}

TEST_F(StructureUndoTest, AGroupCollapseRecordOfAMissingGroupIsRefused)
{
    EXPECT_THROW(GroupCollapseChangeRecord(*document, 0, 3), core::IllegalArgumentException);
}

// ---- List-stream forms ---------------------------------------------------------------------

class StructureRecordStreamTest : public StructureUndoTest {
protected:
    std::vector<uint8_t> bytesOf(const ChangeRecord& record) { return bytesOf(record, *document); }
    std::vector<uint8_t> bytesOf(const ChangeRecord& record, ITabraDocument& writer)
    {
        core::ListOutStream out;
        const RefPtr<ListOutputStorage> output = makeRef<ListOutputStorage>(out);
        core::ComPtr<StreamContext> context = createStreamContext();
        context->attachOutput(output, &test::streamDocumentOf(writer), false);
        // read sets the same on its context; both sides have to treat ids alike.
        context->setIdentityIds(true);
        record.serialize(*context);
        return out.take();
    }
    // The type must be the one that was written, as it decides which empty record takes the bytes.
    // The reading document is always the fixture's, whichever document wrote.
    ChangeRecordRef read(const std::vector<uint8_t>& bytes, int32_t type)
    {
        core::ListInStream in(bytes.data(), bytes.size());
        const RefPtr<ListInputStorage> input = makeRef<ListInputStorage>(in);
        core::ComPtr<StreamContext> reader = createStreamContext();
        reader->attachInput(input, &test::streamDocumentOf(*document));
        reader->setIdentityIds(true);
        ChangeRecordRef record = createEmptyChangeRecord(type, 0);
        record->deserialize(*reader);
        EXPECT_TRUE(in.atEnd());
        return record;
    }
    ChangeRecordRef roundTrip(const ChangeRecord& record) { return read(bytesOf(record), record.type()); }
};

TEST_F(StructureRecordStreamTest, AGroupingRecordKeepsGroupsOfEveryDepth)
{
    setNestedRowGroups(*document);
    GroupingChangeRecord record(kChangeGroupingFirst, *document, 0);
    ChangeRecordRef back = roundTrip(record);
    const auto& groups = static_cast<const GroupingChangeRecord&>(*back).groups();
    // Only groups without a parent are listed, outer and apart; the nested ones hang below outer.
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0]->children().size(), 1u);
    const GroupNode& middle = *groups[0]->children()[0];
    ASSERT_EQ(middle.children().size(), 1u);
    EXPECT_EQ(middle.children()[0]->begin, 3);
    EXPECT_EQ(middle.children()[0]->level, 2);
    EXPECT_EQ(groups[1]->begin, 12);

    // Applied, the record read back gives the document the same groups.
    const test::StructureState recorded = test::structureOf(*document);
    // Emptied first, so the groups compared below can only come from the record. apply exchanges,
    // so groups and middle above are not to be used after it.
    document->setGroupNodes(false, GroupTree());
    back->apply(*document);
    EXPECT_EQ(test::structureOf(*document), recorded);
}

TEST_F(StructureRecordStreamTest, GroupsOfEveryDepthSurviveUndoAndRedoAlsoThroughTheHistoryStream)
{
    setNestedRowGroups(*document);
    const test::StructureState nested = test::structureOf(*document);
    const test::StructureState flat = test::expectUndoAndRedo(*document, [](ITabraDocument& d, IChangeLog& log) {
        log.recordGroupingChange(kChangeGroupingFirst, 0);
        GroupTree tree;
        tree.insert(group(1, 2, 0));
        d.setGroupNodes(false, tree);
    });
    // From here on the steps are those read back from the stream, and all three depths have to
    // come through it.
    test::reloadUndoHistory(*document);
    document->undo(nullptr);
    EXPECT_EQ(test::structureOf(*document), nested);
    document->redo(nullptr);
    EXPECT_EQ(test::structureOf(*document), flat);
}

TEST_F(StructureRecordStreamTest, AGroupingRecordWithoutItsDeeperGroupsReadsTheFirstTwoLevels)
{
    setNestedRowGroups(*document);
    GroupingChangeRecord record(kChangeGroupingFirst, *document, 0);
    // The form of writers that leave the deeper groups out: the record list ends after the
    // direct children.
    std::vector<uint8_t> bytes = bytesOf(record);
    core::ListInStream probe(bytes.data(), bytes.size());
    // Walks over the first two levels item by item. The middle group has no child count after it,
    // as its children belong to the deeper part that is cut off.
    probe.getBeginOfList();
    probe.skipItem();  // header
    for (int n = 0; n < 2; ++n) probe.skipItem();  // axis, count
    for (int n = 0; n < 2; ++n) probe.skipItem();  // outer group, its child count
    probe.skipItem();                              // middle group
    probe.skipItem();                              // apart group
    probe.skipItem();                              // its child count
    const uint64_t end = probe.offset();
    std::vector<uint8_t> shortened(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    core::ListOutStream closing;
    // An empty list is written just for its last byte, the end-of-list mark, which closes the
    // record list that the cut left open.
    closing.putBeginOfList();
    closing.putEndOfList();
    shortened.push_back(closing.take().back());
    ChangeRecordRef back = read(shortened, kRecordGrouping);
    const auto& groups = static_cast<const GroupingChangeRecord&>(*back).groups();
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0]->children().size(), 1u);
    EXPECT_TRUE(groups[0]->children()[0]->children().empty());
}

TEST_F(StructureRecordStreamTest, ALineFormatRecordReadBackGivesTheLinesBack)
{
    // Rows 2 and 3 share a format and make one run, row 5 another: two runs for ten rows asked
    // for.
    document->setRowFormat(2, formatWith(kPropHeight, 80));
    document->setRowFormat(3, formatWith(kPropHeight, 80));
    document->setRowFormat(5, formatWith(kPropHeight, 60));
    LineFormatsChangeRecord record(*document, AreaRef(0, 9, document->getDefaultColumnSet()));
    const test::StructureState recorded = test::structureOf(*document);
    ChangeRecordRef back = roundTrip(record);
    EXPECT_EQ(static_cast<const LineFormatsChangeRecord&>(*back).runs().runs().size(), 2u);
    document->hideArea(AreaRef(0, 9, document->getDefaultColumnSet()));
    back->apply(*document);
    // The used row count is the log's to give back.
    EXPECT_EQ(test::structureOf(*document).cells.rows, recorded.cells.rows);
}

TEST_F(StructureRecordStreamTest, HostileLineFormatRunsAreRefused)
{
    // Builds a record by hand: header, area of rows, set, then the count and each run as first
    // line, length and format. Only the runs vary from call to call.
    const auto runsOf = [](std::vector<std::array<int64_t, 2>> runs) {
        core::ListOutStream out;
        out.putBeginOfList();
        out.putBeginOfList();
        out.putInt(kChangeLineFormats);
        out.putBool(false);
        out.putInt(kRecordLineFormats);
        out.putEndOfList();
        out.putBeginOfList();
        out.putInt(static_cast<int32_t>(AreaKind::Rows));
        for (int n = 0; n < 4; ++n) out.putLong(0);
        out.putGUID(core::kUUIDNull);
        out.putEndOfList();
        out.putGUID(core::kUUIDNull);
        out.putUInt64(runs.size());
        for (const auto& run : runs) {
            out.putLong(static_cast<int32_t>(run[0]));
            out.putInt(static_cast<int32_t>(run[1]));
            out.putUInt64(0);
        }
        out.putUInt64(0);
        out.putEndOfList();
        return out.take();
    };
    // A well-formed list has to pass first; otherwise the refusals below could come from the rest
    // of the hand-built record.
    EXPECT_NO_THROW(read(runsOf({{0, 2}, {5, 1}}), kRecordLineFormats));
    for (const auto& bad : std::vector<std::vector<std::array<int64_t, 2>>>{
             {{0, 0}}, {{4, 2}, {5, 1}}, {{0, 0x7FFFFFFF}}, {{0x7FFFFFF0, 0x20}}, {{-5, 1}}, {{3, 1}, {1, 1}}})
        EXPECT_THROW(read(runsOf(bad), kRecordLineFormats), core::ListStreamException) << bad[0][0] << " " << bad[0][1];
}

TEST_F(StructureRecordStreamTest, ARowColumnSetRecordOfAnUnknownSetReadsBackWithTheDefaultSet)
{
    core::ComPtr<ColumnSet> set = ownSet(*document);
    document->setColumnSetOfRow(2, set);
    RowColumnSetChangeRecord record(*document, 2);
    ChangeRecordRef known = roundTrip(record);
    EXPECT_EQ(static_cast<const RowColumnSetChangeRecord&>(*known).columnSet(), set);
    core::ComPtr<ITabraDocument> other = test::newDocument();
    // A set made in another document, which the reading one cannot know.
    other->setColumnSetOfRow(2, ownSet(*other));
    ChangeRecordRef unknown = read(bytesOf(RowColumnSetChangeRecord(*other, 2), *other), kRecordRowColumnSet);
    EXPECT_EQ(static_cast<const RowColumnSetChangeRecord&>(*unknown).columnSet(), document->getDefaultColumnSet());
}

TEST_F(StructureRecordStreamTest, ANamedAreaRecordLosesItsDrawingIdInTheStream)
{
    NamedAreaChangeRecord record(kChangeNamedAreaChanged, *document, u"Name", named(rect(*document, 1, 2, 3, 4)));
    ChangeRecordRef back = roundTrip(record);
    const auto& read = static_cast<const NamedAreaChangeRecord&>(*back);
    EXPECT_EQ(read.name(), u"Name");
    EXPECT_TRUE(NamedAreaRef::equals(read.entry(), record.entry()));
    // The drawing id is not carried over, while name and entry are; the phase holds too, though
    // the record was made empty from its type.
    EXPECT_EQ(read.drawingId(), NamedAreaChangeRecord::kNoDrawing);
    EXPECT_EQ(read.phase(), 2u);
}

TEST_F(StructureRecordStreamTest, ABackgroundPictureThatOnlyNamesItsImageIsKeptInTheStream)
{
    document->setBackgroundPicture(core::Y4Picture::fromUrl(u"file:///back.png"));
    BackgroundPictureChangeRecord named(*document);
    ChangeRecordRef back = roundTrip(named);
    EXPECT_EQ(static_cast<const BackgroundPictureChangeRecord&>(*back).picture(), document->getBackgroundPicture());

    // Without a picture only the flag is written; applied, the record removes the picture and
    // keeps it.
    document->setBackgroundPicture(core::Y4Picture());
    BackgroundPictureChangeRecord none(*document);
    ChangeRecordRef empty = roundTrip(none);
    // Gives the document a picture that the empty record can take away and then hold for redo.
    document->setBackgroundPicture(core::Y4Picture::fromBytes({9}));
    empty->apply(*document);
    EXPECT_TRUE(document->getBackgroundPicture().isEmpty());
    EXPECT_EQ(static_cast<const BackgroundPictureChangeRecord&>(*empty).picture(), core::Y4Picture::fromBytes({9}));
}

// ---- A step of every kind through the undo history's stream form ---------------------------

// The cases whose set-ups and changes go together into one step. The cells of areas larger than
// a cell are left out: their stream form is the document's own, which is not built yet.
bool inHistoryStep(const StepCase& c)
{
    // Compared as text. EverythingShown would also show the lines hidden by other cases, and
    // GroupExpanded works on the same groups as GroupCollapsed.
    for (const char* apart : {"GroupExpanded", "EverythingShown", "CellsGatheredByAMerge", "RowsMerged", "MergeSpreadOverItsCells"})
        if (std::string(c.name) == apart) return false;
    return true;
}

TEST_F(StructureUndoTest, AStepOfEveryKindSurvivesTheHistoryStream)
{
    // All set-ups run before the step opens, so that the snapshot holds them together and undo has
    // to return to it.
    for (const StepCase& c : stepCases())
        if (c.setUp && inHistoryStep(c)) c.setUp(*document);
    const test::StructureState before = test::structureOf(*document);
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    // NamedAreaAdded is left out because set-ups of other cases have already given the document a
    // name Top.
    for (const StepCase& c : stepCases())
        if (inHistoryStep(c) && std::string(c.name) != "NamedAreaAdded") c.change(*document, *step);
    step->endRecording();
    const test::StructureState after = test::structureOf(*document);
    std::vector<int32_t> types;
    for (const ChangeRecordRef& record : test::logOf(step).records()) types.push_back(record->type());
    // Makes sure that each kind is really in the step, as one that recorded nothing would
    // otherwise go unnoticed.
    for (int32_t type : {kRecordMergedArea, kRecordNamedArea, kRecordLineFormats, kRecordGroupCollapse, kRecordGrouping,
                         kRecordRowColumnSet, kRecordBackgroundPicture})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << "type " << type;

    // The bytes are kept for the last check; undo and redo now work on records read from them.
    const std::vector<uint8_t> bytes = test::reloadUndoHistory(*document);
    ASSERT_TRUE(document->canUndo());
    document->undo(nullptr);
    EXPECT_EQ(test::structureOf(*document), before);
    document->redo(nullptr);
    EXPECT_EQ(test::structureOf(*document), after);

    test::expectEveryCutRefused(bytes, *test::newDocument());
}

}  // namespace
}  // namespace tabra

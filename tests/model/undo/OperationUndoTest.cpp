// Undo steps over the document's own operations: inserting and deleting areas over cells, merged
// areas, named areas, groups, page breaks, drawings and the print area; splitting cells; template
// output with drawings; merging and unmerging; clearing. The oracle is peer equality: each
// operation is made inside an open step on one document and without a step on a second built
// the same way, so that undo must give a document equal to a third that never changed, and redo
// one equal to the second. The document must also come back to the cells, structure and
// drawing ids it had itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PeerEquality.h"
#include "model/DocumentTestSupport.h"
#include "model/area/PutAreaOptions.h"
#include "model/drawing/DrawingItem.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/GroupNode.h"
#include "model/undo/UndoStepTestSupport.h"
#include "model/undo/UndoTestSupport.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

using Build = std::function<void(ITabraDocument&)>;

AreaRef rect(ITabraDocument& d, int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    return AreaRef::makeRect(top, left, bottom, right, d.getDefaultColumnSet());
}
AreaRef rows(ITabraDocument& d, int32_t first, int32_t last) { return AreaRef(first, last, d.getDefaultColumnSet()); }
AreaRef columns(ITabraDocument& d, int32_t first, int32_t last) { return AreaRef::makeColumns(first, last, d.getDefaultColumnSet()); }

RefPtr<GroupNode> group(int32_t first, int32_t last, int32_t level)
{
    RefPtr<GroupNode> node = makeRef<GroupNode>();
    node->init(core::LocalWString(core::kNeutralLanguageKey, u"g"), first, last, level, nullptr);
    return node;
}

void addRectangle(ITabraDocument& d, int32_t row, int32_t column, std::u16string_view text)
{
    const core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, kRectangleDrawing);
    item->setAnchor({{column, row, 0, 0}, {column + 1, row + 1, 0, 0}});
    item->setText(core::LocalWString(core::kNeutralLanguageKey, text));
    d.insertDrawing(item.get(), nullptr, false);
}

std::u16string cellText(int32_t row, int32_t column)
{
    return {u'r', static_cast<char16_t>(u'0' + row), u'c', static_cast<char16_t>(u'0' + column)};
}

// Cells in rows 0 to 8 and columns 0 to 4, a merged rectangle and merged rows, named areas of
// rectangles, rows and columns, nested row groups and a column group, page breaks on both axes,
// two drawings and a print area.
void buildRich(ITabraDocument& d)
{
    for (int32_t row = 0; row < 9; ++row)
        for (int32_t column = 0; column < 5; column += 1 + row % 2)
            d.setCellContent(row, column, test::textRecord(cellText(row, column)));
    d.mergeAreaAlias(MergeEntry(core::Rect{1, 1, 2, 2}, MergeEntry::kMerge, nullptr));
    d.mergeAreaAlias(MergeEntry(core::Rect{MergeEntry::kAllLines, 7, MergeEntry::kAllLines, 7}, MergeEntry::kMerge, nullptr));
    d.addNamedArea(u"Block", NamedAreaRef(rect(d, 4, 1, 5, 3)), 0, nullptr);
    d.addNamedArea(u"Tail", NamedAreaRef(rows(d, 6, 8)), 0, nullptr);
    d.addNamedArea(u"Side", NamedAreaRef(columns(d, 3, 4)), 0, nullptr);
    RefPtr<GroupNode> outer = group(1, 6, 0);
    RefPtr<GroupNode> inner = group(2, 3, 1);
    outer->addChild(*inner);
    GroupTree rowGroups;
    rowGroups.insert(outer);
    rowGroups.insert(inner);
    d.setGroupNodes(false, rowGroups);
    GroupTree columnGroups;
    columnGroups.insert(group(2, 3, 0));
    d.setGroupNodes(true, columnGroups);
    d.setHorizontalPageBreaks({PageBreak{4, d.getDefaultColumnSet()}});
    d.setVerticalPageBreaks({PageBreak{3, d.getDefaultColumnSet()}});
    addRectangle(d, 2, 1, u"upper");
    addRectangle(d, 6, 3, u"lower");
    d.setPrintArea(rect(d, 0, 0, 8, 4));
}

struct OperationCase {
    const char* name;
    Build change;
    Build setUp = buildRich;
    friend void PrintTo(const OperationCase& c, std::ostream* out) { *out << c.name; }
};

class OperationUndoTest : public testing::TestWithParam<OperationCase> {
protected:
    OperationUndoTest()
    {
        services::register_platform_services(process.process());
        process.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
    }

    core::ComPtr<ITabraDocument> built(const Build& setUp)
    {
        core::ComPtr<ITabraDocument> d = test::newDocument();
        setUp(*d);
        return d;
    }
    static bool equal(const core::ComPtr<ITabraDocument>& a, const core::ComPtr<ITabraDocument>& b)
    {
        return core::query<IPeerEquality>(a)->isEqualTo(b.get(), 0, 0);
    }

    test::CurrentProcess process;
};

TEST_P(OperationUndoTest, UndoGivesTheDocumentBeforeAndRedoTheDocumentAfter)
{
    const OperationCase& c = GetParam();
    const core::ComPtr<ITabraDocument> before = built(c.setUp);
    const core::ComPtr<ITabraDocument> after = built(c.setUp);
    c.change(*after);
    ASSERT_FALSE(equal(after, before)) << "the operation changed nothing";

    const core::ComPtr<ITabraDocument> document = built(c.setUp);
    const test::StructureState structureBefore = test::structureOf(*document);
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    c.change(*document);
    step->endRecording();
    ASSERT_TRUE(equal(document, after)) << "the operation did otherwise inside a step";
    const test::StructureState structureAfter = test::structureOf(*document);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first round" : "second round");
        document->undo(nullptr);
        EXPECT_TRUE(equal(document, before)) << "after undo";
        EXPECT_EQ(test::structureOf(*document), structureBefore) << "after undo";
        document->redo(nullptr);
        EXPECT_TRUE(equal(document, after)) << "after redo";
        EXPECT_EQ(test::structureOf(*document), structureAfter) << "after redo";
    }
}

// A template row with a text cell, a rectangle and a name of the rectangle.
void buildTemplate(ITabraDocument& d)
{
    d.setCellContent(0, 0, test::textRecord(u"[Name]"));
    addRectangle(d, 0, 1, u"logo");
    NamedAreaRef named(*d.getDrawings().front());
    d.addNamedArea(u"Logo", named, 0, nullptr);
}

// The cells of the area recorded on the open step, as the callers of clearing and of template
// output do before they change them.
void recordCells(ITabraDocument& d, const AreaRef& area)
{
    if (const core::ComPtr<IChangeLog> step = d.getUndoRecorder(); step && step->isRecording())
        step->record(kChangeAreaContent, area, 0, 0);
}

void clear(ITabraDocument& d, const AreaRef& area, bool removeNamedAreas)
{
    recordCells(d, area);
    d.clearArea(area, PutAreaOptions::kEverything, removeNamedAreas);
}

void putTemplate(ITabraDocument& d, int32_t namedAreaMode)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    buildTemplate(*source);
    for (int n = 0; n < 2; ++n) {
        const AreaRef below = rows(d, d.getUsedRowCount(), d.getUsedRowCount());
        recordCells(d, below);
        d.putAreaFromDocument(source.get(), below, nullptr, PutAreaOptions{}, true, namedAreaMode, false, nullptr);
    }
}

const OperationCase kCases[] = {
    {"InsertRows", [](ITabraDocument& d) { d.insertArea(rows(d, 2, 3), true, true, 0); }},
    {"InsertRowsFormattedLikeTheRowBefore", [](ITabraDocument& d) { d.insertArea(rows(d, 4, 4), true, true, 1); }},
    {"InsertRowsKeepingDependents", [](ITabraDocument& d) { d.insertArea(rows(d, 0, 1), true, false, 0); }},
    {"DeleteRows", [](ITabraDocument& d) { d.deleteArea(rows(d, 2, 3), true, true); }},
    {"DeleteRowsOfAMergeAndANamedArea", [](ITabraDocument& d) { d.deleteArea(rows(d, 4, 7), true, true); }},
    {"InsertColumns", [](ITabraDocument& d) { d.insertArea(columns(d, 1, 2), false, true, 0); }},
    {"DeleteColumns", [](ITabraDocument& d) { d.deleteArea(columns(d, 1, 2), false, true); }},
    // The merge the rectangle splits is spread over its cells first.
    {"InsertRectangleDown", [](ITabraDocument& d) { d.insertArea(rect(d, 1, 0, 2, 1), true, true, 0); }},
    {"InsertRectangleRight", [](ITabraDocument& d) { d.insertArea(rect(d, 1, 0, 2, 1), false, true, 0); }},
    {"DeleteRectangleUp", [](ITabraDocument& d) { d.deleteArea(rect(d, 0, 0, 1, 3), true, true); }},
    {"DeleteRectangleLeft", [](ITabraDocument& d) { d.deleteArea(rect(d, 4, 0, 6, 1), false, true); }},
    {"DeleteRectangleUnderADrawing", [](ITabraDocument& d) { d.deleteArea(rect(d, 2, 1, 2, 1), true, true); }},
    {"SplitByRows", [](ITabraDocument& d) { d.splitCells(rect(d, 3, 0, 4, 2), true); }},
    {"SplitByColumns", [](ITabraDocument& d) { d.splitCells(rect(d, 4, 4, 6, 4), false); }},
    // A block that meets a merge unmerges what lies inside it.
    {"SplitOverAMerge", [](ITabraDocument& d) { d.splitCells(rect(d, 0, 0, 3, 3), true); }},
    {"Merge", [](ITabraDocument& d) { d.mergeCells(rect(d, 4, 0, 5, 2)); }},
    {"MergeRows", [](ITabraDocument& d) { d.mergeCells(rows(d, 5, 6)); }},
    {"Unmerge", [](ITabraDocument& d) { d.unmergeCells(rect(d, 1, 1, 2, 2), false); }},
    {"UnmergeEverything", [](ITabraDocument& d) { d.unmergeCells(AreaRef(), false); }},
    {"ClearCells", [](ITabraDocument& d) { clear(d, rect(d, 0, 0, 3, 3), false); }},
    {"ClearCellsAndNames", [](ITabraDocument& d) { clear(d, rect(d, 3, 0, 6, 4), true); }},
    {"ClearRows", [](ITabraDocument& d) { clear(d, rows(d, 5, 8), true); }},
    {"TemplateOutputReplacingNames", [](ITabraDocument& d) { putTemplate(d, 0); }},
    {"TemplateOutputKeepingNames", [](ITabraDocument& d) { putTemplate(d, 3); }},
    {"TemplateOutputIntoARichDocument", [](ITabraDocument& d) { putTemplate(d, 2); }},
    {"TemplateOutputIntoAnEmptyDocument", [](ITabraDocument& d) { putTemplate(d, 0); }, [](ITabraDocument&) {}},
};

INSTANTIATE_TEST_SUITE_P(Operations, OperationUndoTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OperationCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tabra

// The change state of the document: how change kinds move it, and the changed cells it lists.
#include <gtest/gtest.h>

#include <string>

#include "model/DocumentTestSupport.h"
#include "model/IDocumentChangeTracking.h"

namespace tabra {
namespace {

// A document in one of the five change states: reset, then the changes that lead there.
core::ComPtr<ITabraDocument> documentInState(uint32_t state)
{
    // A new document starts in state 4, and nothing in the transition table leads out of 4. The
    // reset to 0 therefore has to come before the steps below, or each requested state would end
    // as 4.
    core::ComPtr<ITabraDocument> document = test::newDocument();
    auto tracking = core::query<IDocumentChangeTracking>(document);
    tracking->resetChangeTracking();
    // State 3 takes both this step and the next: kind 1 moves 0 to 1, then the marked cell moves 1
    // to 3. States 1 and 2 take one of them, state 0 neither.
    if (state == 1 || state == 3) document->recordChangeKind(1);
    // Cell (7, 7) stays listed in states 2 and 3, so a test that compares an exact cell list has
    // to start from another state.
    if (state == 2 || state == 3) document->markCellChanged(7, 7);
    if (state == 4) tracking->stopChangeTracking();
    // The ASSERT macros need a function returning void, so a wrong start state is reported here
    // and the calling test still runs on.
    EXPECT_EQ(document->getChangeState(), state);
    return document;
}

// One row of the table: the state before, the kind recorded, and the state expected afterwards.
struct Transition {
    uint32_t from;
    uint32_t kind;
    uint32_t to;
};

class ChangeStateTransitionTest : public testing::TestWithParam<Transition> {};

TEST_P(ChangeStateTransitionTest, KindMovesTheState)
{
    const Transition& t = GetParam();
    core::ComPtr<ITabraDocument> document = documentInState(t.from);
    // Kinds 1 and 2 add up, so 1 followed by 2 gives 3. Kind 3 gives 3 only from 0 or 3 and leaves
    // 1 and 2 as they are, so it is not the same as recording both. Kind 4 leads to 4 from
    // everywhere, and unknown kinds change nothing.
    document->recordChangeKind(t.kind);
    EXPECT_EQ(document->getChangeState(), t.to);
}

// Kinds 1 to 4 and an unknown kind from each state.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeStateTransitionTest,
    testing::Values(Transition{0, 1, 1}, Transition{1, 1, 1}, Transition{2, 1, 3}, Transition{3, 1, 3}, Transition{4, 1, 4},
                    Transition{0, 2, 2}, Transition{1, 2, 3}, Transition{2, 2, 2}, Transition{3, 2, 3}, Transition{4, 2, 4},
                    Transition{0, 3, 3}, Transition{1, 3, 1}, Transition{2, 3, 2}, Transition{3, 3, 3}, Transition{4, 3, 4},
                    Transition{0, 4, 4}, Transition{1, 4, 4}, Transition{2, 4, 4}, Transition{3, 4, 4}, Transition{4, 4, 4},
                    Transition{0, 5, 0}, Transition{1, 0, 1}, Transition{2, 7, 2}, Transition{3, 99, 3}),
    [](const testing::TestParamInfo<Transition>& p) {
        // Test names must be unique within the suite, so a pair of state and kind may appear only
        // once in the table. The first row becomes from0kind1.
        return "from" + std::to_string(p.param.from) + "kind" + std::to_string(p.param.kind);
    });

TEST(ChangedCellsTest, CellsAreListedOnceEachAndMoveTheState)
{
    core::ComPtr<ITabraDocument> document = documentInState(0);
    document->markCellChanged(3, 4);
    EXPECT_EQ(document->getChangeState(), 2u);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{3, {4}}}));
    document->recordChangeKind(1);
    EXPECT_EQ(document->getChangeState(), 3u);
    // Marking (3, 4) again must not add a second entry. Cell (3, 1) joins the entry for 3, and (0,
    // 9) opens its own.
    document->markCellChanged(3, 4);
    document->markCellChanged(3, 1);
    document->markCellChanged(0, 9);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{0, {9}}, {3, {1, 4}}}));
}

TEST(ChangedCellsTest, StateOneBecomesThreeWithACell)
{
    core::ComPtr<ITabraDocument> document = documentInState(1);
    document->markCellChanged(0, 0);
    EXPECT_EQ(document->getChangeState(), 3u);
}

TEST(ChangedCellsTest, EverythingChangedListsNoCells)
{
    core::ComPtr<ITabraDocument> document = documentInState(2);
    // The list holds (7, 7) from the helper at this point, so the empty result shows that kind 4
    // hides or drops cells already marked.
    document->recordChangeKind(4);
    EXPECT_TRUE(document->getChangedCells().empty());
    document->markCellChanged(1, 1);
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_TRUE(document->getChangedCells().empty());
}

TEST(ChangedCellsTest, ResettingForgetsTheCells)
{
    core::ComPtr<ITabraDocument> document = documentInState(3);
    // State 3 has both a recorded kind and a marked cell, which gives the reset both to clear.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_TRUE(document->getChangedCells().empty());
}

TEST(ChangedCellsTest, CellSettersListTheirCells)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    // Rows and columns exist before tracking starts, so only the cells change.
    DrawingItemProperties text;
    text.setText(core::LocalWString(core::kNeutralLanguageKey, u"x"));
    document->setCellContent(2, 5, text);
    document->setCellContent(4, 1, text);
    // Without this reset the document would still be in state 4, where no cells are listed.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();

    document->setCellContent(2, 5, DrawingItemProperties());
    EXPECT_TRUE(document->removeCell(4, 1));
    // Nothing was put into (4, 3), so the removal reports false and the cell must stay out of the
    // list below.
    EXPECT_FALSE(document->removeCell(4, 3));
    EXPECT_EQ(document->getChangeState(), 2u);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{2, {5}}, {4, {1}}}));
}

TEST(ChangedCellsTest, ANewDocumentCountsAsChangedThroughout)
{
    EXPECT_EQ(test::newDocument()->getChangeState(), 4u);
}

TEST(EmptyObjectSetTest, IsOneSetForAllDocumentsAndStaysEmpty)
{
    core::ComPtr<ITabraDocument> first = test::newDocument();
    core::ComPtr<ITabraDocument> second = test::newDocument();
    // Addresses are compared, not contents: two separate sets that are both empty would fail.
    EXPECT_EQ(&first->getEmptyObjectSet(), &second->getEmptyObjectSet());
    EXPECT_TRUE(first->getEmptyObjectSet().sets.empty());
    EXPECT_EQ(first->getEmptyObjectSet().tableWidth, 0u);
}

}  // namespace
}  // namespace tabra

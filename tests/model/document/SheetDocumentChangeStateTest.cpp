// The change state of the document: how change kinds move it, and the changed cells it lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentModified.h"

namespace tabra {
namespace {

// A document in one of the five change states: reset, then the changes that lead there.
core::ComPtr<ITabraDocument> documentInState(uint32_t state)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    auto tracking = core::query<IDocumentChangeTracking>(document);
    // A new document starts in state 4, which no change leaves, so the reset to state 0 has to
    // come first. State 3 is reached in two steps, from 0 to 1 by the kind and from 1 to 3 by the
    // cell. States 2 and 3 come with the cell (7, 7) already listed.
    tracking->resetChangeTracking();
    if (state == 1 || state == 3) document->recordChangeKind(1);
    if (state == 2 || state == 3) document->markCellChanged(7, 7);
    if (state == 4) tracking->stopChangeTracking();
    // Checks the starting point itself, so that a broken preparation is not mistaken for a wrong
    // transition.
    EXPECT_EQ(document->getChangeState(), state);
    return document;
}

struct Transition {
    uint32_t from;
    uint32_t kind;
    uint32_t to;
};

class ChangeStateTransitionTest : public testing::TestWithParam<Transition> {};

// The table to read: kind 1 turns 2 into 3, kind 2 turns 1 into 3, and kind 3 moves state 0 alone,
// to 3, while it leaves 1 and 2 as they are. Kind 4 leads to 4 from everywhere, and kinds 1 to 4
// leave state 4 unchanged.
TEST_P(ChangeStateTransitionTest, KindMovesTheState)
{
    const Transition& t = GetParam();
    core::ComPtr<ITabraDocument> document = documentInState(t.from);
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
        // gtest needs names that are unique and made of letters, digits or underscores. No pair of
        // state and kind occurs twice in the table, so "from2kind7" names one case.
        return "from" + std::to_string(p.param.from) + "kind" + std::to_string(p.param.kind);
    });

TEST(ChangedCellsTest, CellsAreListedOnceEachAndMoveTheState)
{
    core::ComPtr<ITabraDocument> document = documentInState(0);
    document->markCellChanged(3, 4);
    EXPECT_EQ(document->getChangeState(), 2u);
    // The list goes from a row to its columns: cell (3, 4) is column 4 under row 3.
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{3, {4}}}));
    document->recordChangeKind(1);
    EXPECT_EQ(document->getChangeState(), 3u);
    // Marking a cell again adds nothing. The two new cells are then sorted in, row 0 before row 3
    // and column 1 before column 4.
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
    // The document arrives with (7, 7) listed. Once everything counts as changed the list is
    // emptied, and further cells are not entered, so an empty list in state 4 does not mean that
    // nothing changed.
    document->recordChangeKind(4);
    EXPECT_TRUE(document->getChangedCells().empty());
    document->markCellChanged(1, 1);
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_TRUE(document->getChangedCells().empty());
}

TEST(ChangedCellsTest, ResettingForgetsTheCells)
{
    core::ComPtr<ITabraDocument> document = documentInState(3);
    // Both parts go together: the state returns to 0 and the cell (7, 7) leaves the list.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_TRUE(document->getChangedCells().empty());
}

TEST(ChangedCellsTest, CellSettersListTheirCells)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    // Rows and columns exist before tracking starts, so only the cells change.
    ContentRecord text;
    text.setText(core::LocalWString(core::kNeutralLanguageKey, u"x"));
    document->setCellContent(2, 5, text);
    document->setCellContent(4, 1, text);
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();

    // An empty record written over a cell still lists the cell as changed.
    document->setCellContent(2, 5, ContentRecord());
    EXPECT_TRUE(document->removeCell(4, 1));
    // There is no cell (4, 3), so nothing is removed and it is missing from the list below.
    EXPECT_FALSE(document->removeCell(4, 3));
    EXPECT_EQ(document->getChangeState(), 2u);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{2, {5}}, {4, {1}}}));
}

// A distributed document and its row source.
class DistributedChangeStateTest : public testing::Test {
protected:
    template <class Source>
    Source& makeSource()
    {
        // Has to run before attach, which hands this object to the document. The reference
        // returned stays good as long as source holds the object.
        EXPECT_EQ(core::create_plain<Source>(IRowSource::iid, source.putVoid()), S_OK);
        return static_cast<Source&>(*source);
    }
    // Rows 0..4 live at the source, none fetched; tracking reset.
    void attach()
    {
        for (int32_t row = 0; row < 5; ++row) document->getOrAddRow(row);
        document->setDistributedKey({1, 2});
        core::query<IDocumentChangeSource>(document)->attachChangeSource(source.get());
        // Comes last because a new document is in state 4 and would list no cells; the tests need
        // to start from state 0.
        tracking()->resetChangeTracking();
    }
    core::ComPtr<IDocumentChangeTracking> tracking() { return core::query<IDocumentChangeTracking>(document); }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    core::ComPtr<IRowSource> source;
};

TEST_F(DistributedChangeStateTest, AFailedFetchOfEveryRowKeepsTheChangedCells)
{
    // Makes the fake source fall short by one row, so that the fetch of all rows fails.
    makeSource<test::FakeRowSource>().dropOneRow = true;
    attach();
    document->markCellChanged(2, 3);
    // Stopping the tracking needs the rows from the source first. As the exception comes from that
    // step, the state, the list and the key must still be what they were, or the record of cell
    // (2, 3) would be lost.
    EXPECT_THROW(tracking()->stopChangeTracking(), TabraException);
    EXPECT_EQ(document->getChangeState(), 2u);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{2, {3}}}));
    EXPECT_TRUE(document->hasDistributedKey());
}

TEST_F(DistributedChangeStateTest, AnObjectThatIsNoSourceLeavesTheSourceAttached)
{
    test::FakeRowSource& rows = makeSource<test::FakeRowSource>();
    attach();
    core::ComPtr<ITabraDocument> other = test::newDocument();
    // A document is passed where a row source is expected. The call does not throw, and the
    // attached source stays.
    core::query<IDocumentChangeSource>(document)->attachChangeSource(other.get());
    CellVector* cells = nullptr;
    // Asking for the cells of row 1 makes the document fetch, and the one batch shows that the
    // request reached the old source.
    EXPECT_TRUE(document->getRowCells(1, cells));
    EXPECT_EQ(rows.batches.size(), 1u);
}

TEST_F(DistributedChangeStateTest, ClearingTheContentDropsTheSourceWithoutFetching)
{
    test::FakeRowSource& rows = makeSource<test::FakeRowSource>();
    attach();
    // Here the content is given up, so no rows need to be fetched before the source goes, in
    // contrast to stopping the tracking.
    document->clearContent();
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_TRUE(rows.batches.empty());
    EXPECT_FALSE(document->hasDistributedKey());
}

TEST_F(DistributedChangeStateTest, WithALinkFactoryEverythingChangedKeepsTheSource)
{
    test::FakeLinkedSource& linked = makeSource<test::FakeLinkedSource>();
    // Set ahead of attach, because the base is looked up while attaching.
    linked.base = document.get();
    attach();
    // The base document of the key is this document itself: nothing is taken over.
    EXPECT_EQ(linked.baseLookups, 1);
    core::query<IDocumentChangeSource>(document)->registerWithLinkFactory();
    EXPECT_EQ(linked.registered, document.get());
    // Gives the list one entry, so that finding it empty after the stop says something.
    document->markCellChanged(0, 0);
    tracking()->stopChangeTracking();
    // All five rows were asked for in one batch, not row by row.
    EXPECT_EQ(linked.batches, (std::vector<std::vector<int32_t>>{test::rowRange(0, 4)}));
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_TRUE(document->getChangedCells().empty());
    EXPECT_TRUE(document->hasDistributedKey());
    // A second attachment with a link factory already present asks for no base document.
    core::query<IDocumentChangeSource>(document)->attachChangeSource(source.get());
    EXPECT_EQ(linked.baseLookups, 1);
}

TEST(ChangeTrackingFlagsTest, TheSourceSuspendsTrackingWithoutStoppingIt)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    // The suspended flag is read from the concrete class, while it is switched through the change
    // source interface.
    auto& tabra = static_cast<SheetDocument&>(*document);
    auto source = core::query<IDocumentChangeSource>(document);
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    EXPECT_FALSE(tabra.isChangeTrackingSuspended());
    source->suspendChangeTracking();
    EXPECT_TRUE(tabra.isChangeTrackingSuspended());
    // While suspended, marking a cell by hand still lists it: the flag is kept for others to read
    // and does not block markCellChanged.
    document->markCellChanged(1, 2);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{1, {2}}}));
    source->resumeChangeTracking();
    EXPECT_FALSE(tabra.isChangeTrackingSuspended());
}

TEST(ChangeTrackingFlagsTest, TheModifiedMarkIsKeptAsGiven)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    auto modified = core::query<IDocumentModified>(document);
    EXPECT_EQ(modified->isModified(), 0u);
    // The value comes back bit for bit and is not reduced to 0 or 1.
    modified->setModified(0xFFFFFFFF);
    EXPECT_EQ(modified->isModified(), 0xFFFFFFFFu);
    // The change state is another matter.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    modified->setModified(1);
    EXPECT_EQ(document->getChangeState(), 0u);
    modified->setModified(0);
    EXPECT_EQ(modified->isModified(), 0u);
}

TEST(ChangedCellsTest, ANewDocumentCountsAsChangedThroughout)
{
    // No reset is done here, which is why the other tests reset before they look at single
    // changes.
    EXPECT_EQ(test::newDocument()->getChangeState(), 4u);
}

TEST(EmptyObjectSetTest, IsOneSetForAllDocumentsAndStaysEmpty)
{
    core::ComPtr<ITabraDocument> first = test::newDocument();
    core::ComPtr<ITabraDocument> second = test::newDocument();
    // Compares addresses while both documents are alive, so equal addresses mean one shared
    // object. Anything put into it through one document would show up in the other.
    EXPECT_EQ(&first->getEmptyObjectSet(), &second->getEmptyObjectSet());
    EXPECT_TRUE(first->getEmptyObjectSet().sets.empty());
    EXPECT_EQ(first->getEmptyObjectSet().tableWidth, 0u);
}

}  // namespace
}  // namespace tabra

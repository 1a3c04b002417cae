// A document's changes on their own: what marking everything asks of the document and in which
// order, and keeping the tracking aside while the rest goes on.
#include "model/undo/DocumentChanges.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tabra {
namespace {

// Records the calls the changes make; the document itself is never asked for here.
class RecordingHost final : public ChangeHost {
public:
    std::vector<std::string> calls;
    bool fetchFails = false;

    // Throws so that a test fails if the changes ask for the document where they should not need
    // it.
    ITabraDocument& changeDocument() override { throw std::logic_error("no document"); }
    StreamDocument& changeStreamDocument() override { throw std::logic_error("no document"); }
    void fetchAllRows() override
    {
        // Noted before the throw, so a failed fetch still appears in the calls.
        calls.push_back("fetch");
        if (fetchFails) throw std::runtime_error("the row source failed");
    }
    void releaseRowSource() override { calls.push_back("release"); }
    core::ListenerList& changeListeners() override { return listeners; }

private:
    core::ListenerList listeners;
};

class DocumentChangesTest : public testing::Test {
protected:
    // New changes start as everything changed, where a mark would ask nothing of the host. The
    // reset makes the marks count.
    DocumentChangesTest() { changes.reset(); }

    // Declared before changes, which is constructed with it and must not outlive it.
    RecordingHost host;
    DocumentChanges changes{host};
};

TEST_F(DocumentChangesTest, MarkingEverythingFetchesTheRowsThenLetsGoOfTheRowSource)
{
    // Puts a cell in the list first, so that its being emptied below can be seen.
    changes.markCell(1, 2);
    changes.markChanged(kMarkEverythingChanged);
    // The order matters: rows not yet fetched could no longer be had once the row source is let
    // go.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fetch", "release"}));
    EXPECT_TRUE(changes.isEverythingChanged());
    EXPECT_TRUE(changes.changedCells().empty());

    // Once everything changed, no mark asks anything again.
    changes.markChanged(kMarkEverythingChanged);
    changes.markChanged(kMarkChanged);
    EXPECT_EQ(host.calls.size(), 2u);
}

TEST_F(DocumentChangesTest, AFailedFetchLeavesTheCellsChangedSoFarListed)
{
    changes.markCell(1, 2);
    host.fetchFails = true;
    EXPECT_THROW(changes.markChanged(kMarkEverythingChanged), std::runtime_error);
    EXPECT_EQ(host.calls, std::vector<std::string>{"fetch"});
    // The state moves only after the fetch has succeeded. The exception leaves the state and the
    // list as they were, and the row source is not released.
    EXPECT_EQ(changes.state(), kChangedCellsOnly);
    EXPECT_EQ(changes.changedCells().at(1).count(2), 1u);
}

TEST_F(DocumentChangesTest, MarkingAllChangedForAReadLetsGoOfTheRowSourceWithoutFetching)
{
    changes.markAllChanged();
    EXPECT_EQ(host.calls, std::vector<std::string>{"release"});
    EXPECT_TRUE(changes.isEverythingChanged());
}

TEST_F(DocumentChangesTest, OtherMarksOnlyMoveTheState)
{
    changes.markChanged(kMarkChanged);
    changes.markChanged(kMarkCellsChanged);
    EXPECT_EQ(changes.state(), kChangedCellsAndMore);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(DocumentChangesTest, TrackingKeptAsidePutsBackOnlyTheTracking)
{
    changes.markCell(3, 4);
    changes.setCurrentPosition(7);
    // Takes a copy of the tracking part alone. The layout change counted next is not in it, so
    // restoring must leave that count at 1.
    const ChangeTracking kept = changes;
    changes.countLayoutChange();
    changes.markAllChanged();

    changes.restoreTracking(kept);
    EXPECT_EQ(changes.state(), kChangedCellsOnly);
    EXPECT_EQ(changes.changedCells().at(3).count(4), 1u);
    // The position lies outside the tracking too, and marking everything changed does not reset
    // it.
    EXPECT_EQ(changes.currentPosition().x, 7);
    EXPECT_EQ(changes.layoutChangeCount(), 1u);
}

}  // namespace
}  // namespace tabra

// The change tracking part of the document: the change state moved by each kind of mark.
#include "model/undo/ChangeTracking.h"

#include <gtest/gtest.h>

namespace tabra {
namespace {

// The tracking in a state, reached through the marks from a reset.
ChangeTracking inState(uint32_t state)
{
    ChangeTracking tracking;
    // A new tracking starts as everything changed, a state that no mark leaves, so the reset has
    // to come first.
    tracking.reset();
    switch (state) {
    case kChangedBeyondCells: tracking.mark(kMarkChanged); break;
    case kChangedCellsOnly: tracking.markCell(1, 1); break;
    // From the reset state this kind leads straight to state 3. From any other state it changes
    // nothing.
    case kChangedCellsAndMore: tracking.mark(kMarkChangedIfUnchanged); break;
    case kChangedEverything: tracking.markEverything(); break;
    default: break;
    }
    // Checks the starting point itself, so a wrong step here is not taken for a fault in the mark
    // under test.
    EXPECT_EQ(tracking.state(), state);
    return tracking;
}

TEST(ChangeTrackingTest, StartsWithEverythingChanged)
{
    const ChangeTracking tracking;
    EXPECT_EQ(tracking.state(), kChangedEverything);
    EXPECT_TRUE(tracking.isEverythingChanged());
}

TEST(ChangeTrackingTest, MarksMoveTheStateAsTheirTableSays)
{
    // Rows: kinds 1 to 3; columns: states 0 to 4.
    const uint32_t expected[3][5] = {{1, 1, 3, 3, 4}, {2, 3, 2, 3, 4}, {3, 1, 2, 3, 4}};
    const uint32_t kinds[3] = {kMarkChanged, kMarkCellsChanged, kMarkChangedIfUnchanged};
    for (int k = 0; k < 3; ++k) {
        for (uint32_t state = kNothingChanged; state <= kChangedEverything; ++state) {
            ChangeTracking tracking = inState(state);
            tracking.mark(kinds[k]);
            // For example, kMarkCellsChanged (k is 1) from state 1 must give expected[1][1], which
            // is 3: cells and more. The last column is 4 in each row, since everything changed
            // stays so.
            EXPECT_EQ(tracking.state(), expected[k][state]) << "kind " << kinds[k] << " from state " << state;
        }
    }
}

TEST(ChangeTrackingTest, OtherKindsChangeNothing)
{
    ChangeTracking tracking = inState(kNothingChanged);
    // mark ignores this kind; the state is reached through markEverything instead.
    tracking.mark(kMarkEverythingChanged);
    tracking.mark(9);
    EXPECT_EQ(tracking.state(), kNothingChanged);
}

TEST(ChangeTrackingTest, CellsAreListedUntilEverythingChanged)
{
    ChangeTracking tracking = inState(kChangedBeyondCells);
    tracking.markCell(3, 4);
    EXPECT_EQ(tracking.state(), kChangedCellsAndMore);
    EXPECT_EQ(tracking.changedCells().at(3).count(4), 1u);

    tracking.markEverything();
    EXPECT_TRUE(tracking.changedCells().empty());
    // Once everything counts as changed, single cells are no longer listed, so the map stays
    // empty.
    tracking.markCell(5, 6);
    EXPECT_TRUE(tracking.changedCells().empty());

    tracking.reset();
    EXPECT_EQ(tracking.state(), kNothingChanged);
}

}  // namespace
}  // namespace tabra

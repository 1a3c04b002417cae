// The column sets read with a part: found by identifier and position, those read so far found
// while a part is read, and the sets from before brought back by a read that fails.
#include "model/sheet/PartColumnSets.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tabra {
namespace {

// A part read whole with the sets given.
void readPart(PartColumnSets& part, const PartColumnSets::Sets& sets)
{
    // The reading works on the part from its construction on. Leaving the scope without keep puts
    // the earlier sets back.
    PartColumnSets::Reading reading(part);
    for (const core::ComPtr<ColumnSet>& set : sets) reading.add(set);
    reading.keep();
}

TEST(PartColumnSetsTest, APartsSetsAreFoundByIdentifierAndPosition)
{
    PartColumnSets part;
    EXPECT_FALSE(part.loaded());
    const core::ComPtr<ColumnSet> first = ColumnSet::create();
    const core::ComPtr<ColumnSet> second = ColumnSet::create();
    readPart(part, {first, second});
    EXPECT_TRUE(part.loaded());
    EXPECT_EQ(part.findById(second->getUuid()), second);
    // Creates a set just for its identifier, which the part cannot know.
    EXPECT_EQ(part.findById(ColumnSet::create()->getUuid()), nullptr);
    EXPECT_EQ(part.findById(core::kUUIDNull), nullptr) << "the default set is not among a part's sets";
    const struct {
        int32_t position;
        ColumnSet* expected;
    } cases[] = {{0, first.get()}, {1, second.get()}, {2, nullptr}, {-1, nullptr}, {INT32_MIN, nullptr}};
    // Positions count from 0 in the order the sets were added; one outside the list gives null
    // instead of an error.
    for (const auto& c : cases) EXPECT_EQ(part.atPosition(c.position).get(), c.expected) << c.position;
}

TEST(PartColumnSetsTest, TheSetsReadSoFarAreTheParts)
{
    PartColumnSets part;
    readPart(part, {ColumnSet::create()});
    const core::ComPtr<ColumnSet> read = ColumnSet::create();
    // Declared after part, so it is destroyed first and part still exists when the unfinished read
    // is undone.
    PartColumnSets::Reading reading(part);
    EXPECT_TRUE(part.sets().empty()) << "the sets of the part before are not found while another is read";
    reading.add(read);
    // A set can be found as soon as it is added, before keep, so later content of the same part
    // can refer to it.
    EXPECT_EQ(part.findById(read->getUuid()), read);
    EXPECT_EQ(part.atPosition(0), read);
}

TEST(PartColumnSetsTest, AFailedReadBringsBackTheSetsFromBeforeIt)
{
    PartColumnSets part;
    const core::ComPtr<ColumnSet> kept = ColumnSet::create();
    readPart(part, {kept});
    const core::ComPtr<ColumnSet> failed = ColumnSet::create();
    // The exception leaves the block before keep is reached, and unwinding destroys the reading,
    // which brings the kept set back.
    EXPECT_THROW(
        {
            PartColumnSets::Reading reading(part);
            reading.add(failed);
            throw std::runtime_error("malformed part");
        },
        std::runtime_error);
    EXPECT_TRUE(part.loaded());
    ASSERT_EQ(part.sets().size(), 1u);
    EXPECT_EQ(part.sets().front(), kept);
    EXPECT_EQ(part.findById(failed->getUuid()), nullptr);
}

TEST(PartColumnSetsTest, AFailedFirstReadLeavesNoPart)
{
    PartColumnSets part;
    {
        // Ends at once without keep, which counts as a failed read even though nothing was thrown.
        PartColumnSets::Reading reading(part);
    }
    // Undoing the read restores the loaded state too: there was no part before, so there is none
    // now, rather than a loaded part without sets.
    EXPECT_FALSE(part.loaded());
    EXPECT_TRUE(part.sets().empty());
}

}  // namespace
}  // namespace tabra

// Inserting an area and deleting it again gives back a document equal to its twin that was never
// shifted: rows, columns and blocks shifted down or right inside a rectangle, over a document
// with every structure that follows a shift, with and without a second column set.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model/PeerOracle.h"
#include "model/RichDocument.h"

namespace tabra {
namespace {

using test::kSecondSetTop;

struct RoundTrip {
    const char* name;
    std::function<AreaRef(ITabraDocument&)> area;
    bool vertical;
    // Only over the document with the second column set.
    bool needsSecondSet = false;
};

core::ComPtr<ColumnSet> defaultSet(ITabraDocument& d) { return d.getDefaultColumnSet(); }

const std::vector<RoundTrip>& roundTrips()
{
    static const std::vector<RoundTrip> trips{
        {"rows at the top", [](ITabraDocument& d) { return AreaRef(0, 1, defaultSet(d)); }, true},
        {"rows inside groups, merges and names", [](ITabraDocument& d) { return AreaRef(3, 4, defaultSet(d)); }, true},
        {"rows at the second column set", [](ITabraDocument& d) { return AreaRef(kSecondSetTop, kSecondSetTop + 1, defaultSet(d)); },
         true},
        {"rows at a whole-row merge", [](ITabraDocument& d) { return AreaRef(4, 5, defaultSet(d)); }, true},
        {"rows past the used rows", [](ITabraDocument& d) { return AreaRef(12, 13, defaultSet(d)); }, true},
        {"columns at the left", [](ITabraDocument& d) { return AreaRef::makeColumns(0, 1, defaultSet(d)); }, false},
        {"columns inside", [](ITabraDocument& d) { return AreaRef::makeColumns(2, 3, defaultSet(d)); }, false},
        {"columns at a whole-column merge", [](ITabraDocument& d) { return AreaRef::makeColumns(5, 6, defaultSet(d)); }, false},
        {"columns of the second column set",
         [](ITabraDocument& d) { return AreaRef::makeColumns(1, 2, d.getColumnSetOfRow(kSecondSetTop)); }, false, true},
        {"a block shifted right", [](ITabraDocument& d) { return AreaRef::makeRect(3, 2, 4, 3, defaultSet(d)); }, false},
        {"a block pushing a merge right", [](ITabraDocument& d) { return AreaRef::makeRect(1, 0, 2, 0, defaultSet(d)); }, false},
        {"a block shifted right in the second column set",
         [](ITabraDocument& d) { return AreaRef::makeRect(kSecondSetTop, 1, kSecondSetTop + 1, 2, d.getColumnSetOfRow(kSecondSetTop)); },
         false, true},
        {"a block shifted down", [](ITabraDocument& d) { return AreaRef::makeRect(8, 4, 9, 5, defaultSet(d)); }, true},
        {"a block pushing a named block and a drawing down",
         [](ITabraDocument& d) { return AreaRef::makeRect(8, 1, 9, 3, defaultSet(d)); }, true},
    };
    return trips;
}

// With a second column set; how new lines are formatted (0 not, 1 like the line after them, 2
// like the line before them).
class InsertDeleteRoundTripTest : public testing::TestWithParam<std::tuple<bool, int32_t>> {
protected:
    test::RichDocumentProcess process_;
};

TEST_P(InsertDeleteRoundTripTest, DeletingWhatWasInsertedGivesAnEqualDocument)
{
    const auto [secondSet, formatFrom] = GetParam();
    for (const RoundTrip& trip : roundTrips()) {
        if (trip.needsSecondSet && !secondSet) continue;
        SCOPED_TRACE(trip.name);
        const core::ComPtr<ITabraDocument> shifted = test::newRichDocument({.secondColumnSet = secondSet});
        const core::ComPtr<ITabraDocument> twin = test::newRichDocument({.secondColumnSet = secondSet});
        ASSERT_TRUE(test::areEqualPeers(*shifted, *twin));

        const AreaRef area = trip.area(*shifted);
        shifted->insertArea(area, trip.vertical, true, formatFrom);
        EXPECT_FALSE(test::isEqualTo(*shifted, *twin));
        shifted->deleteArea(area, trip.vertical, true);
        if (area.kind() == AreaKind::Rectangle && trip.vertical) {
            // A block pushed down lengthens the sheet, and deleting it does not shorten it again.
            EXPECT_EQ(shifted->getUsedRowCount(), twin->getUsedRowCount() + 2);
            twin->setUsedRowCount(shifted->getUsedRowCount());
        }
        EXPECT_TRUE(test::areEqualPeers(*shifted, *twin));
    }
}

INSTANTIATE_TEST_SUITE_P(ColumnSetsAndNewLineFormats, InsertDeleteRoundTripTest,
                         testing::Combine(testing::Bool(), testing::Values(0, 1, 2)),
                         [](const testing::TestParamInfo<std::tuple<bool, int32_t>>& p) {
                             return std::string(std::get<0>(p.param) ? "WithASecondSet" : "OneSet") + "FormatFrom"
                                 + std::to_string(std::get<1>(p.param));
                         });

}  // namespace
}  // namespace tabra

// The compatibility version a layouter follows: read once per pass, not per measurement, and a
// version changed between two paginations starts every cache over, so that the second pass
// measures as a new layouter would.
#include <gtest/gtest.h>

#include <vector>

#include "layout/layouter/LayouterFixture.h"

namespace tabra {
namespace {

class LayouterCompatibilityVersionTest : public test::LayouterFixture {
protected:
    // The left edges of the first columns.
    static std::vector<int32_t> lefts(ITabraLayouter& on, ColumnSet* set)
    {
        std::vector<int32_t> edges;
        for (int32_t column = 0; column < 12; ++column) {
            int32_t left = 0;
            on.columnRangeExtent(set, column, column, &left, nullptr);
            edges.push_back(left);
        }
        return edges;
    }
    // A new layouter on the fixture's document and measuring context, under the version now set.
    core::ComPtr<ITabraLayouter> freshLayouter()
    {
        core::ComPtr<ITabraLayouter> fresh;
        EXPECT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, fresh.putVoid()), S_OK);
        fresh->setDocument(document.get());
        fresh->setMeasureContext(measure.get());
        fresh->setZoom(10);
        return fresh;
    }
};

TEST_F(LayouterCompatibilityVersionTest, AVersionChangedBetweenPassesIsFollowedByTheNextPass)
{
    // Narrow columns at a small zoom: rounded on their own before 80215, from sums after it.
    for (const auto& [from, to] : {std::pair{test::kCurrentVersion, 80214}, std::pair{80214, test::kCurrentVersion}}) {
        bind(from);
        for (int32_t column = 0; column < 12; ++column)
            setColumnFormat(defaultSet(), column, {{kPropWidth, static_cast<uint32_t>(1 + column % 3)}});
        layouter->setZoom(10);
        const std::vector<int32_t> before = lefts(*layouter, defaultSet());
        core::settings().setCompatibilityVersion(to);
        // Within the pass the version it started with stands.
        EXPECT_EQ(lefts(*layouter, defaultSet()), before) << from;
        layouter->resetAndRebuild();
        const std::vector<int32_t> after = lefts(*layouter, defaultSet());
        EXPECT_EQ(after, lefts(*freshLayouter(), defaultSet())) << from << " to " << to;
        EXPECT_NE(after, before) << from << " to " << to;
    }
}

}  // namespace
}  // namespace tabra

#include "model/drawing/GroupMemberPlace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "model/drawing/DrawingItem.h"

namespace tabra {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

core::ComPtr<DrawingItem> memberAt(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, kRectangleDrawing);
    item->setAnchor(CellArea{{left, top, 0, 0}, {right, bottom, 0, 0}});
    return item;
}

TEST(GroupMemberPlaceTest, EdgesLieAtTheirShareOfTheGroup)
{
    const core::ComPtr<DrawingItem> member = memberAt(2500, 0, 7500, 10000);
    const core::Rect rect = groupMemberRect({100, 200, 500, 1200}, *member);
    EXPECT_EQ(rect, (core::Rect{200, 200, 400, 1200}));
}

// A member placed far past the group's units on a wide group reaches the 32-bit limit; the
// product of the group's width and the place does not wrap into a coordinate on the other side.
TEST(GroupMemberPlaceTest, APlaceFarOutsideTheGroupStopsAtTheLimits)
{
    const core::ComPtr<DrawingItem> member = memberAt(0, 0, kMax, kMax);
    const core::Rect wide{0, 0, 1'000'000, 1'000'000};
    EXPECT_EQ(groupMemberRect(wide, *member), (core::Rect{0, 0, kMax, kMax}));

    const core::Rect backwards{0, 0, -1'000'000, -1'000'000};
    EXPECT_EQ(groupMemberRect(backwards, *member), (core::Rect{0, 0, kMin, kMin}));
}

}  // namespace
}  // namespace tabra

#include "model/area/RowColumnNames.h"

#include <gtest/gtest.h>

#include <limits>

namespace tabra {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(RowColumnNamesTest, AreasAreNamedByRowsAndColumnsFromOne)
{
    struct Case {
        AreaRef area;
        const char16_t* name;
    };
    const Case cases[] = {
        {AreaRef(), u"T"},
        {AreaRef(2, 2, nullptr), u"R3"},
        {AreaRef(5, 2, nullptr), u"R3:R6"},
        {AreaRef::makeColumns(0, 3, nullptr), u"C1:C4"},
        {AreaRef::makeColumns(5, 5, nullptr), u"C6"},
        {AreaRef::makeColumns(3, 0, nullptr), u"C1:C4"},
        // makeRect takes (top, left, bottom, right).
        {AreaRef::makeRect(1, 2, 1, 2, nullptr), u"R2C3"},
        {AreaRef::makeRect(4, 2, 1, 3, nullptr), u"R2C3:R5C4"},
        {AreaRef::makeRect(1, 3, 4, 2, nullptr), u"R2C3:R5C4"},
        {AreaRef::makeRect(0, 0, 0, 1, nullptr), u"R1C1:R1C2"},
        // Numbers beyond the 32-bit range do not wrap.
        {AreaRef(kMax, kMax, nullptr), u"R2147483648"},
        {AreaRef::makeRect(-1, -1, -1, -1, nullptr), u"R0C0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaToRowColumnName(c.area), c.name);
}

TEST(RowColumnNamesTest, DrawingsAreNamedByTheirId)
{
    EXPECT_EQ(drawingToRowColumnName(7), u"D7");
    EXPECT_EQ(drawingToRowColumnName(0), u"D0");
    EXPECT_EQ(drawingToRowColumnName(0xFFFFFFFFu), u"D4294967295");
}

}  // namespace
}  // namespace tabra

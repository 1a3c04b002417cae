// The platform's comparer of described parts: what it leaves out, members, places; made through
// the process once the platform services are registered.
#include <gtest/gtest.h>

#include "core/Process.h"
#include "services/EqualityComparer.h"
#include "services/PlatformServices.h"

namespace {

using services::ComparedPart;
using services::IEqualityComparer;

ComparedPart part(std::initializer_list<std::pair<uint32_t, uint8_t>> properties)
{
    ComparedPart out;
    for (const auto& [number, value] : properties) out.properties[number] = {value};
    return out;
}

class EqualityComparerTest : public testing::Test {
protected:
    EqualityComparerTest()
    {
        services::register_platform_services(process_);
        comparer = process_.createObject<IEqualityComparer>(services::kEqualityComparerClassId);
    }
    ~EqualityComparerTest() override
    {
        comparer = nullptr;
        process_.shutdown();
    }

    core::ZOKA_Process process_;
    core::ComPtr<IEqualityComparer> comparer;
};

TEST_F(EqualityComparerTest, PartsAreEqualWithTheSamePropertiesAndValues)
{
    ASSERT_TRUE(comparer);
    comparer->beginComparison(nullptr, nullptr, 1, 2);
    EXPECT_TRUE(comparer->compareProperties(part({{1, 5}, {70, 1}}), part({{1, 5}, {70, 1}}), 0, false));
    EXPECT_FALSE(comparer->compareProperties(part({{1, 5}}), part({{1, 6}}), 0, false));
    EXPECT_FALSE(comparer->compareProperties(part({{1, 5}}), part({{1, 5}, {2, 5}}), 0, false));
    EXPECT_FALSE(comparer->compareProperties(part({{1, 5}}), part({{2, 5}}), 0, false));
    EXPECT_TRUE(comparer->compareProperties(part({}), part({}), 0, false));
}

TEST_F(EqualityComparerTest, TheMaskLeavesPropertiesOut)
{
    constexpr uint64_t heightAndWidth = 192;
    EXPECT_TRUE(comparer->compareProperties(part({{6, 1}, {8, 2}}), part({{7, 3}, {8, 2}}), heightAndWidth, false));
    EXPECT_FALSE(comparer->compareProperties(part({{6, 1}, {8, 2}}), part({{8, 3}}), heightAndWidth, false));
    // Numbers from 64 on are always compared.
    EXPECT_FALSE(comparer->compareFormatRecords(part({{64, 1}}), part({}), ~uint64_t{0}, false));
}

TEST_F(EqualityComparerTest, MembersCountWithDeepAndForPartsWithoutTheFlag)
{
    ComparedPart a = part({{1, 1}});
    ComparedPart b = part({{1, 1}});
    a.members.push_back(part({{2, 1}}));
    b.members.push_back(part({{2, 2}}));
    EXPECT_TRUE(comparer->compareDrawings(a, b, false));
    EXPECT_FALSE(comparer->compareDrawings(a, b, true));
    EXPECT_FALSE(comparer->compareGroups(a, b, true));
    EXPECT_FALSE(comparer->compareColumnSets(a, b));
    b.members.clear();
    EXPECT_FALSE(comparer->compareDrawings(a, b, true));
}

TEST_F(EqualityComparerTest, CellsCompareTheirPlacesToo)
{
    EXPECT_TRUE(comparer->compareCells(part({{1, 1}}), {2, 3}, part({{1, 1}}), {2, 3}));
    EXPECT_FALSE(comparer->compareCells(part({{1, 1}}), {2, 3}, part({{1, 1}}), {3, 2}));
}

TEST_F(EqualityComparerTest, CellsLeaveTheirPropertiesToTheComparisonWithTheCallersMask)
{
    const uint64_t sizes = 1u << 6 | 1u << 7;
    ASSERT_TRUE(comparer->compareProperties(part({{7, 48}}), part({{7, 63}}), sizes, false));
    EXPECT_TRUE(comparer->compareCells(part({{7, 48}}), {2, 3}, part({{7, 63}}), {2, 3}));
}

TEST_F(EqualityComparerTest, PicturesCompareByValue)
{
    EXPECT_TRUE(comparer->comparePictures(core::Y4Picture(), core::Y4Picture()));
    EXPECT_FALSE(comparer->comparePictures(core::Y4Picture(), core::Y4Picture::fromUrl(u"file:///a.png")));
}

}  // namespace

/*
 * Pins two conversions between number types: narrow hands back a value that the target type can
 * hold and throws when it cannot, while saturate holds the value at the nearer limit and does not
 * throw. The cases sit on, just inside and past those limits and mix signed with unsigned sources,
 * where a careless comparison turns -1 into a huge number. The text of the error is compared in
 * full, so rewording it breaks these tests.
 */
#include "core/Narrow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using core::narrow;
using core::NarrowingError;
using core::saturate;

TEST(NarrowTest, ValuesThatFitKeepTheirValue)
{
    EXPECT_EQ(narrow<int32_t>(size_t{0}), 0);
    EXPECT_EQ(narrow<int32_t>(size_t{2147483647}), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(narrow<int32_t>(int64_t{-2147483648LL}), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(narrow<uint8_t>(255), 255);
    EXPECT_EQ(narrow<uint32_t>(int64_t{4294967295LL}), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(narrow<int16_t>(uint64_t{32767}), 32767);
    // Needs narrow to stay constexpr: the build stops here otherwise, even if the run-time checks
    // above still pass.
    static_assert(narrow<int32_t>(size_t{7}) == 7);
}

// Each value just outside its target's range, from both sides and across signedness.
TEST(NarrowTest, ValuesThatDoNotFitThrowNamingTheValue)
{
    struct Case {
        std::string expected;
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captured a local would not convert to it.
        void (*convert)();
    };
    const Case cases[] = {
        {"the value 2147483648 does not fit in a signed 32-bit integer",
         [] { (void)narrow<int32_t>(size_t{2147483648U}); }},
        {"the value -2147483649 does not fit in a signed 32-bit integer",
         [] { (void)narrow<int32_t>(int64_t{-2147483649LL}); }},
        {"the value 18446744073709551615 does not fit in a signed 32-bit integer",
         [] { (void)narrow<int32_t>(std::numeric_limits<uint64_t>::max()); }},
        {"the value -1 does not fit in an unsigned 32-bit integer", [] { (void)narrow<uint32_t>(-1); }},
        {"the value 256 does not fit in an unsigned 8-bit integer", [] { (void)narrow<uint8_t>(256); }},
        {"the value 4294967296 does not fit in an unsigned 32-bit integer",
         [] { (void)narrow<uint32_t>(int64_t{4294967296LL}); }},
        {"the value -1 does not fit in an unsigned 64-bit integer", [] { (void)narrow<size_t>(int64_t{-1}); }},
    };
    for (const Case& c : cases) {
        try {
            c.convert();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.expected;
        } catch (const NarrowingError& error) {
            EXPECT_EQ(error.what(), c.expected);
        }
    }
}

TEST(NarrowTest, SaturatingHoldsValuesAtTheLimits)
{
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(saturate<int32_t>(int64_t{-5}), -5);
    EXPECT_EQ(saturate<int32_t>(int64_t{1} << 40), kMax);
    EXPECT_EQ(saturate<int32_t>(-(int64_t{1} << 40)), kMin);
    // Read as a signed 64-bit number this value is -1, so casting before comparing would give -1
    // instead of the upper limit.
    EXPECT_EQ(saturate<int32_t>(std::numeric_limits<uint64_t>::max()), kMax);
    // Compared as unsigned, -1 would become 4294967295 and land on the wrong limit.
    EXPECT_EQ(saturate<uint32_t>(-1), 0u);
    EXPECT_EQ(saturate<uint8_t>(300), 255);
    static_assert(saturate<int16_t>(70000) == 32767);
    EXPECT_EQ(saturate<int32_t>(int64_t{kMax} + 1), kMax);
    EXPECT_EQ(saturate<int32_t>(int64_t{kMin} - 1), kMin);
    EXPECT_EQ(saturate<int32_t>(std::numeric_limits<int64_t>::min()), kMin);
    EXPECT_EQ(saturate<uint32_t>(int64_t{4294967296LL}), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(saturate<int8_t>(uint8_t{200}), 127);
    EXPECT_EQ(saturate<uint64_t>(int8_t{-1}), 0u);
    // Floating-point values truncate toward zero; those at or past the limits, the infinities
    // and the ones just below 2^63 that a double holds stay within them.
    EXPECT_EQ(saturate<int32_t>(-2.9), -2);
    EXPECT_EQ(saturate<int32_t>(2147483646.5), 2147483646);
    EXPECT_EQ(saturate<int32_t>(2147483648.0), kMax);
    EXPECT_EQ(saturate<int32_t>(-1e300), kMin);
    EXPECT_EQ(saturate<int32_t>(std::numeric_limits<double>::infinity()), kMax);
    // NaN compares false against both limits, so it needs an answer of its own, here 0.
    EXPECT_EQ(saturate<int32_t>(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(saturate<int32_t>(3e9f), kMax);
    EXPECT_EQ(saturate<int64_t>(9.3e18), std::numeric_limits<int64_t>::max());
    // Still below 2^63, about 9.223e18, so the value is kept, while the 9.3e18 above is held at
    // the limit.
    EXPECT_EQ(saturate<int64_t>(9.2e18), int64_t{9200000000000000000});
    EXPECT_EQ(saturate<uint32_t>(-0.5), 0u);
}

// Callers that catch std::range_error also receive narrowing errors.
TEST(NarrowTest, TheErrorIsARangeError) { EXPECT_THROW((void)narrow<int8_t>(128), std::range_error); }

}  // namespace

/*
 * Checks the geometry types and the Windows-style functions that work on them, with attention to
 * edges, overflow and null pointers. Scaling and rectangle functions run over tables of operands
 * and expected results. Two conventions for rectangles meet here: the intersect member treats the
 * right and bottom edges as inclusive, while IntersectRect and PtInRect leave them out. Code that
 * swaps one for the other changes the result for rectangles of zero width.
 */
#include "core/Geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using core::Point;
using core::Rect;
using core::Size;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Holds a * b / c and its result. An expected -1 is ambiguous: it marks a failure for 1 * 1 / 0,
// but is the true rounded value for -2 * 1 / 3. The row kMax * 2 / 2 gives kMax, which needs the
// product kept in 64 bits before the division.
struct MulDivCase {
    int32_t a, b, c, expected;
};

// Windows semantics: a 64-bit product, rounded to nearest with halves away from zero, -1 for a
// zero divisor or a result outside 32 bits.
const MulDivCase kMulDiv[] = {
    {-80, 27648, 69120, -32},
    {5, 1, 2, 3},
    {-5, 1, 2, -3},
    {5, -1, 2, -3},
    {5, 1, -2, -3},
    {-5, -1, -2, -3},
    {-5, 1, -2, 3},
    {1, 1, 0, -1},
    {0, 0, 0, -1},
    {1, 1, 3, 0},
    {2, 1, 3, 1},
    {-2, 1, 3, -1},
    {7, 72, 96, 5},  // 5.25
    {10, 72, 96, 8},  // 7.5
    {kMax, kMax, kMax, kMax},
    {kMin, 1, 1, kMin},
    {kMin, -1, 1, -1},
    {1, kMin, -1, -1},
    {kMin, 1, -1, -1},
    {kMin, kMin, kMin, kMin},
    {kMin, kMax, kMax, kMin},
    {kMin, 1, 2, -1073741824},
    {kMin + 1, 1, 2, -1073741824},  // -1073741823.5
    {kMax, 1, 2, 1073741824},       // 1073741823.5
    {kMax, 2, 1, -1},
    {kMax, 2, 2, kMax},
    {kMin, kMin, 1, -1},
    {kMin, kMin, kMax, -1},         // 2147483649.0000000005
    {65536, 65536, 2, -1},
    {65536, 32768, 1, -1},
    {-65536, 32768, 1, kMin},
    // Random and unit-conversion operands; expectations from Python's fractions module.
    {1, 65535, -46341, -1},
    {-1, -1, -1113843932, 0},
    {2, 1, 72, 0},
    {2540, -347295166, 96, -1},
    {-548048381, 1, 46341, -11826},
    {-2147483648, 72, 72, -2147483648},
    {-1, 28800, 1, -28800},
    {28800, 46341, -1, -1334620800},
    {46341, 2540, 2540, 46341},
    {65535, 7, 46341, 10},
    {2540, 1000000, 7, 362857143},
    {-218238462, 2147483647, 1000000, -1},
    {3, 3, 46341, 0},
    {2540, 2147483647, 28800, 189396127},
    {-46341, -2147483648, 1000000, 99516540},
    {46341, 1, 96, 483},
    {2, 0, 286833430, 0},
    {96, 3, 65535, 0},
    {46341, 46341, 46341, 46341},
    {3, 7, 96, 0},
    {3, -46341, -46341, 3},
    {72, 72, 72, 72},
    {0, 100, 96, 0},
    {-2147483648, -1, 72, 29826162},
};

TEST(GeometryTest, MulDiv)
{
    for (const MulDivCase& c : kMulDiv) {
        // Plain int32_t arguments bring in no namespace and core::MulDiv is not imported here, so
        // this call needs a function at global scope. The next line calls the one in core.
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
        EXPECT_EQ(core::MulDiv(c.a, c.b, c.c), c.expected);
    }
}

namespace callers {
using namespace core;
// Unqualified, as the Windows name is used; the core alias is the same function.
int32_t scale(int32_t v) { return MulDiv(v, 72, 96); }
}  // namespace callers

// This is mainly a compile-time check: if the global name and the core name were two different
// functions, the call in scale would be ambiguous.
TEST(GeometryTest, MulDivResolvesUnqualifiedInsideUsingNamespaceCore) { EXPECT_EQ(callers::scale(96), 72); }

TEST(GeometryTest, RectMembers)
{
    const Rect r{10, 20, 40, 25};
    EXPECT_EQ(r.width(), 30);
    EXPECT_EQ(r.height(), 5);
    EXPECT_EQ(r.size(), (Size{30, 5}));
    EXPECT_FALSE(r.isEmpty());
    // A width or height of zero makes a rectangle empty, and so does a right edge left of the left
    // edge, as with 10 and 5 below.
    EXPECT_TRUE((Rect{10, 20, 10, 25}).isEmpty());
    EXPECT_TRUE((Rect{10, 20, 40, 20}).isEmpty());
    EXPECT_TRUE((Rect{10, 20, 5, 25}).isEmpty());
    EXPECT_EQ((Rect{3, 4, 3, 4}).size(), (Size{0, 0}));  // one inclusive cell
    // The true width is 4294967295, whose low 32 bits read as -1.
    EXPECT_EQ((Rect{kMin, 0, kMax, 0}).width(), -1);     // wraps as on Windows

    Rect flipped{40, 25, 10, 20};
    // Each axis is put in order by itself: 40 and 10 swap, then 25 and 20, which gives r.
    flipped.normalize();
    EXPECT_EQ(flipped, r);
    Rect moved = r;
    moved.offset(-10, 5);
    EXPECT_EQ(moved, (Rect{0, 25, 30, 30}));
    // The left edge is 0 after the first move, so it lands exactly on kMax. The right edge, at 30,
    // goes past the 32-bit range, so offset has to cope with overflow.
    moved.offset(kMax, 0);
    EXPECT_EQ(moved.left, kMax);

    Rect column{5, 0, 5, 100};  // inclusive: column 5, rows 0-100
    // The larger left and top and the smaller right and bottom are kept: 5, 10, 5, 20. A zero
    // width is one column here, so it must not be treated as empty.
    column.intersect(Rect{0, 10, 10, 20});
    EXPECT_EQ(column, (Rect{5, 10, 5, 20}));
    Rect apart{0, 0, 5, 5};
    // Rectangles that do not meet give inverted edges, not zeros, so a caller can tell by left
    // being greater than right.
    apart.intersect(Rect{10, 10, 20, 20});
    EXPECT_EQ(apart, (Rect{10, 10, 5, 5}));
}

TEST(GeometryTest, EmptyConstants)
{
    EXPECT_EQ(core::kEmptyRect, (Rect{0, 0, 0, 0}));
    EXPECT_EQ(core::kEmptyPoint, (Point{0, 0}));
    EXPECT_EQ(core::kEmptySize, (Size{0, 0}));
}

TEST(GeometryTest, IntersectRect)
{
    struct IntersectCase {
        Rect a, b, expected;
        bool overlap;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, false},  // touching edges share nothing
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, false},
        {{0, 0, 10, 10}, {5, 5, 5, 8}, {0, 0, 0, 0}, false},     // b is empty
        {{10, 10, 0, 0}, {0, 0, 10, 10}, {0, 0, 0, 0}, false},   // a is inverted
        {{-5, -5, 5, 5}, {-10, 0, 0, 10}, {-5, 0, 0, 5}, true},
    };
    for (const IntersectCase& c : cases) {
        // The output starts with junk values, so a miss must write zeros over it and not just
        // return false. Each pair is also tried in reverse, since the order of the inputs must not
        // matter.
        Rect out{1, 2, 3, 4};
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.overlap);
        EXPECT_EQ(out, c.expected);
        Rect reversed{1, 2, 3, 4};
        EXPECT_EQ(IntersectRect(&reversed, &c.b, &c.a), c.overlap);
        EXPECT_EQ(reversed, c.expected);
    }
    Rect a{0, 0, 10, 10};
    const Rect b{5, 5, 15, 15};
    EXPECT_TRUE(IntersectRect(&a, &a, &b));  // the output may be an input
    EXPECT_EQ(a, (Rect{5, 5, 10, 10}));
    Rect out{1, 2, 3, 4};
    // A null input counts as no overlap and still clears the output. A null output just returns
    // false.
    EXPECT_FALSE(IntersectRect(&out, nullptr, &b));
    EXPECT_EQ(out, core::kEmptyRect);
    EXPECT_FALSE(IntersectRect(nullptr, &a, &b));
}

TEST(GeometryTest, PtInRect)
{
    // Left and top belong to the rectangle, right and bottom do not: 29, 39 is the last point
    // inside, and 30, 39 would be outside.
    const Rect r{10, 20, 30, 40};
    struct PointCase {
        Point p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},  {{29, 39}, true},  {{30, 20}, false}, {{10, 40}, false},
        {{9, 25}, false},  {{15, 19}, false}, {{20, 30}, true},  {{30, 40}, false},
    };
    for (const PointCase& c : cases) EXPECT_EQ(PtInRect(&r, c.p), c.inside) << c.p.x << "," << c.p.y;
    // No x is both at least 10 and below 10, so a rectangle of zero width contains no point.
    const Rect empty{10, 10, 10, 20};
    EXPECT_FALSE(PtInRect(&empty, Point{10, 15}));
    EXPECT_FALSE(PtInRect(nullptr, Point{0, 0}));
}

}  // namespace

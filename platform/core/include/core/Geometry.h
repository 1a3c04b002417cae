#pragma once
// Integer points, sizes and rectangles, and the Windows helpers that work on them.
// A rectangle is half-open for isEmpty, PtInRect and IntersectRect (right and bottom lie outside);
// some callers keep inclusive rectangles (right = last column) and use only the member operations,
// which do not care.
#include <cstdint>

namespace core {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // Differences wrap around at the 32-bit limits, as they do on Windows.
    int32_t width() const { return static_cast<int32_t>(static_cast<int64_t>(right) - left); }
    int32_t height() const { return static_cast<int32_t>(static_cast<int64_t>(bottom) - top); }
    Size size() const { return {width(), height()}; }
    bool isEmpty() const { return right <= left || bottom <= top; }

    // Swaps the coordinates where needed so that left <= right and top <= bottom.
    void normalize();
    // Moves the rectangle (wrapping at the 32-bit limits).
    void offset(int32_t dx, int32_t dy);
    // Cuts the rectangle to the bounds it shares with other: the larger left and top, the smaller
    // right and bottom. Unlike IntersectRect the result is not zeroed when nothing is shared, so
    // an inclusive rectangle of one column survives; without overlap right < left or bottom < top.
    void intersect(const Rect& other);

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The rectangle with its coordinates swapped where needed, as Rect::normalize leaves it.
Rect normalized(Rect rect);

inline constexpr Point kEmptyPoint{};
inline constexpr Size kEmptySize{};
inline constexpr Rect kEmptyRect{};

}  // namespace core

// The overlap of a and b. When they do not overlap (or either is empty, or a pointer is null) *out
// becomes all zero and the result is false.
bool IntersectRect(core::Rect* out, const core::Rect* a, const core::Rect* b);
// Whether the point lies inside: left and top inclusive, right and bottom exclusive.
bool PtInRect(const core::Rect* rect, core::Point point);
// a * b / c with a 64-bit product, rounded to the nearest integer with halves away from zero;
// -1 when c is 0 or the result does not fit in 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

namespace core {
using ::IntersectRect;
using ::MulDiv;
using ::PtInRect;
}  // namespace core

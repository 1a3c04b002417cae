#include "core/Geometry.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace core {

namespace {

int32_t wrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void Rect::normalize()
{
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
}

Rect normalized(Rect rect)
{
    rect.normalize();
    return rect;
}

void Rect::offset(int32_t dx, int32_t dy)
{
    left = wrappingAdd(left, dx);
    right = wrappingAdd(right, dx);
    top = wrappingAdd(top, dy);
    bottom = wrappingAdd(bottom, dy);
}

void Rect::intersect(const Rect& other)
{
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    right = std::min(right, other.right);
    bottom = std::min(bottom, other.bottom);
}

}  // namespace core

bool IntersectRect(core::Rect* out, const core::Rect* a, const core::Rect* b)
{
    if (out == nullptr) return false;
    core::Rect overlap = core::kEmptyRect;
    if (a != nullptr && b != nullptr) {
        overlap = *a;
        overlap.intersect(*b);
    }
    *out = overlap.isEmpty() ? core::kEmptyRect : overlap;
    return !out->isEmpty();
}

bool PtInRect(const core::Rect* rect, core::Point point)
{
    return rect != nullptr && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0) return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    const int64_t divisor = c;
    int64_t quotient = product / divisor;
    const int64_t remainder = product % divisor;
    // |remainder| < |divisor| <= 2^31, so doubling it cannot overflow.
    const int64_t twiceRest = remainder < 0 ? -2 * remainder : 2 * remainder;
    const int64_t absDivisor = divisor < 0 ? -divisor : divisor;
    if (twiceRest >= absDivisor) quotient += (product < 0) == (divisor < 0) ? 1 : -1;
    if (quotient < std::numeric_limits<int32_t>::min() || quotient > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>(quotient);
}

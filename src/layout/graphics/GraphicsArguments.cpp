/*
 * Tests the arguments of drawing operations. The noexcept predicates only answer yes or no, while
 * the check functions throw core::IllegalArgumentException with the names of the argument, the
 * component and the operation. No state is kept between calls.
 */
#include "layout/graphics/GraphicsArguments.h"

#include <cmath>
#include <string>

#include "core/Exception.h"
#include "core/String.h"

namespace tabra {

namespace {

// Below this a determinant is taken as 0 (the float epsilon).
constexpr float kSingularDeterminant = 1.1920929e-7f;

}  // namespace

bool isFiniteTransform(const GraphicsTransform& t) noexcept
{
    return std::isfinite(t.m11) && std::isfinite(t.m12) && std::isfinite(t.m21) && std::isfinite(t.m22) &&
           std::isfinite(t.dx) && std::isfinite(t.dy);
}

bool isInvertibleTransform(const GraphicsTransform& t) noexcept
{
    // The limit is absolute, so a scaling by 0.0001 both ways, with a determinant near 1e-8,
    // counts as singular. A NaN determinant fails the comparison and counts as singular too.
    return std::fabs(t.m11 * t.m22 - t.m21 * t.m12) >= kSingularDeterminant;
}

void checkWorldTransform(const GraphicsTransform& t, const char16_t* component, const char16_t* operation)
{
    // Only finiteness is required here; a singular transform passes.
    if (!isFiniteTransform(t))
        throw core::IllegalArgumentException(u"transform", component, operation,
                                             u"the transform has numbers that are not finite");
}

void checkPointList(const core::Point* points, int32_t count, const char16_t* component, const char16_t* operation)
{
    if (count < 0)
        throw core::IllegalArgumentException(u"count", component, operation,
                                             u"a count of " + core::string_ito(count) + u" points");
    // A null pointer is accepted for a count of 0, as there is nothing to read.
    if (count > 0 && !points)
        throw core::IllegalArgumentException(u"points", component, operation,
                                             u"no points given for a count of " + core::string_ito(count));
}

void checkCharacters(const char16_t* text, int32_t count, const char16_t* countName, const char16_t* component,
                     const char16_t* operation)
{
    if (!text && count > 0)
        throw core::IllegalArgumentException(u"text", component, operation,
                                             u"no characters given for a " + std::u16string(countName) + u" of " +
                                                 core::string_ito(count));
}

void checkStateDepth(size_t depth, const char16_t* component)
{
    // The depth is compared before the new state is added, so a depth equal to the maximum is
    // already refused.
    if (depth >= size_t{kMaxGraphicsStates})
        throw core::IllegalArgumentException(u"state", component, u"saveState",
                                             u"states nest at most " + core::string_ito(kMaxGraphicsStates) + u" deep");
}

bool hasFiniteAngles(double start, double sweep) noexcept { return std::isfinite(start) && std::isfinite(sweep); }

}  // namespace tabra

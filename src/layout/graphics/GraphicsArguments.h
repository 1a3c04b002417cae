#pragma once
// The argument checks that every graphics context (the raster context here, the PDF context of
// the PDF export) makes, so that all of them refuse and take the same arguments. A refusal is
// core::IllegalArgumentException naming the argument, the context's component and the operation.
//
// A world transform may be singular: drawing through it collapses onto a line or a point, which
// is legitimate content of a picture, so it is taken; only numbers that are not finite are
// refused. Gradients and patterns placed by a transform that is not finite or not invertible
// paint nothing, as do arcs whose angles are not finite.
#include <cstddef>
#include <cstdint>

#include "core/Geometry.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

// saveState nests at most this deep.
inline constexpr int32_t kMaxGraphicsStates = 1024;

bool isFiniteTransform(const GraphicsTransform& t) noexcept;
// |m11 m22 - m21 m12| is at least the float epsilon: the transform can be undone.
bool isInvertibleTransform(const GraphicsTransform& t) noexcept;

// Refuses a world transform with numbers that are not finite.
void checkWorldTransform(const GraphicsTransform& t, const char16_t* component, const char16_t* operation);
// Refuses a negative count and missing points for a positive count.
void checkPointList(const core::Point* points, int32_t count, const char16_t* component, const char16_t* operation);
// Refuses missing characters for a positive count (named countName: "length" or "count"); no
// characters with a count of 0 or less is no text.
void checkCharacters(const char16_t* text, int32_t count, const char16_t* countName, const char16_t* component,
                     const char16_t* operation);
// Refuses one more saved state when depth states are saved already and the limit is reached.
void checkStateDepth(size_t depth, const char16_t* component);
// An arc's angles (degrees) that can be drawn.
bool hasFiniteAngles(double start, double sweep) noexcept;

}  // namespace tabra

#pragma once
// The path object of graphics contexts: figures of lines and cubic curves in float coordinates.
#include "core/Com.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

// A new empty path (fill mode even-odd).
core::ComPtr<IGraphicsPath> createGraphicsPath();

}  // namespace tabra

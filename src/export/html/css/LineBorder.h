#pragma once
// The border a pool line draws as, and the grid line the writers add where a cell has none.
#include "core/Guid.h"
#include "core/Line.h"

namespace tabra::html {

// The line style of the grid lines the writers add: kind 1, width 1.
inline constexpr GUID kGridLineStyleClass = core::guid("{512877D9-5E77-4EBD-98F8-F5A5F5B46691}");

core::Y4Border gridBorder() noexcept;

// The border of a pool line: its kind, width and style class. This platform keeps no style
// designs, so a style line draws as its own fields too.
core::Y4Border lineBorder(const core::Y4Line& line) noexcept;

}  // namespace tabra::html

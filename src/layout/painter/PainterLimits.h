#pragma once
// Bounds of one paint pass, so that a huge rectangle or a run of hidden columns cannot make it
// take unbounded memory or time.
#include <cstddef>
#include <cstdint>

namespace tabra {

// The widest and tallest rectangle one pass paints, device units; a larger one is refused.
inline constexpr int32_t kMaxPaintExtent = 1 << 24;
// The most rows one pass paints; a larger rectangle is refused.
inline constexpr size_t kMaxPaintedRows = size_t{1} << 22;
// The most columns one pass walks in a row; the walk ends there.
inline constexpr int32_t kMaxColumnsWalked = 1 << 16;
// The most tiles of a background picture one pass draws; a smaller picture is refused.
inline constexpr int64_t kMaxBackgroundTiles = int64_t{1} << 20;

}  // namespace tabra

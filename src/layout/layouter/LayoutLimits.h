#pragma once
// The rows and columns the layouter measures, and the zooms it measures at. Heights and positions are kept in vectors indexed
// by row (and column), built one line after the other, so an index is limited to keep memory and
// time bounded: beyond the limit the layouter raises TabraLayouterException, and a position walk
// stops at the last line.
#include <cstdint>

namespace tabra {

// The last row and the last column the layouter measures: the largest sheet of the usual
// spreadsheet formats.
inline constexpr int32_t kLastLaidOutLine = (int32_t{1} << 20) - 1;

// Raises TabraLayouterException ("<what> <index> lies beyond the last one the layouter measures,
// <kLastLaidOutLine>") when index is above kLastLaidOutLine; what is "row" or "column".
void checkLaidOutLine(int64_t index, const char16_t* what);

// The zoom and scale factors the layouter takes, percent.
inline constexpr int32_t kMinZoomPercent = 1;
inline constexpr int32_t kMaxZoomPercent = 10000;

// Raises TabraLayouterException ("<what> <percent> lies outside 1..10000 percent") when percent is
// outside kMinZoomPercent..kMaxZoomPercent; what is "zoom" or "scale factor".
void checkZoomPercent(int32_t percent, const char16_t* what);

}  // namespace tabra

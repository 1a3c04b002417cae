#pragma once
// Limits of edits that make one record per row or column of an area: sizes and formats set on
// whole ranges of columns, column sets given to ranges of rows, heights set on ranges of rows.
// Reading never needs them: the getters walk records, not indexes (model/sheet/LineRuns.h).
#include <cstdint>
#include <limits>

namespace tabra {

// At most this many rows or columns get a record of their own in one edit: the largest sheet of
// the usual spreadsheet formats.
inline constexpr int64_t kMaxLinesPerEdit = int64_t{1} << 20;

// Raises core::IllegalArgumentException ("<count> <what> in one edit exceed the limit of ...")
// when count is above kMaxLinesPerEdit; what is "rows" or "columns".
void checkLinesPerEdit(int64_t count, const char16_t* what);

// An edit that makes a record for every line first..last (first <= last): each must be a row or
// column a cell may have (0..maximum), and one edit may make only so many. Checked before
// anything changes; line and lines name them ("row", "rows").
void checkLinesToCreate(int64_t first, int64_t last, int32_t maximum, const char16_t* line, const char16_t* lines);

// The largest row and column a cell may have: row + 1 and column + 1 must stay counts.
inline constexpr int32_t kMaxCellRow = std::numeric_limits<int32_t>::max() - 1;
inline constexpr int32_t kMaxCellColumn = std::numeric_limits<int32_t>::max() - 1;

// Whether a cell may have the row and column; the check raises core::IllegalArgumentException
// naming the row or column outside 0..its largest.
bool isCellPosition(int32_t row, int32_t column) noexcept;
void checkCellPosition(int32_t row, int32_t column);

// At most this many cells are created or changed one by one in one edit of an area.
inline constexpr int64_t kMaxCellsPerEdit = int64_t{1} << 24;

// Raises core::IllegalArgumentException ("<count> cells in one edit exceed the limit of ...")
// when count is above kMaxCellsPerEdit.
void checkCellsPerEdit(int64_t count);

// The row heights and column widths that a format can hold (signed 16-bit fields): a height
// is a number of quarter points, negative for an automatic height; a width is not negative.
inline constexpr int32_t kMaxRowHeight = std::numeric_limits<int16_t>::max();
inline constexpr int32_t kMaxColumnWidth = std::numeric_limits<int16_t>::max();

// Raises core::IllegalArgumentException naming the argument when value is outside
// minimum..maximum.
void checkSizeValue(const char16_t* argument, int64_t value, int64_t minimum, int64_t maximum);

}  // namespace tabra

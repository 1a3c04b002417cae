#pragma once
// The names under which areas and drawings without a name of their own are shown and found:
// the row-column address of an area (rows and columns numbered from 1), or D and a drawing's id.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "model/area/AreaRef.h"

namespace tabra {

class NamedAreaRef;

// The largest row or column number of a name: the number of the last index a cell may have.
inline constexpr uint64_t kMaxRowColumnNumber = std::numeric_limits<int32_t>::max();
// The largest drawing number of a name: drawing ids are unsigned 32-bit.
inline constexpr uint64_t kMaxDrawingNumber = std::numeric_limits<uint32_t>::max();

// "T" for the whole table; "R3" or "R3:R6" for rows; "C6" or "C1:C4" for columns; "R2C3" or
// "R2C3:R5C4" for a rectangle. Bounds are ordered first, so either corner order gives one name.
std::u16string areaToRowColumnName(const AreaRef& area);

// Reads a row-column name, letters in either case: "T"; "D" with an optional drawing number and
// nothing but blanks after it; "R"n, "R"n":R"k, "C"n, "C"n":C"k, "R"n"C"m and "R"n"C"m":R"k"C"j
// with numbers of at least one digit from 1 up. The result is an area record (kind kArea) whose
// area has ordered bounds and no owner, or a drawing record; nothing for any other text. A number
// above kMaxRowColumnNumber (kMaxDrawingNumber for a drawing) raises
// core::IllegalArgumentException: it names no row, column or drawing, and must not wrap into an
// open side.
std::optional<NamedAreaRef> parseRowColumnName(std::u16string_view text);

}  // namespace tabra

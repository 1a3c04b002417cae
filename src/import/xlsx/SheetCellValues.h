#pragma once
// What a worksheet cell's attributes and value text are read as: the kind its "t" gives, numbers,
// whole numbers. The sheet reader and the conditional formats' reading of numbers share them, so
// that both see the same number in a cell.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Numeric.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

// What a cell's "t" makes of its value; another type (or none) reads a number.
enum class CellType : uint8_t { Number, SharedString, Text, Error, Boolean, Date };

CellType cellType(std::u16string_view type) noexcept;
// A finite number in the text, as a double.
std::optional<double> doubleOf(std::u16string_view text);
// Decimal digits alone, at most UINT32_MAX.
std::optional<uint32_t> wholeOf(std::u16string_view text) noexcept;
// The exact decimal the file writes; a number the decimal type cannot read (".5") through the double.
std::optional<core::Numeric> numericOf(std::u16string_view text);
// From the start of a cell ("c") to its end: its value, the text of "v" or of the inline string
// "is", into value (whose storage is kept); false when the cell has none.
bool readCellValue(excel::XmlPartReader& part, std::u16string& value);

}  // namespace tabra::xlsx

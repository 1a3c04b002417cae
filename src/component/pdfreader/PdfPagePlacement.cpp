/*
 * Reads and writes the five placement fields by row number through a table of member pointers,
 * translating between the stored -1 and a script's Undefined.
 */
#include "component/pdfreader/PdfPagePlacement.h"

#include <cstdlib>

#include "core/ArgumentErrors.h"
#include "core/Numeric.h"

namespace tabra {

namespace {

constexpr int kWidthRow = 3;

// The order is that of the properties: row 0 is the page number, row 4 the height.
constexpr int32_t PdfPagePlacement::*kFields[PdfPagePlacement::kRows] = {
    &PdfPagePlacement::pageNumber, &PdfPagePlacement::left, &PdfPagePlacement::top, &PdfPagePlacement::width,
    &PdfPagePlacement::height};

bool isRow(int row) noexcept { return row >= 0 && row < PdfPagePlacement::kRows; }

}  // namespace

bool PdfPagePlacement::get(int row, core::GenericValue& out) const
{
    if (!isRow(row)) return false;
    const int32_t value = this->*kFields[row];
    if (value == -1) {
        out.clear();
        return true;
    }
    // Widening to 64 bits comes before abs, because the absolute value of the smallest int32_t,
    // 2147483648, doesn't fit 32 bits.
    const bool size = row >= kWidthRow;
    out.setNumeric(core::Numeric(size ? int64_t{std::abs(int64_t{value})} : int64_t{value}));
    return true;
}

bool PdfPagePlacement::set(int row, const core::GenericValue& value)
{
    if (!isRow(row)) return false;
    int32_t& target = this->*kFields[row];
    if (value.isUndefined()) {
        target = -1;
        return true;
    }
    if (!value.isNumber()) core::property_type_mismatch();
    target = value.getNumeric().toInt();
    return true;
}

}  // namespace tabra

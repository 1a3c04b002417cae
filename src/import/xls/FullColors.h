#pragma once
// The colours of BIFF8's newer records (XFEXT, DXFN extensions, conditional formats): a raw 32-bit
// RGB value, red in the low byte, and the full colour of kind, tint and value.
#include <cstdint>
#include <optional>

#include "model/excel/ExcelStyleRecords.h"

namespace tabra::xls {

class BiffReader;

// An opaque RGB colour of a raw value, red in the low byte.
excel::StyleColor rawColor(uint32_t value);

// A full colour: indexed, RGB or theme with its tint; none for an automatic colour or a kind not
// known. Reads its 8 bytes.
std::optional<excel::StyleColor> readFullColor(BiffReader& reader);

}  // namespace tabra::xls

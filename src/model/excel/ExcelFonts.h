#pragma once
// The document's log font of a font of the Excel style model, the font of a rich text's run
// laid over a cell's font, and the workbook's default font as the document's.
#include <cstdint>

#include "core/Font.h"
#include "model/excel/ExcelStyleRecords.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

// The default log font with the font's size (in tenths of a point), face, weight, italic,
// underline, strike-out, character set and family (Excel's family number in the family bits,
// with the default pitch; family 0, none, keeps the default family).
core::Y4LogFont logFontOf(const DifferentialFont& font);
// What a run's properties set of the font: bold, italic and underline when set (clear flags
// change nothing), and the character set, family, face and size when given. Strike-out is the
// cell's.
void applyRunFont(core::Y4LogFont& font, const DifferentialFont& run);

// Makes the font (an index of the document's font pool) the font of the document's default format.
void setDefaultFont(ITabraDocument& document, int32_t font);

}  // namespace tabra::excel

#pragma once
// Laying one cell format over another, as table styles and imported cell formats reach a cell.
#include "model/format/CellFormat.h"

namespace tabra {

struct ITabraDocument;

// Merges source into destination: the font always (the destination's face and size, the larger
// weight, italic, underline and strike-out of the two, pooled again); text, border, back and
// pattern colours and the pattern where the destination lacks them or override is set; each
// border the source has where the destination lacks it or override is set and the source's pool
// line is a visible one. Other properties of the destination stay.
void mergeCellFormat(CellFormat& destination, const CellFormat& source, bool override, ITabraDocument& document);

}  // namespace tabra

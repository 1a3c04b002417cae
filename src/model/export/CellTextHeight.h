#pragma once
// The height of a cell's text as the exporters reserve it beside a picture, and the font the
// text is measured with.
#include <cstdint>

#include "core/Font.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class CellFormat;
struct ITabraDocument;
struct ITabraLayouter;

// The component's default font with the format's font applied.
core::Font exportCellFont(ITabraDocument& document, const CellFormat& format);

// In vertical document units: 0 for a cell the document holds no record of; one line of the
// font for unrotated, unjustified, unwrapped single-line text; else the text laid out in the
// width of the cell's span.
int32_t getCellTextHeight(CellPosition cell, const CellFormat& format, ITabraDocument& document,
                          ITabraLayouter& layouter);

}  // namespace tabra

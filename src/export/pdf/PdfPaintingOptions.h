#pragma once
// How the PDF export paints a document's cells: its default mark, background and text colours,
// its language and its background picture, in colour or in black and white.
#include "layout/painter/ITabraContentPainter.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::pdf {

ContentPainterOptions exportPaintingOptions(ITabraDocument& document, bool blackAndWhite);

}  // namespace tabra::pdf

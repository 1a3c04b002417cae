#pragma once
// A cell picture without text, in its own size or scaled to a line, painted again at the size it
// is shown at, so that its image file holds what the page shows: a picture drawing of the cell's
// picture with an empty line, drawn by the writer's drawing painter.
#include <cstdint>

#include "core/Picture.h"
#include "export/html/css/PictureLayout.h"
#include "layout/render/IDrawingPainter.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::html {

// Whether a picture of the size mode is painted again: only without text, in own size (0, 4) or
// a line's height (7); an SVG picture is kept as it is when SVG pictures are kept.
bool paintsPictureAtShownSize(int32_t sizeMode, bool hasText, bool svgKept) noexcept;

// The document's picture of the number painted at the shown size as PNG; an empty picture for an
// empty size. The document gains the empty line and its format, as a drawing of it would.
core::Y4Picture pictureAtShownSize(ITabraDocument& document, IDrawingPainter& painter, uint64_t pictureNumber,
                                   int32_t sizeMode, PictureSize shown);

}  // namespace tabra::html

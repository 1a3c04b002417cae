#pragma once
// The hatches of hatch brushes as SVG paths over an 8 x 8 pattern cell, drawn in the pattern's
// stroke colour: the same cells the raster context fills (GraphicsBrush.h).
#include <cstdint>
#include <string>

namespace tabra::svg {

// "<path d=\"...\" stroke-width=\"1\" />" with one horizontal run per set stretch of a row; empty
// for a code without a hatch, whose pattern is then its background alone.
const std::u16string& hatchPatternPath(int32_t hatchCode);

}  // namespace tabra::svg

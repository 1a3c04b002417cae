/*
 * Turns the pixel corner of a cell box, which the layouter supplies, into the CSS offset that
 * moves the pattern tile onto the shared grid.
 */
#include "export/html/css/BackgroundPosition.h"

#include "core/String.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra::html {

namespace {

constexpr int32_t kTileSize = 8;
constexpr uint32_t kCombinedOnlyClient = 2;

}  // namespace

std::u16string backgroundPositionCss(int32_t x, int32_t y, bool separateAxes, uint32_t clientKind)
{
    // Remainders with the sign of the dividend, as the tile offsets count them.
    const int32_t a = x % kTileSize;
    const int32_t b = y % kTileSize;
    std::u16string out;
    if (separateAxes && clientKind != kCombinedOnlyClient) {
        // An x of 10 leaves 2 and gives 6px, so the tile starts at 16; an x of -3 gives 11px and
        // starts it at 8.
        if (a != 0) out += core::string_printf("background-position-x: %dpx; ", kTileSize - a);
        if (b != 0) out += core::string_printf("background-position-y: %dpx; ", kTileSize - b);
        return out;
    }
    if (a == 0 && b == 0) return out;
    return core::string_printf(" background-position: left %dpx top %dpx;", kTileSize - a, kTileSize - b);
}

std::u16string backgroundPositionOfCell(ITabraLayouter& layouter, const core::Rect* area, int32_t row,
                                        int32_t column)
{
    core::Rect box;
    // Equal bounds still name one cell; an inverted area falls back to the cell given by row and
    // column.
    if (area && area->right >= area->left && area->bottom >= area->top)
        layouter.areaRectInView(*area, box);
    else
        layouter.cellRectInView(row, column, box);
    return backgroundPositionCss(box.left, box.top, false, 0);
}

}  // namespace tabra::html

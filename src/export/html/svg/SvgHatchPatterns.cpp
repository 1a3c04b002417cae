/*
 * Turns the bit rows of the hatch cells into path text, one horizontal line for each run of set
 * bits. The texts for all codes are built together on the first call, and hatchPatternPath then
 * returns references into that table.
 */
#include "export/html/svg/SvgHatchPatterns.h"

#include <array>

#include "export/html/svg/SvgNumbers.h"
#include "layout/graphics/GraphicsBrush.h"

namespace tabra::svg {

namespace {

std::u16string pathOfRows(const std::array<uint8_t, kHatchCellSize>& rows)
{
    std::u16string runs;
    for (int32_t y = 0; y < kHatchCellSize; ++y) {
        int32_t a = 0;
        while (a < kHatchCellSize) {
            // The highest bit is the leftmost pixel: the row 11000001 gives runs from 0 to 2 and
            // from 7 to 8.
            auto set = [&rows, y](int32_t x) { return (rows[size_t(y)] >> (kHatchCellSize - 1 - x)) & 1; };
            if (!set(a)) {
                ++a;
                continue;
            }
            int32_t b = a;
            while (b < kHatchCellSize && set(b)) ++b;
            // The line runs through the middle of the row, so its width of 1 covers exactly that
            // row.
            runs += u" M " + integerText(a) + u" " + integerText(y) + u".5 H " + integerText(b);
            a = b;
        }
    }
    return u"<path d=\"" + runs + u"\" stroke-width=\"1\" />";
}

using Table = std::array<std::u16string, kLastHatchCode + 1>;

Table buildTable()
{
    Table table;
    for (int32_t code = 0; code <= kLastHatchCode; ++code) table[size_t(code)] = pathOfRows(hatchRows(code));
    return table;
}

}  // namespace

const std::u16string& hatchPatternPath(int32_t hatchCode)
{
    static const Table kTable = buildTable();
    static const std::u16string kNone;
    if (hatchCode < 0 || hatchCode > kLastHatchCode) return kNone;
    return kTable[size_t(hatchCode)];
}

}  // namespace tabra::svg

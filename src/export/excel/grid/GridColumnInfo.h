#pragma once
// The columns of a sheet's grid as the spreadsheet formats describe them: one entry per grid
// column with its width, visibility and outline level. A writer turns each entry into its own column record; the
// cell format of a column is named by the default-set column whose effective format it takes.
#include <cstdint>
#include <vector>

namespace tabra {

class SheetGrid;
struct ColumnOutline;
struct ITabraDocument;
struct ITabraLayouter;

struct GridColumnInfo {
    // The format's source: a column of the default column set, or the document's default format.
    static constexpr int32_t kDefaultFormat = -1;

    uint32_t column = 0;  // the grid column
    // 1/256 of the width of the digit zero, taken as 6 device pixels.
    uint16_t width = 0;
    int32_t formatColumn = kDefaultFormat;
    bool hidden = false;
    uint8_t outlineLevel = 0;  // 0 to 7
    bool collapsed = false;    // never set: the outline of columns does not collapse

    // The options word of a column record: bit 0 hidden, bits 8 to 10 the outline level, bit 12
    // collapsed.
    uint16_t options() const noexcept;
    friend bool operator==(const GridColumnInfo&, const GridColumnInfo&) = default;
};

// The widths in the second layouter's device pixels; a column of the default set is hidden only
// when the grid met no other column set.
std::vector<GridColumnInfo> buildColumnInfo(const SheetGrid& grid, ITabraDocument& document, ITabraLayouter& rowLayouter,
                                            const ColumnOutline& outline);

// The default column width in whole characters.
uint16_t defaultColumnWidthCharacters(uint16_t width) noexcept;

}  // namespace tabra

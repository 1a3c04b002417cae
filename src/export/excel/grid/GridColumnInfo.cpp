/*
 * Builds one entry per grid column in passes that depend on each other. The default column set's
 * boundaries give the first entries, with width, format column and visibility; plain entries then
 * fill up to the grid's column count. Last, the outline levels are laid over the finished list
 * through the boundaries of the grouping set, which may divide the grid differently.
 */
#include "export/excel/grid/GridColumnInfo.h"

#include <algorithm>
#include <limits>

#include "core/Narrow.h"
#include "export/excel/grid/OutlineMap.h"
#include "export/excel/grid/SheetGrid.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/UnitScale.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

constexpr uint16_t kHiddenOption = 0x0001;
constexpr int kOutlineLevelShift = 8;
constexpr uint16_t kCollapsedOption = 0x1000;
constexpr uint8_t kDeepestOutlineLevel = 7;
// Column widths count 1/256 of a character of 6 pixels.
constexpr int64_t kWidthUnitsPerCharacter = 256;
constexpr int64_t kPixelsPerCharacter = 6;
constexpr uint16_t kEighthsPerCharacter = 8;

uint16_t widthOf(const SheetGrid& grid, const ZoomScale* metrics, uint32_t column)
{
    const auto line = core::narrow<int32_t>(column);
    const int32_t units = grid.gridLineX(line + 1) - grid.gridLineX(line);
    // Multiplying first keeps the fraction of a character: 64 pixels give 64 * 256 / 6 = 2730.
    // From 1536 pixels on the result is held at 65535, and without metrics the width is 0.
    const int64_t pixels = metrics ? UnitScale::toDevice(*metrics, units) : 0;
    return static_cast<uint16_t>(std::clamp<int64_t>(pixels * kWidthUnitsPerCharacter / kPixelsPerCharacter, 0,
                                                      std::numeric_limits<uint16_t>::max()));
}

}  // namespace

uint16_t GridColumnInfo::options() const noexcept
{
    uint16_t options = hidden ? kHiddenOption : 0;
    // Level 3 on a hidden column gives 0x0301; a level above 7 is lowered to 7 first, as the mask
    // alone would turn 8 into 0.
    options |= static_cast<uint16_t>((std::min(outlineLevel, kDeepestOutlineLevel) & 0x7) << kOutlineLevelShift);
    if (collapsed) options |= kCollapsedOption;
    return options;
}

std::vector<GridColumnInfo> buildColumnInfo(const SheetGrid& grid, ITabraDocument& document, ITabraLayouter& rowLayouter,
                                            const ColumnOutline& outline)
{
    const ZoomScale* metrics = rowLayouter.getMetrics();
    std::vector<GridColumnInfo> columns;
    const uint32_t count = grid.gridColumnCount();
    columns.reserve(count);

    const core::ComPtr<ColumnSet> defaultSet = document.getDefaultColumnSet();
    const SheetGrid::Boundaries& xs = grid.columnBoundariesOf(defaultSet.get());
    const bool singleSet = grid.columnSetBoundaries().size() == 1;
    // Boundaries 0, 2, 3 mean that column 0 covers grid columns 0 and 1, and column 1 covers grid
    // column 2. Writing the test as c + 1 keeps an empty list from wrapping around.
    for (size_t c = 0; c + 1 < xs.size(); ++c) {
        const auto column = core::narrow<int32_t>(c);
        const bool hidden = singleSet && document.isColumnHidden(column, defaultSet.get());
        for (uint32_t g = xs[c]; g < xs[c + 1] && g < count; ++g)
            columns.push_back(
                {.column = g, .width = widthOf(grid, metrics, g), .formatColumn = column, .hidden = hidden});
    }
    // Grid columns past the default set's last boundary stay visible and keep the default format.
    // Counting on from the list's size needs the entries before to be in grid order without gaps,
    // as does the indexing by g below.
    for (auto g = static_cast<uint32_t>(columns.size()); g < count; ++g)
        columns.push_back({.column = g, .width = widthOf(grid, metrics, g)});

    const SheetGrid::Boundaries& grouped = grid.columnBoundariesOf(outline.groupingSet.get());
    for (size_t c = 0; c + 1 < grouped.size(); ++c) {
        const int32_t level = outlineStateAt(outline.map, core::narrow<int32_t>(c)).level;
        if (level < 1) continue;
        // Limited before the narrowing, since a level of 256 would otherwise become 0.
        const auto written = static_cast<uint8_t>(std::min<int32_t>(level, kDeepestOutlineLevel));
        for (uint32_t g = grouped[c]; g < grouped[c + 1] && g < columns.size(); ++g) columns[g].outlineLevel = written;
    }
    return columns;
}

// The division drops a part character: 70 gives 8, and a width below 8 gives 0.
uint16_t defaultColumnWidthCharacters(uint16_t width) noexcept
{
    return static_cast<uint16_t>(width / kEighthsPerCharacter);
}

}  // namespace tabra

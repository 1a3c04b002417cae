// Which fills have a pattern tile, and the key that tells one tile from another.
#include <gtest/gtest.h>

#include <optional>

#include "layout/render/FormatPatternTile.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

TEST(FormatPatternTileTest, OnlyARealPatternHasATileKeyedByItsPoolColours)
{
    struct Case {
        std::optional<uint32_t> pattern;
        std::optional<uint32_t> patternColor;
        std::optional<uint32_t> backColor;
        std::optional<FormatPatternTile> tile;
    };
    const Case cases[] = {
        {std::nullopt, 3, 4, std::nullopt},  // no pattern
        {0, 3, 4, std::nullopt},             // none
        {255, 3, 4, std::nullopt},           // no fill
        {5, 3, 4, FormatPatternTile{5, 3, 4}},
        {17, std::nullopt, 0, FormatPatternTile{17, -1, 0}},
        {1, std::nullopt, std::nullopt, FormatPatternTile{1, -1, -1}},
    };
    for (const Case& c : cases) {
        CellFormat format;
        if (c.pattern) format.setProperty(kPropPattern, *c.pattern);
        if (c.patternColor) format.setProperty(kPropPatternColor, *c.patternColor);
        if (c.backColor) format.setProperty(kPropBackColor, *c.backColor);
        EXPECT_EQ(formatPatternTile(format), c.tile) << c.pattern.value_or(999);
    }
    // The same pattern in other colours is another tile.
    EXPECT_LT((FormatPatternTile{5, 3, 4}), (FormatPatternTile{5, 3, 5}));
}

}  // namespace
}  // namespace tabra

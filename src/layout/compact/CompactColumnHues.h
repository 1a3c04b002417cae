#pragma once
// The hues that tell the columns of a rearranged band apart once they stand on several lines:
// every source column gets one of seven hues 43 degrees apart, unlike the hues of the other
// columns placed in the same target column and far enough (in L*a*b*) from the text colours
// already shown there. A placed area's text colour is then taken from the hues of its columns.
#include <cstdint>
#include <optional>
#include <vector>

namespace tabra {

class CompactColumnHues {
public:
    static constexpr int32_t kNoHue = -1;
    static constexpr int32_t kHueCount = 7;
    static constexpr int32_t kHueStep = 43;
    // What an area of several columns adds to its hue per column beyond the first.
    static constexpr int32_t kHuePerExtraColumn = 15;
    // Below this L*a*b* distance a hue is too close to a text colour of its target column.
    static constexpr double kMinTextDistance = 20;
    static constexpr double kSaturation = 0.8;
    static constexpr double kValue = 0.7;

    // targets: the target column of every source column; textColors: per target column the RGB
    // text colours (0x00BBGGRR) its cells show. A target outside textColors shows none.
    CompactColumnHues(const std::vector<int32_t>& targets, const std::vector<std::vector<uint32_t>>& textColors);

    // The hue in degrees of the source column, kNoHue when all seven were rejected or the column
    // is outside the band.
    int32_t hueOf(int32_t column) const;
    // The RGB colour of an area over the source columns first to last: the largest of their
    // hues plus kHuePerExtraColumn for each column beyond the first; none when that is below 0.
    std::optional<uint32_t> areaColor(int32_t first, int32_t last) const;

private:
    std::vector<int32_t> hues_;
};

}  // namespace tabra

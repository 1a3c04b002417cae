/*
 * Deals out one hue per source column on construction and later turns a run of source columns into
 * a single RGB colour. All the choosing happens in the constructor, from the target columns and
 * the text colours shown there; the two queries only read its outcome.
 */
#include "layout/compact/CompactColumnHues.h"

#include <algorithm>
#include <map>
#include <set>

#include "layout/compact/CompactColors.h"

namespace tabra {

namespace {

constexpr int32_t kFullCircle = 360;

uint32_t colorOfHue(double hue) noexcept
{
    return hsvToRgb(hue, CompactColumnHues::kSaturation, CompactColumnHues::kValue);
}

}  // namespace

CompactColumnHues::CompactColumnHues(const std::vector<int32_t>& targets,
                                     const std::vector<std::vector<uint32_t>>& textColors)
    : hues_(targets.size(), kNoHue)
{
    static const std::vector<uint32_t> kNoColors;
    std::map<int32_t, std::set<int32_t>> huesOfTarget;
    // Every rejected try of the band moves the later columns' first candidate on as well.
    int64_t rejected = 0;
    for (size_t column = 0; column < targets.size(); ++column) {
        const int32_t target = targets[column];
        const std::vector<uint32_t>& shown =
            target >= 0 && static_cast<size_t>(target) < textColors.size() ? textColors[static_cast<size_t>(target)] : kNoColors;
        std::set<int32_t>& taken = huesOfTarget[target];
        for (int32_t attempt = 0; attempt < kHueCount; ++attempt) {
            // Columns 0, 1 and 2 first try the hues 0, 43 and 86. If column 1 is refused 43 it
            // takes 86, and column 2 then starts at 129 instead of 86.
            const auto candidate = static_cast<int32_t>((static_cast<int64_t>(column) + rejected) % kHueCount);
            const int32_t hue = candidate * kHueStep;
            const uint32_t color = colorOfHue(hue);
            const bool tooClose = std::any_of(shown.begin(), shown.end(),
                                              [color](uint32_t text) { return labDistance(color, text) < kMinTextDistance; });
            // The order of the two tests matters: a hue refused for its closeness to a text colour
            // is not entered as taken.
            if (!tooClose && taken.insert(hue).second) {
                hues_[column] = hue;
                break;
            }
            ++rejected;
        }
    }
}

int32_t CompactColumnHues::hueOf(int32_t column) const
{
    return column >= 0 && static_cast<size_t>(column) < hues_.size() ? hues_[static_cast<size_t>(column)] : kNoHue;
}

std::optional<uint32_t> CompactColumnHues::areaColor(int32_t first, int32_t last) const
{
    if (last < first) return std::nullopt;
    int32_t largest = kNoHue;
    for (int32_t column = first; column <= last; ++column) largest = std::max(largest, hueOf(column));
    // Hues of 0, 43 and 86 give 86 + 2 * 15 = 116. The sum can pass 360, so it is wrapped below.
    const int64_t hue = int64_t{largest} + int64_t{kHuePerExtraColumn} * (int64_t{last} - first);
    if (hue < 0) return std::nullopt;
    return colorOfHue(static_cast<double>(hue % kFullCircle));
}

}  // namespace tabra

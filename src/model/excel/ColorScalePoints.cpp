/*
 * Places colour-scale points on a block's values and interpolates the colour between two points.
 * Both functions compute in core::Numeric and keep no state; the values must come in ascending
 * order, since the first and last serve as the extremes.
 */
#include "model/excel/ColorScalePoints.h"

#include <algorithm>

namespace tabra::excel {

std::optional<core::Numeric> colorScalePoint(std::u16string_view type, std::u16string_view val,
                                             const std::vector<core::Numeric>& distinctValues)
{
    if (distinctValues.empty()) return std::nullopt;
    const core::Numeric& smallest = distinctValues.front();
    const core::Numeric& largest = distinctValues.back();
    // Both extremes return before val is parsed, so its content does not matter for them.
    if (type == u"min") return smallest;
    if (type == u"max") return largest;
    core::Numeric given;
    if (!core::Numeric::parse(val, given)) return std::nullopt;
    const core::Numeric hundred(100);
    if (type == u"num") return given;
    if (given > hundred) return std::nullopt;
    if (type == u"percent") {
        // For values 10, 20, 40 and 50 percent the threshold is 25, and the point becomes 40, the
        // first value not below it.
        const core::Numeric threshold = smallest + (largest - smallest) * given / hundred;
        return *std::lower_bound(distinctValues.begin(), distinctValues.end(), threshold);
    }
    if (type != u"percentile") return std::nullopt;
    const size_t n = distinctValues.size();
    const core::Numeric q = std::max(given, core::Numeric()) / hundred;
    // With four values, 50 gives k = 1 and rank 2, equal to next, so the second and third values
    // are averaged; 90 gives k = 2 and rank 3.6, above next, so the fourth is taken.
    const size_t k = static_cast<size_t>((core::Numeric(static_cast<uint64_t>(n - 1)) * q).floor().toInt64());
    const core::Numeric rank = core::Numeric(static_cast<uint64_t>(n)) * q;
    const core::Numeric next(static_cast<uint64_t>(k + 1));
    // The index after the last value (a percentile of 100) stays on the last value.
    const size_t above = std::min(k + 1, n - 1);
    if (next < rank) return distinctValues[above];
    if (next > rank) return distinctValues[k];
    return (distinctValues[k] + distinctValues[above]) / core::Numeric(2);
}

RgbTriple colorScaleColor(const core::Numeric& x, const core::Numeric& p1, const RgbTriple& c1, const core::Numeric& p2,
                          const RgbTriple& c2)
{
    if (x < p1) return c1;
    if (x > p2) return c2;
    const core::Numeric span = p2 - p1;
    // Keeps the division below from dividing by zero.
    if (span.isZero()) return c1;
    RgbTriple result{};
    const core::Numeric half = core::Numeric::fromString(u"0.5");
    // Halfway from 0 to 255 is 127.5 and becomes 128; halfway from 255 down to 0 also gives 128,
    // because floor works on the signed offset.
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = ((x - p1) * core::Numeric(c2[i] - c1[i]) / span + half).floor().toInt() + c1[i];
    return result;
}

}  // namespace tabra::excel

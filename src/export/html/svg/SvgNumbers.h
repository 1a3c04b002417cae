#pragma once
// Numbers as SVG and CSS read them: "." as the decimal point and no grouping, whatever number
// format the thread or process uses.
#include <cstdint>
#include <string>

namespace tabra::svg {

// The decimal integer.
std::u16string integerText(int64_t value);
// The shortest decimal that reads back as the same double (path coordinates).
std::u16string shortestText(double value);
// The value with this many digits after the point, as printf's "%.<digits>f" gives in the C locale.
std::u16string fixedText(double value, int digits = 6);
// Six significant digits without trailing zeros, as printf's "%g" gives in the C locale.
std::u16string generalText(double value);
// Rounds half away from zero to an integer, saturating at the 32-bit limits.
int32_t roundedInt(double value);
// The value held at the 32-bit limits (sums of coordinates).
int32_t clampedInt(int64_t value);

}  // namespace tabra::svg

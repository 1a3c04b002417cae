/*
 * Formats doubles as decimal text; the other formatters go through appendNumber and share its
 * rules.
 */
#include "export/pdf/PdfContentNumbers.h"

#include <charconv>
#include <cmath>

namespace tabra::pdf {

// Halves go up: 0.125 gives 0.13, -0.125 gives -0.12.
double round2(double value) noexcept { return std::floor(value * 100 + 0.5) / 100; }

void appendNumber(std::string& out, double value)
{
    char buffer[400];  // enough for every finite double with two decimals
    // PDF has no notation for infinity or NaN, so both become 0.00.
    if (!std::isfinite(value)) value = 0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    out.append(buffer, result.ptr);
}

std::string formatNumber(double value)
{
    std::string out;
    appendNumber(out, value);
    return out;
}

void appendNumbers(std::string& out, std::initializer_list<double> values)
{
    bool first = true;
    for (double value : values) {
        if (!first) out += ' ';
        appendNumber(out, value);
        first = false;
    }
}

}  // namespace tabra::pdf

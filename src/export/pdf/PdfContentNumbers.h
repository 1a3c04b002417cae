#pragma once
// Numbers in content streams: two decimals, a point before them whatever the thread's number
// format, as "%.2f" writes them.
#include <initializer_list>
#include <string>

namespace tabra::pdf {

// Device units per point on the export road (600 dots per inch), the exact decimal every page has
// been written with.
inline constexpr double kDeviceUnitsPerPoint = 8.33333333;

// floor(v x 100 + 0.5) / 100.
double round2(double value) noexcept;
// value with two decimals.
std::string formatNumber(double value);
void appendNumber(std::string& out, double value);
// The numbers separated by single blanks.
void appendNumbers(std::string& out, std::initializer_list<double> values);

}  // namespace tabra::pdf

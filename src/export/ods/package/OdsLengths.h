#pragma once
// Lengths as the ODS parts write them: millimetres with up to three decimals and "mm", from the
// document's units: layout units (1/288 inch) down the sheet, column units (eighths of the
// width of "X") across it.
#include <cstdint>
#include <string>

namespace tabra {
struct ZoomScale;
}

namespace tabra::ods {

std::u16string millimetresText(double millimetres);
double layoutUnitsToMillimetres(int64_t units);
// w x charWidth x 25.4 / (dpiX x 8); the fixed character width in quarter points stands for
// the measured one when the metrics have none.
double columnUnitsToMillimetres(int64_t units, const ZoomScale& metrics);

}  // namespace tabra::ods

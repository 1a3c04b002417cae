#pragma once
// The conditions of style:map elements, evaluated for a cell's content text (office:value, the
// serial day of a date, the boolean's text) while the cell's appearance is built:
// - cell styles: "cell-content()" with an operator and an operand, "cell-content-is-between(a,b)"
//   and "cell-content-is-not-between(a,b)";
// - data styles: "value()" with an operator and an operand.
// Numbers (a sign and an exponent allowed) compare as decimals, texts in double quotes as texts
// (quotes included, code unit by code unit); otherwise only "=" and "!=" hold, comparing truth
// values. Any other condition is false.
#include <string_view>

#include "import/ods/numbers/OdsStyleMap.h"

namespace tabra::ods {

bool matchCellContentCondition(std::u16string_view condition, std::u16string_view content);
// The condition of a data style's map; false without a map.
bool matchValueCondition(std::u16string_view condition, std::u16string_view content);
bool matchValueCondition(const OdsStyleMapRecord* map, std::u16string_view content);

}  // namespace tabra::ods

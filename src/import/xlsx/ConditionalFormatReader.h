#pragma once
// Reading a worksheet's "conditionalFormatting" elements into blocks of rules.
#include <cstdint>

namespace tabra::excel {
class ConditionalFormats;
class XmlPartReader;
}

namespace tabra::xlsx {

struct SheetOutcome;

// On the start of "conditionalFormatting": keeps its rules over its ranges in formats, the ranges
// in document rows from rowOffset and cut to the sheet's extent so far (ranges outside it are
// dropped), as far as formats has parts left for them.
void readConditionalFormatting(excel::XmlPartReader& part, const SheetOutcome& extent, int32_t rowOffset,
                               excel::ConditionalFormats& formats);

}  // namespace tabra::xlsx

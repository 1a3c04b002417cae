#pragma once
// The time periods of conditional-format rules ("today", "last7Days", "lastMonth" ...).
#include <string_view>

#include "core/Date.h"
#include "core/Numeric.h"
#include "model/excel/ExcelSerialDate.h"

namespace tabra::excel {

// Whether the date of the serial value lies in the period relative to now. Days, weeks (from
// Sunday) and months are compared as running numbers, so periods reach across month and year
// ends; "last7Days" is today and the six days before it. Negative serials, serials beyond the
// last date and unknown periods never match.
bool matchTimePeriod(std::u16string_view period, const core::Numeric& serial, const core::Date& now,
                     ExcelDateSystem system = ExcelDateSystem::Since1900);

}  // namespace tabra::excel

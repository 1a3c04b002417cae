#pragma once
// Excel serial dates: days since the start of the workbook's date system with the time of day as
// the fraction.
#include <string_view>

#include "core/Date.h"
#include "core/Numeric.h"

namespace tabra::excel {

enum class ExcelDateSystem {
    Since1900,  // serial 1 is 1900-01-01; the 29 February 1900 that Excel counts is read as the 28th
    Since1904,  // serial 0 is 1904-01-01 (workbooks with "date1904")
};

// 1900-01-01 00:00:00, the day of serials 0 and 1 in the 1900 system.
inline const core::Date kSerialDateBase{1900, 1, 1};

// The date of a serial number text (0 when it holds no number), to the whole second. Serials
// below 1 of the 1900 system read as 1900-01-01 with their time of day. A serial beyond
// 9999-12-31 raises core::IllegalArgumentException.
core::Date serialToDate(std::u16string_view serialText, ExcelDateSystem system = ExcelDateSystem::Since1900);
// The same of a serial number.
core::Date serialToDate(const core::Numeric& serial, ExcelDateSystem system = ExcelDateSystem::Since1900);

}  // namespace tabra::excel

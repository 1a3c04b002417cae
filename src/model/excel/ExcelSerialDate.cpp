/*
 * Turns Excel serial numbers into dates by counting days from a base that depends on the date
 * system. The text overload parses and hands over to the numeric one, which splits the serial into
 * whole days and a fraction, corrects the day count, and adds both to the base as whole seconds.
 */
#include "model/excel/ExcelSerialDate.h"

#include <cmath>

#include "core/Exception.h"
#include "core/Numeric.h"

namespace tabra::excel {

namespace {

const core::Date kBase1904{1904, 1, 1};
// Serial 61 is 1900-03-01, 59 days after the base; serials from 2 to 60 are one day nearer to it.
constexpr int64_t kFirstTrueSerial1900 = 61;
constexpr int64_t kLeapDaySerial1900 = 60;
// The largest serial of the 1900 system, 9999-12-31.
constexpr double kMaxSerial = 2958465.0;

}  // namespace

core::Date serialToDate(std::u16string_view serialText, ExcelDateSystem system)
{
    core::Numeric value;
    // Drops whatever a failed parse may have left, so such a text counts as serial 0.
    if (!core::Numeric::parse(serialText, value)) value = core::Numeric();
    return serialToDate(value, system);
}

core::Date serialToDate(const core::Numeric& value, ExcelDateSystem system)
{
    // Rounding down keeps the fraction non-negative: -0.25 splits into -1 and 0.75, which the 1900
    // system reads as 18:00 on 1900-01-01.
    const core::Numeric whole = value.floor();
    const double fraction = (value - whole).toDouble();
    const double wholeDays = whole.toDouble();
    if (wholeDays > kMaxSerial)
        throw core::IllegalArgumentException(u"serial", u"tabra", u"ExcelSerialDate", u"The serial date is beyond 9999-12-31");
    double days = 0;
    const core::Date* base = &kSerialDateBase;
    if (system == ExcelDateSystem::Since1904) {
        base = &kBase1904;
        days = std::max(wholeDays, 0.0);
    } else if (wholeDays >= kFirstTrueSerial1900) {
        days = wholeDays - 2;
    } else if (wholeDays >= 1) {
        // Serials 59 and 60 both give 58 days, 1900-02-28; serial 61 takes the branch above and
        // gives 59, 1900-03-01.
        days = std::min<double>(wholeDays, kLeapDaySerial1900 - 1) - 1;
    }
    // Rounding may carry into the next day: 1.999999 gives 86400 seconds, midnight of 1900-01-02.
    const double seconds = std::round((days + fraction) * 86400.0);
    return base->addSeconds(static_cast<int64_t>(seconds));
}

}  // namespace tabra::excel

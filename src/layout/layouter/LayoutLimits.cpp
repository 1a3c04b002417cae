/*
 * Guards the layouter's line indexes and zoom percentages: a value in range returns silently, any
 * other raises a TabraLayouterException whose code tells the two cases apart.
 */
#include "layout/layouter/LayoutLimits.h"

#include <string>

#include "core/Utf.h"
#include "model/common/TabraException.h"

namespace tabra {

namespace {

// The layouter's error codes of an index beyond the measured lines and of a zoom out of range.
constexpr int32_t kLineBeyondLimitCode = 1;
constexpr int32_t kZoomOutOfRangeCode = 2;

std::u16string decimal(int64_t value) { return core::utf8_to_utf16(std::to_string(value)); }

}  // namespace

void checkLaidOutLine(int64_t index, const char16_t* what)
{
    // The last index itself passes: 1048575 is accepted and 1048576 raises. Negative indexes pass
    // too, so this is no check of the lower bound.
    if (index <= kLastLaidOutLine) return;
    throw TabraLayouterException(kLineBeyondLimitCode, std::u16string(what) + u" " + decimal(index) +
                                                           u" lies beyond the last one the layouter measures, " +
                                                           decimal(kLastLaidOutLine));
}

void checkZoomPercent(int32_t percent, const char16_t* what)
{
    // Both bounds are allowed: 1 and 10000 pass, 0 and 10001 raise.
    if (percent >= kMinZoomPercent && percent <= kMaxZoomPercent) return;
    throw TabraLayouterException(kZoomOutOfRangeCode, std::u16string(what) + u" " + decimal(percent) + u" lies outside " +
                                                          decimal(kMinZoomPercent) + u".." + decimal(kMaxZoomPercent) +
                                                          u" percent");
}

}  // namespace tabra

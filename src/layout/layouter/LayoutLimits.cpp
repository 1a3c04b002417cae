#include "layout/layouter/LayoutLimits.h"

#include <string>

#include "core/Utf.h"
#include "model/common/TabraException.h"

namespace tabra {

namespace {

// The layouter's error code of an index beyond the measured lines.
constexpr int32_t kLineBeyondLimitCode = 1;

std::u16string decimal(int64_t value) { return core::utf8_to_utf16(std::to_string(value)); }

}  // namespace

void checkLaidOutLine(int64_t index, const char16_t* what)
{
    if (index <= kLastLaidOutLine) return;
    throw TabraLayouterException(kLineBeyondLimitCode, std::u16string(what) + u" " + decimal(index) +
                                                           u" lies beyond the last one the layouter measures, " +
                                                           decimal(kLastLaidOutLine));
}

}  // namespace tabra

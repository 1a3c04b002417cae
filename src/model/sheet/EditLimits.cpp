#include "model/sheet/EditLimits.h"

#include <string>

#include "core/Exception.h"
#include "core/Utf.h"

namespace tabra {

namespace {

std::u16string number(int64_t value)
{
    return core::utf8_to_utf16(std::to_string(value));
}

}  // namespace

void checkLinesPerEdit(int64_t count, const char16_t* what)
{
    if (count <= kMaxLinesPerEdit) return;
    throw core::IllegalArgumentException(what, u"tabra", u"TabraInt",
                                         number(count) + u" " + what + u" in one edit exceed the limit of " +
                                             number(kMaxLinesPerEdit));
}

void checkSizeValue(const char16_t* argument, int64_t value, int64_t minimum, int64_t maximum)
{
    if (value >= minimum && value <= maximum) return;
    throw core::IllegalArgumentException(argument, u"tabra", u"TabraInt",
                                         std::u16string(argument) + u" " + number(value) + u" is outside " + number(minimum) +
                                             u".." + number(maximum));
}

}  // namespace tabra

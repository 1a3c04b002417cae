/*
 * Folds only ASCII capitals and trims nothing, so a padded " true", "0" and the empty string all
 * read as false.
 */
#include "model/excel/BooleanAttribute.h"

namespace tabra::excel {

bool parseBool(std::u16string_view value) noexcept
{
    if (value == u"1") return true;
    if (value.size() != 4) return false;
    constexpr std::u16string_view kTrue = u"true";
    for (size_t i = 0; i < 4; ++i) {
        const char16_t c = value[i];
        if ((c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c) != kTrue[i]) return false;
    }
    return true;
}

}  // namespace tabra::excel

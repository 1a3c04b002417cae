/*
 * Rewrites imported names in place, numbering an empty one before unsuitable characters are
 * replaced.
 */
#include "model/area/ImportedAreaNames.h"

#include "core/String.h"

namespace tabra {

void sanitizeAreaName(std::u16string& name)
{
    for (char16_t& c : name)
        if (!core::is_alnum(c) && c != u'_') c = u'_';
    if (name.empty() || !(core::is_alpha(name.front()) || name.front() == u'_')) name.insert(0, 1, u'_');
}

void makeValidAreaName(std::u16string& name, uint32_t index)
{
    if (name.empty()) {
        // Widened before adding, so the largest index gives 4294967296 and does not wrap to 0.
        const std::string number = std::to_string(uint64_t{index} + 1);
        name = u"_" + std::u16string(number.begin(), number.end());
    }
    sanitizeAreaName(name);
}

}  // namespace tabra

/*
 * Both resets call the object's own setter with its empty value, adding no logic.
 */
#include "component/format/FormatAccessCommon.h"

namespace tabra {

void resetName(IFormatAccess& format) { format.setName(std::u16string_view()); }

void resetContainsValue(IFormatAccess& format) { format.setContainsValue(false); }

}  // namespace tabra

#pragma once
// Format operations written once against IFormatAccess, for every object that implements it.
#include "component/format/IFormatAccess.h"

namespace tabra {

// Removes the name of the object (setName with the empty name).
void resetName(IFormatAccess& format);
// Takes the value type, the control and the value away (setContainsValue with false).
void resetContainsValue(IFormatAccess& format);

}  // namespace tabra

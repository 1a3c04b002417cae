#pragma once
// Format operations written once against IFormatAccess, for every object that implements it, and
// the check of the names that areas and drawings take.
#include <string_view>

#include "model/interface/IFormatAccess.h"

namespace tabra {

class NamedAreaRef;
struct ITabraDocument;

// Removes the name of the object (setName with the empty name).
void resetName(IFormatAccess& format);
// Takes the value type, the control and the value away (setContainsValue with false).
void resetContainsValue(IFormatAccess& format);

// Whether a non-empty name is to be given to what own designates: false when the name already
// names it. A name that is no identifier, that reads as an area address, or that another named
// item holds (in any letter case) raises a script error, as the names of embedded tables do.
bool acceptNewName(ITabraDocument& document, std::u16string_view name, const NamedAreaRef& own);

}  // namespace tabra

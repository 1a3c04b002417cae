#pragma once
// The check of the names that areas and drawings take.
#include <string_view>

namespace tabra {

class NamedAreaRef;
struct ITabraDocument;

// Whether a non-empty name is to be given to what own designates: false when the name already
// names it. A name that is no identifier, that reads as an area address, or that another named
// item holds (in any letter case) raises a script error, as the names of embedded tables do.
bool acceptNewName(ITabraDocument& document, std::u16string_view name, const NamedAreaRef& own);

}  // namespace tabra

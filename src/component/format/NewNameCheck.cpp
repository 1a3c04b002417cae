/*
 * Tests a candidate name against identifier syntax, area-address syntax and the document's named
 * items, in that order.
 */
#include "component/format/NewNameCheck.h"

#include "core/ArgumentErrors.h"
#include "core/String.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

bool acceptNewName(ITabraDocument& document, std::u16string_view name, const NamedAreaRef& own)
{
    NamedAreaRef existing;
    if (!core::is_valid_name(name) || document.parseAreaAddress(name, existing)) core::property_value_mismatch();
    // A free name leaves here; past this line existing holds the item found.
    if (!document.findNamedArea(name, existing)) return true;
    if (!NamedAreaRef::equals(existing, own)) core::property_value_mismatch();
    return false;
}

}  // namespace tabra

#pragma once
// The for-each enumerator over an object that offers its items as indexed properties: the item
// count is the owner's property count, asked anew at every step, and item i is property i.
#include "core/Com.h"
#include "core/Enumerator.h"
#include "core/ScriptingInterfaces.h"

namespace tabra {

// A new enumerator at the first item of the owner (a further reference to it); null for a null
// owner or when none can be made.
core::ComPtr<core::IEnumerator> createCollectionEnumerator(core::IContext* owner);

}  // namespace tabra

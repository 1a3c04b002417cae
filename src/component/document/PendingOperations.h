#pragma once
// The refusal of the document's properties and methods whose bodies the component does not carry
// out yet: a core::ContextException (script-error category) whose text names the property or
// method in the interface language.

#include "core/Term.h"

namespace tabra {

[[noreturn]] void raisePropertyNotImplemented(int propertyIndex);
// The same for a property of another scripting type.
[[noreturn]] void raisePropertyNotImplemented(const core::Term& name);
// The same for a method of another scripting type.
[[noreturn]] void raiseMethodNotImplemented(const core::Term& name);

}  // namespace tabra

#pragma once
// The refusal of the document's properties and methods whose bodies the component does not carry
// out yet: a core::ContextException (script-error category) whose text names the property or
// method in the interface language.

#include "core/Term.h"

namespace tabra {

[[noreturn]] void raisePropertyNotImplemented(int propertyIndex);
[[noreturn]] void raiseMethodNotImplemented(int methodIndex);
// The same refusals for a property or method of another type, by its name.
[[noreturn]] void raisePropertyNotImplemented(const core::Term& name);
[[noreturn]] void raiseMethodNotImplemented(const core::Term& name);

}  // namespace tabra

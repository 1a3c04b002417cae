#pragma once
// The refusal of the document's properties and methods whose bodies the component does not carry
// out yet: a core::ContextException (script-error category) whose text names the property or
// method in the interface language.

namespace tabra {

[[noreturn]] void raisePropertyNotImplemented(int propertyIndex);
[[noreturn]] void raiseMethodNotImplemented(int methodIndex);

}  // namespace tabra

#pragma once
#include "core/Module.h"
#include "core/Process.h"

namespace tabra {

// The component's module object: name "tabra" and the list of its class records.
core::ZOKA_Module& componentModule() noexcept;

// What ZOKA_Main does: mode 0 registers the component's classes, mode 1 revokes them, any other
// mode does nothing.
void runComponentEntry(core::ZOKA_Process* process, core::ZOKA_ClassRegistrar* registrar, int mode);

// Library attach and detach: tie the module to the platform, and undo it.
void attachComponent();
void detachComponent();

}  // namespace tabra

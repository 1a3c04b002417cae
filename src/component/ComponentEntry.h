#pragma once
#include "core/Module.h"
#include "core/Process.h"
#include "core/ResourceBundle.h"

namespace tabra {

// The component's module object: name "tabra" and the list of its class records.
core::ZOKA_Module& componentModule() noexcept;

// The component's resource bundle "tabra"; the module object points to it from attach on.
core::ZOKA_ResourceBundle& componentResourceBundle() noexcept;

// What ZOKA_Main does: mode 0 registers the component's classes, mode 1 revokes them, any other
// mode does nothing.
void runComponentEntry(core::ZOKA_Process* process, core::ZOKA_ClassRegistrar* registrar, int mode);

// Library attach and detach: initialize the module and hand it the resource bundle; clean the
// bundle's texts and the module up.
void attachComponent();
void detachComponent();

}  // namespace tabra

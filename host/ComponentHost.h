#pragma once
// The host's process: the platform services, the loaded component library and its registration.
#include <string>

#include "core/Module.h"
#include "core/Process.h"

namespace host {

class ComponentHost {
public:
    // Creates the process with the platform services, loads the component library at path and
    // registers it (ZOKA_Main mode 0). Failures raise std::runtime_error with a one-line message.
    explicit ComponentHost(const std::string& componentPath);
    // Revokes the component (mode 1), ends the process's objects and unloads the library.
    ~ComponentHost();
    ComponentHost(const ComponentHost&) = delete;
    ComponentHost& operator=(const ComponentHost&) = delete;

    core::ZOKA_Process& process() { return process_; }
    core::ZOKA_ClassRegistrar& registrar() { return registrar_; }

    // The component library to load: $TABRA_COMPONENT, else the one built with this host.
    static std::string defaultComponentPath();

private:
    core::ZOKA_Process process_;
    core::ZOKA_ClassRegistrar registrar_;
    void* library_ = nullptr;
    ZOKA_MainFunction* main_ = nullptr;
};

}  // namespace host

/*
 * Loads the component library into a process object it owns and calls the library's entry function
 * with mode 0 on construction and mode 1 on destruction. The process is made current, with its
 * platform services registered, before the library is loaded, and the library is closed only after
 * the process has shut down.
 */
#include "ComponentHost.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>

#include "services/PlatformServices.h"

namespace host {

ComponentHost::ComponentHost(const std::string& componentPath) : registrar_(process_)
{
    services::register_platform_services(process_);
    core::set_current_process(&process_);
    library_ = dlopen(componentPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A constructor that throws gets no destructor call, so these failure branches undo the
    // earlier steps by hand.
    if (!library_) {
        core::set_current_process(nullptr);
        const char* why = dlerror();
        throw std::runtime_error("cannot load the component " + componentPath + ": " + (why ? why : "unknown error"));
    }
    main_ = reinterpret_cast<ZOKA_MainFunction*>(dlsym(library_, "ZOKA_Main"));
    if (!main_) {
        dlclose(library_);
        core::set_current_process(nullptr);
        throw std::runtime_error("the component " + componentPath + " does not export ZOKA_Main");
    }
    main_(&process_, &registrar_, 0);
}

ComponentHost::~ComponentHost()
{
    main_(&process_, &registrar_, 1);
    process_.shutdown();
    core::set_current_process(nullptr);
    dlclose(library_);
}

std::string ComponentHost::defaultComponentPath()
{
    if (const char* path = std::getenv("TABRA_COMPONENT"); path && *path) return path;
    return TABRA_COMPONENT_PATH;
}

}  // namespace host

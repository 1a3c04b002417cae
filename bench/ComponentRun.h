#pragma once
// The process a component benchmark runs in, started and stopped as the host does: the platform's
// services registered, the component's entry run at start (0) and at stop (1), the process shut
// down. Documents must be released before it ends.
#include "component/ComponentEntry.h"
#include "core/Process.h"
#include "services/PlatformServices.h"

namespace bench {

class ComponentRun {
public:
    ComponentRun() : registrar_(prepared(process_)) { tabra::runComponentEntry(&process_, &registrar_, 0); }
    ~ComponentRun()
    {
        tabra::runComponentEntry(&process_, &registrar_, 1);
        process_.shutdown();
        core::set_current_process(nullptr);
    }
    ComponentRun(const ComponentRun&) = delete;
    ComponentRun& operator=(const ComponentRun&) = delete;

    core::ZOKA_Process& process() { return process_; }

private:
    static core::ZOKA_Process& prepared(core::ZOKA_Process& process)
    {
        core::set_current_process(&process);
        services::register_platform_services(process);
        return process;
    }

    core::ZOKA_Process process_;
    core::ZOKA_ClassRegistrar registrar_;
};

}  // namespace bench

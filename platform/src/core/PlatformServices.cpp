#include "core/PlatformServices.h"

#include "core/CoreServices.h"

namespace core {

void register_platform_services(ZOKA_Process& process)
{
    register_core_services(process);
}

}  // namespace core

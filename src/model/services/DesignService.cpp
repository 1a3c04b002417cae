#include "model/services/DesignService.h"

#include "model/services/ServiceAccess.h"

namespace tabra {

uint32_t currentDesignAlias()
{
    core::IDesignSettings* service = getDesignService();
    return service ? service->getCurrentDesignAlias() : 0;
}

}  // namespace tabra

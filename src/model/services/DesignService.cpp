#include "model/services/DesignService.h"

namespace tabra {

uint32_t currentDesignAlias()
{
    auto* service = static_cast<IDesignService*>(getDesignService());
    return service ? service->getCurrentDesignAlias() : 0;
}

}  // namespace tabra

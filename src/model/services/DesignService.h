#pragma once
// The platform design service (kDesignServiceId, model/services/ServiceAccess.h) as the model reads it:
// the current design (style) alias. The service is registered under its identifier and answers
// that identifier with this interface.
#include <cstdint>

#include "core/Com.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

struct IDesignService : IUnknown {
    static constexpr GUID iid = kDesignServiceId;

    // The property core::kPropCurrentDesignAlias: the alias of the current design.
    virtual uint32_t getCurrentDesignAlias() = 0;

protected:
    ~IDesignService() = default;
};

// The current design alias of the current process's design service; 0 when there is none.
uint32_t currentDesignAlias();

}  // namespace tabra

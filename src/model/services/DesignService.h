#pragma once
// The platform design settings service (core/DesignSettings.h, model/services/ServiceAccess.h) as
// the model reads it: the current design (style) alias.
#include <cstdint>

namespace tabra {

// The current design alias of the current process's design settings; 0 when there are none.
uint32_t currentDesignAlias();

}  // namespace tabra

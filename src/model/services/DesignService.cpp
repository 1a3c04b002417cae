/*
 * Reads the design alias from the process's design settings and hands them the default font,
 * looking the service up anew at each call.
 */
#include "model/services/DesignService.h"

#include "core/FontValue.h"
#include "core/Value.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

uint32_t currentDesignAlias()
{
    core::IDesignSettings* service = getDesignService();
    return service ? service->getCurrentDesignAlias() : 0;
}

void storeDefaultFont(const core::Font& font)
{
    core::IDesignSettings* service = getDesignService();
    if (!service) return;
    const core::ComPtr<core::IFontValue> value = createByIds<core::IFontValue>(core::kFontValueClassId, core::IFontValue::iid);
    if (!value) return;
    value->setFont(font);
    // The settings take a core::Value, so the font object is queried for IValue before it is
    // wrapped.
    service->setValue(kDefaultFontDesignKey, kDefaultFontDesignKind, core::Value(core::query<core::IValue>(value.get()).get()));
}

}  // namespace tabra

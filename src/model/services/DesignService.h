#pragma once
// The platform design settings service (core/DesignSettings.h, model/services/ServiceAccess.h) as
// the model uses it: the current design (style) alias, and the default font handed to the host.
#include <cstdint>

#include "core/Font.h"
#include "core/Guid.h"

namespace tabra {

// The key and kind under which the component's default font goes to the design settings.
inline constexpr char16_t kDefaultFontDesignKey[] = u"Tabra/DefaultFont";
inline constexpr GUID kDefaultFontDesignKind = core::guid("{FAFFB55E-3E6A-418D-83CB-129FA5A46015}");

// The current design alias of the current process's design settings; 0 when there are none.
uint32_t currentDesignAlias();
// Hands the font, as a platform font value, to the design settings; nothing without the service
// or the font value class.
void storeDefaultFont(const core::Font& font);

}  // namespace tabra

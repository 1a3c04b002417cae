/*
 * Resolves a colour index by falling through substitute, pool element and a static default, so the
 * returned reference always has an object behind it.
 */
#include "model/pool/ColorPool.h"


namespace tabra {

const core::Color& ColorPool::get(int32_t index, bool remapMode) const noexcept
{
    if (remapMode && index >= 0)
        if (const core::Color* substitute = substitutes_.find(static_cast<uint64_t>(index))) return *substitute;
    if (const core::Color* color = findSigned(index)) return *color;
    static constexpr core::Color kDefaultColor;
    return kDefaultColor;
}

}  // namespace tabra

#pragma once
// The document's colour pool: the colours that format records (border, text, background and
// pattern colours), the group and header areas and drawings refer to by index, found through an
// ordered index from colour to position.
#include <cstdint>
#include <map>
#include <vector>

#include "core/Color.h"
#include "model/interface/PoolContents.h"
#include "model/pool/ValuePool.h"

namespace tabra {

class ColorPool : public IndexedPool<core::Color, ColorIndex> {
public:
    ColorPool() noexcept : IndexedPool(u"colour") {}

    // In remap mode the index's substitute when it has one; else the element; outside the pool
    // (negative indexes too) the shared automatic colour.
    const core::Color& get(int32_t index, bool remapMode = false) const noexcept;

    SubstituteMap<core::Color>& substitutes() noexcept { return substitutes_; }
    const SubstituteMap<core::Color>& substitutes() const noexcept { return substitutes_; }

private:
    SubstituteMap<core::Color> substitutes_;
};

}  // namespace tabra

#pragma once
// The platform font value object (createFontValueObject): a font and the mask of its parts that
// are undetermined (that differ over what the font describes, or that a caller leaves open).
#include <cstdint>

#include "component/scripting/ProcessObjects.h"
#include "core/Font.h"

namespace tabra {

struct IFontValue : IUnknown {
    static constexpr GUID iid = kFontValueIid;

    virtual void setFont(const core::Font& font) = 0;
    virtual void getFont(core::Font& out) = 0;
    virtual void setUndeterminedMask(uint32_t mask) = 0;
    virtual uint32_t getUndeterminedMask() = 0;

protected:
    ~IFontValue() = default;
};

}  // namespace tabra

#pragma once
// The colour value object: a core::IValue of the colour type (kColorTypeId) holding a core::Color.
// New ones start as the automatic colour. The scripting type Color ("Цвет"): New Color is the
// automatic colour, New Color(Red, Green, Blue) an RGB colour (whole numbers from 0 to 255).
#include "core/Color.h"
#include "core/Com.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kColorValueClassId = guid("{9CD510C5-ABFC-11D4-9434-004095E12FC7}");

struct IColorValue : IUnknown {
    static constexpr GUID iid = guid("{9CD510C3-ABFC-11D4-9434-004095E12FC7}");

    virtual void setColor(const Color& color) = 0;
    virtual Color getColor() = 0;

protected:
    ~IColorValue() = default;
};

// Registers the colour value class and the scripting type in the process.
void register_color_value(ZOKA_Process& process);

}  // namespace core

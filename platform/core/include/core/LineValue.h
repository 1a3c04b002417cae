#pragma once
// The line value object: a core::IValue of the line type (kLineTypeId) holding a core::Y4Line.
// New ones start as the default line. The scripting type Line ("Линия"): New Line(Type, Width),
// Type a value of the enumeration of a registered line-style family (core/LineStyles.h), Width in
// pixels.
#include "core/Com.h"
#include "core/Line.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kLineValueClassId = guid("{F8BF90F7-1C15-4761-8A50-849ADC6D2C60}");

struct ILineValue : IUnknown {
    static constexpr GUID iid = guid("{2FC4B4EC-1BA7-4C64-A1F1-0AFAEA2C0C46}");

    virtual void setLine(const Y4Line& line) = 0;
    virtual Y4Line getLine() = 0;

protected:
    ~ILineValue() = default;
};

// Registers the line value class and the scripting type in the process.
void register_line_value(ZOKA_Process& process);

}  // namespace core

#pragma once
// The font value object: a core::IValue of the font type (kFontTypeId) holding a core::Font and
// the mask of its parts that are undetermined (that differ over what the font describes, or that
// a caller leaves open). New ones start as the default font with nothing undetermined. The
// scripting type Font ("Шрифт"): New Font(FaceName, Size, Bold, Italic, Underline, StrikeOut,
// Scale), the size in points and the scale in percent; the parts left out are undetermined.
#include <cstdint>

#include "core/Com.h"
#include "core/Font.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kFontValueClassId = guid("{9CD510C6-ABFC-11D4-9434-004095E12FC7}");

struct IFontValue : IUnknown {
    static constexpr GUID iid = guid("{9CD510C4-ABFC-11D4-9434-004095E12FC7}");

    virtual void setFont(const Font& font) = 0;
    virtual void getFont(Font& out) = 0;
    virtual void setUndeterminedMask(uint32_t mask) = 0;
    virtual uint32_t getUndeterminedMask() = 0;

protected:
    ~IFontValue() = default;
};

// Registers the font value class and the scripting type in the process.
void register_font_value(ZOKA_Process& process);

}  // namespace core

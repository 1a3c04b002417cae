#pragma once
// The second interface of a PDF paint target: the form fields of the page being painted. A field
// is registered with its rectangle in device units; the target's current font and the colour make
// the field's default appearance, and the export writes each field as a text field's widget on its
// page.
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"

namespace tabra {

struct IPdfFieldTarget : IUnknown {
    static constexpr GUID iid = core::guid("{31BDEF61-4BEB-4E22-A266-121E683EBA08}");

    // A field of the current page; a second field of the same name replaces the first. flags: the
    // alignment code of the field's text (2 right, 6 centre, others left). color: 0x00BBGGRR.
    virtual void addFormField(const std::u16string& name, const std::u16string& value, const core::Rect& rect,
                              const core::Font& font, uint32_t color, uint32_t flags) = 0;

protected:
    ~IPdfFieldTarget() = default;
};

}  // namespace tabra

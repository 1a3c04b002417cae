#pragma once
// The form field the form tests register: a rectangle of 144 x 20 points whose default appearance
// is the font /F1 at 10 points in red.
#include <cstdint>
#include <string>
#include <utility>

#include "pdf/PdfFormFields.h"

namespace tabra::test {

inline PDFFormField field(std::u16string name, std::u16string value, uint32_t alignment = 0)
{
    PDFFormField f;
    f.name = std::move(name);
    f.value = std::move(value);
    f.left = 72;
    f.top = 720;
    f.right = 216;
    f.bottom = 700;
    f.flags = alignment;
    f.defaultAppearance = "/F1 10.00 Tf 1.00 0.00 0.00 rg";
    return f;
}

}  // namespace tabra::test

#pragma once
// The colours of a drawing's format as the shape writers take them.
#include <string>

#include "core/Color.h"

namespace tabra {
class CellFormat;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::ods {

// The pool colour the format's property names; absent when it names none.
core::Color colorProperty(ITabraDocument& document, const CellFormat* format, int property, const core::Color& absent);
// "#rrggbb" of the colour resolved against the document's style design; black for a colour
// that resolves to no RGB value.
std::u16string colorText(ITabraDocument& document, const core::Color& color);

}  // namespace tabra::ods

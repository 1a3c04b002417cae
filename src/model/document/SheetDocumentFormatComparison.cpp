// Format-attribute defaults and the agreement of two formats (model/format/FormatDefaults.h), on
// the document's pools.
#include "model/document/SheetDocument.h"

namespace tabra {

bool SheetDocument::isDefaultAttributeValue(uint32_t attribute, uint32_t value)
{
    // The platform's default font stands for the component's.
    return tabra::isDefaultAttributeValue(*this, core::Font(), attribute, value);
}

uint64_t SheetDocument::compareCellFormat(const CellFormat& a, const CellFormat& b)
{
    return tabra::compareCellFormat(a, b, [this](uint32_t attribute, uint32_t value) {
        return isDefaultAttributeValue(attribute, value);
    });
}

}  // namespace tabra

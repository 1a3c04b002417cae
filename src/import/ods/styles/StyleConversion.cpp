/*
 * Puts colours and lines into the document's pools and returns their indices.
 */
#include "import/ods/styles/StyleConversion.h"

#include <optional>

#include "core/Color.h"
#include "core/Line.h"
#include "import/ods/OdsValueParsers.h"
#include "model/excel/ColumnWidthUnit.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods {

// The document is held by reference and must outlive this object; the unit scale is measured once,
// here.
StyleConversion::StyleConversion(ITabraDocument& document)
    : document_(document), unitScale_(excel::measureColumnWidthUnit(document, std::nullopt).metrics)
{
}

int32_t StyleConversion::addColor(uint32_t rgb) { return document_.addColor(core::Color::fromRgb(rgb)); }

int32_t StyleConversion::addColor(std::u16string_view text)
{
    const std::optional<uint32_t> rgb = parseHexColor(text);
    // Nothing is pooled for a text that cannot be parsed.
    return rgb ? addColor(*rgb) : kNoIndex;
}

int32_t StyleConversion::addLine(uint32_t kind, uint32_t width, const GUID& styleClass)
{
    return document_.addLine(core::Y4Line(kind, width, styleClass));
}

}  // namespace tabra::ods

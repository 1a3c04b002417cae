/*
 * Puts the preset fill into the document's colour pool and writes the preset face and height into
 * a text's font record.
 */
#include "import/ods/drawings/OdsDrawingPresets.h"

#include "core/Color.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/OdsValueParsers.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods {

namespace {
constexpr std::u16string_view kPresetBackColor = u"##99CCFF";
constexpr std::u16string_view kPresetFace = u"Times New Roman";
constexpr int32_t kPresetFontHeight = 120;  // tenths of a point
}  // namespace

uint32_t presetBackColor(ITabraDocument& document)
{
    // The result is an index into the pool, not a colour value.
    return uint32_t(document.addColor(core::Color::fromRgb(parseHexColor(kPresetBackColor).value_or(0))));
}

void presetFont(OdsCellFormatState& text)
{
    text.logFont.setFaceName(kPresetFace);
    text.logFont.height = kPresetFontHeight;
}

}  // namespace tabra::ods

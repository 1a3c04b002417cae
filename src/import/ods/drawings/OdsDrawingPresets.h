#pragma once
// What every drawing the ODS import builds starts from before its styles are applied: the preset
// fill, the preset font of its text, and the family of the default graphic style.
#include <cstdint>
#include <string_view>

namespace tabra {
struct ITabraDocument;
}

namespace tabra::ods {

struct OdsCellFormatState;

inline constexpr std::u16string_view kDefaultGraphicFamily = u"graphic";

// The colour pool index of the preset fill.
uint32_t presetBackColor(ITabraDocument& document);
// The preset font (Times New Roman, 12 points) into the text's working record.
void presetFont(OdsCellFormatState& text);

}  // namespace tabra::ods

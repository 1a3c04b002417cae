#include "model/format/FontMarkup.h"

#include <algorithm>

#include "core/FormattedString.h"
#include "core/String.h"

namespace tabra {

namespace {

constexpr char16_t kCloseTag[] = u"</>";

}  // namespace

void wrapTextInFontMarkup(std::u16string& text, const core::Y4LogFont& font)
{
    std::u16string opening;
    int tags = 0;
    if (!font.faceName().empty()) {
        // Escaped, so that a face name with "<", ">" or "&" stays one tag (the reader decodes it).
        opening += core::string_printf("<font %s>", core::encode_to_formatted_string(font.faceName()));
        ++tags;
    }
    const int32_t size = std::clamp(font.height > 0 ? font.height / 10 : font.height, -core::kFmtMaxFontSize,
                                    core::kFmtMaxFontSize);
    if (size != 0) {
        opening += core::string_printf("<fontsize %d>", size);
        ++tags;
    }
    text.insert(0, opening);
    for (int i = 0; i < tags; ++i) text += kCloseTag;
}

}  // namespace tabra

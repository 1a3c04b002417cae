#pragma once
// One run of formatted text for painters and exporters: the font, colours and text of the first
// piece of a formatted-string markup (core/FormattedString.h), and for a run that shows a picture
// the picture with the writer's decoded image and picture source. A new run has the platform's
// default font, no text, no picture and no references.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Font.h"
#include "core/Picture.h"
#include "core/PictureContext.h"

namespace tabra {

struct FormattedTextRun {
    // The colour a run takes for a colour the markup leaves unset.
    static constexpr uint32_t kUnsetTextColor = 0;
    static constexpr uint32_t kUnsetBackColor = 0xFFFFFF;

    core::Font font;
    uint32_t textColor = kUnsetTextColor;  // RGB, red in the lowest byte
    uint32_t backColor = kUnsetBackColor;
    // 0 for a text run; the platform's markup makes text runs only.
    uint32_t pictureRun = 0;
    std::u16string text;
    core::Y4Picture picture;
    core::ComPtr<IUnknown> image;
    core::ComPtr<IUnknown> pictureSource;
    core::ComPtr<core::IPictureContext> pictureContext;
    core::ComPtr<IUnknown> styleDesign;

    // The run becomes the first piece of the markup: its font (a relative font that sets what the
    // markup sets), its colours (style colours resolved against the style design through the
    // platform environment) and its text; it keeps the style design and the picture context.
    static void assignFromMarkup(FormattedTextRun& run, std::u16string_view markup, IUnknown* styleDesign,
                                 core::IPictureContext* pictureContext);
};

}  // namespace tabra

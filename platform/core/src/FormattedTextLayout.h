#pragma once
// Measuring formatted-string markup laid out in lines (see IGraphicsContext::measureFormattedText).
#include <cstdint>
#include <string_view>

#include "core/Font.h"
#include "core/Geometry.h"
#include "core/Graphics.h"

namespace core::detail {

Size measure_formatted_text(std::u16string_view markup, const Y4LogFont& font, int32_t resolution, int32_t width,
                            const FormattedTextOptions& options, int32_t zoomPercent);

}  // namespace core::detail

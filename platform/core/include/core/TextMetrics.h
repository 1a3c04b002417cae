#pragma once
// The vertical metrics of a line of text in a log font (the forms core/Graphics.h describes), in
// device pixels: how far the line reaches above and below its baseline.
#include <cstdint>

#include "core/Font.h"

namespace core {

struct TextMetrics {
    int32_t height = 0;   // ascent plus descent, FontMetrics::height
    int32_t ascent = 0;   // above the baseline
    int32_t descent = 0;  // below the baseline, positive
    friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

TextMetrics measure_text_metrics(const Y4LogFont& font);

}  // namespace core

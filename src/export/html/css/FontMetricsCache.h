#pragma once
// The measuring graphics context of one writer and the metrics of the fonts it has measured:
// made on first use and kept while the writer lives.
#include <unordered_map>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Graphics.h"

namespace tabra::html {

class FontMetricsCache {
public:
    // The writer's measuring context; null without a graphics factory.
    core::IGraphicsContext* measureGraphics();
    // The metrics of the log font, measured once; all zero without a measuring context.
    const core::FontMetrics& metrics(const core::Y4LogFont& font);

private:
    struct LogFontHash {
        size_t operator()(const core::Y4LogFont& font) const noexcept { return font.hash(); }
    };

    core::ComPtr<core::IGraphicsContext> graphics_;
    std::unordered_map<core::Y4LogFont, core::FontMetrics, LogFontHash> metrics_;
};

}  // namespace tabra::html

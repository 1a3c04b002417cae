/*
 * Creates the measuring context when first needed and remembers metrics by log font.
 */
#include "export/html/css/FontMetricsCache.h"

#include "model/services/ServiceAccess.h"

namespace tabra::html {

core::IGraphicsContext* FontMetricsCache::measureGraphics()
{
    if (!graphics_) {
        if (core::ComPtr<core::IGraphicsFactory> factory = createGraphicsFactory())
            graphics_ = factory->createMeasuringContext();
    }
    return graphics_.get();
}

const core::FontMetrics& FontMetricsCache::metrics(const core::Y4LogFont& font)
{
    if (auto found = metrics_.find(font); found != metrics_.end()) return found->second;
    core::FontMetrics measured;
    if (core::IGraphicsContext* graphics = measureGraphics()) graphics->getFontMetrics(font, measured);
    // Map elements stay in place when the table grows, so references handed out earlier hold while
    // the cache lives and may be kept by callers.
    return metrics_.emplace(font, measured).first->second;
}

}  // namespace tabra::html

#pragma once
// The fonts of the cell formats one write meets, worked out once per write: a format's font is
// the one its font property names (the component's default font without it), resolved as
// formatFont resolves it, with the metrics of its last scaled size. Nothing changes the document's fonts while a page
// is written.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Font.h"
#include "core/Graphics.h"
#include "export/html/css/FontMetricsCache.h"

namespace tabra {
class CellFormat;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::html {

class FormatFontCache {
public:
    // metrics: the measured fonts the scaled metrics come from; it must outlive the cache.
    FormatFontCache(ITabraDocument& document, FontMetricsCache& metrics) : document_(document), metrics_(metrics) {}

    // formatFont of the format.
    const core::Font& font(const CellFormat& format);
    // formatFont of a format whose font property is index (none: the default font).
    const core::Font& fontOf(std::optional<uint32_t> index);
    // formatFontMetrics of the format.
    const core::FontMetrics& scaledMetrics(const CellFormat& format, double factor);
    ITabraDocument& document() noexcept { return document_; }

private:
    struct Entry {
        core::Font font;
        std::optional<double> factor;
        const core::FontMetrics* metrics = nullptr;
    };
    Entry& entryOf(std::optional<uint32_t> index);

    ITabraDocument& document_;
    FontMetricsCache& metrics_;
    // Slot 0 holds the default font, slot i + 1 the font of index i.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace tabra::html

/*
 * Keeps one entry per font index, holding the resolved font and its most recently scaled metrics,
 * so that formats sharing an index share the work.
 */
#include "export/html/css/FormatFontCache.h"

#include "export/html/css/FontScale.h"
#include "export/html/css/FormatFonts.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::html {

namespace {

std::optional<uint32_t> fontIndexOf(const CellFormat& format)
{
    return format.hasProperty(kPropFont) ? std::optional<uint32_t>(format.storedValue(kPropFont)) : std::nullopt;
}

}  // namespace

FormatFontCache::Entry& FormatFontCache::entryOf(std::optional<uint32_t> index)
{
    // Slot 0 is for formats without a font, so index 4 goes to slot 5; widening to size_t first
    // keeps the largest index from wrapping to 0.
    const size_t slot = index ? size_t{*index} + 1 : 0;
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    std::unique_ptr<Entry>& entry = entries_[slot];
    if (!entry) {
        entry = std::make_unique<Entry>();
        // The font is resolved from a format holding nothing but the index, so the entry suits
        // each format with that index.
        CellFormat format;
        if (index) format.setProperty(kPropFont, *index);
        entry->font = formatFont(document_, format);
    }
    return *entry;
}

const core::Font& FormatFontCache::font(const CellFormat& format) { return entryOf(fontIndexOf(format)).font; }

const core::Font& FormatFontCache::fontOf(std::optional<uint32_t> index) { return entryOf(index).font; }

const core::FontMetrics& FormatFontCache::scaledMetrics(const CellFormat& format, double factor)
{
    Entry& entry = entryOf(fontIndexOf(format));
    // Only the last factor is remembered; another one replaces the metrics.
    if (!entry.metrics || entry.factor != factor) {
        core::Y4LogFont scaled = entry.font.logFont();
        scaled.height = scaledFontHeight(scaled.height, factor);
        entry.metrics = &metrics_.metrics(scaled);
        entry.factor = factor;
    }
    return *entry.metrics;
}

}  // namespace tabra::html

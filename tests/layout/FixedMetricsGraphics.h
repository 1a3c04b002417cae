#pragma once
// A graphics factory whose measuring contexts give fixed metrics, for tests whose expected lengths
// are worked out by hand: a font of p points at scale s % has the em height e = p * s / 100
// pixels, the height m0 = 2e, no internal leading, the line gap m3 = e / 5 and the average
// character width e / 2; a run of n characters is n * (e / 2) wide and m0 high. Formatted text is
// as many lines of m0 as it has line feeds plus one, as wide as its widest line of markup.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Graphics.h"
#include "core/Process.h"

namespace tabra::test {

class FixedMetricsGraphicsContext : public core::ObjectRoot, public core::IGraphicsContext {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IGraphicsContext>(this, iid); }

    static int32_t emOf(const core::Y4LogFont& font) { return std::abs(font.height); }

    void resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t, IUnknown*, const core::CompositeID&,
                        int32_t scalePercent, double pointSize, bool) override
    {
        out = font.logFont();
        const double points = pointSize > 0 ? pointSize : font.size() / 10.0;
        out.height = -static_cast<int32_t>(std::lround(points * (scalePercent > 0 ? scalePercent : 100) / 100));
        out.width = 0;
    }
    void getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out) override
    {
        const int32_t em = emOf(font);
        out = core::FontMetrics{.height = 2 * em, .internalLeading = 0, .averageCharWidth = em / 2, .externalLeading = em / 5};
    }
    void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y, const core::Y4LogFont& font, bool,
                           core::Rect& out) override
    {
        if (count < 0) count = static_cast<int32_t>(std::u16string_view(text).size());
        out = core::Rect{x, y, x + count * (emOf(font) / 2), y + 2 * emOf(font)};
    }
    void setCompanionObject(IUnknown*) override {}
    void measureFormattedText(core::Size& out, std::u16string_view markup, const core::Y4LogFont& font, int32_t, int32_t,
                              IUnknown*, const core::FormattedTextOptions&, int32_t) override
    {
        const auto lines = static_cast<int32_t>(std::count(markup.begin(), markup.end(), u'\n')) + 1;
        size_t widest = 0;
        for (size_t start = 0; start <= markup.size();) {
            const size_t end = std::min(markup.find(u'\n', start), markup.size());
            widest = std::max(widest, end - start);
            start = end + 1;
        }
        out = core::Size{static_cast<int32_t>(widest) * (emOf(font) / 2), lines * 2 * emOf(font)};
    }
};

class FixedMetricsGraphicsFactory : public core::ObjectRoot, public core::IGraphicsFactory {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IGraphicsFactory>(this, iid); }

    core::ComPtr<core::IGraphicsContext> createMeasuringContext() override
    {
        core::ComPtr<core::IGraphicsContext> context;
        core::create_plain<FixedMetricsGraphicsContext>(core::IGraphicsContext::iid, context.putVoid());
        return context;
    }
};

// Makes the process's graphics factory one of fixed metrics.
inline void registerFixedMetricsGraphics(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = core::kGraphicsFactoryClassId,
                           .creator = core::creator_plain_or_aggregated<FixedMetricsGraphicsFactory>});
}

}  // namespace tabra::test

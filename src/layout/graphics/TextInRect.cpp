#include "layout/graphics/TextInRect.h"

#include <algorithm>

#include "model/measure/LineBreaker.h"
#include "model/measure/TextLayout.h"

namespace tabra {

uint32_t layoutTextInRect(std::vector<TextRectLine>& lines, std::u16string_view text, int32_t width,
                          IGraphicsContext& context, const core::Y4LogFont& font, const GraphicsTextFormat& format,
                          int32_t heightLimit)
{
    checkLayoutTextLength(text, u"graphics", u"layoutTextInRect");
    std::u16string expanded;
    expandTabs(text, expanded);
    core::FontMetrics metrics;
    context.getFontMetrics(font, metrics);
    auto measure = [&context, &font](std::u16string_view run) {
        core::Rect out;
        context.measureTextExtent(run.data(), int32_t(run.size()), 0, 0, font, false, out);
        return TextExtent{out.width(), out.height()};
    };
    const RunMeasurer measurer = measure;
    LineBreaker breaker(expanded, kAlignLeft, !format.wrap, width, measurer);
    int64_t height = 0;
    do {
        if (heightLimit >= 0 && height > 0 && height >= heightLimit) break;
        const LineSpan span = breaker.next();
        const std::u16string_view line = std::u16string_view(expanded).substr(span.start, span.end - span.start);
        lines.push_back({line.empty() ? 0 : measure(line).width, std::u16string(line)});
        height += metrics.height;
    } while (!breaker.atEnd());
    return uint32_t(std::min<int64_t>(height, UINT32_MAX));
}

core::Point textLineOrigin(const TextRectLine& line, size_t index, const core::Rect& rect, uint32_t textHeight,
                           int32_t lineHeight, const GraphicsTextFormat& format)
{
    int64_t y = int64_t(rect.top) + int64_t(index) * lineHeight;
    if (format.vertical == kTextMiddle)
        y += (int64_t(rect.height()) - textHeight) / 2;
    else if (format.vertical == kTextBottom)
        y += int64_t(rect.height()) - textHeight;
    int64_t x = rect.left;
    if (format.horizontal == kTextCenter)
        x += (int64_t(rect.width()) - line.width) / 2;
    else if (format.horizontal == kTextRight)
        x += int64_t(rect.width()) - line.width;
    auto clamped = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {clamped(x), clamped(y)};
}

void drawTextLinesInRect(IGraphicsContext& context, const std::u16string& text, int32_t maxLength,
                         const core::Rect& rect, const core::Y4LogFont& font, IGraphicsBrush& brush,
                         const GraphicsTextFormat& format)
{
    const std::u16string_view shown = maxLength >= 1 && size_t(maxLength) < text.size()
                                          ? std::u16string_view(text).substr(0, size_t(maxLength))
                                          : std::u16string_view(text);
    std::vector<TextRectLine> lines;
    const uint32_t height = layoutTextInRect(lines, shown, rect.width(), context, font, format, rect.height());
    core::FontMetrics metrics;
    context.getFontMetrics(font, metrics);
    for (size_t i = 0; i < lines.size(); ++i) {
        const core::Point at = textLineOrigin(lines[i], i, rect, height, metrics.height, format);
        context.drawText(lines[i].text.data(), int32_t(lines[i].text.size()), at.x, at.y, font, brush, false);
    }
}

int32_t measureTextLinesInRect(IGraphicsContext& context, std::u16string_view characters, const core::Y4LogFont& font,
                               const GraphicsTextFormat& format, core::Rect& rect)
{
    std::vector<TextRectLine> lines;
    const uint32_t height = layoutTextInRect(lines, characters, rect.width(), context, font, format, -1);
    rect.bottom = int32_t(std::min<int64_t>(int64_t(rect.top) + height, INT32_MAX));
    return int32_t(lines.size());
}

}  // namespace tabra

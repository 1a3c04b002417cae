#include "export/html/page/NamedAreaIndicators.h"

#include <algorithm>

#include "core/String.h"
#include "export/html/writer/HtmlEscaping.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra::html {

namespace {

bool isIdCharacter(char16_t c) noexcept
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.';
}

std::u16string startSide(const CssContext& context) { return context.rightToLeft ? u"right: " : u"left: "; }

}  // namespace

std::u16string namedAreaId(std::u16string_view name)
{
    std::u16string id;
    id.reserve(name.size());
    for (const char16_t c : name) {
        if (isIdCharacter(c))
            id += c;
        else
            id += core::string_printf("_%04x", static_cast<unsigned>(c));
    }
    return id;
}

std::u16string areaLabelHtml(const CssContext& context, std::u16string_view name, const core::Rect& r)
{
    return u"<DIV class=\"tbr_nib\" style=\"" + startSide(context) +
           core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;\" id=\"", r.left, r.top,
                               std::max(0, r.width() - 6), std::max(0, r.height() - 2)) +
           namedAreaId(name) + u"\">" + escapedText(name) + u"</DIV>";
}

std::u16string areaFrameHtml(const CssContext& context, std::u16string_view name, const core::Rect& r)
{
    const int32_t h = std::max(0, r.height() - 4);
    return u"<DIV class=\"tbr_nic\" style=\"" + startSide(context) +
           core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;\" id=\"", r.left, r.top,
                               std::max(0, r.width() - 4), h) +
           namedAreaId(name) + u"\"><DIV class=\"tbr_nici fullSize\"></DIV>" +
           core::string_printf("<DIV class=\"tbr_nict fullSize\" style=\"line-height: %dpx;\">", h) +
           escapedText(name) + u"</DIV></DIV>";
}

std::vector<std::u16string> cellAreaIndicators(const CssContext& context, ITabraDocument& document,
                                               ITabraLayouter& layouter, core::Point origin)
{
    std::vector<std::u16string> out;
    for (const auto& [name, ref] : document.getNamedAreas()) {
        if (ref.kind != NamedAreaRef::kArea || ref.flag != NamedAreaRef::kOrdinaryArea) continue;
        const AreaRef& area = ref.area;
        if (area.kind() != AreaKind::Rectangle) continue;
        const CellAnchorPair anchors{{std::min(area.left(), area.right()), std::min(area.top(), area.bottom()), 0, 0},
                                     {std::max(area.left(), area.right()) + 1, std::max(area.top(), area.bottom()) + 1, 0, 0}};
        core::Rect rect = layouter.anchorRectToViewRect(anchors, false);
        rect.offset(-origin.x, -origin.y);
        out.push_back(areaFrameHtml(context, name, rect));
    }
    return out;
}

}  // namespace tabra::html

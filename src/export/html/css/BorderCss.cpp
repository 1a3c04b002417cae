/*
 * Formats one CSS border declaration, with the colour and the width adjusted for the layered
 * layouts before the style word is added.
 */
#include "export/html/css/BorderCss.h"

#include "core/String.h"

namespace tabra::html {

namespace {

constexpr int32_t kTransparentLine = -1;
constexpr int32_t kDoubleLine = 3;
// Being 64 bits wide, it makes the product below 64 bits too, so a huge width does not wrap.
constexpr uint64_t kDoubleLineWidths = 3;

std::u16string_view styleWord(int32_t lineKind) noexcept
{
    switch (lineKind) {
    case -1:
    case 1: return u"solid";
    case 0: return u"none";
    case 2: return u"dotted";
    case 3: return u"double";
    case 4:
    case 5:
    case 6: return u"dashed";
    default: return u"";
    }
}

}  // namespace

std::u16string borderCss(const CssContext& context, std::u16string_view side, int32_t lineKind, uint32_t width,
                         const core::Color& color)
{
    const bool layered = context.layered();
    const std::u16string colorText =
        layered && lineKind == kTransparentLine ? u"transparent" : context.color(color);
    // A double line of width 2 is written as 6px in a layered layout and as 2px elsewhere.
    const uint64_t written = layered && lineKind == kDoubleLine ? width * kDoubleLineWidths : width;
    return core::string_printf("%s: %s %upx %s; ", side, colorText, written, styleWord(lineKind));
}

}  // namespace tabra::html

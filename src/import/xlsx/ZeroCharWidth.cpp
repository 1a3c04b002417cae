/*
 * Measures in the screen's 96 dpi how wide "0" is in a font of the document, falling back to a
 * constant when measuring throws or gives no positive width.
 */
#include "import/xlsx/ZeroCharWidth.h"

#include <cmath>
#include <string_view>

#include "core/Exception.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/TextLayout.h"

namespace tabra::xlsx {

namespace {

constexpr DeviceResolution kScreenResolution{96, 96};
// Ten digits less one leave nine advances, so the rounding works on their average: widths of 75
// and 12 give 63 / 9 = 7.
constexpr std::u16string_view kZeros = u"0000000000";

}  // namespace

double measureZeroCharWidth(ITabraDocument& document, int32_t fontIndex)
{
    try {
        const core::ComPtr<IMeasureContext> context = createInitializedMeasureContext(document.getStyleDesign().get(), kScreenResolution);
        const core::Font& font = document.getFont(static_cast<uint64_t>(fontIndex));
        const auto widthOf = [&](std::u16string_view text) {
            const core::Rect laid = context->layoutText(text, core::Rect{0, 0, 0, 0}, font, kAlignLeft, 0, true, 0);
            return laid.right - laid.left;
        };
        // The layout's margins are the same for both texts.
        const double width = std::round((widthOf(kZeros) - widthOf(kZeros.substr(0, 1))) / double(kZeros.size() - 1));
        // A zero, negative or NaN width fails this test and ends in the fallback.
        if (width > 0) return width;
    } catch (const core::Exception&) {
        // No measuring graphics context on this platform.
    }
    return kFallbackZeroCharWidth;
}

}  // namespace tabra::xlsx

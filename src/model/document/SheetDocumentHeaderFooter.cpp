// The three parts (left, centre, right) of the page header and of the page footer, and the height
// their texts need on the page.
#include <algorithm>
#include <string>
#include <string_view>

#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// The effective scale is in percent.
constexpr double kPercent = 100;

}  // namespace

ContentRecord& SheetDocument::getHeaderPartAt(uint64_t index) { return printSetup_.headerPart(index); }

ContentRecord& SheetDocument::getFooterPartAt(uint64_t index) { return printSetup_.footerPart(index); }

void SheetDocument::setHeaderPartFromCell(uint64_t index, CellFormatRef& cell)
{
    setPartFromCell(printSetup_.headerPart(index), cell);
}

void SheetDocument::setFooterPartFromCell(uint64_t index, CellFormatRef& cell)
{
    setPartFromCell(printSetup_.footerPart(index), cell);
}

void SheetDocument::setPartFromCell(ContentRecord& part, CellFormatRef& cell)
{
    ContentRecord taken = cell.owner() ? *cell.owner() : ContentRecord();
    taken.setFormatIndex(static_cast<uint64_t>(addFormat(cell.format())));
    markChanged(kMarkChanged);
    part = std::move(taken);
    invalidateViews();
}

ContentRecord& SheetDocument::headerFooterPart(int32_t which, uint32_t index)
{
    return isPageHeader(which) ? printSetup_.headerPart(index) : printSetup_.footerPart(index);
}

bool SheetDocument::isHeaderFooterEnabled(int32_t which)
{
    // The left part's format keeps the flag as a height that is present and not negative.
    uint32_t height = 0;
    return getFormat(headerFooterPart(which, 0).getFormatIndex())->getProperty(kPropHeight, height) &&
           static_cast<int32_t>(height) >= 0;
}

double SheetDocument::calculateHeaderFooterHeight(int32_t which)
{
    if (!isHeaderFooterEnabled(which)) return 0;
    // The font of all three parts is the left part's.
    core::Font font;
    resolveCellFont(*getFormat(headerFooterPart(which, 0).getFormatIndex()), font);
    double height = 0;
    for (uint32_t index = 0; index < PrintSetup::kPartCount; ++index) {
        const ContentRecord& part = headerFooterPart(which, index);
        if (!part.hasProperty(ContentRecord::kText)) continue;
        const core::FormattedString text = part.getFormattedText();
        std::u16string shown;
        height = std::max(height, measureHeaderFooterTextMm(getFormattedText(shown, text), font, text.getFormatted()));
    }
    return height;
}

double SheetDocument::measureHeaderFooterTextMm(std::u16string_view text, const core::Font& font, bool formatted)
{
    if (text.empty()) return 0;
    const core::ComPtr<ITabraLayouter> layouter = getLayouter();
    IMeasureContext* context = layouter ? layouter->getMeasureContext() : nullptr;
    if (!context)
        throw TabraException(TabraException::kFailure,
                             u"the header and footer texts are measured by a layouter, and the process has none");
    // Formatted texts are not wrapped (a width of 0); plain texts break only at line feeds.
    const core::Rect covered = formatted ? context->measureFormattedText(text, font, 0)
                                         : context->layoutText(text, core::Rect{}, font, kAlignLeft, 0, true, 0);
    const ZoomScale& metrics = context->getZoomScale();
    const double dotsPerInchAtScale = double(metrics.verticalResolution) * metrics.effectiveScale;
    if (dotsPerInchAtScale <= 0) return 0;
    return double(covered.bottom - covered.top) * kMillimetresPerInch * kPercent / dotsPerInchAtScale;
}

}  // namespace tabra

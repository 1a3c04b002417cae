// The three parts (left, centre, right) of the page header and of the page footer, and the height
// their texts need on the page.
#include <algorithm>

#include "model/document/TabraInt.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

ContentRecord& TabraInt::getHeaderPartAt(uint64_t index) { return printSetup_.headerPart(index); }

ContentRecord& TabraInt::getFooterPartAt(uint64_t index) { return printSetup_.footerPart(index); }

void TabraInt::setHeaderPartFromCell(uint64_t index, CellFormatRef& cell)
{
    setPartFromCell(printSetup_.headerPart(index), cell);
}

void TabraInt::setFooterPartFromCell(uint64_t index, CellFormatRef& cell)
{
    setPartFromCell(printSetup_.footerPart(index), cell);
}

void TabraInt::setPartFromCell(ContentRecord& part, CellFormatRef& cell)
{
    ContentRecord taken = cell.owner() ? *cell.owner() : ContentRecord();
    taken.setFormatIndex(static_cast<uint64_t>(addFormat(cell.format())));
    markChanged(kMarkChanged);
    part = std::move(taken);
    invalidateViews();
}

ContentRecord& TabraInt::headerFooterPart(int32_t which, uint32_t index)
{
    return isPageHeader(which) ? printSetup_.headerPart(index) : printSetup_.footerPart(index);
}

bool TabraInt::isHeaderFooterEnabled(int32_t which)
{
    // The left part's format keeps the flag as a height that is present and not negative.
    uint32_t height = 0;
    return getFormat(headerFooterPart(which, 0).getFormatIndex())->getProperty(kPropHeight, height) &&
           static_cast<int32_t>(height) >= 0;
}

double TabraInt::calculateHeaderFooterHeight(int32_t which)
{
    if (!isHeaderFooterEnabled(which)) return 0;
    for (uint32_t index = 0; index < PrintSetup::kPartCount; ++index) {
        const ContentRecord& part = headerFooterPart(which, index);
        if (!part.hasProperty(ContentRecord::kText)) continue;
        std::u16string shown;
        // A text to measure needs the measuring context of the document's layouter.
        if (!getFormattedText(shown, part.getFormattedText()).empty()) notImplemented("getLayouter");
    }
    return 0;
}

}  // namespace tabra

// The three parts (left, centre, right) of the page header and of the page footer, and whether
// each is shown.
#include <utility>

#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/print/SheetPrintSetup.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

void SheetPrintSetup::setHeaderPart(const ContentRecord& part, uint32_t index)
{
    setup_.headerPart(index) = part;
    host_.markPrintChanged();
}

void SheetPrintSetup::setFooterPart(const ContentRecord& part, uint32_t index)
{
    setup_.footerPart(index) = part;
    host_.markPrintChanged();
}

void SheetPrintSetup::setPartFromCell(ContentRecord& part, CellFormatRef& cell)
{
    ContentRecord taken = cell.owner() ? *cell.owner() : ContentRecord();
    taken.setFormatIndex(static_cast<uint64_t>(document().addFormat(cell.format())));
    host_.markPrintChanged();
    part = std::move(taken);
    host_.invalidateViews();
}

ContentRecord& SheetPrintSetup::part(int32_t which, uint32_t index)
{
    return isPageHeader(which) ? setup_.headerPart(index) : setup_.footerPart(index);
}

bool SheetPrintSetup::isEnabled(int32_t which)
{
    uint32_t height = 0;
    return document().getFormat(part(which, 0).getFormatIndex())->getProperty(kPropHeight, height) &&
           static_cast<int32_t>(height) >= 0;
}

}  // namespace tabra

// Area algebra on the document: the computations of model/area/AreaAlgebra.h with the facts they need
// from the document (used rows, column counts, the default column set, merged cells).
#include <cstdint>
#include <tuple>

#include "model/area/AreaAlgebra.h"
#include "model/areaformat/UsedRect.h"
#include "model/document/SheetDocument.h"

namespace tabra {

core::Rect& SheetDocument::getUsedRect(core::Rect& out, const AreaRef& area)
{
    core::Rect bounds, after, fromStart;
    getAreaBounds(area, false, bounds, after, fromStart);
    out = usedRectIn(*this, bounds, hasMergedAreas());
    return out;
}

int32_t SheetDocument::ownerColumnCount(const AreaRef& area)
{
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    return owner ? owner->getColumnCount() : 0;
}

void SheetDocument::getAreaBounds(const AreaRef& area, bool vertical, core::Rect& outArea, core::Rect& outAfter,
                             core::Rect& outFromStart)
{
    if (area.kind() > AreaKind::Rectangle) return;
    const SheetExtent extent{rows_.usedRowCount(), sheetSets_.widestColumnCount(), ownerColumnCount(area)};
    const AreaBounds bounds = tabra::getAreaBounds(area, vertical, extent);
    std::tie(outArea, outAfter, outFromStart) = std::tie(bounds.area, bounds.after, bounds.fromStart);
}

void SheetDocument::offsetArea(AreaRef& area, int32_t columns, int32_t rows)
{
    tabra::offsetArea(area, columns, rows, sheetSets_.defaultSet());
}

void SheetDocument::unionAreas(AreaRef& out, const AreaRef& a, const AreaRef& b)
{
    out = tabra::unionAreas(a, b, sheetSets_.defaultSet());
}

bool SheetDocument::intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b)
{
    return tabra::intersectAreas(out, a, b, sheetSets_.defaultSet());
}

void SheetDocument::extendAreaToSize(AreaRef& area, const core::Size& size, const GUID& type)
{
    tabra::extendAreaToSize(area, size, type, [this](const core::Rect& rect) {
        core::Rect merged;
        return hasMergedAreas() && getCellArea(merged, rect.top, rect.left) == rect;
    });
}

void SheetDocument::extendAreaToSizeLike(AreaRef& area, const core::Size& size, const AreaRef& pattern)
{
    extendAreaToSize(area, size, areaTypeOf(pattern.kind()));
}

bool SheetDocument::canShiftArea(const AreaRef& area, int32_t direction)
{
    return areaEdits_.canShiftArea(area, direction);
}

}  // namespace tabra

// Area algebra on the document: the computations of model/AreaAlgebra.h with the facts they need
// from the document (used rows, column counts, the default column set, merged cells).
#include <algorithm>

#include "model/AreaAlgebra.h"
#include "model/TabraInt.h"

namespace tabra {

int32_t TabraInt::widestColumnCount() const
{
    int32_t widest = defaultColumnSet_->getColumnCount();
    for (const auto& [row, set] : rowColumnSets_) widest = std::max(widest, set->getColumnCount());
    return widest;
}

int32_t TabraInt::ownerColumnCount(const AreaRef& area)
{
    core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    return owner ? owner->getColumnCount() : 0;
}

void TabraInt::getAreaBounds(const AreaRef& area, bool vertical, core::Rect& outArea, core::Rect& outAfter,
                             core::Rect& outFromStart)
{
    if (area.kind() > AreaKind::Rectangle) return;
    const AreaBounds bounds = tabra::getAreaBounds(area, vertical, SheetExtent{usedRowCount_, widestColumnCount(), ownerColumnCount(area)});
    outArea = bounds.area;
    outAfter = bounds.after;
    outFromStart = bounds.fromStart;
}

void TabraInt::offsetArea(AreaRef& area, int32_t columns, int32_t rows)
{
    tabra::offsetArea(area, columns, rows, defaultColumnSet_);
}

void TabraInt::unionAreas(AreaRef& out, const AreaRef& a, const AreaRef& b)
{
    out = tabra::unionAreas(a, b, defaultColumnSet_);
}

bool TabraInt::intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b)
{
    return tabra::intersectAreas(out, a, b, defaultColumnSet_);
}

void TabraInt::extendAreaToSize(AreaRef& area, const core::Size& size, const GUID& type)
{
    tabra::extendAreaToSize(area, size, type, [this](const core::Rect& rect) {
        core::Rect merged;
        return getCellArea(merged, rect.top, rect.left) == rect;
    });
}

void TabraInt::extendAreaToSizeLike(AreaRef& area, const core::Size& size, const AreaRef& pattern)
{
    extendAreaToSize(area, size, areaTypeOf(pattern.kind()));
}

bool TabraInt::canShiftArea(const AreaRef& area, int32_t)
{
    // The whole table always shifts; any other area is checked against the named areas it would
    // cut, which the document does not hold yet.
    if (area.kind() == AreaKind::Table) return true;
    notImplemented("canShiftArea");
}

}  // namespace tabra

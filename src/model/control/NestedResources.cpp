#include "model/control/NestedResources.h"

#include <utility>
#include <vector>

#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentControl.h"
#include "model/interface/IResourceVisitable.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

void passOn(IResourceVisitable& nested, IUnknown* visitor, const ResourceKinds& kinds, bool convert)
{
    for (const GUID& kind : kinds) {
        if (convert) nested.convertResourcesOfKind(visitor, kind);
        else nested.visitResourcesOfKind(visitor, kind);
    }
}

// The control objects of the cells that carry a control, made through the attached view where
// missing; none without a view.
std::vector<core::ComPtr<IUnknown>> collectControlObjects(ITabraDocument& document)
{
    std::vector<CellPosition> cells;
    document.collectControlCells(cells);
    std::vector<core::ComPtr<IUnknown>> controls;
    for (const CellPosition& cell : cells)
        if (core::ComPtr<IUnknown> control = document.getCellControl(cell, true))
            controls.push_back(std::move(control));
    return controls;
}

}  // namespace

void visitNestedResources(ITabraDocument& document, IUnknown* visitor, const ResourceKinds& kinds, bool convert)
{
    for (const core::ComPtr<IUnknown>& object : collectControlObjects(document)) {
        const core::ComPtr<IDocumentControl> control = core::query<IDocumentControl>(object);
        if (!control) continue;
        if (const core::ComPtr<IResourceVisitable> nested = core::query<IResourceVisitable>(control->getShownObject()))
            passOn(*nested, visitor, kinds, convert);
    }
    // Over a copy of the list: a nested object is the host's and may change this document's drawings.
    const DrawingList drawings = document.getDrawings();
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (!drawing) continue;
        if (const core::ComPtr<IResourceVisitable> nested = core::query<IResourceVisitable>(drawing->getDataSource()))
            passOn(*nested, visitor, kinds, convert);
    }
}

}  // namespace tabra

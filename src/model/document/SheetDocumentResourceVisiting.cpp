// The host's visits and conversions of the resources in the document's pools, which the format
// store makes (DocumentFormatStoreResources.cpp); the documents nested in this one (behind the
// cells' controls and as the data sources of drawings) get each kind first.
#include <utility>
#include <vector>

#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentControl.h"

namespace tabra {

namespace {

void passOn(IResourceVisitable& nested, IUnknown* visitor, const ResourceKinds& kinds, bool convert)
{
    for (const GUID& kind : kinds) {
        if (convert)
            nested.convertResourcesOfKind(visitor, kind);
        else
            nested.visitResourcesOfKind(visitor, kind);
    }
}

}  // namespace

std::vector<core::ComPtr<IUnknown>> SheetDocument::collectControlObjects()
{
    std::vector<CellPosition> cells;
    collectControlCells(cells);
    std::vector<core::ComPtr<IUnknown>> controls;
    for (const CellPosition& cell : cells)
        if (core::ComPtr<IUnknown> control = getCellControl(cell, true)) controls.push_back(std::move(control));
    return controls;
}

void SheetDocument::visitNestedResources(IUnknown* visitor, const ResourceKinds& kinds, bool convert)
{
    for (const core::ComPtr<IUnknown>& object : collectControlObjects()) {
        const core::ComPtr<IDocumentControl> control = core::query<IDocumentControl>(object);
        if (!control) continue;
        if (const core::ComPtr<IResourceVisitable> nested = core::query<IResourceVisitable>(control->getShownObject()))
            passOn(*nested, visitor, kinds, convert);
    }
    // Over a copy of the list: a nested object is the host's and may change this document's drawings.
    const DrawingList drawings = getDrawings();
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (!drawing) continue;
        if (const core::ComPtr<IResourceVisitable> nested = core::query<IResourceVisitable>(drawing->getDataSource()))
            passOn(*nested, visitor, kinds, convert);
    }
}

void SheetDocument::visitResourcesOfKind(IUnknown* visitor, const GUID& kind) { visitResources(visitor, ResourceKinds{kind}); }

void SheetDocument::convertResourcesOfKind(IUnknown* visitor, const GUID& kind) { convertResources(visitor, ResourceKinds{kind}); }

}  // namespace tabra

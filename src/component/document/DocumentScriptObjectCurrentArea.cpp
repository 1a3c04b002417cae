// The current area of SpreadsheetDocument (CurrentArea) and the selected objects: kept by the
// view that shows the document when the host's extension hands one out, otherwise by the
// selection of the document's view settings.
#include "component/document/DocumentScriptObject.h"
#include "component/range/RangeFactory.h"
#include "component/scripting/ContextExceptions.h"
#include "core/Value.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/settings/ViewSettings.h"

namespace tabra {

namespace {

// A view and the stored view settings are two alternative homes of the selection. When
// currentView() yields a view, it alone is asked or told; otherwise a copy of ViewSettings is
// fetched, read or changed, and written back whole. Areas travel as an AreaRef with its owning
// column set, drawings as numeric ids looked up in the model. rangeObjectOf and drawingObjectOf
// turn them into the objects a script receives, for the search methods too.
AreaRef areaOfRecord(const CurrentAreaRecord& record, const AreaOwner& owner)
{
    const core::Rect& r = record.rectangle;
    switch (record.kind) {
    case AreaKind::Rows: return AreaRef(r.top, r.bottom, owner);
    case AreaKind::Columns: return AreaRef::makeColumns(r.left, r.right, owner);
    case AreaKind::Rectangle: return AreaRef::makeRectFrom(r, owner);
    case AreaKind::Table: break;
    }
    // A table record's rectangle is ignored: only the owner is set on a default AreaRef.
    AreaRef whole;
    whole.setOwner(owner);
    return whole;
}

}  // namespace

core::ComPtr<IDocumentCurrentView> DocumentScriptObject::currentView()
{
    const core::ComPtr<IDocumentExtension> extension = documentExtension();
    return extension ? extension->currentView() : nullptr;
}

core::ComPtr<IUnknown> DocumentScriptObject::rangeObjectOf(const AreaRef& area)
{
    const core::ComPtr<RangeFactory> factory = createRangeObject();
    if (!factory) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    factory->bind(model(), area, true);
    return core::query<IUnknown>(factory.get());
}

// Gives null when the model has no drawing with this id, whereas rangeObjectOf raises a script
// error when it gets no factory.
core::ComPtr<IUnknown> DocumentScriptObject::drawingObjectOf(uint32_t drawingId)
{
    DrawingItem* drawing = model().findDrawingById(drawingId);
    return drawing ? newDrawingObject(model(), *drawing) : nullptr;
}

void DocumentScriptObject::getCurrentArea(core::GenericValue& out)
{
    // Stands in when the view's record names a column set the model cannot find, and owns the cell
    // reported when the view has no current area.
    const AreaOwner defaultOwner = core::query<IUnknown>(model().getDefaultColumnSet());
    core::ComPtr<IUnknown> current;
    if (const core::ComPtr<IDocumentCurrentView> view = currentView()) {
        if (view->isDrawingCurrent()) {
            current = drawingObjectOf(view->currentDrawingId());
        } else {
            CurrentAreaRecord record;
            if (view->currentArea(record)) {
                const core::ComPtr<ColumnSet> set = model().findColumnSetById(record.columnSetId);
                current = rangeObjectOf(areaOfRecord(record, set ? core::query<IUnknown>(set) : defaultOwner));
            } else {
                current = rangeObjectOf(AreaRef::makeRect(0, 0, 0, 0, defaultOwner));
            }
        }
    } else {
        ViewSettings settings;
        model().getViewSettings(settings);
        // Areas win over drawings, and only the first entry is reported. With both lists empty the
        // answer is the cell at row 0, column 0, owned by the column set of row 0.
        if (!settings.selection.empty())
            current = rangeObjectOf(settings.selection.front());
        else if (settings.selectedDrawing.empty())
            current = rangeObjectOf(AreaRef::makeRect(0, 0, 0, 0, core::query<IUnknown>(model().getColumnSetOfRow(0))));
        else
            current = drawingObjectOf(settings.selectedDrawing.front());
    }
    out = core::Value(core::query<core::IValue>(current.get()).get());
}

void DocumentScriptObject::setCurrentArea(IUnknown* object)
{
    uint32_t drawingId = 0;
    // A drawing counts only if this model finds its id. Otherwise drawingId stays 0, which means
    // no drawing here, and the object is tried as a range.
    if (const core::ComPtr<IDrawingObject> drawing = core::query<IDrawingObject>(object))
        if (const core::ComPtr<DrawingItem> item = drawing->getModelDrawing(); item && model().findDrawingById(item->getId()))
            drawingId = item->getId();
    const core::ComPtr<ITabraDocumentHandle> range = drawingId ? nullptr : core::query<ITabraDocumentHandle>(object);
    // An object that is neither leaves the current area as it was, without an error.
    if (!drawingId && !range) return;
    AreaRef area;
    if (range) {
        range->getDescriptor(area);
        // The range may belong to another document, so its owner is replaced by the column set
        // this model returns for it.
        area.rebindOwner(core::query<IUnknown>(model().columnSetNamedLike(ColumnSet::from(area.getOwner().get()).get())));
    }
    if (const core::ComPtr<IDocumentCurrentView> view = currentView()) {
        if (drawingId)
            view->selectDrawing(drawingId);
        else
            view->selectArea(area);
        return;
    }
    ViewSettings settings;
    model().getViewSettings(settings);
    // Both lists are emptied so that one entry remains. An old area left beside a new drawing
    // would still be what getCurrentArea returns, since it looks at areas first.
    settings.selection.clear();
    settings.selectedDrawing.clear();
    if (drawingId)
        settings.selectedDrawing.push_back(drawingId);
    else
        settings.selection.push_back(completeArea(area));
    model().setViewSettings(settings);
}

void DocumentScriptObject::getCurrentAreaObjects(ObjectList& out)
{
    out.clear();
    if (const core::ComPtr<IDocumentCurrentView> view = currentView()) {
        view->selectedObjects(out);
        return;
    }
    ViewSettings settings;
    model().getViewSettings(settings);
    if (!settings.selection.empty()) {
        NamedAreaRefList areas;
        for (const AreaRef& area : settings.selection) areas.emplace_back(area);
        model().createRangeObjects(out, areas);
    }
    // Ids whose drawing is not found are skipped, so they add no null entries.
    for (uint32_t id : settings.selectedDrawing)
        if (core::ComPtr<IUnknown> drawing = drawingObjectOf(id)) out.push_back(std::move(drawing));
}

}  // namespace tabra

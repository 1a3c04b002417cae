/*
 * Reads and writes the selection wherever it currently lives: an attached view that implements
 * ISelectionView is asked first, and the view settings are used only without one. Reading takes
 * the settings record held by views_, while writing changes a copy fetched from the document and
 * hands it back through setViewSettings.
 */
#include "model/host/DocumentSelection.h"

#include <cstdint>

#include "core/Exception.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/SelectionView.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

namespace {

ISelectionView* selectionView(IDocumentExtensionView* view) noexcept { return dynamic_cast<ISelectionView*>(view); }

NamedAreaRef drawingEntry(uint32_t drawingId)
{
    NamedAreaRef entry;
    entry.kind = NamedAreaRef::kDrawing;
    entry.id = drawingId;
    return entry;
}

}  // namespace

void DocumentSelection::get(NamedAreaRefList& out)
{
    if (ISelectionView* view = selectionView(views_.attachedView())) {
        view->getSelectedAreas(out);
        return;
    }
    // This path appends to out without clearing it first. The first non-empty list wins, so
    // drawing ids are not reported while areas are stored.
    const ViewSettings& settings = views_.settings();
    if (!settings.selection.empty()) {
        for (const AreaRef& area : settings.selection) {
            // The owner is rebound on a copy, so the remembered settings keep the owner they were
            // stored with.
            AreaRef bound = area;
            bound.rebindOwner(sets_.namedLike(ColumnSet::from(area.getOwner().get()).get()));
            out.emplace_back(bound);
        }
        return;
    }
    if (!settings.selectedDrawing.empty()) {
        for (uint32_t id : settings.selectedDrawing) out.push_back(drawingEntry(id));
        return;
    }
    out.emplace_back(AreaRef::makeRect(0, 0, 0, 0, document_.getColumnSetOfRow(0)));
}

void DocumentSelection::set(const NamedAreaRefList& selection)
{
    if (ISelectionView* view = selectionView(views_.attachedView())) {
        view->setSelection(selection);
        return;
    }
    ViewSettings settings;
    document_.getViewSettings(settings);
    clearSettingsRecordLists(settings);
    // The first entry decides the kind for the whole list: area, drawing 7, area stores the two
    // areas and drops the drawing. An empty selection counts as areas and stores none.
    const bool drawings = !selection.empty() && selection.front().kind == NamedAreaRef::kDrawing;
    for (const NamedAreaRef& entry : selection) {
        if (drawings && entry.kind == NamedAreaRef::kDrawing) {
            // Throwing here comes before setViewSettings, so a refused id leaves the document's
            // settings as they were.
            if (entry.id > UINT32_MAX)
                throw core::IllegalArgumentException(u"selection", u"tabra", u"SheetDocument::setSelectedAreas",
                                                     u"a drawing id does not fit 32 bits");
            settings.selectedDrawing.push_back(static_cast<uint32_t>(entry.id));
        } else if (!drawings && entry.kind == NamedAreaRef::kArea) settings.selection.push_back(entry.area);
    }
    document_.setViewSettings(settings);
}

}  // namespace tabra

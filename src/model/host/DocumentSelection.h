#pragma once
// The selection: owned by an attached view that keeps one, otherwise kept in the view settings as
// cell areas or drawing ids, in selection order (the first area is the current one).
//
// It owns no state of its own: holding references to the document, its column sets and its views
// only, it is made by the document for each operation.
#include "model/area/NamedAreas.h"
#include "model/host/DocumentViews.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class SheetColumnSets;
struct ITabraDocument;

class DocumentSelection {
public:
    // document is the document's main interface, sets its column sets.
    DocumentSelection(ITabraDocument& document, SheetColumnSets& sets, DocumentViews& views) noexcept
        : document_(document), sets_(sets), views_(views)
    {
    }
    DocumentSelection(const DocumentSelection&) = delete;
    DocumentSelection& operator=(const DocumentSelection&) = delete;

    // The view's selection, else the areas of the settings bound to this document's column sets
    // of their identifiers, else their drawings, else the first cell.
    void get(NamedAreaRefList& out);
    // The view takes the selection, else the settings: its drawings when it begins with a drawing,
    // else its areas (an entry of the other kind is left out).
    void set(const NamedAreaRefList& selection);

private:
    ITabraDocument& document_;
    SheetColumnSets& sets_;
    DocumentViews& views_;
};

}  // namespace tabra

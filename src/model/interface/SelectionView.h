#pragma once
// The selection of a host's attached view: while a view that offers it is attached, the view owns
// the document's selection; otherwise the document keeps it in its view settings.
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

struct ISelectionView {
    // Appends the selected cell areas (kind 1) or drawings (kind 2), in selection order.
    virtual void getSelectedAreas(NamedAreaRefList& out) = 0;
    virtual void setSelection(const NamedAreaRefList& selection) = 0;

protected:
    ~ISelectionView() = default;
};

}  // namespace tabra

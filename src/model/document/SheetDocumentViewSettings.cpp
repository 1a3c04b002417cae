// The document's view settings record: read as a copy, replaced as a whole.
#include "model/document/SheetDocument.h"

namespace tabra {

void SheetDocument::getViewSettings(ViewSettings& out) { out = hostLinks_.views().settings(); }

void SheetDocument::setViewSettings(const ViewSettings& settings)
{
    notifyChangeListeners();
    // Only the frozen rows and columns change the document; the rest is how it is shown.
    ViewSettings& current = hostLinks_.views().settings();
    if (settings.fixedColumn != current.fixedColumn || settings.fixedRow != current.fixedRow) markChanged(kMarkChanged);
    current = settings;
}

}  // namespace tabra

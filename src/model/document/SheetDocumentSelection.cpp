// The selection (model/host/DocumentSelection.h).
#include "model/document/SheetDocument.h"
#include "model/host/DocumentSelection.h"

namespace tabra {

// Reads and sets the selected areas through a DocumentSelection made for each call over the
// document, its column sets and its views.
void SheetDocument::getSelectedAreas(NamedAreaRefList& out)
{
    DocumentSelection(*this, sheetSets_, hostLinks_.views()).get(out);
}

void SheetDocument::setSelectedAreas(const NamedAreaRefList& selection)
{
    DocumentSelection(*this, sheetSets_, hostLinks_.views()).set(selection);
}

}  // namespace tabra

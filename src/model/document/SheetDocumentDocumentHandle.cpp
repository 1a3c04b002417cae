// What the document hands its scripting objects (ITabraDocumentHandle): its main interface, its
// own area and its template parameters, the last two kept by the template output.
#include "model/document/SheetDocument.h"

namespace tabra {

core::ComPtr<ITabraDocument> SheetDocument::getDocumentInterface() { return core::ComPtr<ITabraDocument>(this); }

void SheetDocument::getDescriptor(AreaRef& out) { out = templateOutput_.ownArea(); }

}  // namespace tabra

// What the document hands its scripting objects (ITabraDocumentHandle): its main interface and
// its own area; its template parameters are kept by the template output.
#include "model/document/SheetDocument.h"

namespace tabra {

core::ComPtr<ITabraDocument> SheetDocument::getDocumentInterface() { return core::ComPtr<ITabraDocument>(this); }

void SheetDocument::getDescriptor(AreaRef& out) { out = documentAreaRef_; }

}  // namespace tabra

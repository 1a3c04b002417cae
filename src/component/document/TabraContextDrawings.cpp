// The document's Drawings property: a new drawing collection bound to the document at each read.
#include "component/document/TabraContext.h"
#include "component/drawing/SpreadsheetDocumentDrawingCollection.h"

namespace tabra {

bool TabraContext::readDrawings(int, core::GenericValue& out)
{
    const core::ComPtr<SpreadsheetDocumentDrawingCollection> collection =
        createDrawingCollection(static_cast<ITabraDocumentHandle*>(this));
    if (!collection) return false;
    out.setIValue(static_cast<core::IValue*>(collection.get()));
    return true;
}

}  // namespace tabra

// Services registered with the document (model/host/DocumentServices.h).
#include "model/document/SheetDocument.h"
#include "model/host/DocumentServices.h"

namespace tabra {

// Registers services with the document or in its drawings, and attaches them to a single drawing.
// Each call builds its own DocumentServices over the document, its views, drawings, settings and
// languages, so no helper is stored.
DocumentServices SheetDocument::documentServices()
{
    return DocumentServices({*this, hostLinks_.views(), drawings_, settings_, languages_});
}

void SheetDocument::registerService(IUnknown* object, const GUID& key)
{
    documentServices().registerService(object, key);
}

void SheetDocument::registerServiceInDrawings(IUnknown* object, const GUID& key)
{
    documentServices().registerServiceInDrawings(object, key);
}

void SheetDocument::attachServicesToDrawing(DrawingItem* drawing)
{
    documentServices().attachServicesToDrawing(drawing);
}

}  // namespace tabra

#pragma once
// Services registered with the document: the language settings, the style object and the picture
// context go to their setters; every other service is kept in the registry and handed to the
// embedded objects of the drawings, so that they see the services the document sees. The host's
// view is told of each, and attaches the services to a drawing itself.
//
// It owns no state of its own: holding references to the document and its parts only, it is made
// by the document for each operation.
#include "core/Com.h"
#include "model/drawing/PlacedDrawings.h"
#include "model/host/DocumentViews.h"
#include "model/settings/DocumentLanguages.h"
#include "model/settings/DocumentSettings.h"

namespace tabra {

class DrawingItem;
struct ITabraDocument;

// The document and the parts services reach.
struct ServiceParts {
    ITabraDocument& document;
    DocumentViews& views;
    PlacedDrawings& drawings;
    DocumentSettings& settings;
    const DocumentLanguages& languages;
};

class DocumentServices {
public:
    explicit DocumentServices(const ServiceParts& parts) noexcept : parts_(parts) {}
    DocumentServices(const DocumentServices&) = delete;
    DocumentServices& operator=(const DocumentServices&) = delete;

    void registerService(IUnknown* object, const GUID& key);
    // The embedded objects of the drawings that take services are given the service.
    void registerServiceInDrawings(IUnknown* object, const GUID& key);
    // The embedded object of the drawing (none for null) is given the document's services.
    void attachServicesToDrawing(DrawingItem* drawing);

private:
    const ServiceParts parts_;
};

}  // namespace tabra

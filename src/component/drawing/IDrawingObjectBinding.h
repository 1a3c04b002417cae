#pragma once
// The binding of a drawing scripting object: the document it shows (through the document handle)
// and the model drawing every read and write goes to.
#include "core/Com.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"

namespace tabra {

struct IDrawingObjectBinding : IUnknown {
    static constexpr GUID iid = core::guid("{838C0B8D-4B3A-47AE-BF8B-4D663E55A699}");

    // The document's main interface; null while no handle is bound.
    virtual core::ComPtr<ITabraDocument> getDocument() = 0;
    // The bound model drawing, counted; null while unbound.
    virtual core::ComPtr<DrawingItem> getDrawing() = 0;
    // Keeps the new handle and drawing (either may be null) and releases the ones held before.
    virtual void bind(ITabraDocumentHandle* document, DrawingItem* drawing) = 0;

protected:
    ~IDrawingObjectBinding() = default;
};

}  // namespace tabra

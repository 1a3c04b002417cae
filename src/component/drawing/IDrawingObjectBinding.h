#pragma once
// The binding of a drawing scripting object: the model drawing every read and write goes to (the
// part the document takes, IDrawingObject) and the document it shows, through its handle.
#include "core/Com.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"

namespace tabra {

// Answered under the identifier of IDrawingObject, which it continues.
struct IDrawingObjectBinding : IDrawingObject {
    // The document's main interface; null while no handle is bound.
    virtual core::ComPtr<ITabraDocument> getDocument() = 0;
    // Keeps the new handle and drawing (either may be null) and releases the ones held before.
    virtual void bind(ITabraDocumentHandle* document, DrawingItem* drawing) = 0;

protected:
    ~IDrawingObjectBinding() = default;
};

}  // namespace tabra

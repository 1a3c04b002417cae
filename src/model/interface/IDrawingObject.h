#pragma once
// What the document takes from the scripting object of a drawing: the drawing of the model it
// shows.
#include "core/Com.h"

namespace tabra {

class DrawingItem;

struct IDrawingObject : IUnknown {
    static constexpr GUID iid = core::guid("{838C0B8D-4B3A-47AE-BF8B-4D663E55A699}");

    // The model drawing, or null for an object without one.
    virtual core::ComPtr<DrawingItem> getModelDrawing() = 0;

protected:
    ~IDrawingObject() = default;
};

}  // namespace tabra

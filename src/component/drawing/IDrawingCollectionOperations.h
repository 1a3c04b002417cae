#pragma once
// The own operations of a document's drawing collection.
#include <cstdint>
#include <string_view>

#include "core/Com.h"

namespace tabra {

struct IDrawingCollectionOperations : IUnknown {
    static constexpr GUID iid = core::guid("{FF1012E8-4F38-4932-A8D8-FB52F3EAA9C1}");

    // Makes, formats and inserts a new drawing of the scripting drawing type; its new bound
    // drawing object.
    virtual core::ComPtr<IUnknown> createDrawing(uint32_t scriptDrawingType) = 0;
    // Remove the drawing of the name, or the drawing a drawing object is bound to; nothing
    // happens when there is none.
    virtual void removeByName(std::u16string_view name) = 0;
    virtual void removeByObject(IUnknown* drawingObject) = 0;
    // Removes every drawing but the controls.
    virtual void removeAll() = 0;

protected:
    ~IDrawingCollectionOperations() = default;
};

}  // namespace tabra

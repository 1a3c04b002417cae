#pragma once
// A control object that the host's view makes for a cell or a drawing shown as an interactive
// control. The document binds it to what it shows, keeps it until the cell is replaced or
// removed or the controls are released, and then tells it to detach. What a control shows and
// does is the host's.
#include <cstdint>

#include "core/Com.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class ContentRecord;
struct ITabraDocument;

struct IDocumentControl : IUnknown {
    static constexpr GUID iid = core::guid("{3F1C9A52-6B0E-4D7A-9E21-58C4B7D2A0F3}");

    // The control of a drawing, by the drawing's id.
    virtual void bindToDrawing(ITabraDocument* document, uint32_t drawingId) = 0;
    // The control of a cell (the top-left cell of its merged area) with the cell's content.
    virtual void bindToCell(ITabraDocument* document, CellPosition position, const ContentRecord& content) = 0;
    // The control leaves the document.
    virtual void detach() = 0;
    // The object the control shows (an embedded document, say), or null.
    virtual core::ComPtr<IUnknown> getShownObject() = 0;

protected:
    ~IDocumentControl() = default;
};

}  // namespace tabra

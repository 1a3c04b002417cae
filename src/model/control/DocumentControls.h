#pragma once
// The control objects of a document's cells and drawings, made by the host's view on first
// request and kept until their cell is replaced or removed or all are released; a control that
// leaves is told to detach. A cell's control is kept under the top-left cell of its merged area,
// a drawing's under (-1, the drawing's id), so that the two never collide.
#include <cstdint>
#include <map>
#include <tuple>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Stream.h"
#include "model/interface/IDocumentControl.h"

namespace tabra {

struct IAttachedView;
struct ITabraDocument;

class DocumentControls {
public:
    // A cell (column, row), or a drawing (-1, id); ordered by row, then column.
    struct Key {
        int32_t column = 0;
        int32_t row = 0;
        friend bool operator<(const Key& a, const Key& b) noexcept
        {
            return std::tie(a.row, a.column) < std::tie(b.row, b.column);
        }
    };
    static constexpr int32_t kDrawingColumn = -1;
    static Key drawingKey(int32_t drawingId) noexcept { return Key{kDrawingColumn, drawingId}; }

    // The control under the key, or null.
    IDocumentControl* find(const Key& key) const;
    // Keeps the control under the key, in place of any control there.
    void store(const Key& key, IDocumentControl* control);
    // The control under the key, if any, is told to detach and let go.
    void detach(const Key& key);
    // Every control, in key order, is told to detach; then all are let go.
    void releaseAll();
    size_t size() const noexcept { return controls_.size(); }

    // The control of the drawing, or of the cell whose merged area (the cell alone when it has
    // none) is area, made by the view on first request, bound to the document and registered with
    // the view; null without the drawing or the cell's content, without a view, or when the view
    // makes none.
    core::ComPtr<IUnknown> drawingControl(ITabraDocument& document, IAttachedView* view, int32_t drawingId);
    core::ComPtr<IUnknown> cellControl(ITabraDocument& document, IAttachedView* view, const core::Rect& area,
                                       bool flag);
    // The view writes the state of an old control as a list stream into target
    // (core::IOException when the stream takes less).
    static void saveControlState(IAttachedView& view, IUnknown& object, core::IByteStream& target);

private:
    // The new control kept under the key and registered with the view.
    core::ComPtr<IUnknown> keep(const Key& key, IAttachedView& view, const core::ComPtr<IDocumentControl>& control);

    std::map<Key, core::ComPtr<IDocumentControl>> controls_;
};

}  // namespace tabra

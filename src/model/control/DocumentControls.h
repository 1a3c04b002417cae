#pragma once
// The control objects of a document's cells and drawings, made by the host's view on first
// request and kept until their cell is replaced or removed or all are released; a control that
// leaves is told to detach. A cell's control is kept under the top-left cell of its merged area,
// a drawing's under (-1, the drawing's id), so that the two never collide.
#include <cstdint>
#include <map>
#include <tuple>

#include "core/Com.h"
#include "model/interface/IDocumentControl.h"

namespace tabra {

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

private:
    std::map<Key, core::ComPtr<IDocumentControl>> controls_;
};

}  // namespace tabra

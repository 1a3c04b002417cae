#pragma once
// A pending change of one drawing's format: a counted reference to the drawing and a working copy
// of a cell format. As a format handle its owner is the drawing's content record, so the document
// pools the copy and stores the new index into the drawing.
#include "core/Com.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatRef.h"

namespace tabra {

class DrawingChange : public CellFormatRef {
public:
    // No drawing and an empty format, to be filled by the document.
    DrawingChange() : CellFormatRef(nullptr, nullptr) {}
    DrawingChange(DrawingItem& drawing, const CellFormat& format)
        : CellFormatRef(&drawing.getContent(), &format), drawing_(&drawing)
    {
    }

    DrawingItem* drawing() const noexcept { return drawing_.get(); }

private:
    core::ComPtr<DrawingItem> drawing_;
};

}  // namespace tabra

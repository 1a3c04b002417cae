#pragma once
// The note object of a cell or drawing: the comment drawing (a drawing item of kind 6) that shows
// the note of a content record. The record holds it by a counted reference and uses it only
// through this interface, which the drawing item answers; note objects are made through the process
// from the drawing item class (kDrawingItemClassId). The functions below are the drawing item's
// (model/drawing/NoteObject.cpp).
#include "core/Com.h"
#include "core/LocalWString.h"
#include "model/interface/CellArea.h"
#include "model/interface/IDrawingItem.h"

namespace tabra {

struct INoteObject : IUnknown {
    static constexpr GUID iid = core::guid("{93780833-E76E-4AEB-B96A-7F0B822397C4}");

    // Makes the new item a comment drawing (kind 6) with no owner document.
    virtual void initializeNote() = 0;
    // The multilingual text the drawing shows.
    virtual core::LocalWString getText() = 0;
    virtual void setText(const core::LocalWString& text) = 0;
    // Takes over everything of another item (the drawing item's copy operation).
    virtual void assignFrom(INoteObject& other) = 0;
    virtual void setAnchor(const CellArea& anchor) = 0;
    virtual void setAutoSize(bool autoSize) = 0;

protected:
    ~INoteObject() = default;
};

// A new note object made through the current process and initialized as a comment drawing. A
// process without the class, or a class that refuses, raises core::Exception.
core::ComPtr<INoteObject> createNoteObject();

// Places a cell's note object at its cell (column, row). Placing is no change of the object: only
// the cell it belongs to is told; its text, look and placement stay as they are. S_OK; E_POINTER
// without an object, E_NOINTERFACE for an object that is not a drawing item.
HRESULT updateCellKeepingState(IUnknown* object, int32_t column, int32_t row) noexcept;

}  // namespace tabra

#pragma once
// The objects of a document's cells: the note objects made on request and registered under their
// cell (kept in the document's cell object map), the text a control writes back into its cell's
// note, and the cells that hold controls.
//
// It owns no state of its own: it works on the cell object map given at construction and reaches
// the cells through the document's main interface. Holding references only, it is made by the
// document for each operation.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Com.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class AreaRef;
class ContentRecord;
class RecordDocument;
struct ITabraDocument;

class CellObjects {
public:
    CellObjects(ITabraDocument& document, RecordDocument& records, CellObjectMap& objects) noexcept
        : document_(document), records_(records), objects_(objects)
    {
    }

    // The note object of a cell record, made when absent, placed at the cell and registered under it.
    core::ComPtr<IUnknown> registerObject(ContentRecord& record, int32_t row, int32_t column);
    // Registers the objects of the cells in the area that hold a note (an area of an unknown kind
    // registers none).
    void registerNotesInArea(const AreaRef& area);
    // Erases the objects of the cells in the area (an area of an unknown kind erases none).
    void removeInArea(const AreaRef& area);
    // The cell of a cell's object; none for an object that is no drawing.
    static std::optional<CellPosition> cellOf(IUnknown* object);
    // The cell's note takes the text of its control (marking the cell changed).
    void syncTextFromControl(CellPosition cell, bool skipEmpty);
    // The cells that hold a control or whose format gives them one, row by row.
    void collectControlCells(std::vector<CellPosition>& out);

private:
    ITabraDocument& document_;
    RecordDocument& records_;
    CellObjectMap& objects_;
};

}  // namespace tabra

// Cell objects and controls: the note objects of cells, made on request and registered under
// their cell (model/control/CellObjects.h), the control objects the host's view makes for cells
// and drawings, and the state of an old control written by that view
// (model/control/DocumentControls.h).
#include "model/control/CellObjects.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatRef.h"

namespace tabra {

CellObjects SheetDocument::cellObjects() { return CellObjects(*this, *this, cellObjects_); }

void SheetDocument::saveObjectForView(IUnknown& object, core::IByteStream& target)
{
    if (IAttachedView* view = hostView()) DocumentControls::saveControlState(*view, object, target);
}

void SheetDocument::applyNoteFormat(INoteObject& note, const CellFormat& format)
{
    if (core::ComPtr<DrawingItem> item = DrawingItem::from(&note))
        item->getContent().setFormatIndex(static_cast<uint64_t>(addFormat(format)));
}

core::ComPtr<IUnknown> SheetDocument::registerCellObject(ContentRecord& record, int32_t row, int32_t column)
{
    return cellObjects().registerObject(record, row, column);
}

core::ComPtr<IUnknown> SheetDocument::getCellObject(int32_t row, int32_t column)
{
    checkCellPosition(row, column);
    CellFormatRef cell(nullptr, nullptr);
    getOrAddCell(cell, row, column);
    return registerCellObject(*cell.owner(), row, column);
}

void SheetDocument::indexCellObjects(const AreaRef& area)
{
    markChanged(kMarkChanged);
    cellObjects().registerNotesInArea(area);
}

void SheetDocument::removeCellObjectsInArea(const AreaRef& area)
{
    markChanged(kMarkChanged);
    cellObjects().removeInArea(area);
}

void SheetDocument::updateCellTextFromObject(IUnknown* object, bool skipEmpty)
{
    const std::optional<CellPosition> cell = CellObjects::cellOf(object);
    if (!cell) return;
    checkCellPosition(cell->row, cell->column);
    cellObjects().syncTextFromControl(*cell, skipEmpty);
}

void SheetDocument::collectControlCells(std::vector<CellPosition>& out) { cellObjects().collectControlCells(out); }

core::ComPtr<IUnknown> SheetDocument::getDrawingControl(int32_t drawingId)
{
    return controls_.drawingControl(*this, hostView(), drawingId);
}

core::ComPtr<IUnknown> SheetDocument::getCellControl(CellPosition position, bool flag)
{
    checkCellPosition(position.row, position.column);
    core::Rect area{position.column, position.row, position.column, position.row};
    getCellArea(area, position.row, position.column);
    return controls_.cellControl(*this, hostView(), area, flag);
}

}  // namespace tabra

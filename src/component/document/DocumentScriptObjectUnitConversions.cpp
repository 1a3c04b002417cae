// Document positions (in the document's unit, 1/288 inch), cell corners and millimetres. The
// host's document extension converts when there is one; without it millimetres are the document's
// unit conversions, and cells come from the document's layouter, switched to document units for
// the call (model/interface/DocumentUnitsScope.h).
#include <algorithm>

#include "component/document/DocumentScriptObject.h"
#include "component/registration/IDocumentExtension.h"
#include "model/common/Saturate.h"
#include "model/interface/DocumentUnitsScope.h"

namespace tabra {

void DocumentScriptObject::cellToDocumentPoint(core::Point& out, const CellCorner& cell)
{
    out = {};
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension())
        extension->cellToDocumentPoint(out, core::Point{cell.column, cell.row});
    else if (const DocumentUnitsScope layouter{model().getLayouter()}) {
        core::Rect rect;
        layouter->cellRectInDocument(cell.row, cell.column, rect);
        out = {rect.left, rect.top};
    }
    out = {saturatingAdd(out.x, cell.columnOffset), saturatingAdd(out.y, cell.rowOffset)};
}

void DocumentScriptObject::documentPointToCell(CellCorner& out, const core::Point& point)
{
    out = {};
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) {
        core::Point cell;
        extension->documentPointToCell(cell, point);
        out.column = cell.x;
        out.row = cell.y;
    } else if (const DocumentUnitsScope layouter{model().getLayouter()}) {
        layouter->cellFromPoint(point, out.row, out.column, nullptr);
        out.row = std::max(out.row, 0);
        out.column = std::max(out.column, 0);
    }
    // The offsets lead from the cell's corner to the point.
    core::Point corner;
    cellToDocumentPoint(corner, CellCorner{out.column, out.row, 0, 0});
    out.columnOffset = saturatingAdd(point.x, -int64_t{corner.x});
    out.rowOffset = saturatingAdd(point.y, -int64_t{corner.y});
}

MillimetrePoint DocumentScriptObject::documentPointToMillimetres(const core::Point& point)
{
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) {
        const DoublePair millimetres = extension->unitsToMillimetres({point.x, point.y});
        return {millimetres.first, millimetres.second};
    }
    return unitsToMillimetres(point);
}

core::Point DocumentScriptObject::millimetresToDocumentPoint(const MillimetrePoint& millimetres)
{
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) {
        const IntPair units = extension->millimetresToUnits({millimetres.x, millimetres.y});
        return {units.first, units.second};
    }
    return millimetresToUnits(millimetres);
}

}  // namespace tabra

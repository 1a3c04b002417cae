// Cell objects and controls: the note objects of cells, made on request and registered under
// their cell, the control objects the host's view makes for cells and drawings, and the state of
// an old control written by that view.
#include <algorithm>
#include <vector>

#include "model/content/FormatPairView.h"
#include "model/content/NoteObject.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/interface/AttachedView.h"

namespace tabra {

namespace {

// The rows and columns an area takes, both bounds included; a side the kind leaves open takes all.
struct AreaLines {
    core::Rect bounds;
    bool rowsBounded = false;
    bool columnsBounded = false;

    explicit AreaLines(const AreaRef& area)
        : bounds(area.normalizedRect()),
          rowsBounded(area.kind() == AreaKind::Rows || area.kind() == AreaKind::Rectangle),
          columnsBounded(area.kind() == AreaKind::Columns || area.kind() == AreaKind::Rectangle)
    {
    }
    bool takesRow(int32_t row) const noexcept { return !rowsBounded || (row >= bounds.top && row <= bounds.bottom); }
    bool takesColumn(int32_t column) const noexcept
    {
        return !columnsBounded || (column >= bounds.left && column <= bounds.right);
    }
};

bool isKnownKind(const AreaRef& area) noexcept { return area.kind() <= AreaKind::Rectangle; }

}  // namespace

void SheetDocument::saveObjectForView(IUnknown& object, core::IByteStream& target)
{
    IAttachedView* view = hostView();
    if (!view) return;
    core::ListOutStream writer;
    view->writeObject(&object, writer);
    const std::vector<uint8_t>& bytes = writer.data();
    if (!bytes.empty() && target.write(bytes.data(), bytes.size()) != bytes.size())
        throw core::IOException(u"the state the view wrote of a control was cut short");
}

void SheetDocument::applyNoteFormat(INoteObject& note, const CellFormat& format)
{
    if (core::ComPtr<DrawingItem> item = DrawingItem::from(&note))
        item->getContent().setFormatIndex(static_cast<uint64_t>(addFormat(format)));
}

core::ComPtr<IUnknown> SheetDocument::registerCellObject(ContentRecord& record, int32_t row, int32_t column)
{
    const core::ComPtr<INoteObject> note = ContentRecord::ensureObject(*this, record);
    core::ComPtr<IUnknown> object(static_cast<IUnknown*>(note.get()));
    updateCellKeepingState(object.get(), column, row);
    cellObjects_[CellPosition{column, row}] = object;
    return object;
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
    if (!isKnownKind(area)) return;
    const AreaLines lines(area);
    // Collected first: fetching a row's cells may add rows.
    std::vector<int32_t> rows;
    for (const auto& [row, format] : rows_.rowMap())
        if (lines.takesRow(row)) rows.push_back(row);
    std::vector<CellPosition> noted;
    for (int32_t row : rows) {
        CellVector* cells = nullptr;
        if (!getRowCells(row, cells)) continue;
        for (const CellRecord& record : cells->records())
            if (lines.takesColumn(record.column) && record.properties.hasProperty(ContentRecord::kNote))
                noted.push_back(CellPosition{record.column, row});
    }
    for (const CellPosition& position : noted) {
        CellFormatRef cell(nullptr, nullptr);
        getOrAddCell(cell, position.row, position.column);
        registerCellObject(*cell.owner(), position.row, position.column);
    }
}

void SheetDocument::removeCellObjectsInArea(const AreaRef& area)
{
    markChanged(kMarkChanged);
    if (!isKnownKind(area)) return;
    const AreaLines lines(area);
    std::erase_if(cellObjects_, [&](const auto& entry) {
        return lines.takesRow(entry.first.row) && lines.takesColumn(entry.first.column);
    });
}

void SheetDocument::updateCellTextFromObject(IUnknown* object, bool skipEmpty)
{
    const core::ComPtr<DrawingItem> item = DrawingItem::from(object);
    if (!item) return;
    int32_t column = 0;
    int32_t row = 0;
    item->getCell(column, row);
    checkCellPosition(row, column);
    markCellChanged(row, column);
    CellFormatRef cell(nullptr, nullptr);
    getOrAddCell(cell, row, column);
    ContentRecord::syncNoteFromControl(skipEmpty, *cell.owner());
}

void SheetDocument::collectControlCells(std::vector<CellPosition>& out)
{
    std::vector<int32_t> rows;
    for (const auto& [row, format] : rows_.rowMap()) rows.push_back(row);
    for (int32_t row : rows) {
        CellVector* cells = nullptr;
        if (!getRowCells(row, cells)) continue;
        for (const CellRecord& record : cells->records()) {
            const ContentRecord& properties = record.properties;
            if (properties.hasProperty(ContentRecord::kControl) ||
                getFormat(properties.getFormatIndex())->hasProperty(kPropControlType))
                out.push_back(CellPosition{record.column, row});
        }
    }
}

core::ComPtr<IUnknown> SheetDocument::getDrawingControl(int32_t drawingId)
{
    const DocumentControls::Key key = DocumentControls::drawingKey(drawingId);
    if (IDocumentControl* control = controls_.find(key)) return core::ComPtr<IUnknown>(control);
    DrawingItem* drawing = drawingId < 0 ? nullptr : findDrawingById(static_cast<uint32_t>(drawingId));
    IAttachedView* view = hostView();
    if (!drawing || !view) return nullptr;
    const core::ComPtr<IDocumentControl> control =
        view->createControl(*getFormat(drawing->getContent().getFormatIndex()), drawing, nullptr, false);
    if (!control) return nullptr;
    control->bindToDrawing(this, static_cast<uint32_t>(drawingId));
    controls_.store(key, control.get());
    view->registerControl(control.get());
    return core::ComPtr<IUnknown>(control.get());
}

core::ComPtr<IUnknown> SheetDocument::getCellControl(CellPosition position, bool flag)
{
    checkCellPosition(position.row, position.column);
    core::Rect area{position.column, position.row, position.column, position.row};
    getCellArea(area, position.row, position.column);
    const DocumentControls::Key key{area.left, area.top};
    if (IDocumentControl* control = controls_.find(key)) return core::ComPtr<IUnknown>(control);
    IAttachedView* view = hostView();
    if (!view) return nullptr;
    FormatPairView cell;
    if (!findCell(area.top, area.left, cell) || !cell.first()) return nullptr;
    const core::ComPtr<IDocumentControl> control = view->createControl(*cell.second(), nullptr, cell.first(), flag);
    if (!control) return nullptr;
    control->bindToCell(this, CellPosition{area.left, area.top}, *cell.first());
    controls_.store(key, control.get());
    view->registerControl(control.get());
    return core::ComPtr<IUnknown>(control.get());
}

}  // namespace tabra

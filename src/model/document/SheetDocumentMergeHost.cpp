// The undo records the merges, named areas, groups, drawings and page settings make through the
// document: each only while a step records; and the binding a removed drawing leaves.
#include "model/document/SheetDocument.h"

namespace tabra {

namespace {

// The change kind of an area about to be gathered into its first cells.
constexpr int32_t kChangeAreaGathered = 2;

}  // namespace

void SheetDocument::recordMergeAdded(const MergeEntry& entry)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder()) log->recordKind12(kChangeMergeAdded, entry);
}

void SheetDocument::recordMergeRemoved(const MergeEntry& entry)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder()) log->recordKind12(kChangeMergeRemoved, entry);
}

void SheetDocument::recordAreaCells(const AreaRef& area, bool gathered)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder()) log->record(gathered ? kChangeAreaGathered : kChangeCells, area, 1, 0);
}

void SheetDocument::recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder()) log->recordNamedAreaChange(kind, name, entry);
}

void SheetDocument::recordGroupCollapsed(bool columns, int32_t index)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->recordKind32(kChangeGroupCollapsed, columns ? 1 : 0, static_cast<uint32_t>(index));
}

void SheetDocument::recordPrintSettings()
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->recordObjectChange(kChangePrintSettings, nullptr);
}

void SheetDocument::recordDrawingRemoved(DrawingItem& drawing)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->recordObjectChange(kChangeDrawingRemoved, static_cast<IDrawingItem*>(&drawing));
}

void SheetDocument::releaseDrawingBinding(uint32_t drawingId)
{
    if (const std::optional<uint64_t> binding = namedAreas_.ranges().bindingOfDrawing(drawingId))
        namedAreas_.ranges().dropDrawingId(*binding);
}

}  // namespace tabra

// The undo records the merges, named areas and groups make through the document: each only while
// a step records.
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

}  // namespace tabra

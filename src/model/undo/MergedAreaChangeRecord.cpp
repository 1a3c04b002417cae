/*
 * Undoes or redoes a merge by either removing the held entry's rectangle from the document or
 * merging the entry again, then toggles the applied flag so that the next call goes the other way.
 */
#include "model/undo/MergedAreaChangeRecord.h"

#include "model/interface/ITabraDocument.h"

namespace tabra {

bool MergedAreaChangeRecord::apply(ITabraDocument& document)
{
    // Unapplied, an addition is undone; applied, a removal is redone.
    if ((kind() == kChangeMergeAdded) != isApplied())
        document.removeMergedRect(entry_);
    else
        document.mergeAreaAlias(entry_);
    toggleApplied();
    return isApplied();
}

uint32_t MergedAreaChangeRecord::firstAffectedIndex() const noexcept
{
    // kAllLines is a marker rather than a row, so it must not be cast to an index.
    return entry_.rect.top == MergeEntry::kAllLines ? 0 : static_cast<uint32_t>(entry_.rect.top);
}

void MergedAreaChangeRecord::writeItems(IStreamContext& context) const { writeMergeEntry(context, entry_); }

void MergedAreaChangeRecord::readItems(IStreamContext& context)
{
    entry_ = MergeEntry();
    readMergeEntry(context, entry_);
}

}  // namespace tabra

// The document's type entries: the attached view keeps them up to date on request; the used
// subset (entries of the platform's primitive types and of the types the type patterns name) is
// computed once, on its first request, and kept for the life of the document.
#include <set>

#include "core/TypeIds.h"
#include "model/document/AttachedView.h"
#include "model/document/TabraInt.h"

namespace tabra {

TypeEntryList& TabraInt::getTypeEntries()
{
    if (IAttachedView* view = hostView()) view->refreshTypeEntries(typeEntries_);
    return typeEntries_;
}

TypeEntryList& TabraInt::getUsedTypeEntries()
{
    if (!usedTypeEntriesCurrent_) collectUsedTypeEntries();
    return usedTypeEntries_;
}

void TabraInt::collectUsedTypeEntries()
{
    getTypeEntries();
    std::set<GUID> used{core::kNumberTypeId, core::kBooleanTypeId, core::kStringTypeId, core::kDateTypeId};
    for (const core::TypeDomainPattern& pattern : pools_.typePatterns().items())
        used.insert(pattern.types().begin(), pattern.types().end());
    usedTypeEntries_.clear();
    for (const TypeEntry& entry : typeEntries_)
        if (used.contains(entry.typeId)) usedTypeEntries_.push_back(entry);
    usedTypeEntriesCurrent_ = true;
}

}  // namespace tabra

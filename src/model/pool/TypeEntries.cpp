#include "model/pool/TypeEntries.h"

#include <set>

#include "core/TypeIds.h"

namespace tabra {

void TypeEntries::collectUsed(const std::vector<core::TypeDomainPattern>& patterns)
{
    std::set<GUID> used{core::kNumberTypeId, core::kBooleanTypeId, core::kStringTypeId, core::kDateTypeId};
    for (const core::TypeDomainPattern& pattern : patterns) used.insert(pattern.types().begin(), pattern.types().end());
    used_.clear();
    for (const TypeEntry& entry : entries_)
        if (used.contains(entry.typeId)) used_.push_back(entry);
    usedCollected_ = true;
}

}  // namespace tabra

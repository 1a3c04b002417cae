#include "model/sheet/PartColumnSets.h"

#include <utility>

namespace tabra {

core::ComPtr<ColumnSet> PartColumnSets::findById(const GUID& id) const
{
    for (const core::ComPtr<ColumnSet>& set : sets_)
        if (set->getUuid() == id) return set;
    return nullptr;
}

core::ComPtr<ColumnSet> PartColumnSets::atPosition(int32_t position) const
{
    if (position < 0 || static_cast<size_t>(position) >= sets_.size()) return nullptr;
    return sets_[static_cast<size_t>(position)];
}

PartColumnSets::Reading::Reading(PartColumnSets& part)
    : part_(part), wasLoaded_(part.loaded_), previous_(std::move(part.sets_))
{
    part_.loaded_ = true;
    part_.sets_.clear();
}

PartColumnSets::Reading::~Reading()
{
    if (kept_) return;
    part_.loaded_ = wasLoaded_;
    part_.sets_ = std::move(previous_);
}

void PartColumnSets::Reading::add(core::ComPtr<ColumnSet> set) { part_.sets_.push_back(std::move(set)); }

}  // namespace tabra

/*
 * Remembers the style records a chain has entered, compared by address, so that a circle of
 * parents ends.
 */
#include "import/ods/styles/StyleChain.h"

#include <algorithm>

namespace tabra::ods {

bool VisitedStyles::enter(const OdsStyleRecord* entry)
{
    if (entries_.size() >= kMaxAppliedStyles || std::find(entries_.begin(), entries_.end(), entry) != entries_.end()) return false;
    entries_.push_back(entry);
    return true;
}

}  // namespace tabra::ods

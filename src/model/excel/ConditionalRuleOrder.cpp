/*
 * Sorts a sheet's rule references by ascending priority; a rule without a priority, being 0,
 * precedes positive ones.
 */
#include "model/excel/ConditionalRuleOrder.h"

#include <algorithm>

namespace tabra::excel {

// The sort must be stable, since equal priorities rely on the order in which the caller listed the
// rules.
void orderRulesByPriority(std::vector<RuleRef>& rules)
{
    std::stable_sort(rules.begin(), rules.end(), [](const RuleRef& a, const RuleRef& b) { return a.priority < b.priority; });
}

}  // namespace tabra::excel

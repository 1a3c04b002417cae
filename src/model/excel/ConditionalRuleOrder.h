#pragma once
// The order in which a sheet's conditional-format rules are evaluated.
#include <cstddef>
#include <vector>

#include "core/Numeric.h"

namespace tabra::excel {

// One rule of a sheet: its block and its place in the block, with its priority (0 without one).
struct RuleRef {
    size_t block = 0;
    size_t rule = 0;
    core::Numeric priority;
    friend bool operator==(const RuleRef&, const RuleRef&) = default;
};

// Ascending priority; rules of equal priority stay in document order.
void orderRulesByPriority(std::vector<RuleRef>& rules);

}  // namespace tabra::excel

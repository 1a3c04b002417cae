#pragma once
// The groups that template output keeps open: for rows and for columns, a stack of groups opened
// explicitly and a stack of automatic-grouping contexts, each context a stack of groups by level.
#include <deque>

#include "model/sheet/OpenGroup.h"

namespace tabra {

class TemplateGroupStacks {
public:
    using Stack = std::deque<OpenGroup>;
    using Contexts = std::deque<Stack>;

    Stack& explicitGroups(bool columns) noexcept { return columns ? explicitColumns_ : explicitRows_; }
    Contexts& autoContexts(bool columns) noexcept { return columns ? autoColumns_ : autoRows_; }

private:
    Stack explicitRows_;
    Stack explicitColumns_;
    Contexts autoRows_;
    Contexts autoColumns_;
};

}  // namespace tabra

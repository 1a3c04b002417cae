#pragma once
// A group of template output that is open: its rows or columns are being put out and it becomes a
// group of the document's grouping tree when it closes.
#include <cstdint>

#include "core/LocalWString.h"

namespace tabra {

struct OpenGroup {
    static constexpr int32_t kNoLevel = -1;

    core::LocalWString name;
    // Shown collapsed once it is closed.
    bool collapsed = false;
    // The first row or column of the group.
    int32_t begin = 0;
    // The level given with the output; kNoLevel for groups opened explicitly.
    int32_t level = kNoLevel;
};

}  // namespace tabra

#pragma once
// A manual page break: the row (a horizontal break) or the column (a vertical break) after which
// a page ends, and the column set in which a column position counts.
#include <cstdint>

#include "core/Com.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

struct PageBreak {
    int32_t position = 0;
    core::ComPtr<ColumnSet> columnSet;
};

}  // namespace tabra

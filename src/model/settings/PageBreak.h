#pragma once
// A manual page break: its position (a row in the document's vertical page breaks, a column in
// its horizontal ones) and the column set in which the position counts.
#include <cstdint>

#include "core/Com.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

struct PageBreak {
    int32_t position = 0;
    core::ComPtr<ColumnSet> columnSet;
};

}  // namespace tabra

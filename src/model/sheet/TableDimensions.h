#pragma once
// The size of a document's table: the column count of each column set in use, by identifier,
// and the used row count. Read and set as a whole (getTableDimensions, setTableDimensions).
#include <cstdint>
#include <vector>

#include "core/Guid.h"

namespace tabra {

struct TableDimensions {
    struct ColumnSetWidth {
        GUID id;
        int32_t columnCount = 0;
    };
    // One element per column set in use, in the order of the column-set summary.
    std::vector<ColumnSetWidth> sets;
    int32_t rows = 0;
};

}  // namespace tabra

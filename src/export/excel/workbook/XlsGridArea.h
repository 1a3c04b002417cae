#pragma once
// A rectangle of a sheet's grid by its inclusive first and last rows and columns: a merged area,
// a print area, the rows or columns printed on every page.
#include <cstdint>

namespace tabra {

struct XlsGridArea {
    uint32_t firstRow = 0;
    uint32_t lastRow = 0;
    uint32_t firstColumn = 0;
    uint32_t lastColumn = 0;
    friend bool operator==(const XlsGridArea&, const XlsGridArea&) = default;
};

}  // namespace tabra

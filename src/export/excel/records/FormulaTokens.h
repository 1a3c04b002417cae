#pragma once
// The formula tokens of the workbook's defined names (print areas and titles): a memory-function
// token that heads a sub-expression, and a reference to an area of a sheet.
#include <cstddef>
#include <cstdint>

namespace tabra {

// PtgMemFunc: the token and the size of the sub-expression that follows it.
struct PtgMemFunc {
    uint16_t expressionSize = 0;

    static constexpr size_t size() noexcept { return 3; }
    // Writes size() bytes.
    void write(uint8_t* out) const noexcept;
};

// PtgArea3d: the token, the index of the sheet reference and the area's rows and columns.
struct PtgArea3d {
    uint8_t token = 0x3B;  // reference class
    uint16_t sheetReference = 0;
    uint16_t firstRow = 0;
    uint16_t lastRow = 0;
    uint16_t firstColumn = 0;
    uint16_t lastColumn = 0;

    static constexpr size_t size() noexcept { return 11; }
    // Writes size() bytes.
    void write(uint8_t* out) const noexcept;
};

}  // namespace tabra

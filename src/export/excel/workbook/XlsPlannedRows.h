#pragma once
// The planned rows of a sheet and their cells. A large sheet plans millions of cells that are
// held until its rows are written, so a cell takes 16 bytes and the cells of all rows follow one
// another in one sequence, each row noting where its cells end, in place of a container per row.
// Rows and cells are held in blocks: a growing plan never moves what it holds nor keeps spare
// room beyond its last block.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <ranges>
#include <vector>

namespace tabra {

struct XlsPlannedCell {
    enum class Kind : uint8_t { Blank, Number, Text, Boolean };
    uint16_t column = 0;
    Kind kind = Kind::Blank;
    uint32_t xf = 0;
    // A number's value or a boolean's (0 or 1); a text's shared-string index.
    union {
        double number = 0;
        uint32_t text;
    };
};
static_assert(sizeof(XlsPlannedCell) == 16, "a sheet's plan holds millions of cells");

struct XlsPlannedRow {
    uint32_t row = 0;
    uint16_t heightTwips = 0;
    bool hidden = false;
    bool customHeight = false;
    uint8_t outlineLevel = 0;
    bool collapsed = false;
};

class XlsPlannedRows {
public:
    using Cells = std::ranges::subrange<std::deque<XlsPlannedCell>::const_iterator>;

    size_t size() const noexcept { return rows_.size(); }
    bool empty() const noexcept { return rows_.empty(); }
    const XlsPlannedRow& operator[](size_t index) const { return rows_[index]; }
    const XlsPlannedRow& back() const { return rows_.back(); }
    // The cells of the row at index, ascending by column.
    Cells cellsOf(size_t index) const;
    // Every cell, row after row, to be changed in place.
    std::ranges::subrange<std::deque<XlsPlannedCell>::iterator> allCells() noexcept
    {
        return {cells_.begin(), cells_.end()};
    }

    // Adds a row below the others with its cells, ascending by column.
    void add(const XlsPlannedRow& row, const std::vector<XlsPlannedCell>& cells);
    // Moves the rows of other, all below these, after them.
    void append(XlsPlannedRows&& other);

private:
    std::deque<XlsPlannedRow> rows_;
    // Where the cells of each row end among cells_.
    std::deque<size_t> cellEnds_;
    std::deque<XlsPlannedCell> cells_;
};

}  // namespace tabra

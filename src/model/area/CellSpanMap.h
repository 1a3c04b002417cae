#pragma once
// Cells that exporters write as one larger cell: a list of spans, each a rectangle of cells with
// the cell whose content it shows, and an index from every covered cell to its span. A span
// registered later takes over the cells of earlier ones; the list keeps every span.
#include <cstdint>
#include <map>
#include <vector>

namespace tabra {

struct CellSpan {
    // Inclusive bounds.
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    // The cell whose content the span shows.
    int32_t ownerColumn = 0;
    int32_t ownerRow = 0;

    bool isSingleCell() const noexcept { return left == right && top == bottom; }
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

class CellSpanMap {
    struct Run;
    using RowRuns = std::map<int32_t, Run>;

public:
    static constexpr int32_t kNoSpan = -1;

    // The runs of the row a reader asked about last: writers look up the cells of a row one after
    // the other. A copy starts without it, as it points into a map's own rows; it holds while the
    // map is not changed.
    class RowMemory {
    public:
        RowMemory() = default;
        RowMemory(const RowMemory&) noexcept {}
        RowMemory& operator=(const RowMemory&) noexcept
        {
            known_ = false;
            return *this;
        }

    private:
        friend class CellSpanMap;
        int32_t row_ = 0;
        const RowRuns* runs_ = nullptr;
        bool known_ = false;
    };

    // Appends the span and maps every cell of its rectangle to it; returns its number. Bounds
    // given in either order are ordered first.
    int32_t registerAreaCells(const CellSpan& span);
    // The number of the span the cell belongs to, or kNoSpan. The map remembers the row itself, so
    // it is used by one thread at a time; threads that read it at once each give a memory of their own.
    int32_t lookup(int32_t row, int32_t column) const { return lookup(row, column, lastRow_); }
    int32_t lookup(int32_t row, int32_t column, RowMemory& memory) const;
    // Whether a span covers a cell of the row.
    bool coversRow(int32_t row) const { return rows_.contains(row); }
    const std::vector<CellSpan>& spans() const noexcept { return spans_; }
    void clear() noexcept;

private:
    // Within a row, a run of columns from the key to end, inclusive.
    struct Run {
        int32_t end = 0;
        int32_t span = kNoSpan;
    };

    static void cover(RowRuns& runs, int32_t first, int32_t last, int32_t span);

    // The runs of the row (null: none), remembered in the memory.
    const RowRuns* runsOf(int32_t row, RowMemory& memory) const;

    // Runs rather than single cells: a span costs one entry per row, however wide it is.
    std::map<int32_t, RowRuns> rows_;
    std::vector<CellSpan> spans_;
    mutable RowMemory lastRow_;
};

}  // namespace tabra

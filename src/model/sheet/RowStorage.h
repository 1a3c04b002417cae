#pragma once
// The sheet's rows and cells: which rows exist, each as one entry of the row map with its row
// format index and, while its cells are in memory, its vector of cell records sorted by column.
// A row that exists may have no cell vector: it never had cells, or it lives at the row source
// and was not fetched yet. The storage also keeps the used row count (the rows the sheet counts,
// which may reach past the last row that exists) and chooses which rows a fetch from the row
// source takes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/content/ContentRecord.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

// One cell: its column and its own property record (text, value, format index and the rest).
struct CellRecord {
    int32_t column = 0;
    ContentRecord properties;
};

// The cells of one row, sorted by column, each column at most once, held by value by the row's
// entry (RowEntry). Records are changed in place, but a row's vector never lets go of all of its
// storage, which would leave the row without cells in memory: it shrinks by shrinkToFit only.
class CellVector {
public:
    using Records = std::vector<CellRecord>;

    const Records& records() const noexcept { return records_; }
    Records& records() noexcept { return records_; }
    bool empty() const noexcept { return records_.empty(); }

    // The record of the column, or null.
    CellRecord* find(int32_t column) noexcept;
    const CellRecord* find(int32_t column) const noexcept;
    // The record of the column, inserted at its place (with an empty property record) when
    // missing.
    CellRecord& getOrAdd(int32_t column);
    // False when the column has no record.
    bool erase(int32_t column);
    // Lets go of the spare records of the vector's growth; an empty vector keeps room for one.
    void shrinkToFit();

private:
    Records::iterator lowerBound(int32_t column) noexcept;

    Records records_;
};

// A row's cell vector, or none, in the size of the vector alone: rows are many, and a flag of its
// own would grow every row's entry by 8 bytes. The vector held always has storage (room for one
// record at least: an empty vector pays 24 bytes for it), so a vector without storage stands for
// none. Used like a pointer to the vector; a copy copies the vector.
class OptionalCellVector {
public:
    OptionalCellVector() noexcept = default;
    OptionalCellVector(CellVector&& cells);
    OptionalCellVector(const OptionalCellVector& other);
    // The other is left with none.
    OptionalCellVector(OptionalCellVector&& other) noexcept;
    OptionalCellVector& operator=(const OptionalCellVector& other);
    OptionalCellVector& operator=(OptionalCellVector&& other) noexcept;
    OptionalCellVector& operator=(CellVector&& cells);
    ~OptionalCellVector() = default;

    explicit operator bool() const noexcept { return cells_.records().capacity() != 0; }
    // The vector, or null for none.
    CellVector* get() noexcept { return *this ? &cells_ : nullptr; }
    const CellVector* get() const noexcept { return *this ? &cells_ : nullptr; }
    CellVector* operator->() noexcept { return &cells_; }
    const CellVector* operator->() const noexcept { return &cells_; }
    CellVector& operator*() noexcept { return cells_; }
    const CellVector& operator*() const noexcept { return cells_; }

    // An empty vector in place of what was held.
    CellVector& emplace();
    // A vector of the records in place of what was held.
    CellVector& emplace(CellVector::Records&& records);
    // None from here on.
    void reset() noexcept;

private:
    void keepStorage();

    CellVector cells_;
};

// A row that exists: its row format index (an index into the format pool) and its cells while
// they are in memory (none when it never had cells, or lives at the row source and was not
// fetched yet).
struct RowEntry {
    int64_t formatIndex = 0;
    OptionalCellVector cells;
};
// A row map node asks 72 bytes (malloc takes 80) and there is one per row.
static_assert(sizeof(RowEntry) == 32, "a row's entry stays small");

// Lookups of one row come in runs (a painter or a measurement asks many questions of each row
// in turn), so the storage remembers, per thread, the rows it found last. The memory is keyed by
// the storage's stamp, which every change of the row map replaces by a number never used before
// in the process: a stamp that matches proves the remembered entries still stand. Mutable access
// to the map counts as a change. Threads that only read share the storage safely;
// each keeps its own memory.
class RowStorage {
public:
    RowStorage() noexcept;
    ~RowStorage() = default;
    RowStorage(const RowStorage&) = delete;
    RowStorage& operator=(const RowStorage&) = delete;
    // Both sides are stamped anew; the used row count goes with the rows, the other is left with 0.
    RowStorage(RowStorage&& other) noexcept;
    RowStorage& operator=(RowStorage&& other) noexcept;

    // Rows that exist, with their row format indexes and their cells in memory.
    RowMap& rowMap() noexcept
    {
        restamp();
        return rows_;
    }
    const RowMap& rowMap() const noexcept { return rows_; }

    // The row's format index, or null when the row does not exist.
    int64_t* findRow(int32_t row) noexcept;
    // The row's format index; inserted with index 0 when missing (created tells which).
    int64_t* getOrAddRow(int32_t row, bool& created);
    // The row's cell vector in memory, or null.
    CellVector* findCells(int32_t row) noexcept;
    // A new empty vector for the row (which has none yet); a missing row is added with index 0.
    CellVector& addCells(int32_t row);
    // The row's cells become the records, in place of the empty vector or none it had; a missing
    // row is added with index 0.
    void adoptCells(int32_t row, CellVector::Records&& records);
    // Removes the row and its cells; the cells that were removed (none when none).
    OptionalCellVector eraseRow(int32_t row);
    // Removes every row; the used row count stays.
    void clear() noexcept;

    // The used row count, never negative: 0 for a new storage, set by the document.
    int32_t usedRowCount() const noexcept { return usedRowCount_; }
    void setUsedRowCount(int32_t count) noexcept { usedRowCount_ = count; }
    // Grows the used row count to row + 1 when it is below (the count stops at the largest i32:
    // the last row number has no count after it); whether it grew.
    bool coverRow(int32_t row) noexcept;

    // Whether a row is hidden by its row format.
    using IsHiddenRow = std::function<bool(int64_t rowFormatIndex)>;
    // The rows that one fetch from the row source takes when row r is asked for: r and the rows
    // after it that exist and have no cells in memory, up to batchSize rows; then the rows before
    // r (only the nearest one when the batch is full; none with loadAll). Hidden rows are
    // skipped unless loadAll is set or r itself is hidden. r must exist without cells in memory.
    std::vector<int32_t> collectFetchBatch(int32_t r, size_t batchSize, bool loadAll, const IsHiddenRow& isHidden) const;

private:
    // The row's entry, or null.
    RowEntry* findEntry(int32_t row) noexcept;
    // The row's entry for a change, added with index 0 when missing.
    RowEntry& entryToChange(int32_t row);
    void restamp() noexcept;

    RowMap rows_;
    std::atomic<uint64_t> stamp_;
    int32_t usedRowCount_ = 0;
};

}  // namespace tabra

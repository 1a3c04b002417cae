#pragma once
// The rows of a band of one document as the row alignment reads them, read once: each row's
// cells, column counts and the keys of its text cells. Where a text is one plain text (the inline
// form, or one entry in the full form) its key is a hash of its units; two such cells with
// different hashes hold different texts, so two rows are compared text by text only where the
// keys allow the texts to be equal. The answers are those of similarRows and equalCells.
// Valid while the document is only read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "compare/items/DocumentItems.h"

namespace tabra {

class CellVector;
class ContentRecord;
struct CellRecord;

class RowTexts {
public:
    RowTexts(ITabraDocument& document, RowBand band);

    size_t size() const noexcept { return rows_.size(); }
    // The document row of row i.
    int32_t row(size_t i) const noexcept { return top_ + static_cast<int32_t>(i); }
    // The number of cell places of row i (cellsOfRow).
    int32_t placesOf(size_t i) const noexcept { return rows_[i].positions; }
    // The contents of row i's places (cellsOfRow), into out.
    void contentsOf(size_t i, std::vector<const ContentRecord*>& out) const;

    // similarRows of row i of these and row j of other.
    bool similar(size_t i, const RowTexts& other, size_t j) const;
    // Whether row i of these and row j of other have as many places (cellsOfRow) and equalCells
    // at each.
    bool pairsByColumn(size_t i, const RowTexts& other, size_t j) const;

    // The key of a cell's text: the hash, or kCompareInFull for a text of another form.
    static uint32_t keyOf(const ContentRecord& content);
    static constexpr uint32_t kCompareInFull = uint32_t{1} << 31;
    static constexpr uint32_t kStartsNamedArea = uint32_t{1} << 30;

private:
    struct Row {
        const CellVector* cells = nullptr;  // null for a row without cells
        // The text cells similarRows compares lie below textColumns; pairsByColumn compares the
        // places below positions.
        int32_t textColumns = 0;
        int32_t positions = 0;
        // The keys of the row's text cells are firstKey up to the next row's firstKey.
        uint32_t firstKey = 0;
        // The row of the partner (the RowTexts that compared its rows with these) whose text
        // cells it found equal one by one to these, or kNone.
        mutable uint32_t equalTo = kNone;
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    size_t endOf(size_t i) const noexcept { return i + 1 < rows_.size() ? rows_[i + 1].firstKey : keys_.size(); }
    // The text cells of the row, those its keys stand for, in order.
    static void collectTextCells(const Row& row, std::vector<const CellRecord*>& out);
    bool equalTexts(size_t i, const CellRecord& cell, uint32_t key, const RowTexts& other, size_t j, const CellRecord& otherCell,
                    uint32_t otherKey) const;
    bool samePlaceCells(size_t i, const CellRecord* cell, const RowTexts& other, size_t j, const CellRecord* otherCell) const;
    // Whether row i is known to have its text cells equal one by one to row j of other.
    bool knownEqual(size_t i, const RowTexts& other, size_t j) const noexcept
    {
        return other.partner_ == id_ && other.rows_[j].equalTo == i;
    }
    template <class Equal>
    static uint64_t commonCount(size_t n, size_t m, Equal&& equal);

    ITabraDocument* document_;
    int32_t top_;
    std::vector<Row> rows_;
    // By text cell: the text's key, with kStartsNamedArea where a named area starts at the cell.
    std::vector<uint32_t> keys_;
    // Unique in the process (another RowTexts may take the place of one that is gone); that of
    // the RowTexts that last compared its rows with these (0: none).
    uint64_t id_;
    mutable uint64_t partner_ = 0;
};

}  // namespace tabra

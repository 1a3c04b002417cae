#pragma once
// The rows of a band of one document as the row alignment reads them, read once: each row's
// cells, row format, column counts and text cells. Rows that pair text by text are told at once
// by their texts; the others by the keys of their text cells, found for a row when it is first
// compared so: where a text is one plain text (the inline form, or one entry in the full form) its
// key is a hash of its units; two such cells with different hashes hold different texts, so two
// rows are compared text by text only where the keys allow the texts to be equal. The answers are
// those of similarRows and equalCells. Valid while the document is only read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "compare/items/DocumentItems.h"

namespace tabra {

class ContentRecord;
struct CellRecord;

class RowTexts {
public:
    RowTexts(ITabraDocument& document, RowBand band);
    ~RowTexts();

    size_t size() const noexcept { return rows_.size(); }
    // The document row of row i.
    int32_t row(size_t i) const noexcept { return top_ + static_cast<int32_t>(i); }
    // The row format index of row i (0 for a row that does not exist).
    int64_t rowFormatOf(size_t i) const noexcept { return rows_[i].rowFormat; }
    // The number of cell places of row i (cellsOfRow).
    int32_t placesOf(size_t i) const noexcept { return rows_[i].positions; }
    // The cell records of row i, sorted by column (none for a row without cells).
    std::span<const CellRecord> recordsOf(size_t i) const noexcept;

    // similarRows of row i of these and row j of other.
    bool similar(size_t i, const RowTexts& other, size_t j) const;
    // Whether row i of these and row j of other have as many places (cellsOfRow) and equalCells
    // at each.
    bool pairsByColumn(size_t i, const RowTexts& other, size_t j) const;

    // Starts bringing row i's cells into the cache: a walk over the rows of three bands that reads
    // each row once would otherwise wait for every row's cells in turn.
    void prefetch(size_t i) const noexcept;

    // Whether a named area starts at a cell of row i (its cells may then pair by the area's name).
    bool startsNamedAreas(size_t i) const noexcept;

    // The key of a cell's text: the hash, or kCompareInFull for a text of another form.
    static uint32_t keyOf(const ContentRecord& content);
    static constexpr uint32_t kCompareInFull = uint32_t{1} << 31;
    static constexpr uint32_t kStartsNamedArea = uint32_t{1} << 30;

private:
    struct Row {
        // The row's cell records (recordCount of them), read in place without the row map's node.
        const CellRecord* records = nullptr;
        int64_t rowFormat = 0;
        // The text cells similarRows compares lie below textColumns; pairsByColumn compares the
        // places below positions.
        int32_t textColumns = 0;
        int32_t positions = 0;
        // The row's text cells are firstText up to the next row's firstText, in keys_.
        uint32_t firstText = 0;
        // Where the text cells lie among the row's records: where their run starts, or (listed)
        // where their places start in textRecords_.
        uint32_t textPlaces = 0;
        uint32_t recordCount = 0;
        bool listed = false;
        // Whether every text below positions lies below textColumns (each has a key).
        bool everyTextKeyed = true;
        // Whether every text cell is in the inline form, compared in place without its key.
        bool inlineTexts = true;
        // Whether every text cell lies below column 64: then textColumnMask has a bit for each text
        // cell's column.
        bool textColumnsMasked = true;
        uint64_t textColumnMask = 0;
        // Whether the keys of the row's text cells, and keyMask, are found.
        mutable bool keysFound = false;
        // The row of the partner (the RowTexts that compared its rows with these) whose text
        // cells it found equal one by one to these, or kNone.
        mutable uint32_t equalTo = kNone;
        // The union of maskBitsOf the row's keys.
        mutable uint64_t keyMask = 0;
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    class KeyCache;

    size_t textCountOf(size_t i) const noexcept
    {
        return (i + 1 < rows_.size() ? rows_[i + 1].firstText : textCount_) - rows_[i].firstText;
    }
    // The text cells of a row by rank, read in place.
    struct TextCells {
        const CellRecord* records = nullptr;
        const uint32_t* places = nullptr;  // listed: by rank, the places among the records
        size_t first = 0;                  // not listed: where the run of text cells starts
        const CellRecord& operator[](size_t x) const noexcept;
    };
    TextCells textCellsOf(size_t i) const noexcept;
    // Reads the row's cells: where its text cells lie.
    void addRow(Row entry);
    // The keys of row i's text cells, found when first asked for.
    const uint32_t* keysOf(size_t i) const;
    // The bits of a row's key mask a key stands for (keys of equal texts share them).
    static uint64_t maskBitsOf(uint32_t key) noexcept;
    // How many of the keys share bits with a row's key mask: at least as many as the keys that
    // may equal one of that row's keys.
    static size_t keysAllowedBy(const uint32_t* keys, size_t count, uint64_t mask) noexcept;
    bool startsNamedArea(size_t i, const CellRecord& cell) const;
    // Whether the text cells of row i and of other's row j, as many on both sides, are equal one
    // by one (equalCells); told by their keys first where both rows have them.
    bool equalOneByOne(size_t i, const RowTexts& other, size_t j) const;
    // Whether the keys of the text cells of row i and of other's row j, from the x-th on, allow
    // them to be equal one by one.
    bool keysAllowEqualFrom(size_t x, size_t i, const RowTexts& other, size_t j) const;
    // equalCells of text cells of row i and of other's row j; with their keys, which tell most
    // unequal texts apart without reading them.
    bool equalTexts(size_t i, const CellRecord& cell, const RowTexts& other, size_t j, const CellRecord& otherCell) const;
    // equalCells of text cells whose texts differ: true only where both start named areas and the
    // areas' names are equal.
    bool equalByAreaNames(size_t i, const CellRecord& cell, const RowTexts& other, size_t j,
                          const CellRecord& otherCell) const;
    bool equalTexts(size_t i, const CellRecord& cell, uint32_t key, const RowTexts& other, size_t j, const CellRecord& otherCell,
                    uint32_t otherKey) const;
    // Whether the text cells of rows known equal one by one (by similar) lie at the same columns,
    // all below the rows' text column counts: then every place pairs.
    bool sameTextColumns(size_t i, const RowTexts& other, size_t j) const noexcept;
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
    // The cells where named areas start, as cellAreaName finds them: (row << 32) + column.
    std::unordered_set<uint64_t> namedAreaStarts_;
    // The rows of those cells, in order.
    std::vector<int32_t> namedAreaStartRows_;
    size_t textCount_ = 0;
    // For the rows whose text cells are not one run of records: by text cell, the place of its
    // record among the row's records.
    std::vector<uint32_t> textRecords_;
    // By text cell: the text's key, with kStartsNamedArea where a named area starts at the cell;
    // set for the rows whose keys are found.
    mutable std::unique_ptr<uint32_t[]> keys_;
    mutable std::unique_ptr<KeyCache> keyCache_;
    // Unique in the process (another RowTexts may take the place of one that is gone); that of
    // the RowTexts that last compared its rows with these (0: none).
    uint64_t id_;
    mutable uint64_t partner_ = 0;
};

}  // namespace tabra

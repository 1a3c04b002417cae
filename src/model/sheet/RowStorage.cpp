#include "model/sheet/RowStorage.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "model/common/Saturate.h"

namespace tabra {

// Cells are many: a record is its column and a content record of 16 bytes, with no padding.
static_assert(sizeof(CellRecord) == 20, "a cell record stays small");

namespace {

// Stamps of row storages; 0 is never given, so an empty memory matches no storage.
std::atomic<uint64_t> nextStamp{1};

uint64_t newStamp() noexcept { return nextStamp.fetch_add(1, std::memory_order_relaxed); }

// A row a thread found (its entry, or null when it did not exist), under the stamp of the storage
// it was found in.
struct RememberedRow {
    uint64_t stamp = 0;
    int32_t row = 0;
    RowEntry* entry = nullptr;
};
// Rows a thread found last, one slot per row number modulo the count: a painter that walks the
// rows of a page once per layer finds them again in the next layer.
constexpr size_t kRememberedRows = 64;
thread_local std::array<RememberedRow, kRememberedRows> rememberedRows;

// Where a thread's walk down the rows of one storage (under its stamp) stands: the first entry at
// or after the row it asked for last. A reader that asks the rows in order finds each one next to
// the one before instead of searching the map.
struct RowWalk {
    uint64_t stamp = 0;
    int32_t row = 0;
    RowMap::iterator at;
};
thread_local RowWalk rowWalk;

}  // namespace

CellVector::Records::iterator CellVector::lowerBound(int32_t column) noexcept
{
    return std::lower_bound(records_.begin(), records_.end(), column,
                            [](const CellRecord& record, int32_t c) { return record.column < c; });
}

CellRecord* CellVector::find(int32_t column) noexcept
{
    auto it = lowerBound(column);
    return it != records_.end() && it->column == column ? &*it : nullptr;
}

const CellRecord* CellVector::find(int32_t column) const noexcept
{
    return const_cast<CellVector&>(*this).find(column);
}

CellRecord& CellVector::getOrAdd(int32_t column)
{
    // Cells written in order are added at the end, without a search.
    auto it = !records_.empty() && records_.back().column < column ? records_.end() : lowerBound(column);
    if (it != records_.end() && it->column == column) return *it;
    if (records_.size() == records_.capacity()) {
        // Rows are many and mostly short: growing by half instead of doubling leaves a row of ten
        // cells one spare record instead of six.
        const auto at = it - records_.begin();
        records_.reserve(records_.size() + records_.size() / 2 + 1);
        it = records_.begin() + at;
    }
    return *records_.insert(it, CellRecord{column, {}});
}

bool CellVector::erase(int32_t column)
{
    auto it = lowerBound(column);
    if (it == records_.end() || it->column != column) return false;
    records_.erase(it);
    return true;
}

void CellVector::shrinkToFit()
{
    if (!records_.empty()) return records_.shrink_to_fit();
    if (records_.capacity() <= 1) return;
    Records one;
    one.reserve(1);
    records_.swap(one);
}

OptionalCellVector::OptionalCellVector(CellVector&& cells) : cells_(std::move(cells)) { keepStorage(); }

OptionalCellVector::OptionalCellVector(const OptionalCellVector& other) : cells_(other.cells_)
{
    if (other) keepStorage();
}

OptionalCellVector::OptionalCellVector(OptionalCellVector&& other) noexcept : cells_(std::move(other.cells_))
{
    other.reset();
}

OptionalCellVector& OptionalCellVector::operator=(const OptionalCellVector& other)
{
    OptionalCellVector copy(other);
    return *this = std::move(copy);
}

OptionalCellVector& OptionalCellVector::operator=(OptionalCellVector&& other) noexcept
{
    cells_ = std::move(other.cells_);
    other.reset();
    return *this;
}

OptionalCellVector& OptionalCellVector::operator=(CellVector&& cells)
{
    OptionalCellVector held(std::move(cells));
    return *this = std::move(held);
}

CellVector& OptionalCellVector::emplace()
{
    OptionalCellVector empty{CellVector()};
    *this = std::move(empty);
    return cells_;
}

CellVector& OptionalCellVector::emplace(CellVector::Records&& records)
{
    cells_.records() = std::move(records);
    keepStorage();
    return cells_;
}

void OptionalCellVector::reset() noexcept { cells_ = CellVector(); }

void OptionalCellVector::keepStorage()
{
    if (cells_.records().capacity() == 0) cells_.records().reserve(1);
}

namespace {

// Whether the row comes after every row of the map, where rows written in order are added.
bool isPastLast(const RowMap& map, int32_t row) noexcept
{
    return map.empty() || map.rbegin()->first < row;
}

// The row's entry, the last row looked at first: rows written in order are written there, or
// after it, where no row is yet.
RowMap::iterator findInMap(RowMap& map, int32_t row) noexcept
{
    if (isPastLast(map, row)) return map.end();
    if (map.rbegin()->first == row) return std::prev(map.end());
    return map.find(row);
}

}  // namespace

RowStorage::RowStorage() noexcept : stamp_(newStamp()) {}

RowStorage::RowStorage(RowStorage&& other) noexcept
    : rows_(std::move(other.rows_)), stamp_(newStamp()), usedRowCount_(std::exchange(other.usedRowCount_, 0))
{
    other.restamp();
}

RowStorage& RowStorage::operator=(RowStorage&& other) noexcept
{
    rows_ = std::move(other.rows_);
    usedRowCount_ = std::exchange(other.usedRowCount_, 0);
    restamp();
    other.restamp();
    return *this;
}

void RowStorage::restamp() noexcept { stamp_.store(newStamp(), std::memory_order_relaxed); }

RowEntry* RowStorage::findEntry(int32_t row) noexcept
{
    RememberedRow& remembered = rememberedRows[static_cast<uint32_t>(row) % kRememberedRows];
    const uint64_t stamp = stamp_.load(std::memory_order_relaxed);
    if (remembered.stamp == stamp && remembered.row == row) return remembered.entry;
    RowMap::iterator found;
    if (rowWalk.stamp == stamp && int64_t(row) == int64_t(rowWalk.row) + 1) {
        // The entry after the walk's place, when the last row asked for was there.
        found = rowWalk.at != rows_.end() && rowWalk.at->first == rowWalk.row ? std::next(rowWalk.at) : rowWalk.at;
        rowWalk = {stamp, row, found};
        if (found != rows_.end() && found->first != row) found = rows_.end();
    } else {
        found = findInMap(rows_, row);
        rowWalk = {stamp, row, found != rows_.end() || isPastLast(rows_, row) ? found : rows_.lower_bound(row)};
    }
    remembered = {stamp, row, found == rows_.end() ? nullptr : &found->second};
    return remembered.entry;
}

int64_t* RowStorage::findRow(int32_t row) noexcept
{
    RowEntry* entry = findEntry(row);
    return entry ? &entry->formatIndex : nullptr;
}

int64_t* RowStorage::getOrAddRow(int32_t row, bool& created)
{
    if (isPastLast(rows_, row)) {
        created = true;
        restamp();
        return &rows_.emplace_hint(rows_.end(), row, RowEntry{})->second.formatIndex;
    }
    auto [it, inserted] = rows_.try_emplace(row);
    created = inserted;
    if (inserted) restamp();
    return &it->second.formatIndex;
}

CellVector* RowStorage::findCells(int32_t row) noexcept
{
    RowEntry* entry = findEntry(row);
    return entry ? entry->cells.get() : nullptr;
}

RowEntry& RowStorage::entryToChange(int32_t row)
{
    restamp();
    // Rows written in order are added after the last one, or are the last one.
    if (isPastLast(rows_, row)) return rows_.emplace_hint(rows_.end(), row, RowEntry{})->second;
    if (rows_.rbegin()->first == row) return rows_.rbegin()->second;
    return rows_[row];
}

CellVector& RowStorage::addCells(int32_t row)
{
    RowEntry& entry = entryToChange(row);
    if (!entry.cells) entry.cells.emplace();
    return *entry.cells;
}

void RowStorage::adoptCells(int32_t row, CellVector::Records&& records)
{
    entryToChange(row).cells.emplace(std::move(records));
}

OptionalCellVector RowStorage::eraseRow(int32_t row)
{
    restamp();
    auto node = rows_.extract(row);
    return node ? std::move(node.mapped().cells) : OptionalCellVector();
}

void RowStorage::clear() noexcept
{
    restamp();
    rows_.clear();
}

bool RowStorage::coverRow(int32_t row) noexcept
{
    const int32_t count = saturatingAdd(row, 1);
    if (count <= usedRowCount_) return false;
    usedRowCount_ = count;
    return true;
}

std::vector<int32_t> RowStorage::collectFetchBatch(int32_t r, size_t batchSize, bool loadAll, const IsHiddenRow& isHidden) const
{
    std::vector<int32_t> batch;
    auto requested = rows_.find(r);
    if (requested == rows_.end()) return batch;
    const bool skipHidden = !loadAll && !isHidden(requested->second.formatIndex);
    auto hidden = [&](RowMap::const_iterator it) { return skipHidden && isHidden(it->second.formatIndex); };
    auto wanted = [&](RowMap::const_iterator it) { return !it->second.cells && !hidden(it); };

    batch.push_back(r);
    for (auto it = std::next(requested); it != rows_.end() && batch.size() < batchSize; ++it)
        if (wanted(it)) batch.push_back(it->first);
    if (loadAll) return batch;

    // A batch that is full already takes only the nearest preceding row; otherwise the preceding
    // rows fill it up.
    const bool fullAlready = batch.size() >= batchSize;
    for (auto it = requested; it != rows_.begin() && (fullAlready || batch.size() < batchSize);) {
        --it;
        if (hidden(it)) continue;
        if (!it->second.cells) batch.push_back(it->first);
        if (fullAlready) break;
    }
    return batch;
}

}  // namespace tabra

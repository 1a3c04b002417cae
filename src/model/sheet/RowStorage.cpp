#include "model/sheet/RowStorage.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tabra {

// Cells are many: a record is its column and a content record of 24 bytes, with no padding.
static_assert(sizeof(CellRecord) == 28, "a cell record stays small");

namespace {

// Stamps of row storages; 0 is never given, so an empty memory matches no storage.
std::atomic<uint64_t> nextStamp{1};

uint64_t newStamp() noexcept { return nextStamp.fetch_add(1, std::memory_order_relaxed); }

// A row a thread found, under the stamp of the storage it was found in.
struct RememberedRow {
    uint64_t stamp = 0;
    int32_t row = 0;
    int64_t* formatIndex = nullptr;
    SharedCellVector* cells = nullptr;
};
// Rows a thread found last, one slot per row number modulo the count: a painter that walks the
// rows of a page once per layer finds them again in the next layer.
constexpr size_t kRememberedRows = 64;
thread_local std::array<RememberedRow, kRememberedRows> rememberedRows;

}  // namespace

SharedCellVector::Records::iterator SharedCellVector::lowerBound(int32_t column) noexcept
{
    return std::lower_bound(records_.begin(), records_.end(), column,
                            [](const CellRecord& record, int32_t c) { return record.column < c; });
}

CellRecord* SharedCellVector::find(int32_t column) noexcept
{
    auto it = lowerBound(column);
    return it != records_.end() && it->column == column ? &*it : nullptr;
}

CellRecord& SharedCellVector::getOrAdd(int32_t column)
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

bool SharedCellVector::erase(int32_t column)
{
    auto it = lowerBound(column);
    if (it == records_.end() || it->column != column) return false;
    records_.erase(it);
    return true;
}

namespace {

// Whether the row comes after every row of the map, where rows written in order are added.
template <class Map>
bool isPastLast(const Map& map, int32_t row) noexcept
{
    return map.empty() || map.rbegin()->first < row;
}

// The row's entry in one map, the last row looked at first: rows written in order are written
// there, or after it, where no row is yet.
template <class Map>
auto findInMap(Map& map, int32_t row) noexcept
{
    if (isPastLast(map, row)) return map.end();
    if (map.rbegin()->first == row) return std::prev(map.end());
    return map.find(row);
}

}  // namespace

RowStorage::RowStorage() noexcept : stamp_(newStamp()) {}

RowStorage::RowStorage(RowStorage&& other) noexcept
    : rows_(std::move(other.rows_)), cells_(std::move(other.cells_)), stamp_(newStamp())
{
    other.restamp();
}

RowStorage& RowStorage::operator=(RowStorage&& other) noexcept
{
    rows_ = std::move(other.rows_);
    cells_ = std::move(other.cells_);
    restamp();
    other.restamp();
    return *this;
}

void RowStorage::restamp() noexcept { stamp_.store(newStamp(), std::memory_order_relaxed); }

RowStorage::RowEntry RowStorage::findEntry(int32_t row) noexcept
{
    RememberedRow& remembered = rememberedRows[static_cast<uint32_t>(row) % kRememberedRows];
    const uint64_t stamp = stamp_.load(std::memory_order_relaxed);
    if (remembered.stamp == stamp && remembered.row == row) return {remembered.formatIndex, remembered.cells};
    const auto format = findInMap(rows_, row);
    const auto cells = findInMap(cells_, row);
    remembered = {stamp, row, format == rows_.end() ? nullptr : &format->second,
                  cells == cells_.end() ? nullptr : cells->second.get()};
    return {remembered.formatIndex, remembered.cells};
}

int64_t* RowStorage::findRow(int32_t row) noexcept { return findEntry(row).formatIndex; }

int64_t* RowStorage::getOrAddRow(int32_t row, bool& created)
{
    if (isPastLast(rows_, row)) {
        created = true;
        restamp();
        return &rows_.emplace_hint(rows_.end(), row, 0)->second;
    }
    auto [it, inserted] = rows_.try_emplace(row, 0);
    created = inserted;
    if (inserted) restamp();
    return &it->second;
}

SharedCellVector* RowStorage::findCells(int32_t row) noexcept { return findEntry(row).cells; }

SharedCellVector& RowStorage::addCells(int32_t row)
{
    if (isPastLast(cells_, row)) {
        restamp();
        return *cells_.emplace_hint(cells_.end(), row, makeRef<SharedCellVector>())->second;
    }
    auto [it, inserted] = cells_.try_emplace(row, makeRef<SharedCellVector>());
    if (inserted) restamp();
    return *it->second;
}

CellVectorRef RowStorage::eraseRow(int32_t row)
{
    restamp();
    CellVectorRef removed;
    if (auto it = cells_.find(row); it != cells_.end()) {
        removed = std::move(it->second);
        cells_.erase(it);
    }
    rows_.erase(row);
    return removed;
}

void RowStorage::clear() noexcept
{
    restamp();
    cells_.clear();
    rows_.clear();
}

std::vector<int32_t> RowStorage::collectFetchBatch(int32_t r, size_t batchSize, bool loadAll, const IsHiddenRow& isHidden) const
{
    std::vector<int32_t> batch;
    auto requested = rows_.find(r);
    if (requested == rows_.end()) return batch;
    const bool skipHidden = !loadAll && !isHidden(requested->second);
    auto wanted = [&](RowMap::const_iterator it) {
        return !cells_.contains(it->first) && !(skipHidden && isHidden(it->second));
    };

    batch.push_back(r);
    for (auto it = std::next(requested); it != rows_.end() && batch.size() < batchSize; ++it)
        if (wanted(it)) batch.push_back(it->first);
    if (loadAll) return batch;

    // A batch that is full already takes only the nearest preceding row; otherwise the preceding
    // rows fill it up.
    const bool fullAlready = batch.size() >= batchSize;
    for (auto it = requested; it != rows_.begin() && (fullAlready || batch.size() < batchSize);) {
        --it;
        if (skipHidden && isHidden(it->second)) continue;
        if (!cells_.contains(it->first)) batch.push_back(it->first);
        if (fullAlready) break;
    }
    return batch;
}

}  // namespace tabra

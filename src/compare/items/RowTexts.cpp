#include "compare/items/RowTexts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>

#include "compare/align/SequenceAlignment.h"
#include "compare/items/AscendingLookup.h"
#include "compare/items/ColumnSetWalk.h"
#include "compare/items/ItemMatching.h"
#include "core/FormattedString.h"
#include "core/Narrow.h"
#include "model/area/NamedAreas.h"
#include "model/content/ContentRecord.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

constexpr uint32_t kHashBits = RowTexts::kStartsNamedArea - 1;
// The columns a row's text columns mask has bits for.
constexpr int32_t kMaskedColumns = 64;

// A hash of the character codes, the same for both forms a text is held in (FNV-1a over the codes).
uint32_t hashOf(const TextView& text)
{
    const uint64_t hash = text.visitChars([](const auto* at, const auto* end) {
        uint64_t value = 0xcbf29ce484222325;
        for (; at != end; ++at) value = (value ^ static_cast<uint16_t>(*at)) * 0x100000001b3;
        return value;
    });
    return static_cast<uint32_t>(hash ^ (hash >> 32)) & kHashBits;
}

// Whether two keys allow their texts to be equal (kCompareInFull: any text may be).
bool mayBeEqual(uint32_t key, uint32_t otherKey)
{
    if ((key | otherKey) & RowTexts::kCompareInFull) return true;
    return (key & kHashBits) == (otherKey & kHashBits) || (key & otherKey & RowTexts::kStartsNamedArea) != 0;
}

// The cells where a named area starts, as cellAreaName finds them: (row << 32) + column.
uint64_t placeKey(int32_t row, int32_t column)
{
    return uint64_t{static_cast<uint32_t>(row)} << 32 | static_cast<uint32_t>(column);
}
std::unordered_set<uint64_t> namedAreaStarts(ITabraDocument& document)
{
    std::unordered_set<uint64_t> starts;
    for (const auto& [name, target] : document.getNamedAreas())
        if (target.kind == NamedAreaRef::kArea) starts.insert(placeKey(target.area.top(), target.area.left()));
    return starts;
}

// Read in place: every cell of a band is asked.
bool holdsText(const ContentRecord& content) noexcept
{
    return (content.getPropertyBits() & ContentRecord::bit(ContentRecord::kText)) != 0;
}

uint64_t nextId()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

uint32_t RowTexts::keyOf(const ContentRecord& content)
{
    if (const std::optional<ContentRecord::InlineTextView> text = content.inlineText()) return hashOf(text->text);
    // Two plain texts of one entry each (none: the empty text) are equal in every language only
    // when their units are; formatted and multilingual texts are compared in full.
    const core::FormattedString text = content.getFormattedText();
    const auto& entries = text.getData().content();
    if (text.getFormatted() || entries.size() > 1) return kCompareInFull;
    return hashOf(entries.empty() ? std::u16string_view() : std::u16string_view(entries.front().second));
}

// The cells of a repeated text often share its storage: their key is found once.
class RowTexts::KeyCache {
public:
    uint32_t keyOf(const ContentRecord& content)
    {
        const std::optional<ContentRecord::InlineTextView> text = content.inlineText();
        if (!text) return RowTexts::keyOf(content);
        const void* data = text->text.data();
        if (!data) return hashOf(text->text);
        Entry& entry = entries_[(reinterpret_cast<uintptr_t>(data) >> 4) % entries_.size()];
        if (entry.data != data || entry.size != text->text.size()) entry = {data, text->text.size(), hashOf(text->text)};
        return entry.key;
    }

private:
    struct Entry {
        const void* data = nullptr;
        size_t size = 0;
        uint32_t key = 0;
    };
    std::array<Entry, 4096> entries_{};
};

RowTexts::RowTexts(ITabraDocument& document, RowBand band)
    : document_(&document), top_(band.top), namedAreaStarts_(namedAreaStarts(document)), id_(nextId())
{
    for (const uint64_t place : namedAreaStarts_) namedAreaStartRows_.push_back(static_cast<int32_t>(place >> 32));
    std::sort(namedAreaStartRows_.begin(), namedAreaStartRows_.end());
    if (band.bottom < band.top) return;
    rows_.reserve(static_cast<size_t>(int64_t(band.bottom) - band.top + 1));
    // Runs of rows use one column set: its counts are found once a run.
    ColumnSetWalk sets(document);
    // The rows are read from the row map in one pass; a row whose cells are not in memory asks
    // the document, which may fetch them from its row source (and the source may change the map).
    AscendingLookup<RowMap> rows(document.getRowMap());
    const ColumnSet* lastSet = nullptr;
    int32_t textColumns = 0;
    int32_t positions = 0;
    for (int64_t at = band.top; at <= band.bottom; ++at) {
        const auto row = static_cast<int32_t>(at);
        Row entry;
        if (const RowEntry* found = rows.find(row)) {
            entry.rowFormat = found->formatIndex;
            const CellVector* cells = found->cells.get();
            if (!cells) {
                CellVector* fetched = nullptr;
                if (document.getRowCells(row, fetched)) cells = fetched;
                rows.restart();
            }
            if (cells) {
                entry.records = cells->records().data();
                entry.recordCount = core::narrow<uint32_t>(cells->records().size());
            }
        }
        if (ColumnSet* set = sets.ofRow(row); set != lastSet) {
            textColumns = std::max(set->getColumnCount(), 0);
            positions = std::max(columnCountOfSet(*set), 0);
            lastSet = set;
        }
        entry.textColumns = textColumns;
        entry.positions = positions;
        addRow(entry);
    }
    // Most rows are told by their texts and never need keys: the room stays untouched for them.
    keys_ = std::make_unique_for_overwrite<uint32_t[]>(textCount_);
}

RowTexts::~RowTexts() = default;

void RowTexts::addRow(Row entry)
{
    entry.firstText = static_cast<uint32_t>(textCount_);
    size_t count = 0;
    if (entry.recordCount != 0) {
        const CellRecord* records = entry.records;
        const size_t size = entry.recordCount;
        const int32_t end = std::max(entry.positions, entry.textColumns);
        const int32_t textColumns = entry.textColumns;
        // Most rows hold texts in every cell: their text cells are a run of records, kept as
        // where it starts. A row whose run breaks has its text cells' places listed.
        size_t places = 0;
        bool listed = false;
        bool everyTextKeyed = true;
        bool inlineTexts = true;
        bool masked = true;
        uint64_t columnMask = 0;
        for (size_t x = 0; x < size && records[x].column < end; ++x) {
            const int32_t column = records[x].column;
            if (column < 0 || !holdsText(records[x].properties)) continue;
            if (column >= textColumns) {
                everyTextKeyed = false;
                continue;
            }
            if (count == 0) {
                places = x;
            } else if (!listed && x != places + count) {
                // The run until now is listed first.
                const size_t start = places;
                places = textRecords_.size();
                listed = true;
                for (size_t k = 0; k < count; ++k) textRecords_.push_back(static_cast<uint32_t>(start + k));
            }
            if (listed) textRecords_.push_back(static_cast<uint32_t>(x));
            inlineTexts = inlineTexts && records[x].properties.isInlineForm();
            if (column < kMaskedColumns) columnMask |= uint64_t{1} << column;
            else masked = false;
            ++count;
        }
        entry.textPlaces = static_cast<uint32_t>(places);
        entry.listed = listed;
        entry.everyTextKeyed = everyTextKeyed;
        entry.inlineTexts = inlineTexts;
        entry.textColumnsMasked = masked;
        entry.textColumnMask = columnMask;
    }
    textCount_ += count;
    if (textCount_ > UINT32_MAX) throw std::length_error("too many text cells to compare");
    rows_.push_back(entry);
}

inline const CellRecord& RowTexts::TextCells::operator[](size_t x) const noexcept
{
    return records[places ? places[x] : first + x];
}

RowTexts::TextCells RowTexts::textCellsOf(size_t i) const noexcept
{
    const Row& entry = rows_[i];
    // A row without cells has no text cells to read.
    if (entry.recordCount == 0) return {};
    const CellRecord* records = entry.records;
    return entry.listed ? TextCells{records, textRecords_.data() + entry.textPlaces, 0}
                        : TextCells{records, nullptr, entry.textPlaces};
}

bool RowTexts::equalOneByOne(size_t i, const RowTexts& other, size_t j) const
{
    const size_t count = textCountOf(i);
    bool keyed = rows_[i].keysFound && other.rows_[j].keysFound;
    if (keyed && !keysAllowEqualFrom(0, i, other, j)) return false;
    const TextCells cells = textCellsOf(i);
    const TextCells otherCells = other.textCellsOf(j);
    if (rows_[i].inlineTexts && other.rows_[j].inlineTexts) {
        // Most rows: every text is compared in place, and read again only where both cells start
        // named areas.
        for (size_t x = 0; x < count; ++x)
            if (!cells[x].properties.sameInlineText(otherCells[x].properties).value_or(false) &&
                !equalByAreaNames(i, cells[x], other, j, otherCells[x]))
                return false;
        return true;
    }
    for (size_t x = 0; x < count; ++x) {
        const CellRecord& cell = cells[x];
        const CellRecord& otherCell = otherCells[x];
        // A text in the full form is built anew for each comparison: the keys, found once for a
        // row, tell most such texts apart.
        if (!keyed && !(cell.properties.isInlineForm() && otherCell.properties.isInlineForm())) {
            keyed = true;
            if (!keysAllowEqualFrom(x, i, other, j)) return false;
        }
        if (!equalTexts(i, cell, other, j, otherCell)) return false;
    }
    return true;
}

bool RowTexts::keysAllowEqualFrom(size_t x, size_t i, const RowTexts& other, size_t j) const
{
    const size_t count = textCountOf(i);
    const uint32_t* keys = keysOf(i);
    const uint32_t* otherKeys = other.keysOf(j);
    for (; x < count; ++x)
        if (!mayBeEqual(keys[x], otherKeys[x])) return false;
    return true;
}

void RowTexts::prefetch(size_t i) const noexcept
{
    constexpr size_t kCacheLine = 64;
    if (i >= rows_.size()) return;
    const auto* begin = reinterpret_cast<const char*>(rows_[i].records);
    const size_t bytes = rows_[i].recordCount * sizeof(CellRecord);
    for (size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(begin + offset);
}

bool RowTexts::startsNamedAreas(size_t i) const noexcept
{
    return std::binary_search(namedAreaStartRows_.begin(), namedAreaStartRows_.end(), row(i));
}

bool RowTexts::startsNamedArea(size_t i, const CellRecord& cell) const
{
    return !namedAreaStarts_.empty() && namedAreaStarts_.contains(placeKey(row(i), cell.column));
}

const uint32_t* RowTexts::keysOf(size_t i) const
{
    const Row& entry = rows_[i];
    uint32_t* keys = keys_.get() + entry.firstText;
    if (entry.keysFound) return keys;
    if (!keyCache_) keyCache_ = std::make_unique<KeyCache>();
    const size_t count = textCountOf(i);
    // Most rows have no cell where a named area starts: told by one search for the row.
    const bool namedAreas = startsNamedAreas(i);
    uint64_t mask = 0;
    const TextCells cells = textCellsOf(i);
    for (size_t x = 0; x < count; ++x) {
        const CellRecord& cell = cells[x];
        keys[x] = keyCache_->keyOf(cell.properties) | (namedAreas && startsNamedArea(i, cell) ? kStartsNamedArea : 0);
        mask |= maskBitsOf(keys[x]);
    }
    entry.keyMask = mask;
    entry.keysFound = true;
    return keys;
}

uint64_t RowTexts::maskBitsOf(uint32_t key) noexcept
{
    // A key that may equal a key of any hash stands for every bit.
    if (key & (kCompareInFull | kStartsNamedArea)) return ~uint64_t{0};
    return uint64_t{1} << (key & 63);
}

size_t RowTexts::keysAllowedBy(const uint32_t* keys, size_t count, uint64_t mask) noexcept
{
    size_t allowed = 0;
    for (size_t x = 0; x < count; ++x)
        if ((maskBitsOf(keys[x]) & mask) != 0) ++allowed;
    return allowed;
}

bool RowTexts::equalTexts(size_t i, const CellRecord& cell, const RowTexts& other, size_t j, const CellRecord& otherCell) const
{
    return equalCellTexts(&cell.properties, &otherCell.properties) || equalByAreaNames(i, cell, other, j, otherCell);
}

bool RowTexts::equalByAreaNames(size_t i, const CellRecord& cell, const RowTexts& other, size_t j,
                                const CellRecord& otherCell) const
{
    // Only cells that both start named areas may be equal by the areas' names.
    return startsNamedArea(i, cell) && other.startsNamedArea(j, otherCell) &&
           equalCellsAt(*document_, row(i), cell.column, &cell.properties, *other.document_, other.row(j), otherCell.column,
                        &otherCell.properties);
}

bool RowTexts::equalTexts(size_t i, const CellRecord& cell, uint32_t key, const RowTexts& other, size_t j, const CellRecord& otherCell,
                          uint32_t otherKey) const
{
    if (!mayBeEqual(key, otherKey)) return false;
    // Only cells that both start named areas may be equal by the areas' names.
    if ((key & otherKey & kStartsNamedArea) == 0) return equalCellTexts(&cell.properties, &otherCell.properties);
    return equalCellsAt(*document_, row(i), cell.column, &cell.properties, *other.document_, other.row(j), otherCell.column,
                        &otherCell.properties);
}

bool RowTexts::samePlaceCells(size_t i, const CellRecord* cell, const RowTexts& other, size_t j, const CellRecord* otherCell) const
{
    const int32_t column = cell ? cell->column : otherCell->column;
    return equalCellsAt(*document_, row(i), column, cell ? &cell->properties : nullptr, *other.document_, other.row(j), column,
                        otherCell ? &otherCell->properties : nullptr);
}

template <class Equal>
uint64_t RowTexts::commonCount(size_t n, size_t m, Equal&& equal)
{
    // Rows of a few text cells: the table of prefix lengths, one row of it at a time, asks each
    // pair once and needs no room of its own.
    constexpr size_t kSmallTable = 4096;
    if (n * m > kSmallTable) return lcsLength(n, m, equal);
    thread_local std::vector<uint32_t> lengths;
    lengths.assign(m + 1, 0);
    for (size_t x = 0; x < n; ++x) {
        uint32_t diagonal = 0;
        for (size_t y = 1; y <= m; ++y) {
            const uint32_t above = lengths[y];
            lengths[y] = equal(x, y - 1) ? diagonal + 1 : std::max(above, lengths[y - 1]);
            diagonal = above;
        }
    }
    return lengths[m];
}

bool RowTexts::similar(size_t i, const RowTexts& other, size_t j) const
{
    if (&other != this && other.partner_ != id_) {
        // The other's rows remember the rows of one partner at a time.
        other.partner_ = id_;
        for (const Row& entry : other.rows_) entry.equalTo = kNone;
    }
    if (knownEqual(i, other, j)) return true;
    const size_t n = textCountOf(i);
    const size_t m = other.textCountOf(j);
    if (n == 0 && m == 0) return true;
    // Rows whose text cells are equal one by one have them all in common.
    if (n == m && equalOneByOne(i, other, j)) {
        if (&other != this) other.rows_[j].equalTo = static_cast<uint32_t>(i);
        return true;
    }
    // No more common cells than the shorter row has, nor than the keys allow.
    if (!mostlyCommon(std::min(n, m), n, m)) return false;
    const uint32_t* keys = keysOf(i);
    const uint32_t* otherKeys = other.keysOf(j);
    // A common cell's key is among those the other row's keys allow: told in one pass over each row.
    if (!mostlyCommon(keysAllowedBy(keys, n, other.rows_[j].keyMask), n, m)) return false;
    if (!mostlyCommon(keysAllowedBy(otherKeys, m, rows_[i].keyMask), n, m)) return false;
    if (!mostlyCommon(commonCount(n, m, [&](size_t x, size_t y) { return mayBeEqual(keys[x], otherKeys[y]); }), n, m)) return false;
    const TextCells cells = textCellsOf(i);
    const TextCells otherCells = other.textCellsOf(j);
    return mostlyCommon(commonCount(n, m,
                                    [&](size_t x, size_t y) {
                                        return equalTexts(i, cells[x], keys[x], other, j, otherCells[y], otherKeys[y]);
                                    }),
                        n, m);
}

bool RowTexts::sameTextColumns(size_t i, const RowTexts& other, size_t j) const noexcept
{
    const Row& row = rows_[i];
    const Row& otherRow = other.rows_[j];
    if (!row.everyTextKeyed || !otherRow.everyTextKeyed) return false;
    if (row.textColumnsMasked && otherRow.textColumnsMasked) return row.textColumnMask == otherRow.textColumnMask;
    // Rows equal one by one have as many text cells.
    const size_t count = textCountOf(i);
    const TextCells cells = textCellsOf(i);
    const TextCells otherCells = other.textCellsOf(j);
    for (size_t x = 0; x < count; ++x)
        if (cells[x].column != otherCells[x].column) return false;
    return true;
}

std::span<const CellRecord> RowTexts::recordsOf(size_t i) const noexcept
{
    return {rows_[i].records, rows_[i].recordCount};
}

bool RowTexts::pairsByColumn(size_t i, const RowTexts& other, size_t j) const
{
    const Row& row = rows_[i];
    const Row& otherRow = other.rows_[j];
    if (row.positions != otherRow.positions) return false;
    const int32_t positions = row.positions;
    // The text cells similar() found equal one by one: the pair of the same rank needs no comparing.
    const bool known = knownEqual(i, other, j);
    if (known && sameTextColumns(i, other, j)) return true;
    const std::span<const CellRecord> records = recordsOf(i);
    const std::span<const CellRecord> otherRecords = other.recordsOf(j);
    size_t x = 0;
    size_t y = 0;
    uint32_t key = row.firstText;
    uint32_t otherKey = otherRow.firstText;
    while (x < records.size() && records[x].column < 0) ++x;
    while (y < otherRecords.size() && otherRecords[y].column < 0) ++y;
    // Places without a cell on either side hold the same (no) text.
    while (true) {
        const int32_t column = std::min(x < records.size() ? records[x].column : INT32_MAX,
                                        y < otherRecords.size() ? otherRecords[y].column : INT32_MAX);
        if (column >= positions) return true;
        const CellRecord* cell = x < records.size() && records[x].column == column ? &records[x++] : nullptr;
        const CellRecord* otherCell = y < otherRecords.size() && otherRecords[y].column == column ? &otherRecords[y++] : nullptr;
        const bool text = cell && holdsText(cell->properties);
        const bool otherText = otherCell && holdsText(otherCell->properties);
        const bool keyed = text && column < row.textColumns;
        const bool otherKeyed = otherText && column < otherRow.textColumns;
        if (keyed && otherKeyed) {
            const bool sameRank = key - row.firstText == otherKey - otherRow.firstText;
            ++key;
            ++otherKey;
            if (known && sameRank) continue;
        } else {
            if (keyed) ++key;
            if (otherKeyed) ++otherKey;
            // Two places without a text hold the same (empty) text.
            if (!text && !otherText) continue;
        }
        if (!samePlaceCells(i, cell, other, j, otherCell)) return false;
    }
}

}  // namespace tabra

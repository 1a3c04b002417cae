#include "compare/items/ItemMatching.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "compare/align/SequenceAlignment.h"
#include "core/FormattedString.h"
#include "core/Narrow.h"
#include "model/area/NamedAreas.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

const core::LocaleKeySet kEveryLanguage;
// What a place without a cell holds: no text.
const ContentRecord kNoCell;

bool sameAreaStart(ITabraDocument& first, int32_t firstRow, int32_t firstColumn, ITabraDocument& second, int32_t secondRow,
                   int32_t secondColumn)
{
    std::u16string firstName;
    std::u16string secondName;
    return cellAreaName(first, firstRow, firstColumn, firstName) && cellAreaName(second, secondRow, secondColumn, secondName) &&
           firstName == secondName;
}

}  // namespace

bool equalFullCellTexts(const ContentRecord* a, const ContentRecord* b)
{
    const ContentRecord& recordA = a ? *a : kNoCell;
    const ContentRecord& recordB = b ? *b : kNoCell;
    // Texts kept inline are one plain text under one language each: equal when both agree, read in
    // place.
    if (const std::optional<bool> same = recordA.sameInlineText(recordB)) return *same;
    return recordA.getFormattedText().compareExt(recordB.getFormattedText(), kEveryLanguage);
}

bool cellAreaName(ITabraDocument& document, int32_t row, int32_t column, std::u16string& name)
{
    for (const auto& [entryName, target] : document.getNamedAreas()) {
        if (target.kind != NamedAreaRef::kArea) continue;
        if (target.area.left() == column && target.area.top() == row) {
            name = entryName;
            return true;
        }
    }
    return false;
}

bool equalCells(const CellItem& a, const CellItem& b)
{
    return equalCellsAt(*a.document, a.row, a.column, a.content, *b.document, b.row, b.column, b.content);
}

bool equalCellsAt(ITabraDocument& a, int32_t rowA, int32_t columnA, const ContentRecord* contentA, ITabraDocument& b, int32_t rowB,
                  int32_t columnB, const ContentRecord* contentB)
{
    return equalCellTexts(contentA, contentB) || sameAreaStart(a, rowA, columnA, b, rowB, columnB);
}

namespace {

void collectTextCells(const RowItem& row, std::vector<TextCell>& cells)
{
    cells.clear();
    ITabraDocument& document = *row.document;
    CellVector* records = nullptr;
    if (!document.getRowCells(row.row, records)) return;
    const auto count = core::narrow<int32_t>(document.getColumnCountOfRow(row.row));
    for (const CellRecord& record : records->records()) {
        if (record.column >= count) break;
        if (record.column < 0 || !record.properties.hasProperty(ContentRecord::kText)) continue;
        cells.push_back({&document, row.row, record.column, &record.properties});
    }
}

}  // namespace

std::vector<TextCell> textCellsOfRow(const RowItem& row)
{
    std::vector<TextCell> cells;
    collectTextCells(row, cells);
    return cells;
}

bool equalTextCells(const TextCell& a, const TextCell& b)
{
    return equalCellsAt(*a.document, a.row, a.column, a.content, *b.document, b.row, b.column, b.content);
}

bool mostlyCommon(uint64_t common, size_t n, size_t m)
{
    return 2.0 * static_cast<double>(common) / static_cast<double>(n + m) > 0.49;
}

bool similarRows(const RowItem& a, const RowItem& b)
{
    // Kept between calls: an alignment asks about many pairs of rows.
    thread_local std::vector<TextCell> first;
    thread_local std::vector<TextCell> second;
    collectTextCells(a, first);
    collectTextCells(b, second);
    if (first.empty() && second.empty()) return true;
    // Rows whose text cells are equal one by one have them all in common.
    if (first.size() == second.size() &&
        std::equal(first.begin(), first.end(), second.begin(), [](const TextCell& x, const TextCell& y) { return equalTextCells(x, y); }))
        return true;
    const uint64_t common =
        lcsLength(first.size(), second.size(), [&](size_t i, size_t j) { return equalTextCells(first[i], second[j]); });
    return mostlyCommon(common, first.size(), second.size());
}

namespace {

// A common subsequence found in one pass, each mismatch resynchronised by looking a few places
// ahead on either side: a lower bound of the longest one, exact for columns that differ only in
// scattered inserted, deleted or changed cells. The walk goes one step at a time and stops once
// it has found enough.
class GreedyWalk {
public:
    GreedyWalk(size_t n, size_t m, uint64_t enough) noexcept : n_(n), m_(m), enough_(enough) {}

    bool done() const noexcept { return i_ >= n_ || j_ >= m_ || common_ >= enough_; }
    uint64_t common() const noexcept { return common_; }

    template <class Equal>
    void step(Equal&& equal)
    {
        constexpr size_t kLookAhead = 4;
        if (equal(i_, j_)) {
            ++common_;
            ++i_;
            ++j_;
            return;
        }
        for (size_t skip = 1; skip <= kLookAhead; ++skip) {
            if (j_ + skip < m_ && equal(i_, j_ + skip)) {
                j_ += skip;
                return;
            }
            if (i_ + skip < n_ && equal(i_ + skip, j_)) {
                i_ += skip;
                return;
            }
        }
        ++i_;
        ++j_;
    }

private:
    size_t n_;
    size_t m_;
    uint64_t enough_;
    size_t i_ = 0;
    size_t j_ = 0;
    uint64_t common_ = 0;
};

// The fewest common cells that make columns of n and m cells similar: a greedy walk need find no
// more.
uint64_t enoughCommon(size_t n, size_t m)
{
    auto enough = static_cast<uint64_t>(0.49 * static_cast<double>(n + m) / 2.0);
    while (enough > 0 && mostlyCommon(enough - 1, n, m)) --enough;
    while (!mostlyCommon(enough, n, m)) ++enough;
    return enough;
}

// equalCells of the cells of two columns, by their places in the columns.
auto columnCellsEqual(const ColumnItem& a, const ColumnItem& b)
{
    return [&a, &b](size_t i, size_t j) {
        return equalCellTexts(a.contentAt(i), b.contentAt(j)) ||
               sameAreaStart(*a.document, a.rowAt(i), a.column, *b.document, b.rowAt(j), b.column);
    };
}

// The same for any two cell contents whose texts equalCellTexts finds equal: a hash of the text
// as the comparison sees it (a plain text as the markup that shows it).
size_t cellTextHash(const ContentRecord* content)
{
    return (content ? *content : kNoCell).getFormattedText().markupHash();
}

// How many cells of the column can start a named area: the named areas whose rectangle starts in
// the column (at a row of the column or not).
uint64_t areaStartsInColumn(ITabraDocument& document, int32_t column)
{
    uint64_t starts = 0;
    for (const auto& entry : document.getNamedAreas())
        if (entry.second.kind == NamedAreaRef::kArea && entry.second.area.left() == column) ++starts;
    return starts;
}

// At least as many as the longest common subsequence of two columns' cells: every pair of it is
// one of equal texts or one of two cells that start named areas. The first kind pairs no more
// cells of a text than the fewer of the two columns hold (texts counted by hash: texts that share
// one count as one, which only raises the bound); the second no more than the fewer area starts.
uint64_t commonCellsBound(const ColumnItem& a, const ColumnItem& b)
{
    std::unordered_map<size_t, uint64_t> countsInA;
    for (size_t i = 0; i < a.size(); ++i) ++countsInA[cellTextHash(a.contentAt(i))];
    uint64_t sameTexts = 0;
    for (size_t j = 0; j < b.size(); ++j) {
        const auto found = countsInA.find(cellTextHash(b.contentAt(j)));
        if (found == countsInA.end() || found->second == 0) continue;
        --found->second;
        ++sameTexts;
    }
    return sameTexts + std::min(areaStartsInColumn(*a.document, a.column), areaStartsInColumn(*b.document, b.column));
}

}  // namespace

bool similarColumns(const ColumnItem& a, const ColumnItem& b)
{
    if (a.size() == 0 || b.size() == 0) return a.size() == 0 && b.size() == 0;
    const auto equal = columnCellsEqual(a, b);
    const size_t n = a.size();
    const size_t m = b.size();
    const uint64_t enough = enoughCommon(n, m);
    // The longest common subsequence is at least as long as any: most similar columns are told
    // without it.
    GreedyWalk walk(n, m, enough);
    while (!walk.done()) walk.step(equal);
    if (mostlyCommon(walk.common(), n, m)) return true;
    // Columns whose texts differ throughout are told by counting; the search for the longest
    // common subsequence stops as soon as it cannot be long enough.
    if (commonCellsBound(a, b) < enough) return false;
    return lcsAtLeast(n, m, enough, equal);
}

namespace {

// How many of the pairs join a row of first's rows to a row of second's (both lists in order).
uint64_t pairsWithin(const PairedRows& paired, const std::vector<int32_t>& first, const std::vector<int32_t>& second)
{
    uint64_t within = 0;
    size_t i = 0;
    size_t j = 0;
    for (const auto& [firstRow, secondRow] : paired.pairs()) {
        while (i < first.size() && first[i] < firstRow) ++i;
        while (j < second.size() && second[j] < secondRow) ++j;
        if (i == first.size() || j == second.size()) break;
        if (first[i] == firstRow && second[j] == secondRow) ++within;
    }
    return within;
}

}  // namespace

std::vector<bool> columnsSimilarAtOnce(const std::vector<ColumnItem>& first, const std::vector<ColumnItem>& second,
                                       const PairedRows* paired)
{
    const size_t count = std::min(first.size(), second.size());
    std::vector<bool> similar(count, false);
    // Paired rows hold a common cell in every column: when they are enough, no cell is read.
    if (paired && count == first.size() && count == second.size() && count > 0) {
        const uint64_t common = pairsWithin(*paired, first.front().rows->rows(), second.front().rows->rows());
        const size_t n = first.front().size();
        const size_t m = second.front().size();
        if (n > 0 && m > 0 && mostlyCommon(common, n, m)) return std::vector<bool>(count, true);
    }
    std::vector<GreedyWalk> walks;
    std::vector<size_t> places;
    for (size_t c = 0; c < count; ++c) {
        if (first[c].size() == 0 || second[c].size() == 0) continue;
        walks.emplace_back(first[c].size(), second[c].size(), enoughCommon(first[c].size(), second[c].size()));
        places.push_back(c);
    }
    // A step of each walk in turn: the walks go down the rows side by side, and each row's cells
    // are read while they are at hand.
    for (bool walking = true; walking;) {
        walking = false;
        for (size_t k = 0; k < walks.size(); ++k) {
            if (walks[k].done()) continue;
            walks[k].step(columnCellsEqual(first[places[k]], second[places[k]]));
            walking = true;
        }
    }
    for (size_t k = 0; k < walks.size(); ++k)
        similar[places[k]] = mostlyCommon(walks[k].common(), first[places[k]].size(), second[places[k]].size());
    return similar;
}

bool equalRows(const RowItem& a, const RowItem& b)
{
    const uint32_t count = a.document->getColumnCountOfRow(a.row);
    if (count != b.document->getColumnCountOfRow(b.row)) return false;
    CellVector* cellsA = nullptr;
    CellVector* cellsB = nullptr;
    static const CellVector::Records kNone;
    const auto& recordsA = a.document->getRowCells(a.row, cellsA) ? cellsA->records() : kNone;
    const auto& recordsB = b.document->getRowCells(b.row, cellsB) ? cellsB->records() : kNone;
    // Walks both sorted rows at once; a column stored on one side only compares with no cell.
    size_t i = 0;
    size_t j = 0;
    const auto within = [count](const CellRecord& record) { return record.column >= 0 && static_cast<uint32_t>(record.column) < count; };
    while (true) {
        while (i < recordsA.size() && !within(recordsA[i])) ++i;
        while (j < recordsB.size() && !within(recordsB[j])) ++j;
        if (i == recordsA.size() && j == recordsB.size()) return true;
        const int32_t columnA = i < recordsA.size() ? recordsA[i].column : INT32_MAX;
        const int32_t columnB = j < recordsB.size() ? recordsB[j].column : INT32_MAX;
        const ContentRecord* contentA = columnA <= columnB ? &recordsA[i].properties : nullptr;
        const ContentRecord* contentB = columnB <= columnA ? &recordsB[j].properties : nullptr;
        if (!equalCellTexts(contentA, contentB)) return false;
        if (contentA) ++i;
        if (contentB) ++j;
    }
}

}  // namespace tabra

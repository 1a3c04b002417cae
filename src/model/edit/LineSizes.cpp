// Row heights, column widths, the hidden state, width weight factors and automatic widths, read
// for one row or column and as the common value of an area.
#include "model/edit/LineSizes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/Narrow.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/LineRuns.h"

namespace tabra {

namespace {

// The built-in column width when no format gives one.
constexpr int32_t kBuiltInColumnWidth = 72;
// The built-in width weight factor.
constexpr uint32_t kBuiltInWeightFactor = 1;

// Property n of the format, sign-extended, when present.
bool sizeOf(const CellFormat& format, int n, int32_t& out) noexcept
{
    // The output is written only when the property is present, so callers can preset it. A stored
    // 0 counts as present.
    uint32_t value = 0;
    if (!format.getProperty(n, value)) return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool flagOf(const CellFormat& format, int n) noexcept
{
    // A missing property and a stored 0 both read as not set.
    uint32_t value = 0;
    return format.getProperty(n, value) && value != 0;
}

}  // namespace

int32_t LineSizes::rowHeight(int32_t row)
{
    int64_t* index = nullptr;
    int32_t height = 0;
    // findRow must succeed before index is used, which the short-circuit ensures. The result keeps
    // its sign, so automatic heights come back negative. A hidden row still reports its height,
    // whereas columnWidth gives 0 for a hidden column.
    if (doc().findRow(row, index) && sizeOf(*doc().getFormat(static_cast<uint64_t>(*index)), kPropHeight, height))
        return height;
    // Reached both for a row without a record and for one whose format has no height.
    return sizeOf(doc().getDefaultFormatRecord(), kPropHeight, height) ? height : 0;
}

int32_t LineSizes::defaultColumnWidth(const ColumnSet& set)
{
    int32_t width = 0;
    // The set's default format goes before the document's. With 90 in the set and 80 in the
    // document a column gets 90; with neither it gets 72.
    if (sizeOf(*doc().getFormat(set.getDefaultFormat()), kPropWidth, width)) return width;
    if (sizeOf(doc().getDefaultFormatRecord(), kPropWidth, width)) return width;
    return kBuiltInColumnWidth;
}

uint32_t LineSizes::defaultWeightFactor(const ColumnSet& set)
{
    uint32_t factor = 0;
    // A stored factor of 0 counts as present and ends the search here.
    if (doc().getFormat(set.getDefaultFormat())->getProperty(kPropWidthWeightFactor, factor)) return factor;
    if (doc().getDefaultFormatRecord().getProperty(kPropWidthWeightFactor, factor)) return factor;
    return kBuiltInWeightFactor;
}

int32_t LineSizes::columnWidth(int32_t column, ColumnSet* set)
{
    ColumnSet& columns = sets_.orDefault(set);
    const CellFormat* format = nullptr;
    if (doc().findColumnFormat(&columns, column, format)) {
        // Only the column's own format hides it.
        if (format->isHidden()) return 0;
        int32_t width = 0;
        if (sizeOf(*format, kPropWidth, width)) return width;
    }
    // An entry that exists but holds no width, perhaps only another property, ends up here like a
    // column without an entry.
    return defaultColumnWidth(columns);
}

uint32_t LineSizes::columnWidthWeightFactor(int32_t column, ColumnSet* set)
{
    ColumnSet& columns = sets_.orDefault(set);
    const CellFormat* format = nullptr;
    if (doc().findColumnFormat(&columns, column, format)) {
        // Tested before the stored factor, so a hidden column with factor 3 reads as 0 while the 3
        // stays in its format. setAreaWidthWeightFactor compares against this value.
        if (format->isHidden()) return 0;
        uint32_t factor = 0;
        if (format->getProperty(kPropWidthWeightFactor, factor)) return factor;
    }
    return defaultWeightFactor(columns);
}

bool LineSizes::isRowHidden(int32_t row)
{
    int64_t* index = nullptr;
    // A row without a record is visible; the default format is not asked.
    return doc().findRow(row, index) && doc().getFormat(static_cast<uint64_t>(*index))->isHidden();
}

bool LineSizes::isColumnHidden(int32_t column, ColumnSet* set)
{
    const CellFormat* format = nullptr;
    return doc().findColumnFormat(set, column, format) && format->isHidden();
}

bool LineSizes::isColumnAutoWidth(int32_t column, ColumnSet* set)
{
    const CellFormat* format = nullptr;
    // Defaults play no part: a column without an entry is not automatic. That is why
    // setAreaHorizontalStretch creates entries when it turns the flag on.
    return doc().findColumnFormat(set, column, format) && flagOf(*format, kPropAutoWidthCalculation);
}

int32_t LineSizes::visibleRowIndex(int32_t row)
{
    int32_t hidden = 0;
    const RowMap& rows = rows_.rowMap();
    // The map is in ascending row order, so the walk stops at the first row past the target; its
    // cost grows with the row records before it. The row itself counts when hidden: with rows 2
    // and 4 hidden, row 5 gives 3, and row 2 gives 1, the same as row 1.
    for (auto it = rows.begin(); it != rows.end() && it->first <= row; ++it)
        if (doc().getFormat(static_cast<uint64_t>(it->second.formatIndex))->isHidden()) ++hidden;
    return row - hidden;
}

int32_t LineSizes::areaRowHeight(const AreaRef& area, bool& isDefault, bool& mixed)
{
    isDefault = true;
    mixed = false;
    int64_t first = 0;
    // Whole tables and columns are read over the used rows. With no used rows the span is 0 to -1,
    // the walk finds nothing and the default height is returned.
    int64_t last = int64_t{rows_.usedRowCount()} - 1;
    if (area.kind() == AreaKind::Rows || area.kind() == AreaKind::Rectangle) {
        first = std::min(area.top(), area.bottom());
        last = std::max(area.top(), area.bottom());
    }
    // Columns and rectangles count the rows of their own column set only.
    RowFilter rows;
    if (area.kind() == AreaKind::Columns || area.kind() == AreaKind::Rectangle)
        rows = RowFilter(sets_.rowMap(), ColumnSet::from(area.getOwner().get()).get(), sets_.defaultSet().get());

    enum class Outcome { Common, Mixed, FixedAndAutomatic } outcome = Outcome::Common;
    bool seen = false;
    int32_t reference = 0;
    // Works on runs of rows, not single rows; index is null for a run without records. Returning
    // false ends the walk, so the first difference decides the outcome.
    walkRowRuns(rows_.rowMap(), first, last, rows, [&](int64_t, int64_t, const int64_t* index) {
        int32_t height = 0;
        const bool explicitHeight =
            index && sizeOf(*doc().getFormat(static_cast<uint64_t>(*index)), kPropHeight, height) && height != 0;
        // Here too a stored 0 is no height. A row without a height followed by one of 40 gives 40;
        // the reverse order gives a mixed result.
        if (!explicitHeight) {
            // Rows without a height count only after the first row with one.
            if (!seen) return true;
            outcome = Outcome::Mixed;
            return false;
        }
        if (!seen) {
            seen = true;
            reference = height;
            return true;
        }
        // Magnitudes are compared first: 60 and 40 are mixed, while 60 and -60 have the same size
        // and differ only in being fixed or automatic.
        if (std::abs(height) != std::abs(reference)) outcome = Outcome::Mixed;
        else if (height != reference) outcome = Outcome::FixedAndAutomatic;
        return outcome == Outcome::Common;
    });
    switch (outcome) {
    case Outcome::Mixed:
        isDefault = false;
        mixed = true;
        return 0;
    case Outcome::FixedAndAutomatic: return 0;
    case Outcome::Common: break;
    }
    if (seen) {
        isDefault = false;
        return reference;
    }
    // No row in the span has a height of its own, so isDefault keeps its initial true and the
    // document's default is reported.
    int32_t height = 0;
    return sizeOf(doc().getDefaultFormatRecord(), kPropHeight, height) ? height : 0;
}

std::vector<LineSizes::ColumnRange> LineSizes::areaColumnRanges(const AreaRef& area, bool cutAtCount)
{
    std::vector<ColumnRange> ranges;
    // The range holds a reference to its set, so the set stays alive while the caller walks it. A
    // set without columns gives 0 to -1, an empty range.
    const auto whole = [](ColumnSet* set) {
        return ColumnRange{core::ComPtr<ColumnSet>(set), 0, int64_t{set->getColumnCount()} - 1};
    };
    switch (area.kind()) {
    case AreaKind::Table:
        for (ColumnSet* set : doc().getColumnSetSummary().sets) ranges.push_back(whole(set));
        break;
    case AreaKind::Rows:
        for (const auto& [identity, set] : columnSetsOfRows(area.minIndex(), area.maxIndex()))
            ranges.push_back(whole(identity));
        break;
    case AreaKind::Columns:
    case AreaKind::Rectangle: {
        core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
        // Without an owner the list stays empty. The readers then find no column: the width is the
        // document's default, the factor 0 and the stretch false.
        if (!owner) break;
        int64_t last = std::max(area.left(), area.right());
        // With a count of 6 the columns 2 to 9 are cut to 2 to 5. An area wholly past the count,
        // such as 8 to 9, becomes 8 to 5, which is empty.
        if (cutAtCount) last = std::min<int64_t>(last, int64_t{owner->getColumnCount()} - 1);
        ranges.push_back({owner, std::min(area.left(), area.right()), last});
        break;
    }
    }
    return ranges;
}

std::map<ColumnSet*, core::ComPtr<ColumnSet>> LineSizes::columnSetsOfRows(int64_t first, int64_t last)
{
    std::map<ColumnSet*, core::ComPtr<ColumnSet>> sets;
    // Rows of the default set need no entry in the row map, so the loop below could miss them. The
    // filter finds out whether the span has such a row.
    if (RowFilter(sets_.rowMap(), sets_.defaultSet().get(), sets_.defaultSet().get()).anyIn(first, last))
        sets.try_emplace(sets_.defaultSet().get(), sets_.defaultSet());
    // The start is clamped to the 32-bit keys, while the end is compared in 64 bits. try_emplace
    // keeps one entry for a set however many rows name it.
    for (auto it = sets_.rowMap().lower_bound(core::saturate<int32_t>(first));
         it != sets_.rowMap().end() && it->first <= last; ++it)
        sets.try_emplace(it->second.get(), it->second);
    return sets;
}

int32_t LineSizes::areaColumnWidth(const AreaRef& area, bool& isDefault, bool& mixed)
{
    isDefault = true;
    mixed = false;
    // Declared outside the loop so that the columns of all sets are compared with one reference
    // width, not set by set.
    bool seen = false;
    int32_t reference = 0;
    for (const ColumnRange& range : areaColumnRanges(area, true)) {
        const bool common =
            walkColumnRuns(*range.set, range.first, range.last, [&](int64_t, int64_t, const uint64_t* index) {
                int32_t width = 0;
                // A run without a width is accepted only until the first width is seen; after that
                // it makes the result mixed. Unlike a height, a stored width of 0 counts as a
                // width.
                if (!index || !sizeOf(*doc().getFormat(*index), kPropWidth, width)) return !seen;
                if (!seen) {
                    seen = true;
                    reference = width;
                    return true;
                }
                return width == reference;
            });
        if (!common) {
            isDefault = false;
            mixed = true;
            return 0;
        }
    }
    if (seen) {
        isDefault = false;
        return reference;
    }
    int32_t width = 0;
    // Only the document's default is consulted here. Without one the result is 0, not the built-in
    // 72 that columnWidth would give.
    return sizeOf(doc().getDefaultFormatRecord(), kPropWidth, width) ? width : 0;
}

uint32_t LineSizes::areaWidthWeightFactor(const AreaRef& area, bool& mixed)
{
    mixed = false;
    bool seen = false;
    uint32_t reference = 0;
    for (const ColumnRange& range : areaColumnRanges(area, false)) {
        // Taken for each set, because sets can have different default factors.
        const uint32_t fallback = defaultWeightFactor(*range.set);
        const bool common =
            walkColumnRuns(*range.set, range.first, range.last, [&](int64_t, int64_t, const uint64_t* index) {
                // A column without a factor of its own takes part with its set's default: factors
                // 2 and none agree if that default is 2 and are mixed if it is 1.
                uint32_t factor = fallback;
                if (index) doc().getFormat(*index)->getProperty(kPropWidthWeightFactor, factor);
                if (!seen) {
                    seen = true;
                    reference = factor;
                    return true;
                }
                return factor == reference;
            });
        if (!common) {
            mixed = true;
            return 0;
        }
    }
    // With no columns to read this is still 0, with mixed false.
    return reference;
}

bool LineSizes::areaHorizontalStretch(const AreaRef& area)
{
    // Tells an area whose columns are all automatic from one without columns, for which no
    // callback fails but the answer must still be false.
    bool visited = false;
    for (const ColumnRange& range : areaColumnRanges(area, false)) {
        const bool automatic =
            walkColumnRuns(*range.set, range.first, range.last, [&](int64_t, int64_t, const uint64_t* index) {
                // A run without entries is not automatic, so a single column lacking the flag ends
                // the walk and makes the whole area false.
                if (!index || !flagOf(*doc().getFormat(*index), kPropAutoWidthCalculation)) return false;
                visited = true;
                return true;
            });
        if (!automatic) return false;
    }
    return visited;
}

}  // namespace tabra

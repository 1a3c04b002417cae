/*
 * Carries merged-cell areas and named areas from the input versions into the merge result. An area
 * is moved by looking up where each of its rows, columns or cells landed, and the box around those
 * landing places becomes the new area; an area of which nothing landed is left out. The landing
 * maps in the context must therefore be filled before any of this runs. Owners are always column
 * sets taken from the result. Rectangles of the third version are added before those of the
 * second, because the second step needs the list the first one returns.
 */
#include "compare/merge/AreaMerge.h"

#include <algorithm>
#include <climits>

#include "model/area/NamedAreas.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// Places beyond what the version holds land nowhere: the walk stops at its used rows and its
// widest column set.
core::Rect clampToVersion(MergeContext& context, Version version, const core::Rect& rect)
{
    // A version without used rows gives lastRow -1, so bottom falls below top and the callers'
    // loops do not run. A -1 that marks an unused side becomes 0 at left or top but stays -1 at
    // right or bottom, so a caller may read only the sides its kind of area sets.
    ITabraDocument& document = context.input(version);
    const int32_t lastRow = document.getUsedRowCount() - 1;
    const int32_t lastColumn = columnCountOfSet(*document.getWidestColumnSet()) - 1;
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, lastColumn), std::min(rect.bottom, lastRow)};
}

// The smallest range holding all values taken. It starts inverted so that the first value sets
// both ends; since emptiness is read from high alone, only values from 0 up may be taken.
struct Span {
    int32_t low = INT32_MAX;
    int32_t high = -1;
    void take(int32_t value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool empty() const noexcept { return high < 0; }
};

// Names match exactly, unit by unit, so a difference in case makes two names.
bool sameName(const std::u16string& a, const std::u16string& b) { return a == b; }

bool hasName(const std::vector<NamedAreaRecord>& records, const std::u16string& name)
{
    return std::any_of(records.begin(), records.end(), [&](const NamedAreaRecord& r) { return sameName(r.name, name); });
}

void addNamedArea(MergeContext& context, const std::u16string& name, const AreaRef& area)
{
    context.result().addNamedArea(name, NamedAreaRef(area), 0, nullptr);
}

// The result's set for the rows of an area of the third version: that of the result row where the
// first third-version row using the area's set landed (row 0 when it did not land).
AreaOwner ownerForThirdArea(MergeContext& context, const AreaRef& area)
{
    // An owner that is not a ColumnSet leaves column null, and row 0 of the third version is then
    // looked up instead.
    const auto set = core::query<IColumnSet>(area.getOwner());
    ITabraDocument& third = context.input(Version::Third);
    auto* column = set ? dynamic_cast<ColumnSet*>(set.get()) : nullptr;
    const uint32_t firstRow = column ? third.getFirstRowOfColumnSet(column) : 0;
    const int32_t* landed = context.rows(Version::Third).find(static_cast<int32_t>(firstRow));
    return AreaOwner(context.result().getColumnSetOfRow(landed ? *landed : 0));
}

}  // namespace

// The range spans the lowest to the highest landing row, so result rows between them are included
// even if they came from elsewhere. If rows 3 to 5 are given, 3 lands on 7, 4 was dropped and 5
// lands on 9, the answer is 7 to 9. The -1 sides mark an area of whole rows.
std::optional<core::Rect> relocateRows(MergeContext& context, Version version, const core::Rect& rect)
{
    const core::Rect within = clampToVersion(context, version, rect);
    Span rows;
    for (int32_t row = within.top; row <= within.bottom; ++row)
        if (const int32_t* landed = context.rows(version).find(row)) rows.take(*landed);
    if (rows.empty()) return std::nullopt;
    return core::Rect{-1, rows.low, -1, rows.high};
}

// Works as relocateRows does, with left and right set and -1 at top and bottom to mark whole
// columns.
std::optional<core::Rect> relocateColumns(MergeContext& context, Version version, const core::Rect& rect)
{
    const core::Rect within = clampToVersion(context, version, rect);
    Span columns;
    for (int32_t column = within.left; column <= within.right; ++column)
        if (const int32_t* landed = context.columns(version).find(column)) columns.take(*landed);
    if (columns.empty()) return std::nullopt;
    return core::Rect{columns.low, -1, columns.high, -1};
}

// Looks up each cell by itself, since cells of one row may land apart. The cost is rows times
// columns, which the clamp keeps to the version's used size.
std::optional<core::Rect> relocateCells(MergeContext& context, Version version, const core::Rect& rect)
{
    const core::Rect within = clampToVersion(context, version, rect);
    Span rows;
    Span columns;
    for (int32_t row = within.top; row <= within.bottom; ++row)
        for (int32_t column = within.left; column <= within.right; ++column)
            if (const auto landed = context.cells(version).find({row, column})) {
                rows.take(landed->row);
                columns.take(landed->column);
            }
    if (rows.empty() || columns.empty()) return std::nullopt;
    return core::Rect{columns.low, rows.low, columns.high, rows.high};
}

void mergeMergedAreas(MergeContext& context)
{
    MergeList merges;
    context.input(Version::Third).getMergedRectangles(merges);
    MergeList landed;
    for (const MergeEntry& entry : merges) {
        const core::Rect& rect = entry.rect;
        // A left of -1 means whole rows and is tested first; a top of -1 then means whole columns.
        // What remains has real bounds on all sides, as relocateCells needs.
        const std::optional<core::Rect> place = rect.left == -1  ? relocateRows(context, Version::Third, rect)
                                                : rect.top == -1 ? relocateColumns(context, Version::Third, rect)
                                                                 : relocateCells(context, Version::Third, rect);
        if (!place) continue;
        // The set merged from the entry's set, else the set of the rows the area landed on: a
        // result never refers to a version's sets.
        core::ComPtr<ColumnSet> set = entry.columnSet ? context.findColumnSetOfThird(entry.columnSet->getUuid()) : nullptr;
        // For whole columns place->top is -1, so the set of row 0 is taken.
        if (!set) set = context.result().getColumnSetOfRow(std::max(place->top, 0));
        landed.push_back(MergeEntry(*place, entry.kind, std::move(set)));
    }
    context.result().setMerges(landed);
}

void addNamedColumnAreas(MergeContext& context)
{
    for (const NamedAreaRecord& area : collectNamedAreas(context.input(Version::Third), AreaKind::Columns)) {
        const std::optional<core::Rect> place = relocateColumns(context, Version::Third, area.area.normalizedRect());
        if (!place) continue;
        addNamedArea(context, area.name, AreaRef::makeColumns(place->left, place->right, ownerForThirdArea(context, area.area)));
    }
}

// Returns only the areas that landed, with their places in the result; addSecondVersionRectangles
// uses these names to let the third version win.
std::vector<NamedAreaRecord> addThirdVersionRectangles(MergeContext& context)
{
    std::vector<NamedAreaRecord> added;
    for (const NamedAreaRecord& area : collectNamedAreas(context.input(Version::Third), AreaKind::Rectangle)) {
        const std::optional<core::Rect> place = relocateCells(context, Version::Third, area.area.normalizedRect());
        if (!place) continue;
        const AreaRef relocated = AreaRef::makeRectFrom(*place, AreaOwner(context.result().getColumnSetOfRow(place->top)));
        addNamedArea(context, area.name, relocated);
        added.push_back({area.name, relocated});
    }
    return added;
}

// A second-version rectangle is added unless the third version already placed that name or deleted
// it, meaning the base has it and the third lacks it. A name the third still has but whose cells
// landed nowhere is in neither list, so the second version's area gets its chance.
void addSecondVersionRectangles(MergeContext& context, const std::vector<NamedAreaRecord>& fromThird)
{
    const std::vector<NamedAreaRecord> inThird = collectNamedAreas(context.input(Version::Third), AreaKind::Rectangle);
    std::vector<NamedAreaRecord> deletedByThird;
    for (NamedAreaRecord& area : collectNamedAreas(context.input(Version::Base), AreaKind::Rectangle))
        if (!hasName(inThird, area.name)) deletedByThird.push_back(std::move(area));
    for (const NamedAreaRecord& area : collectNamedAreas(context.input(Version::Second), AreaKind::Rectangle)) {
        if (hasName(fromThird, area.name) || hasName(deletedByThird, area.name)) continue;
        const std::optional<core::Rect> place = relocateCells(context, Version::Second, area.area.normalizedRect());
        if (!place) continue;
        addNamedArea(context, area.name, AreaRef::makeRectFrom(*place, AreaOwner(context.result().getColumnSetOfRow(place->top))));
    }
}

// Adds a row area only when base, second and third all have its name and the result does not. The
// result must already hold the row areas it gained by other means, since its names are read once,
// before the loop.
void restoreNamedRowAreas(MergeContext& context)
{
    const auto rowAreas = [&](ITabraDocument& document) { return collectNamedAreas(document, AreaKind::Rows); };
    const std::vector<NamedAreaRecord> base = rowAreas(context.input(Version::Base));
    const std::vector<NamedAreaRecord> second = rowAreas(context.input(Version::Second));
    const std::vector<NamedAreaRecord> result = rowAreas(context.result());
    for (const NamedAreaRecord& area : rowAreas(context.input(Version::Third))) {
        if (!hasName(base, area.name) || !hasName(second, area.name) || hasName(result, area.name)) continue;
        // Moved with its rows: the third version's row numbers need not be the result's.
        const std::optional<core::Rect> place = relocateRows(context, Version::Third, area.area.normalizedRect());
        if (!place) continue;
        addNamedArea(context, area.name, AreaRef(place->top, place->bottom, ownerForThirdArea(context, area.area)));
    }
}

}  // namespace tabra

// Named areas of the document: adding, changing, removing and finding them, row-column addresses
// in place of names, and named areas following rows that change their column sets.
#include "model/range/SheetNamedAreas.h"

#include <algorithm>
#include <optional>

#include "model/area/RowColumnNames.h"
#include "model/common/Saturate.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

// Cell indexes count from zero and the numbers in a row-column name from one, so the largest
// number N stands for index N - 1. Raising one limit without the others stops the build here.
static_assert(kMaxRowColumnNumber - 1 == kMaxCellRow && kMaxRowColumnNumber - 1 == kMaxCellColumn,
              "a row-column name reaches every row and column a cell may have, and no further");

namespace {

// Only for such an item is ref.id used as an index into the bindings of ranges_.
bool isBoundRange(const NamedAreaRef& ref) noexcept
{
    return ref.kind == NamedAreaRef::kArea && ref.flag == NamedAreaRef::kBoundRangeArea;
}

// A filter of 0 lets every flag through; otherwise bit n of the filter admits flag n, so 0x0A
// admits flags 1 and 3. The test against 32 comes before the shift, because shifting a 32-bit
// value by 32 or more is undefined.
bool flagPasses(uint32_t flag, uint32_t flagFilter) noexcept
{
    return flagFilter == 0 || (flag < 32 && (flagFilter & (1u << flag)) != 0);
}

// The first row of first..last whose column set is not owner; rows the map does not list have the
// default set. The walk goes over the listed rows, not over every row number.
std::optional<int32_t> firstRowOfOtherSet(const RowColumnSetMap& rowSets, const ColumnSet* defaultSet, const IUnknown* owner,
                                          int32_t first, int32_t last)
{
    // Sets are compared by object identity, not by content.
    const auto isOwner = [owner](const ColumnSet* set) { return static_cast<const IUnknown*>(set) == owner; };
    // Held in 64 bits so that the step past last cannot overflow when last is the largest int32_t.
    int64_t row = first;
    auto it = rowSets.lower_bound(first);
    while (row <= last) {
        // The row is in a gap of the map and has the default set. If that is not the owner, this
        // row is the answer; otherwise the whole gap matches and the walk jumps to the next listed
        // row. With owner A as the default and the map {3: A, 5: B}, a walk from 3 passes 3, jumps
        // from 4 to 5 and answers 5; with another default set it would answer 4.
        if (it == rowSets.end() || it->first > row) {
            if (!isOwner(defaultSet)) return static_cast<int32_t>(row);
            if (it == rowSets.end()) return std::nullopt;
            // The jump may land beyond last, which ends the loop with no row found.
            row = it->first;
            continue;
        }
        if (!isOwner(it->second.get())) return static_cast<int32_t>(row);
        ++it;
        ++row;
    }
    return std::nullopt;
}

}  // namespace

bool SheetNamedAreas::find(std::u16string_view name, NamedAreaRef& out)
{
    auto it = items_.find(name);
    if (it == items_.end()) return false;
    out = it->second;
    return true;
}

// The change mark is set even when the name policy then refuses the entry. In that case actualName
// is left as it was and the sheet does not grow.
bool SheetNamedAreas::add(std::u16string_view name, const NamedAreaRef& entry, int32_t mode, std::u16string* actualName)
{
    host_.markNamedAreasChanged();
    const auto [item, stored] = items_.set(std::u16string(name), entry, namePolicyOf(mode), nullptr);
    if (!stored) return false;
    // The key is read back from the stored item, since the policy may have stored the entry under
    // another name than the one asked for.
    if (actualName) *actualName = item->first;
    if (entry.kind == NamedAreaRef::kArea) growSheetFor(entry.area);
    return true;
}

void SheetNamedAreas::growSheetFor(const AreaRef& area)
{
    const core::Rect r = area.normalizedRect();
    switch (area.kind()) {
    case AreaKind::Rows:
        host_.coverRow(r.bottom);
        break;
    case AreaKind::Columns:
        host_.ensureColumnCount(*sets_.defaultSet(), saturatingAdd(r.right, 1));
        // right is the index of the last column, so the count needed is one more: an area ending
        // at column 4 needs 5 columns. The saturating sum keeps the largest index from
        // overflowing.
        break;
    case AreaKind::Rectangle:
        // A rectangle's columns are counted in the column set of its top row, so that is the set
        // that must be wide enough.
        host_.ensureColumnCount(*host_.namedAreaDocument().getColumnSetOfRow(r.top), saturatingAdd(r.right, 1));
        host_.coverRow(r.bottom);
        break;
    case AreaKind::Table:
        break;
    }
}

// An unknown name changes no item. The old entry is recorded before anything is altered, because
// the record is made from the stored item itself.
void SheetNamedAreas::change(std::u16string_view name, const NamedAreaRef& entry)
{
    host_.markNamedAreasChanged();
    auto item = items_.find(name);
    if (item == items_.end()) return;
    host_.recordNamedAreaChange(kDesignationChanged, item->first, item->second);
    // An item that is already an area takes only the new area from the entry; its flag, id and
    // level stay, and a bound range follows through move.
    if (item->second.kind == NamedAreaRef::kArea) {
        move(item, entry.area);
        return;
    }
    // The name is copied because the key is destroyed together with the erased item.
    const std::u16string storedName = item->first;
    items_.erase(item);
    items_.set(storedName, entry, NamePolicy::Replace, nullptr);
}

bool SheetNamedAreas::remove(std::u16string_view name)
{
    host_.markNamedAreasChanged();
    auto item = items_.find(name);
    if (item == items_.end()) return false;
    removeItem(item);
    return true;
}

// The item is erased and stored again under its name, so the iterator handed in is dead afterwards
// and callers must go on with the returned one, which stands for the stored item.
NamedAreas::iterator SheetNamedAreas::move(NamedAreas::iterator item, const AreaRef& area)
{
    host_.markNamedAreasChanged();
    // Everything needed from the item, and from area in case it refers into the item, is copied
    // before the erase.
    NamedAreaRef moved = item->second;
    moved.kind = NamedAreaRef::kArea;
    moved.area = area.normalized();
    const std::u16string name = item->first;
    items_.erase(item);
    auto result = items_.set(name, moved, NamePolicy::Replace, nullptr).first;
    // The id is checked against the number of bindings before it is used as an index, and the
    // binding's range may be null once that range has gone.
    if (isBoundRange(moved) && moved.id < ranges_.bindingCount())
        if (IRangeListener* range = ranges_.binding(moved.id).range) range->setArea(moved.area, true);
    return result;
}

// The binding keeps its place and only loses its range, so the ids of other items still point at
// their own bindings. Its drawing is given null data before the drawing id is dropped. ref points
// into the item, so the erase has to come last.
NamedAreas::iterator SheetNamedAreas::removeItem(NamedAreas::iterator item)
{
    host_.markNamedAreasChanged();
    const NamedAreaRef& ref = item->second;
    if (isBoundRange(ref) && ref.id < ranges_.bindingCount()) {
        ranges_.binding(ref.id).range = nullptr;
        if (const std::optional<uint32_t> drawingId = ranges_.drawingIdOf(ref.id)) {
            bindDrawingData(*drawingId, nullptr);
            ranges_.dropDrawingId(ref.id);
        }
    }
    return items_.erase(item);
}

// The result may be something other than an area, which is handed out as parsed; callers that need
// an area must check the kind.
bool SheetNamedAreas::parseAddress(std::u16string_view text, NamedAreaRef& out)
{
    std::optional<NamedAreaRef> parsed = parseRowColumnName(text);
    if (!parsed) return false;
    if (parsed->kind == NamedAreaRef::kArea) {
        AreaRef& area = parsed->area;
        // The area gets its owner from this document: rows and rectangles take the column set of
        // their top row, so rows 4 to 9 take that of row 4, and the other kinds take the default
        // set.
        if (area.kind() == AreaKind::Rows || area.kind() == AreaKind::Rectangle)
            area.rebindOwner(host_.namedAreaDocument().getColumnSetOfRow(area.normalizedRect().top));
        else
            area.rebindOwner(sets_.defaultSet());
    }
    out = *parsed;
    return true;
}

// A stored name wins over an address that reads the same. On failure out is untouched, since the
// address is parsed into a local entry first.
bool SheetNamedAreas::resolveName(std::u16string_view text, NamedAreaRef& out)
{
    if (find(text, out)) return true;
    NamedAreaRef parsed;
    if (!parseAddress(text, parsed) || parsed.kind != NamedAreaRef::kArea) return false;
    out = parsed;
    return true;
}

void SheetNamedAreas::resolveReference(NamedAreaRef& entry)
{
    if (entry.kind != NamedAreaRef::kArea) return;
    host_.namedAreaDocument().bindAreaToDocument(entry.area);
    entry.area = entry.area.normalized();
}

// Matches are appended to out, and the answer tells whether the list holds anything at the end, so
// entries already in it count too.
bool SheetNamedAreas::findInArea(const AreaRef& area, NamedAreaRefList& out, uint32_t flagFilter, bool onlyPartial)
{
    ITabraDocument& document = host_.namedAreaDocument();
    for (const auto& [name, ref] : items_) {
        if (ref.kind != NamedAreaRef::kArea || !flagPasses(ref.flag, flagFilter)) continue;
        AreaRef common;
        if (!document.intersectAreas(common, area, ref.area)) continue;
        // With onlyPartial, areas lying wholly inside are left out. For searched rows 2 to 5,
        // named rows 4 to 8 are reported because the common part 4 to 5 is smaller, while named
        // rows 3 to 4 are not.
        if (!onlyPartial || !AreaRef::equals(common, ref.area)) out.push_back(ref);
    }
    return !out.empty();
}

// Removes the named areas that lie wholly inside the area; those that stick out of it stay as they
// are.
void SheetNamedAreas::removeInArea(const AreaRef& area)
{
    host_.markNamedAreasChanged();
    ITabraDocument& document = host_.namedAreaDocument();
    for (auto item = items_.begin(); item != items_.end();) {
        const NamedAreaRef& ref = item->second;
        const AreaKind kind = ref.area.kind();
        // Whole columns are never removed by a rows area, nor whole rows by a columns area.
        bool skip = ref.kind != NamedAreaRef::kArea || (kind == AreaKind::Columns && area.kind() == AreaKind::Rows) ||
                    (kind == AreaKind::Rows && area.kind() == AreaKind::Columns);
        // Column numbers mean something only within one column set, so once either side is a
        // columns area, and the other is not the whole table, both must have the same owner.
        if (!skip && ((kind == AreaKind::Columns && area.kind() != AreaKind::Table) ||
                      (area.kind() == AreaKind::Columns && kind != AreaKind::Table)))
            skip = !ref.area.hasSameOwner(area);
        AreaRef common;
        if (skip || !document.intersectAreas(common, area, ref.area) || !AreaRef::equals(common, ref.area)) {
            ++item;
            continue;
        }
        // Recorded while the item still exists: ref and the key die in removeItem, whose answer
        // then carries the walk on.
        host_.recordNamedAreaChange(NamedAreaChangeRecorder::kNoLongerDesignates, item->first, ref);
        item = removeItem(item);
    }
}

void SheetNamedAreas::rebindToRows(const AreaRef& rows)
{
    if (rows.kind() != AreaKind::Rows) return;
    const core::Rect r = rows.normalizedRect();
    for (auto item = items_.begin(); item != items_.end();) {
        // The call may remove or replace the item: the walk goes on from the next one.
        const auto next = std::next(item);
        rebindItemToRows(item, r.top, r.bottom);
        item = next;
    }
}

void SheetNamedAreas::rebindItemToRows(NamedAreas::iterator item, int32_t first, int32_t last)
{
    if (item->second.kind != NamedAreaRef::kArea) return;
    // Read once before the calls, because rebindRectangleToRows may remove or replace the item and
    // leave the iterator dead.
    const AreaKind kind = item->second.area.kind();
    if (kind == AreaKind::Rows || kind == AreaKind::Rectangle) rebindRectangleToRows(item, first, last);
    if (kind == AreaKind::Columns) dropColumnsOfUnusedSet(item);
}

// Example: a rectangle over rows 2 to 10 is owned by set A. If rows 6 to 7 change to B, it is
// clipped to rows 2 to 5. If rows 2 to 4 change to B, it is first rebound to B and then clipped to
// rows 2 to 4, since row 5 still has A.
void SheetNamedAreas::rebindRectangleToRows(NamedAreas::iterator item, int32_t first, int32_t last)
{
    const AreaKind kind = item->second.area.kind();
    const core::Rect r = item->second.area.normalizedRect();
    if (last < r.top || first > r.bottom) return;
    const core::ComPtr<ColumnSet> topSet = host_.namedAreaDocument().getColumnSetOfRow(r.top);
    // The top row decides the owner, so the owner can change only when the changed rows reach it.
    if (first <= r.top && item->second.area.getOwner().get() != static_cast<IUnknown*>(topSet.get())) {
        host_.recordNamedAreaChange(kDesignationChanged, item->first, item->second);
        AreaRef rebound = item->second.area;
        rebound.rebindOwner(topSet);
        // The old iterator is dead after the move. r stays valid, as only the owner was changed.
        item = move(item, rebound);
    }
    // A rows area keeps its full height even when its rows now have different sets.
    if (kind != AreaKind::Rectangle) return;
    // Only the rectangle's own rows are walked: a clipped rectangle never grows.
    const std::optional<int32_t> other = firstRowOfOtherSet(sets_.rowMap(), sets_.defaultSet().get(),
                                                            item->second.area.getOwner().get(), std::max(first, r.top), r.bottom);
    if (!other) return;
    NamedAreaRef clipped = item->second;
    // other is always below the top row: a walk that begins at the top row begins with the owner's
    // own set, so at least one row remains.
    clipped.area = AreaRef::makeRect(r.top, r.left, *other - 1, r.right, item->second.area.getOwner());
    // If an entry for the clipped area is already stored, the item is dropped instead of becoming
    // a second one for the same cells.
    if (items_.findByArea(clipped) != items_.index().end()) {
        host_.recordNamedAreaChange(NamedAreaChangeRecorder::kNoLongerDesignates, item->first, item->second);
        removeItem(item);
    } else {
        host_.recordNamedAreaChange(kDesignationChanged, item->first, item->second);
        move(item, clipped.area);
    }
}

// A columns area lives as long as some row uses its column set. The default set is exempt, because
// rows missing from the map use it without being listed.
void SheetNamedAreas::dropColumnsOfUnusedSet(NamedAreas::iterator item)
{
    const IUnknown* owner = item->second.area.getOwner().get();
    if (owner == static_cast<IUnknown*>(sets_.defaultSet().get())) return;
    const RowColumnSetMap& rowSets = sets_.rowMap();
    const bool bound = std::any_of(rowSets.begin(), rowSets.end(), [owner](const auto& entry) {
        return static_cast<const IUnknown*>(entry.second.get()) == owner;
    });
    if (bound) return;
    host_.recordNamedAreaChange(NamedAreaChangeRecorder::kNoLongerDesignates, item->first, item->second);
    removeItem(item);
}

// Axis 1 looks among the columns areas of the given set, any other axis among the row items. The
// first entry in list order that is within maxLevel and holds the index wins.
bool SheetNamedAreas::findAtIndex(int32_t axis, int32_t index, int32_t maxLevel, ColumnSet* set, NamedAreaRef& out)
{
    const NamedAreas::IndexList& list =
        axis == 1 ? items_.itemsForKey(NamedAreas::keyOf(static_cast<IUnknown*>(&sets_.orDefault(set)))) : items_.rowItems();
    for (const NamedAreas::IndexEntry& entry : list) {
        // Compared in 64 bits so that a negative maxLevel stays negative and admits no level of
        // zero or more.
        if (int64_t{entry.ref.level} > maxLevel) continue;
        const core::Rect r = entry.ref.area.normalizedRect();
        const bool rows = entry.ref.area.kind() == AreaKind::Rows;
        const int32_t low = rows ? r.top : r.left, high = rows ? r.bottom : r.right;
        // Both ends belong to the area: columns 2 to 4 hold index 2 and index 4, but not 5.
        if (index < low || index > high) continue;
        out = entry.ref;
        return true;
    }
    return false;
}

}  // namespace tabra

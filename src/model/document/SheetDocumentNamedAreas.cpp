// Named areas of the document: adding, changing, removing and finding them, row-column addresses
// in place of names, and named areas following rows that change their column sets.
#include <algorithm>
#include <optional>

#include "model/area/RowColumnNames.h"
#include "model/common/Saturate.h"
#include "model/document/SheetDocument.h"

namespace tabra {

// Keeps the document's named areas in one container and passes each move or removal on to the
// range bindings and drawings tied to them. Changing an entry means erasing it and setting it
// again under the same name, so an iterator to the old entry is dead afterwards and work goes on
// with the one returned. Moves and removals go through moveNamedArea and removeNamedItem, which do
// not write to the undo log. A caller that records must therefore do so first, while the entry
// still holds its old state. Lookups try stored names before reading the text as an address.
static_assert(kMaxRowColumnNumber - 1 == SheetDocument::kMaxRowIndex && kMaxRowColumnNumber - 1 == SheetDocument::kMaxColumnIndex,
              "a row-column name reaches every row and column a cell may have, and no further");

namespace {

// Only for such an entry is id used as an index into the bindings of ranges_; callers still check
// it against bindingCount().
bool isBoundRange(const NamedAreaRef& ref) noexcept
{
    return ref.kind == NamedAreaRef::kArea && ref.flag == NamedAreaRef::kBoundRangeArea;
}

bool flagPasses(uint32_t flag, uint32_t flagFilter) noexcept
{
    // A filter of 0 lets every flag through; otherwise bit number flag must be set, so filter 6
    // (bits 1 and 2) passes flags 1 and 2. The test against 32 comes first because shifting a
    // 32-bit value by 32 or more is undefined.
    return flagFilter == 0 || (flag < 32 && (flagFilter & (1u << flag)) != 0);
}

// The first row of first..last whose column set is not owner; rows the map does not list have the
// default set. The walk goes over the listed rows, not over every row number.
std::optional<int32_t> firstRowOfOtherSet(const RowColumnSetMap& rowSets, const ColumnSet* defaultSet, const IUnknown* owner,
                                          int32_t first, int32_t last)
{
    const auto isOwner = [owner](const ColumnSet* set) { return static_cast<const IUnknown*>(set) == owner; };
    // Held in 64 bits so that stepping past last cannot overflow, even when last is the largest
    // int32_t.
    int64_t row = first;
    auto it = rowSets.lower_bound(first);
    while (row <= last) {
        if (it == rowSets.end() || it->first > row) {
            // An unlisted row stands for the whole gap up to the next listed one. With the default
            // set as owner, rows 2..9 and only row 5 listed with another set, the walk jumps from
            // 2 to 5 and returns 5.
            if (!isOwner(defaultSet)) return static_cast<int32_t>(row);
            if (it == rowSets.end()) return std::nullopt;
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

bool SheetDocument::findNamedArea(std::u16string_view name, NamedAreaRef& out)
{
    auto it = namedAreas_.find(name);
    if (it == namedAreas_.end()) return false;
    out = it->second;
    return true;
}

bool SheetDocument::addNamedArea(std::u16string_view name, const NamedAreaRef& entry, int32_t mode, std::u16string* actualName)
{
    markChanged(kMarkChanged);
    // The name policy decides whether the entry is stored; on refusal actualName stays untouched
    // and the document does not grow.
    const auto [item, stored] = namedAreas_.set(std::u16string(name), entry, namePolicyOf(mode), nullptr);
    if (!stored) return false;
    if (actualName) *actualName = item->first;
    if (entry.kind != NamedAreaRef::kArea) return true;
    const core::Rect r = entry.area.normalizedRect();
    // Grows the document to reach the new area. Indexes start at 0, so a right edge of 4 needs 5
    // columns; the saturating add keeps the largest index from overflowing. A rectangle's columns
    // are counted in the set of its top row.
    switch (entry.area.kind()) {
    case AreaKind::Rows:
        coverRow(r.bottom);
        break;
    case AreaKind::Columns:
        ensureColumnCount(*sheetSets_.defaultSet(), saturatingAdd(r.right, 1));
        break;
    case AreaKind::Rectangle:
        ensureColumnCount(*getColumnSetOfRow(r.top), saturatingAdd(r.right, 1));
        coverRow(r.bottom);
        break;
    case AreaKind::Table:
        break;
    }
    return true;
}

void SheetDocument::changeNamedArea(std::u16string_view name, const NamedAreaRef& entry)
{
    markChanged(kMarkChanged);
    auto item = namedAreas_.find(name);
    if (item == namedAreas_.end()) return;
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->recordNamedAreaChange(kChangeNamedAreaChanged, item->first, item->second);
    // An entry that is already a range takes only the new area; its stored flag, level and id
    // stay, which keeps its binding intact.
    if (item->second.kind == NamedAreaRef::kArea) {
        moveNamedArea(item, entry.area);
        return;
    }
    // Copied because erasing the item destroys its key.
    const std::u16string storedName = item->first;
    namedAreas_.erase(item);
    namedAreas_.set(storedName, entry, NamePolicy::Replace, nullptr);
}

bool SheetDocument::removeNamedArea(std::u16string_view name)
{
    markChanged(kMarkChanged);
    auto item = namedAreas_.find(name);
    if (item == namedAreas_.end()) return false;
    removeNamedItem(item);
    return true;
}

NamedAreas::iterator SheetDocument::moveNamedArea(NamedAreas::iterator item, const AreaRef& area)
{
    markChanged(kMarkChanged);
    NamedAreaRef moved = item->second;
    moved.kind = NamedAreaRef::kArea;
    moved.area = area.normalized();
    const std::u16string name = item->first;
    namedAreas_.erase(item);
    auto result = namedAreas_.set(name, moved, NamePolicy::Replace, nullptr).first;
    // The bound range is told last, once the entry holds the new area. Its slot may be empty,
    // since removeNamedItem clears slots without deleting them.
    if (isBoundRange(moved) && moved.id < ranges_.bindingCount())
        if (IRangeListener* range = ranges_.binding(moved.id).range) range->setArea(moved.area, true);
    return result;
}

NamedAreas::iterator SheetDocument::removeNamedItem(NamedAreas::iterator item)
{
    markChanged(kMarkChanged);
    const NamedAreaRef& ref = item->second;
    if (isBoundRange(ref) && ref.id < ranges_.bindingCount()) {
        // The slot is emptied rather than taken out, so the ids of other entries still point at
        // their own bindings.
        ranges_.binding(ref.id).range = nullptr;
        if (const std::optional<uint32_t> drawingId = ranges_.drawingIdOf(ref.id)) {
            bindDrawingData(*drawingId, nullptr);
            ranges_.dropDrawingId(ref.id);
        }
    }
    // Must come last, as ref points into the erased entry; the returned iterator lets a walk
    // continue.
    return namedAreas_.erase(item);
}

bool SheetDocument::parseAreaAddress(std::u16string_view text, NamedAreaRef& out)
{
    std::optional<NamedAreaRef> parsed = parseRowColumnName(text);
    if (!parsed) return false;
    if (parsed->kind == NamedAreaRef::kArea) {
        AreaRef& area = parsed->area;
        // Gives the parsed area an owner from this document: rows and rectangles follow the set of
        // their top row, even if lower rows use another.
        if (area.kind() == AreaKind::Rows || area.kind() == AreaKind::Rectangle)
            area.rebindOwner(getColumnSetOfRow(area.normalizedRect().top));
        else
            area.rebindOwner(sheetSets_.defaultSet());
    }
    out = *parsed;
    return true;
}

bool SheetDocument::resolveAreaName(std::u16string_view text, NamedAreaRef& out)
{
    // A stored name wins over an address with the same spelling. On failure out is left as it was.
    if (findNamedArea(text, out)) return true;
    NamedAreaRef parsed;
    if (!parseAreaAddress(text, parsed) || parsed.kind != NamedAreaRef::kArea) return false;
    out = parsed;
    return true;
}

void SheetDocument::resolveAreaReference(NamedAreaRef& entry)
{
    if (entry.kind != NamedAreaRef::kArea) return;
    bindAreaToDocument(entry.area);
    entry.area = entry.area.normalized();
}

bool SheetDocument::findNamedAreasInArea(const AreaRef& area, NamedAreaRefList& out, uint32_t flagFilter, bool onlyPartial)
{
    for (const auto& [name, ref] : namedAreas_) {
        if (ref.kind != NamedAreaRef::kArea || !flagPasses(ref.flag, flagFilter)) continue;
        AreaRef common;
        if (!intersectAreas(common, area, ref.area)) continue;
        // With onlyPartial, entries lying wholly inside area are left out: for area rows 4..9, an
        // entry on rows 2..5 shares only 4..5 and is listed, while one on rows 5..6 is not.
        if (!onlyPartial || !AreaRef::equals(common, ref.area)) out.push_back(ref);
    }
    // Matches are appended, so entries already in out also make the result true.
    return !out.empty();
}

void SheetDocument::removeNamedAreasInArea(const AreaRef& area)
{
    markChanged(kMarkChanged);
    const core::ComPtr<IChangeLog> log = activeUndoRecorder();
    for (auto item = namedAreas_.begin(); item != namedAreas_.end();) {
        const NamedAreaRef& ref = item->second;
        const AreaKind kind = ref.area.kind();
        bool skip = ref.kind != NamedAreaRef::kArea || (kind == AreaKind::Columns && area.kind() == AreaKind::Rows) ||
                    (kind == AreaKind::Rows && area.kind() == AreaKind::Columns);
        // Column numbers mean the same columns only within one set, so when either side is whole
        // columns and neither is a table, the owners must match.
        if (!skip && ((kind == AreaKind::Columns && area.kind() != AreaKind::Table) ||
                      (area.kind() == AreaKind::Columns && kind != AreaKind::Table)))
            skip = !ref.area.hasSameOwner(area);
        AreaRef common;
        // Only an entry covered completely is removed; a partly covered one stays unchanged.
        if (skip || !intersectAreas(common, area, ref.area) || !AreaRef::equals(common, ref.area)) {
            ++item;
            continue;
        }
        if (log) log->recordNamedAreaChange(kChangeNamedAreaRemoved, item->first, ref);
        item = removeNamedItem(item);
    }
}

void SheetDocument::rebindNamedAreasToRows(const AreaRef& rows)
{
    if (rows.kind() != AreaKind::Rows) return;
    const core::Rect r = rows.normalizedRect();
    for (auto item = namedAreas_.begin(); item != namedAreas_.end();) {
        // The call may remove or replace the item: the walk goes on from the next one.
        const auto next = std::next(item);
        rebindNamedAreaToRows(item, r.top, r.bottom);
        item = next;
    }
}

void SheetDocument::rebindNamedAreaToRows(NamedAreas::iterator item, int32_t first, int32_t last)
{
    if (item->second.kind != NamedAreaRef::kArea) return;
    const core::ComPtr<IChangeLog> log = activeUndoRecorder();
    const auto record = [&log](int32_t kind, NamedAreas::iterator at) {
        if (log) log->recordNamedAreaChange(kind, at->first, at->second);
    };
    const AreaKind kind = item->second.area.kind();
    if (kind == AreaKind::Rows || kind == AreaKind::Rectangle) {
        const core::Rect r = item->second.area.normalizedRect();
        if (last < r.top || first > r.bottom) return;
        const core::ComPtr<ColumnSet> topSet = getColumnSetOfRow(r.top);
        // The owner follows the top row, so it is looked at only when the changed rows reach that
        // row.
        if (first <= r.top && item->second.area.getOwner().get() != static_cast<IUnknown*>(topSet.get())) {
            record(kChangeNamedAreaChanged, item);
            AreaRef rebound = item->second.area;
            rebound.rebindOwner(topSet);
            item = moveNamedArea(item, rebound);
        }
        if (kind != AreaKind::Rectangle) return;
        // Only the rectangle's own rows are walked: a clipped rectangle never grows.
        const std::optional<int32_t> other = firstRowOfOtherSet(sheetSets_.rowMap(), sheetSets_.defaultSet().get(),
                                                                item->second.area.getOwner().get(), std::max(first, r.top),
                                                                r.bottom);
        if (!other) return;
        NamedAreaRef clipped = item->second;
        // At least the top row remains, because it has the owner's set or lies above the changed
        // rows. For a rectangle on rows 2..9 whose row 5 now has another set, rows 2..4 are kept.
        clipped.area = AreaRef::makeRect(r.top, r.left, *other - 1, r.right, item->second.area.getOwner());
        // If clipping would repeat an entry that exists already, this one is removed instead.
        if (namedAreas_.findByArea(clipped) != namedAreas_.index().end()) {
            record(kChangeNamedAreaRemoved, item);
            removeNamedItem(item);
        } else {
            record(kChangeNamedAreaChanged, item);
            moveNamedArea(item, clipped.area);
        }
        return;
    }
    if (kind != AreaKind::Columns) return;
    const IUnknown* owner = item->second.area.getOwner().get();
    // Whole columns of the default set always stay; those of another set last only while some
    // listed row still uses it.
    if (owner == static_cast<IUnknown*>(sheetSets_.defaultSet().get())) return;
    const RowColumnSetMap& rowSets = sheetSets_.rowMap();
    const bool bound = std::any_of(rowSets.begin(), rowSets.end(), [owner](const auto& entry) {
        return static_cast<const IUnknown*>(entry.second.get()) == owner;
    });
    if (bound) return;
    record(kChangeNamedAreaRemoved, item);
    removeNamedItem(item);
}

bool SheetDocument::findNamedAreaAtIndex(int32_t axis, int32_t index, int32_t maxLevel, ColumnSet* set, NamedAreaRef& out)
{
    const NamedAreas::IndexList& list =
        axis == 1 ? namedAreas_.itemsForKey(NamedAreas::keyOf(static_cast<IUnknown*>(&setOrDefault(set))))
                  : namedAreas_.rowItems();
    for (const NamedAreas::IndexEntry& entry : list) {
        // Compared in 64 bits, so a negative maxLevel stays below a level of 0.
        if (int64_t{entry.ref.level} > maxLevel) continue;
        const core::Rect r = entry.ref.area.normalizedRect();
        const bool rows = entry.ref.area.kind() == AreaKind::Rows;
        const int32_t low = rows ? r.top : r.left, high = rows ? r.bottom : r.right;
        // Both ends are inclusive, and the first match in list order wins.
        if (index < low || index > high) continue;
        out = entry.ref;
        return true;
    }
    return false;
}

}  // namespace tabra

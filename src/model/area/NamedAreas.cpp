/*
 * Keeps a map from names to records in step with a hash index from records back to names; store
 * and erase change both together. A clash of names is settled in set, by policy and with
 * makeUniqueName, before store runs. The level lists and the shared name list are derived from the
 * map on demand, and changes to the collection only invalidate them. Levels come from sorting the
 * spans and then looking backwards for the entries that enclose each one.
 */
#include "model/area/NamedAreas.h"

#include <algorithm>
#include <limits>

namespace tabra {

namespace {

// The form under which a record is indexed: an ordinary area normalized.
NamedAreaRef indexKey(const NamedAreaRef& ref)
{
    // Adding, finding and removing all go through this key, because an entry filed under another
    // form of the same area might not be found again.
    if (ref.kind != NamedAreaRef::kArea || ref.flag != NamedAreaRef::kOrdinaryArea) return ref;
    NamedAreaRef key = ref;
    key.area = ref.area.normalized();
    return key;
}

// A trailing digit: alphanumeric but no letter.
bool isTrailingDigit(char16_t c) noexcept { return core::is_alnum(c) && !core::is_alpha(c); }

}  // namespace

NamedAreaRef::NamedAreaRef(const AreaRef& areaRef) noexcept : kind(kArea), area(areaRef.normalized()) {}

NamedAreaRef::NamedAreaRef(const NamedAreaRef& other) noexcept
    : kind(other.kind), flag(other.flag), id(other.id), level(other.level)
{
    if (kind == kDrawing)
        area.setEmptyRectangle();
    else
        area = other.area;
}

NamedAreaRef& NamedAreaRef::operator=(const NamedAreaRef& other) noexcept
{
    if (this == &other) return *this;
    kind = other.kind;
    flag = other.flag;
    id = other.id;
    level = other.level;
    if (kind == kDrawing)
        area.setEmptyRectangle();
    else
        area = other.area;
    return *this;
}

bool NamedAreaRef::equals(const NamedAreaRef& a, const NamedAreaRef& b) noexcept
{
    if (a.kind != b.kind) return false;
    if (a.kind == kDrawing) return a.id == b.id;
    return AreaRef::equals(a.area, b.area) && a.flag == b.flag;
}

uint32_t NamedAreaRef::hash() const noexcept
{
    const uint32_t k = kind;
    // Only the low 32 bits of the id count here. Ids that differ above them collide, and equals
    // tells them apart.
    if (k == kDrawing) return k + 3u * static_cast<uint32_t>(id);
    // Ordered bounds, so that records that equals holds equal hash equally.
    const core::Rect r = area.normalizedRect();
    // The id of an area record stays out of the sum because equals ignores it; with it, equal
    // records could hash differently.
    const uint32_t a = static_cast<uint32_t>(area.kind());
    const uint32_t f = 3u * flag;
    const auto l = static_cast<uint32_t>(r.left), t = static_cast<uint32_t>(r.top);
    const auto rt = static_cast<uint32_t>(r.right), b = static_cast<uint32_t>(r.bottom);
    switch (area.kind()) {
    case AreaKind::Rows:
        return k + a + 3u * t + 5u * b + f;
    case AreaKind::Columns:
        return k + a + 3u * l + 5u * rt + f;
    case AreaKind::Rectangle:
        return k + a + 7u * l + 3u * t + 11u * rt + 5u * b + f;
    default:
        return k + a + f;
    }
}

NamedAreas::NamedAreas() : index_(kInitialBuckets) { index_.max_load_factor(1.0f); }

void NamedAreas::clear()
{
    names_.clear();
    index_ = AreaIndex(kInitialBuckets);
    index_.max_load_factor(1.0f);
    clearIndex();
    dropNameList();
}

bool NamedAreas::erase(std::u16string_view name)
{
    auto it = names_.find(name);
    if (it == names_.end()) return false;
    erase(it);
    return true;
}

NamedAreas::iterator NamedAreas::erase(iterator item)
{
    clearIndex();
    // This has to come before the map erase, as both arguments refer into the entry that is about
    // to go.
    removeIndexEntries(item->second, item->first);
    return names_.erase(item);
}

std::pair<NamedAreas::iterator, bool> NamedAreas::set(const std::u16string& name, const NamedAreaRef& ref,
                                                      NamePolicy policy, NamedAreaChangeRecorder* changeLog)
{
    clearIndex();
    auto record = [changeLog](int32_t kind, const std::u16string& n, const NamedAreaRef& r) {
        if (changeLog) changeLog->recordNamedAreaChange(kind, n, r);
    };
    auto taken = names_.find(name);
    if (taken != names_.end()) {
        switch (policy) {
        case NamePolicy::KeepExisting:
            return {taken, false};
        case NamePolicy::RenameNew: {
            const std::u16string unique = makeUniqueName(name);
            record(NamedAreaChangeRecorder::kNowDesignates, unique, ref);
            return store(unique, ref);
        }
        case NamePolicy::RenameExisting: {
            const std::u16string unique = makeUniqueName(name);
            const NamedAreaRef old = taken->second;
            record(NamedAreaChangeRecorder::kNoLongerDesignates, name, old);
            record(NamedAreaChangeRecorder::kNowDesignates, unique, old);
            record(NamedAreaChangeRecorder::kNowDesignates, name, ref);
            // The old record is filed under its unique name first. The second store then takes out
            // its index entry under the old name and overwrites the map entry in place, so the
            // result points to the entry that holds ref.
            store(unique, old);
            return store(name, ref);
        }
        case NamePolicy::Replace:
            record(NamedAreaChangeRecorder::kNoLongerDesignates, name, taken->second);
            break;
        }
    }
    record(NamedAreaChangeRecorder::kNowDesignates, name, ref);
    return store(name, ref);
}

std::pair<NamedAreas::iterator, bool> NamedAreas::store(const std::u16string& name, const NamedAreaRef& ref)
{
    auto it = names_.find(name);
    if (it != names_.end()) {
        // The index entry is looked up by the old record, so it must go while the map entry still
        // holds that record.
        removeIndexEntries(it->second, it->first);
        it->second = ref;
    } else {
        it = names_.emplace(name, ref).first;
    }
    // The map's key is used here, not the argument: an overwritten entry keeps its first spelling,
    // so setting "AREA" over "Area" indexes the record under "Area".
    addIndexEntry(it->second, it->first);
    return {it, true};
}

std::u16string NamedAreas::makeUniqueName(std::u16string_view name) const
{
    size_t prefixLength = name.size();
    while (prefixLength > 0 && isTrailingDigit(name[prefixLength - 1])) --prefixLength;
    // One less than the name's own number, so that this number counts as free: "Area7" starts at 6
    // and stays Area7 unless a taken name raises the largest number to 7 or more.
    int64_t largest = prefixLength < name.size() ? core::string_tol(name.substr(prefixLength)) - 1 : -1;
    const std::u16string_view prefix = name.substr(0, prefixLength);
    // The walk relies on the map's order, in which names sharing the prefix stand together, so the
    // first name without it ends the search. A name made only of digits has an empty prefix, and
    // the walk then covers the whole map.
    for (auto it = names_.lower_bound(prefix); it != names_.end(); ++it) {
        const std::u16string& taken = it->first;
        if (taken.size() < prefixLength || core::compare_nocase(std::u16string_view(taken).substr(0, prefixLength), prefix) != 0)
            break;
        largest = std::max(largest, core::string_tol(std::u16string_view(taken).substr(prefixLength)));
    }
    if (largest < 0) return std::u16string(prefix);
    // The next number; a tail at the top of the range stays there.
    largest = std::min(largest, std::numeric_limits<int64_t>::max() - 1);
    return std::u16string(prefix) + core::string_ito(largest + 1);
}

NamedAreas::AreaIndex::const_iterator NamedAreas::findByArea(const NamedAreaRef& ref) const
{
    return index_.find(indexKey(ref));
}

NamedAreas::iterator NamedAreas::findByItem(const NamedAreaRef& ref)
{
    auto found = findByArea(ref);
    // Several names may designate equal records; the result is then one of them, with no promise
    // which.
    return found == index_.end() ? names_.end() : names_.find(found->second);
}

void NamedAreas::removeIndexEntries(const NamedAreaRef& ref, std::u16string_view name)
{
    auto [first, last] = index_.equal_range(indexKey(ref));
    for (auto it = first; it != last; ++it) {
        // Equal records under other names lie in the same range and must keep their entries, hence
        // the check of the name. The loop has to stop after the erase, which invalidates the
        // iterator.
        if (core::equals_nocase(it->second, name)) {
            index_.erase(it);
            break;
        }
    }
    dropNameList();
}

void NamedAreas::addIndexEntry(const NamedAreaRef& ref, const std::u16string& name)
{
    index_.emplace(indexKey(ref), name);
    dropNameList();
}

namespace {

// The span that orders and levels an index entry: rows of a rows area, columns otherwise.
struct Span {
    int32_t first;
    int32_t last;
};

Span spanOf(const NamedAreaRef& ref) noexcept
{
    const core::Rect r = ref.area.normalizedRect();
    if (ref.area.kind() == AreaKind::Rows) return {r.top, r.bottom};
    return {r.left, r.right};
}

// Sorts the list, gives every entry its level and answers the number of levels. An entry that
// begins after an enclosing entry of its predecessor has ended is no longer nested in it: it takes
// that entry's level and moves to directly after it.
int32_t orderAndLevel(NamedAreas::IndexList& list)
{
    // Being stable, the sort leaves entries with equal spans in map order, and the later one is
    // then nested in the earlier.
    std::stable_sort(list.begin(), list.end(), [](const NamedAreas::IndexEntry& a, const NamedAreas::IndexEntry& b) {
        return NamedAreaRefAreaLess(a.ref, b.ref);
    });
    if (list.empty()) return 0;
    list.front().ref.level = 0;
    uint32_t largest = 0;
    for (size_t k = 1; k < list.size(); ++k) {
        size_t at = k;
        const Span span = spanOf(list[at].ref);
        // Each entry starts as nested in its predecessor, and the walk back corrects this. With
        // spans 1-10, 2-3 and 5-6, the third starts at level 2, finds that 2-3 ended before 5 and
        // takes level 1; 1-10 still encloses it.
        list[at].ref.level = list[at - 1].ref.level + 1;
        uint32_t lowestMet = list[at].ref.level;
        for (size_t j = at; j-- > 0;) {
            const uint32_t level = list[j].ref.level;
            // Only an entry shallower than everything met so far on the way back can enclose this
            // one; siblings and what is nested in them are passed over.
            if (level < lowestMet) {
                lowestMet = level;
                if (spanOf(list[j].ref).last < span.first) {
                    list[at].ref.level = level;
                    // With 1-4, 2-8 and 6-7, the last entry lies within 2-8, but 1-4 has ended
                    // before 6. It takes level 0 and moves forward, giving 1-4, 6-7, 2-8 with
                    // levels 0, 0, 1.
                    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(j) + 1, list.begin() + static_cast<std::ptrdiff_t>(at),
                                list.begin() + static_cast<std::ptrdiff_t>(at) + 1);
                    at = j + 1;
                }
            }
            if (level == 0) break;
        }
        largest = std::max(largest, list[at].ref.level);
    }
    return static_cast<int32_t>(largest) + 1;
}

}  // namespace

NamePolicy namePolicyOf(int32_t mode) noexcept
{
    switch (mode) {
    case 1:
        return NamePolicy::RenameExisting;
    case 2:
        return NamePolicy::RenameNew;
    case 3:
        return NamePolicy::KeepExisting;
    default:
        return NamePolicy::Replace;
    }
}

bool NamedAreaRefAreaLess(const NamedAreaRef& a, const NamedAreaRef& b) noexcept
{
    const Span sa = spanOf(a), sb = spanOf(b);
    if (sa.first != sb.first) return sa.first < sb.first;
    // The wider span must come first because orderAndLevel looks for enclosing entries only
    // backwards: 1-10 precedes 1-4, which then gets level 1. Equal spans answer false both ways,
    // as the sort requires.
    return sa.last > sb.last;
}

void NamedAreas::rebuildItemIndex()
{
    rowAreas_.clear();
    columnAreas_.clear();
    for (const auto& [name, ref] : names_) {
        // The lists hold copies, so the levels are written to those and not to the records in
        // names_. Columns areas are kept apart by owner, so spans of different column sets are
        // never compared.
        if (ref.kind != NamedAreaRef::kArea) continue;
        if (ref.area.kind() == AreaKind::Rows)
            rowAreas_.push_back({name, ref});
        else if (ref.area.kind() == AreaKind::Columns)
            columnAreas_[keyOf(ref.area.getOwner().get())].push_back({name, ref});
    }
    rowLevelCount_ = orderAndLevel(rowAreas_);
    columnLevelCount_ = 0;
    for (auto& [key, list] : columnAreas_) columnLevelCount_ = std::max(columnLevelCount_, orderAndLevel(list));
    spanIndexBuilt_ = true;
}

const NamedAreas::IndexList& NamedAreas::rowItems()
{
    if (!spanIndexBuilt_) rebuildItemIndex();
    return rowAreas_;
}

const NamedAreas::IndexList& NamedAreas::itemsForKey(uint64_t key)
{
    if (!spanIndexBuilt_) rebuildItemIndex();
    // An unknown key gets an empty list inserted, so there is always something to refer to. The
    // next rebuild discards the lists, and with them the target of this reference.
    return columnAreas_[key];
}

RefPtr<NameList> NamedAreas::nameList() const
{
    if (!nameList_) {
        // The list is filled before it is published. A later change only lets go of it, so holders
        // keep the names as they were.
        RefPtr<NameList> list = makeRef<NameList>();
        list->names.reserve(names_.size());
        for (const auto& entry : names_) list->names.push_back(entry.first);
        nameList_ = std::move(list);
    }
    return nameList_;
}

}  // namespace tabra

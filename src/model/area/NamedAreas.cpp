#include "model/area/NamedAreas.h"

#include <algorithm>
#include <limits>

#include "model/drawing/DrawingItem.h"

namespace tabra {

namespace {

// The form under which a record is indexed: an ordinary area normalized.
NamedAreaRef indexKey(const NamedAreaRef& ref)
{
    if (ref.kind != NamedAreaRef::kArea || ref.flag != NamedAreaRef::kOrdinaryArea) return ref;
    NamedAreaRef key = ref;
    key.area = ref.area.normalized();
    return key;
}

// A trailing digit: alphanumeric but no letter.
bool isTrailingDigit(char16_t c) noexcept { return core::is_alnum(c) && !core::is_alpha(c); }

}  // namespace

NamedAreaRef::NamedAreaRef(const AreaRef& areaRef) noexcept : kind(kArea), area(areaRef.normalized()) {}

NamedAreaRef::NamedAreaRef(const DrawingItem& drawing) noexcept : kind(kDrawing), id(drawing.getId()) {}

bool NamedAreaRef::equals(const NamedAreaRef& a, const NamedAreaRef& b) noexcept
{
    if (a.kind != b.kind) return false;
    if (a.kind == kDrawing) return a.id == b.id;
    return AreaRef::equals(a.area, b.area) && a.flag == b.flag;
}

uint32_t NamedAreaRef::hash() const noexcept
{
    const uint32_t k = kind;
    if (k == kDrawing) return k + 3u * static_cast<uint32_t>(id);
    // Ordered bounds, so that records that equals holds equal hash equally.
    const core::Rect r = area.normalizedRect();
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
    clearIndex();
    removeIndexEntries(it->second, it->first);
    names_.erase(it);
    return true;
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
        removeIndexEntries(it->second, it->first);
        it->second = ref;
    } else {
        it = names_.emplace(name, ref).first;
    }
    addIndexEntry(it->second, it->first);
    return {it, true};
}

std::u16string NamedAreas::makeUniqueName(std::u16string_view name) const
{
    size_t prefixLength = name.size();
    while (prefixLength > 0 && isTrailingDigit(name[prefixLength - 1])) --prefixLength;
    int64_t largest = prefixLength < name.size() ? core::string_tol(name.substr(prefixLength)) - 1 : -1;
    const std::u16string_view prefix = name.substr(0, prefixLength);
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
    return found == index_.end() ? names_.end() : names_.find(found->second);
}

void NamedAreas::removeIndexEntries(const NamedAreaRef& ref, std::u16string_view name)
{
    auto [first, last] = index_.equal_range(indexKey(ref));
    for (auto it = first; it != last; ++it) {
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

RefPtr<NameList> NamedAreas::nameList() const
{
    if (!nameList_) {
        RefPtr<NameList> list = makeRef<NameList>();
        list->names.reserve(names_.size());
        for (const auto& entry : names_) list->names.push_back(entry.first);
        nameList_ = std::move(list);
    }
    return nameList_;
}

}  // namespace tabra

/*
 * Compares two trees of parts, each holding numbered properties and ordered members. The interface
 * methods differ mainly in which mask and depth they pass on: nearly all end in equalParts, which
 * walks the properties and, when deep, hands the members to equalMembers, which calls back for
 * each pair. No state is kept between calls. The class is made through the creator recorded at
 * registration.
 */
#include "services/EqualityComparer.h"

namespace services {

namespace {

// The mask has one bit per property number, so 0 to 63 can be ignored. Shifting a 64-bit value by
// 64 or more is undefined, hence the range test before the shift.
constexpr uint32_t kMaskedProperties = 64;

bool ignoredProperty(uint32_t number, uint64_t ignored) noexcept
{
    return number < kMaskedProperties && (ignored >> number & 1) != 0;
}

// Declared ahead because it and equalParts call each other.
bool equalMembers(const ComparedPart& a, const ComparedPart& b, uint64_t ignored);

// Equal when the properties that ignored keeps have the same numbers and values and, with deep,
// the members are equal in order.
bool equalParts(const ComparedPart& a, const ComparedPart& b, uint64_t ignored, bool deep)
{
    auto left = a.properties.begin();
    auto right = b.properties.begin();
    const auto skipIgnored = [ignored](auto& it, const auto& end) {
        while (it != end && ignoredProperty(it->first, ignored)) ++it;
    };
    // Walks both lists in step, so both must hold their properties in the same order. With ignored
    // = 4 (bit 2), numbers 1, 2, 5 against 1, 5 match: the 2 is skipped on the left, and 5 meets
    // 5.
    for (;;) {
        skipIgnored(left, a.properties.end());
        skipIgnored(right, b.properties.end());
        if (left == a.properties.end() || right == b.properties.end()) break;
        if (left->first != right->first || left->second != right->second) return false;
        ++left;
        ++right;
    }
    // The loop ends once either side runs out; a property left on the other, already past the
    // ignored ones, has no partner.
    if (left != a.properties.end() || right != b.properties.end()) return false;
    return !deep || equalMembers(a, b, ignored);
}

bool equalMembers(const ComparedPart& a, const ComparedPart& b, uint64_t ignored)
{
    // Equal sizes keep b.members[at] in range below.
    if (a.members.size() != b.members.size()) return false;
    // Members are compared deep with the same mask, so an ignored number is ignored at every
    // level.
    for (size_t at = 0; at < a.members.size(); ++at)
        if (!equalParts(a.members[at], b.members[at], ignored, true)) return false;
    return true;
}

// Needs nothing from the objects or the test's arguments: every answer comes from the parts.
class EqualityComparer : public core::ObjectRoot, public IEqualityComparer {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IEqualityComparer>(this, iid); }

    void beginComparison(IUnknown*, IUnknown*, uint64_t, uint64_t) override {}
    bool compareProperties(const ComparedPart& a, const ComparedPart& b, uint64_t ignored, bool deep) override
    {
        return equalParts(a, b, ignored, deep);
    }
    bool compareCells(const ComparedPart& a, const core::Point& placeA, const ComparedPart& b,
                      const core::Point& placeB) override
    {
        // The properties again, with none left out, would undo the caller's mask.
        return placeA == placeB && equalMembers(a, b, 0);
    }
    bool compareFormatIndexes(const ComparedPart& a, const ComparedPart& b, uint64_t ignored, bool deep) override
    {
        return equalParts(a, b, ignored, deep);
    }
    bool compareFormatRecords(const ComparedPart& a, const ComparedPart& b, uint64_t ignored, bool deep) override
    {
        return equalParts(a, b, ignored, deep);
    }
    bool comparePictures(const core::Y4Picture& a, const core::Y4Picture& b) override { return a == b; }
    bool compareAreaRefs(const ComparedPart& a, const ComparedPart& b) override { return equalParts(a, b, 0, true); }
    bool compareColumnSets(const ComparedPart& a, const ComparedPart& b) override { return equalParts(a, b, 0, true); }
    // With deep false the members are not looked at, so drawings that differ only there count as
    // equal.
    bool compareDrawings(const ComparedPart& a, const ComparedPart& b, bool deep) override
    {
        return equalParts(a, b, 0, deep);
    }
    bool compareNamedAreas(const ComparedPart& a, const ComparedPart& b) override { return equalParts(a, b, 0, true); }
    bool compareMergeEntries(const ComparedPart& a, const ComparedPart& b) override { return equalParts(a, b, 0, true); }
    bool compareGroups(const ComparedPart& a, const ComparedPart& b, bool deep) override { return equalParts(a, b, 0, deep); }
    bool comparePageBreaks(const ComparedPart& a, const ComparedPart& b) override { return equalParts(a, b, 0, true); }
};

HRESULT create_equality_comparer(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<EqualityComparer>(outer, iid, out);
}

}  // namespace

void register_equality_comparer(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = kEqualityComparerClassId, .creator = create_equality_comparer});
}

}  // namespace services

/*
 * Wraps the platform's equality comparer and forwards every comparison to it, so the verdict stays
 * the real one while the name of the first unequal part is kept on the side.
 * registerWitnessComparer puts the wrapper under the real comparer's class id; isEqualTo then
 * compares through core::IPeerEquality and turns the kept name into the failure message. The name
 * is static, so a test can read it without holding the comparer instance. The next comparison
 * overwrites it, so it has to be read right after the one it belongs to.
 */
#pragma once
// Peer equality as the oracle of round trips: a comparer class registered in a test process that
// answers as the platform's comparer does and remembers the first kind of part it found unequal,
// so that a failed round trip says where the documents differ.
#include <gtest/gtest.h>

#include <string>

#include "core/Com.h"
#include "core/PeerEquality.h"
#include "core/Process.h"
#include "model/interface/ITabraDocument.h"
#include "services/EqualityComparer.h"

namespace tabra::test {

class WitnessComparer : public core::ObjectRoot, public services::IEqualityComparer {
public:
    // The first part found unequal since the last comparison began; empty when none was.
    static inline std::string firstUnequal;

    // The real comparer is made in a process of its own, because both classes use the same class
    // id: in the tested process that id leads to this wrapper.
    WitnessComparer()
    {
        services::register_equality_comparer(platform_);
        platform_.createObject(services::kEqualityComparerClassId, services::IEqualityComparer::iid, real_.putVoid());
    }
    ~WitnessComparer() override
    {
        // The real comparer is released before the process that made it shuts down. Left to the
        // member destructors, the release would come after the shutdown.
        real_.reset();
        platform_.shutdown();
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<services::IEqualityComparer>(this, iid); }

    void beginComparison(IUnknown* object, IUnknown* peer, uint64_t a, uint64_t b) override
    {
        // Clears the name left by an earlier comparison, and also the text isEqualTo puts there
        // beforehand, which is how isEqualTo can tell that the comparison got this far.
        firstUnequal.clear();
        real_->beginComparison(object, peer, a, b);
    }
    bool compareProperties(const services::ComparedPart& a, const services::ComparedPart& b, uint64_t ignored,
                           bool deep) override
    {
        return note("properties", real_->compareProperties(a, b, ignored, deep));
    }
    bool compareCells(const services::ComparedPart& a, const core::Point& placeA, const services::ComparedPart& b,
                      const core::Point& placeB) override
    {
        // Names the cell by its place in the first document: placeA with x 2 and y 5 gives "cell
        // at column 2 row 5". The place in the peer is not reported.
        return note("cell at column " + std::to_string(placeA.x) + " row " + std::to_string(placeA.y),
                    real_->compareCells(a, placeA, b, placeB));
    }
    bool compareFormatIndexes(const services::ComparedPart& a, const services::ComparedPart& b, uint64_t ignored,
                              bool deep) override
    {
        return note("row format", real_->compareFormatIndexes(a, b, ignored, deep));
    }
    bool compareFormatRecords(const services::ComparedPart& a, const services::ComparedPart& b, uint64_t ignored,
                              bool deep) override
    {
        return note("default format", real_->compareFormatRecords(a, b, ignored, deep));
    }
    bool comparePictures(const core::Y4Picture& a, const core::Y4Picture& b) override
    {
        return note("background picture", real_->comparePictures(a, b));
    }
    bool compareAreaRefs(const services::ComparedPart& a, const services::ComparedPart& b) override
    {
        return note("print area", real_->compareAreaRefs(a, b));
    }
    bool compareColumnSets(const services::ComparedPart& a, const services::ComparedPart& b) override
    {
        return note("column set", real_->compareColumnSets(a, b));
    }
    bool compareDrawings(const services::ComparedPart& a, const services::ComparedPart& b, bool deep) override
    {
        return note("drawing", real_->compareDrawings(a, b, deep));
    }
    bool compareNamedAreas(const services::ComparedPart& a, const services::ComparedPart& b) override
    {
        return note("named area", real_->compareNamedAreas(a, b));
    }
    bool compareMergeEntries(const services::ComparedPart& a, const services::ComparedPart& b) override
    {
        // Entries of one run are tried against each other: only a run without a partner tells.
        return real_->compareMergeEntries(a, b);
    }
    bool compareGroups(const services::ComparedPart& a, const services::ComparedPart& b, bool deep) override
    {
        return note("group", real_->compareGroups(a, b, deep));
    }
    bool comparePageBreaks(const services::ComparedPart& a, const services::ComparedPart& b) override
    {
        return note("page break", real_->comparePageBreaks(a, b));
    }

private:
    // Passes the verdict through unchanged. Only the first unequal part is stored, so later
    // mismatches in the same comparison do not replace it.
    static bool note(const std::string& part, bool equal)
    {
        if (!equal && firstUnequal.empty()) firstUnequal = part;
        return equal;
    }

    // Declared before real_ so that the process outlives the comparer also when members are
    // destroyed in reverse order.
    core::ZOKA_Process platform_;
    core::ComPtr<services::IEqualityComparer> real_;
};

// The class id is the platform comparer's, so code that creates its comparer by that id in this
// process gets the witness.
inline void registerWitnessComparer(core::ZOKA_Process& process)
{
    process.registerClass(
        {.clsid = services::kEqualityComparerClassId, .creator = core::creator_plain_or_aggregated<WitnessComparer>});
}

// Whether a is equal to b, with where they differ when not.
inline ::testing::AssertionResult isEqualTo(ITabraDocument& a, ITabraDocument& b)
{
    // Stands if the documents are found unequal before beginComparison is called; from then on the
    // name is empty or that of a part.
    WitnessComparer::firstUnequal = "the counts and flags compared first";
    if (core::query<core::IPeerEquality>(&a)->isEqualTo(&b, 0, 0)) return ::testing::AssertionSuccess();
    const std::string& part = WitnessComparer::firstUnequal;
    // An empty name here means that the comparison began and failed, but no check that passes
    // through note was the cause.
    return ::testing::AssertionFailure() << "the documents differ: "
                                       << (part.empty() ? "merges, or a part compared without the comparer" : part);
}

// Equal each way.
inline ::testing::AssertionResult areEqualPeers(ITabraDocument& a, ITabraDocument& b)
{
    // Both directions are tried, since equality one way does not prove the other. The first
    // failure is returned at once; in the second call the roles swap, so a cell is then named by
    // its place in b.
    if (::testing::AssertionResult ab = isEqualTo(a, b); !ab) return ab;
    return isEqualTo(b, a);
}

}  // namespace tabra::test

#pragma once
// The platform's comparer of the parts of two objects of one kind: a structural equality test
// (documents answer core::IPeerEquality with one) describes each pair of matching parts and asks
// the comparer whether they count as equal. A part is described by its properties, each a number
// and a value in list-stream form, and by its member parts in order (the members of a group, the
// children of a grouping node). The comparer is made through the process for one test.
#include <cstdint>
#include <map>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Picture.h"
#include "core/Process.h"

namespace services {

inline constexpr GUID kEqualityComparerClassId = core::guid("{183476DD-16AB-4705-9EA5-68CE0F4159F7}");

struct ComparedPart {
    // Property number to its value's list-stream form.
    std::map<uint32_t, std::vector<uint8_t>> properties;
    std::vector<ComparedPart> members;
};

// In the comparisons below, bit n of ignored leaves property n out (numbers 0 to 63); the members
// are compared too, pairwise in order, by the comparisons without a deep flag and with deep set.
// Each answers true when the two parts count as equal.
struct IEqualityComparer : IUnknown {
    static constexpr GUID iid = core::guid("{F5C3CC6A-55B2-4213-AB57-5983CE8C5935}");

    // Once, before any other call: the two objects compared and the test's arguments.
    virtual void beginComparison(IUnknown* object, IUnknown* peer, uint64_t a, uint64_t b) = 0;
    virtual bool compareProperties(const ComparedPart& a, const ComparedPart& b, uint64_t ignored, bool deep) = 0;
    // Two cells whose parts compareProperties has compared, with the properties the caller leaves
    // out there: their places (column, row) and their member parts.
    virtual bool compareCells(const ComparedPart& a, const core::Point& placeA, const ComparedPart& b,
                              const core::Point& placeB) = 0;
    virtual bool compareFormatIndexes(const ComparedPart& a, const ComparedPart& b, uint64_t ignored, bool deep) = 0;
    virtual bool compareFormatRecords(const ComparedPart& a, const ComparedPart& b, uint64_t ignored, bool deep) = 0;
    virtual bool comparePictures(const core::Y4Picture& a, const core::Y4Picture& b) = 0;
    virtual bool compareAreaRefs(const ComparedPart& a, const ComparedPart& b) = 0;
    virtual bool compareColumnSets(const ComparedPart& a, const ComparedPart& b) = 0;
    virtual bool compareDrawings(const ComparedPart& a, const ComparedPart& b, bool deep) = 0;
    virtual bool compareNamedAreas(const ComparedPart& a, const ComparedPart& b) = 0;
    virtual bool compareMergeEntries(const ComparedPart& a, const ComparedPart& b) = 0;
    virtual bool compareGroups(const ComparedPart& a, const ComparedPart& b, bool deep) = 0;
    virtual bool comparePageBreaks(const ComparedPart& a, const ComparedPart& b) = 0;

protected:
    ~IEqualityComparer() = default;
};

// Registers the comparer's class in the process.
void register_equality_comparer(core::ZOKA_Process& process);

}  // namespace services

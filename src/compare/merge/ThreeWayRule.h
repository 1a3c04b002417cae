#pragma once
// The rule every merged value follows: the third version's value where it differs from the
// base's, otherwise the second version's. A value may be absent; a removal counts as a change.
#include <cstdint>

namespace tabra {

class CellFormat;
class ContentRecord;

enum class Pick { Nothing, Second, Third };

// Absent values are null. Nothing means that the result keeps what it has (absent when new).
template <class T, class Equal>
Pick pickThreeWay(const T* base, const T* second, const T* third, Equal&& equal)
{
    if ((third != nullptr) != (base != nullptr)) return third ? Pick::Third : Pick::Nothing;
    if (third && !equal(*third, *base)) return Pick::Third;
    return second ? Pick::Second : Pick::Nothing;
}

// For values that are always present: the third version's when it differs from the base's.
template <class T, class Equal>
const T& plainThreeWay(const T& base, const T& second, const T& third, Equal&& equal)
{
    return equal(third, base) ? second : third;
}
template <class T>
const T& plainThreeWay(const T& base, const T& second, const T& third)
{
    return plainThreeWay(base, second, third, [](const T& a, const T& b) { return a == b; });
}

// Property by property, formats whose pool indexes all point into one pool (so that equal
// indexes mean equal values).
CellFormat mergeFormatRecords(const CellFormat& base, const CellFormat& second, const CellFormat& third);

// The version whose contents the merge of a cell's contents takes whole (format index aside): the
// second where the third's equal the base's or the second's, the third where the second's equal
// the base's; null when they must be merged property by property. Texts compare as in
// mergeContentRecords.
const ContentRecord* wholeContentRecord(const ContentRecord& base, const ContentRecord& second,
                                        const ContentRecord& third, bool textsEqual = false);

// Property by property, the contents of a cell; the format index is left 0. Texts and notes
// compare in every language; with textsEqual the caller knows the three texts equal.
ContentRecord mergeContentRecords(const ContentRecord& base, const ContentRecord& second, const ContentRecord& third,
                                  bool textsEqual = false);

}  // namespace tabra

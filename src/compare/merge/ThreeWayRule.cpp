/*
 * Merges a cell format or a cell's contents out of three versions, with pickThreeWay making each
 * choice. Formats go straight through a loop over property numbers. Contents first ask
 * wholeContentRecord for a version that can be taken complete, and go property by property only
 * when there is none. Both merges return a new record and leave their inputs untouched.
 */
#include "compare/merge/ThreeWayRule.h"

#include <bit>

#include "compare/items/ItemMatching.h"
#include "core/LocalWString.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"

namespace tabra {

namespace {

// Properties 0 to 47 are merged; one numbered higher would not be read and so would be missing
// from the result.
constexpr int kFormatPropertyCount = 48;

// Expects the property in both records: equalContents compares the presence bits first, and
// pickThreeWay compares only two non-null values.
bool equalContentProperty(const ContentRecord& a, const ContentRecord& b, int property, bool textsEqual)
{
    switch (property) {
    case ContentRecord::kControl:
        return a.getControl() == b.getControl();
    case ContentRecord::kTypedValue:
        return a.getTypedValue().equals(b.getTypedValue());
    case ContentRecord::kValue:
        return a.getValue().equals(b.getValue());
    case ContentRecord::kDetailParameter:
        return a.getDetailParameter() == b.getDetailParameter();
    case ContentRecord::kText:
        return textsEqual || equalCellTexts(&a, &b);
    case ContentRecord::kNote:
        return a.getNote().compareExt(b.getNote(), core::LocaleKeySet{});
    case ContentRecord::kPictureParameter:
        return a.getPictureParameter() == b.getPictureParameter();
    // A property without a case counts as equal, so only its presence or absence can register as a
    // change.
    default:
        return true;
    }
}

ContentRecord withoutFormat(const ContentRecord& content)
{
    ContentRecord copy(content);
    copy.setFormatIndex(0);
    return copy;
}

// Every content property present in one is present in the other, with an equal value.
bool equalContents(const ContentRecord& a, const ContentRecord& b, bool textsEqual)
{
    const uint32_t present = a.getPropertyBits();
    if (present != b.getPropertyBits()) return false;
    // Texts known equal need no reading (most cells hold nothing else).
    const uint32_t known = textsEqual ? ContentRecord::bit(ContentRecord::kText) : 0;
    // Each round takes the lowest set bit and clears it: 0b1010 yields property 1, then property
    // 3, then ends at 0.
    for (uint32_t rest = present & ~known; rest != 0; rest &= rest - 1)
        if (!equalContentProperty(a, b, std::countr_zero(rest), textsEqual)) return false;
    return true;
}

}  // namespace

CellFormat mergeFormatRecords(const CellFormat& base, const CellFormat& second, const CellFormat& third)
{
    CellFormat merged;
    for (int n = 0; n < kFormatPropertyCount; ++n) {
        uint32_t b = 0;
        uint32_t s = 0;
        uint32_t t = 0;
        const bool hasB = base.getProperty(n, b);
        const bool hasS = second.getProperty(n, s);
        const bool hasT = third.getProperty(n, t);
        // Null keeps an absent property apart from a present 0. With base 5 and second 7, a third
        // of 5 gives 7, a third of 6 gives 6, and a third without the property leaves it unset.
        switch (pickThreeWay(hasB ? &b : nullptr, hasS ? &s : nullptr, hasT ? &t : nullptr,
                             [](uint32_t x, uint32_t y) { return x == y; })) {
        case Pick::Second: merged.setProperty(n, s); break;
        case Pick::Third: merged.setProperty(n, t); break;
        case Pick::Nothing: break;
        }
    }
    return merged;
}

// The result points at one of the arguments, so it must not outlive them.
const ContentRecord* wholeContentRecord(const ContentRecord& base, const ContentRecord& second,
                                        const ContentRecord& third, bool textsEqual)
{
    // A version equal to the base leaves every property to the other one.
    if (equalContents(third, base, textsEqual) || equalContents(second, third, textsEqual)) return &second;
    if (equalContents(second, base, textsEqual)) return &third;
    return nullptr;
}

// textsEqual must be true to fact: a text changed only in the third version would otherwise count
// as unchanged and be lost.
ContentRecord mergeContentRecords(const ContentRecord& base, const ContentRecord& second, const ContentRecord& third,
                                  bool textsEqual)
{
    if (const ContentRecord* whole = wholeContentRecord(base, second, third, textsEqual)) return withoutFormat(*whole);
    ContentRecord merged;
    for (int property = 0; property < ContentRecord::kPropertyCount; ++property) {
        const auto present = [property](const ContentRecord& r) { return r.hasProperty(property) ? &r : nullptr; };
        const Pick pick = pickThreeWay(present(base), present(second), present(third),
                                       [property, textsEqual](const ContentRecord& a, const ContentRecord& b) {
                                           return equalContentProperty(a, b, property, textsEqual);
                                       });
        // The merged record starts empty, so skipping a property leaves it absent, which is how a
        // removal reaches the result.
        if (pick == Pick::Nothing) continue;
        ContentRecord::assign(pick == Pick::Third ? third : second, merged, ContentRecord::bit(property), false, true);
    }
    merged.compact();
    return merged;
}

}  // namespace tabra

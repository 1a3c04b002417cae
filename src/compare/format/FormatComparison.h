#pragma once
// Two cell formats of two documents compared property by property: the mask of the properties
// that differ. Pool properties compare by the values they refer to; a property set in one format
// only counts as a difference only when it shows other than what a new cell shows.
#include <cstdint>

#include "core/Com.h"
#include "core/LocalWString.h"
#include "model/interface/IPropertyComparers.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class CellFormat;

// What one comparison of two documents shares: the two documents (a the compared one, b the
// reference), a new document whose first cell shows what a new cell shows, the languages the
// texts are compared in (empty: every language) and the comparer of pool values.
class ComparisonContext {
public:
    ComparisonContext(core::ComPtr<ITabraDocument> a, core::ComPtr<ITabraDocument> b, const core::LocaleKeySet& languages);

    ITabraDocument& a() const noexcept { return *a_; }
    ITabraDocument& b() const noexcept { return *b_; }
    const core::LocaleKeySet& languages() const noexcept { return languages_; }
    IPropertyValueComparer& values() const noexcept { return *values_; }
    ITypePatternComparer& typePatterns() const noexcept { return *typePatterns_; }
    IPictureComparer& pictures() const noexcept { return *pictures_; }
    // The comparer as the describe operations' callers take it.
    IUnknown* comparer() const noexcept { return values_.get(); }
    ITabraDocument& scratch() const noexcept { return *scratch_; }

private:
    core::ComPtr<ITabraDocument> a_;
    core::ComPtr<ITabraDocument> b_;
    core::LocaleKeySet languages_;
    core::ComPtr<IPropertyValueComparer> values_;
    core::ComPtr<ITypePatternComparer> typePatterns_;
    core::ComPtr<IPictureComparer> pictures_;
    core::ComPtr<ITabraDocument> scratch_;
};

// The properties 0 to 41 selected by mask in which a (of the context's document a) and b (of b)
// differ.
uint64_t compareFormats(const ComparisonContext& context, const CellFormat& a, const CellFormat& b, uint64_t mask);

// Whether property n with the raw value v, present in a format of document only, shows what a new
// cell shows.
bool isEquivalentToDefault(const ComparisonContext& context, ITabraDocument& document, int n, uint32_t value);

}  // namespace tabra

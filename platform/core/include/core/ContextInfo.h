#pragma once
// The records of extended type information (core::IContextDefExt): what a property, a method
// result or a collection item holds, and the parameters of one variant of a method, constructor or
// event.
#include <string>
#include <vector>

#include "core/TypeDomain.h"

namespace core {

// A property, a method result or a collection item: its names and the types its value takes.
struct ContextValueInfo {
    std::u16string englishName;
    std::u16string russianName;
    TypeDomainPattern types;
    // The value may be of any type; types is then not looked at.
    bool anyType = false;
};

// One parameter of a variant. Components may derive their own descriptor from it (adding
// constructors only) and append it to a variant.
struct ContextParamInfo {
    std::u16string englishName;
    std::u16string russianName;
    bool required = false;
    // Two further flags the platform carries to its callers unchanged.
    bool secondFlag = false;
    bool thirdFlag = false;
    TypeDomainPattern types;
};

// One variant of a parameter list: two texts (an English and a Russian description) and the
// parameters in order.
struct ContextVariantInfo {
    std::u16string englishText;
    std::u16string russianText;
    std::vector<ContextParamInfo> params;

    void clear()
    {
        englishText.clear();
        russianText.clear();
        params.clear();
    }
};

}  // namespace core

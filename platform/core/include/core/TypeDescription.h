#pragma once
// Type descriptions: value objects (type kTypeDescriptionTypeId) that carry a type pattern, as
// scripts see the declared value type of a cell or drawing.
#include "core/Com.h"
#include "core/TypeDomain.h"

namespace core {

class Value;

// Offered by a type description value.
struct ITypeDescription : IUnknown {
    static constexpr GUID iid = core::guid("{FD3A880B-FDA8-4D71-8C8A-5A8A6A9C2CAB}");
    virtual const TypeDomainPattern& getTypePattern() = 0;

protected:
    ~ITypeDescription() = default;
};

// A new type description value holding a copy of the pattern. Two descriptions are equal when
// their patterns are.
Value create_type_domain_val(const TypeDomainPattern& pattern);

}  // namespace core

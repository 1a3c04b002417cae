#pragma once
// Helpers of the area tests: a counted object standing in for the column set that owns an area,
// and readable printing of areas in failure messages.
#include <ostream>

#include "core/Com.h"
#include "model/area/AreaRef.h"
#include "model/interface/CellArea.h"

namespace tabra {

inline void PrintTo(const AreaRef& area, std::ostream* os)
{
    *os << "AreaRef{kind " << static_cast<uint32_t>(area.kind()) << ", " << area.left() << ", " << area.top() << ", "
        << area.right() << ", " << area.bottom() << ", owner " << static_cast<const void*>(area.getOwner().get())
        << "}";
}

inline void PrintTo(const CellArea& area, std::ostream* os)
{
    const auto corner = [os](const CellCorner& c) {
        *os << "(" << c.column << ", " << c.row << ", " << c.columnOffset << ", " << c.rowOffset << ")";
    };
    *os << "CellArea{";
    corner(area.first);
    *os << " ";
    corner(area.second);
    *os << "}";
}

}  // namespace tabra

namespace tabra::test {

class OwnerStub : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }
};

// A new owner, held once by the result.
inline AreaOwner makeOwner()
{
    return AreaOwner(new core::Object<OwnerStub>());
}

// The number of references held on the object.
inline uint32_t referenceCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

}  // namespace tabra::test

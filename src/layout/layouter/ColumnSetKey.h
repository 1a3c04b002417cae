#pragma once
// Column sets as keys of the layouter's caches: a cache holds a reference to its set, so that a
// set released by the document cannot be mistaken for a new set at the same address. Lookups
// take the plain pointer.
#include <functional>

#include "core/Com.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

struct ColumnSetKeyLess {
    using is_transparent = void;
    static ColumnSet* pointer(const core::ComPtr<ColumnSet>& set) noexcept { return set.get(); }
    static ColumnSet* pointer(ColumnSet* set) noexcept { return set; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept
    {
        return std::less<ColumnSet*>()(pointer(a), pointer(b));
    }
};

}  // namespace tabra

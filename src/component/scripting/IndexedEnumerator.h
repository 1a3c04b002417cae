#pragma once
// The for-each enumerator over a collection whose items are reached by position rather than as
// properties: the count and the item at a position are asked of the collection at every step.
#include <cstddef>
#include <functional>

#include "core/Com.h"
#include "core/Enumerator.h"
#include "core/Value.h"

namespace tabra {

struct IndexedItems {
    core::ComPtr<IUnknown> owner;  // kept alive while the enumerator lives
    std::function<size_t()> count;
    std::function<core::Value(size_t)> itemAt;
};

// A new enumerator at the first item; null when none can be made.
core::ComPtr<core::IEnumerator> createIndexedEnumerator(IndexedItems items);

}  // namespace tabra

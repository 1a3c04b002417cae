#pragma once
// The document's pools of multilingual strings: format strings (properties format and editFormat)
// and mask strings (property mask). Strings are found through a hash index under which two strings
// are equal when they agree for every language key of the index's key set, in both directions.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/LocalWString.h"
#include "model/interface/PoolContents.h"
#include "model/pool/ValuePool.h"

namespace tabra {

class StringPool : public IndexedPool<core::LocalWString, StringIndex> {
public:
    // name: what the pool holds, for messages.
    explicit StringPool(const char16_t* name) noexcept : IndexedPool(name) {}

    // A copy of the element; beyond the pool an empty string.
    core::LocalWString get(uint64_t index) const;
};

// The two string pools of a document.
class FormatStringPool : public StringPool {
public:
    FormatStringPool() noexcept : StringPool(u"format string") {}
};
class MaskStringPool : public StringPool {
public:
    MaskStringPool() noexcept : StringPool(u"mask string") {}
};

}  // namespace tabra

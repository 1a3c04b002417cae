#include "model/interface/PoolContents.h"

#include <functional>
#include <string>
#include <string_view>

namespace tabra {

size_t LocalStringHash::operator()(const core::LocalWString& text) const noexcept
{
    if (keys.empty()) return text.hash();
    // Only the texts that the equality looks at: those of the set's keys, a missing one as empty.
    size_t hash = keys.size();
    for (const std::u16string& key : keys) {
        const std::u16string* found = text.find(key);
        const size_t part = std::hash<std::u16string_view>{}(found ? std::u16string_view(*found) : std::u16string_view());
        hash ^= part + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    }
    return hash;
}

bool LocalStringEqual::operator()(const core::LocalWString& a, const core::LocalWString& b) const
{
    return a.compareExt(b, keys) && b.compareExt(a, keys);
}

}  // namespace tabra

#include "model/pool/StringPool.h"

#include <string>

namespace tabra {

core::LocalWString StringPool::get(uint64_t index) const
{
    if (const core::LocalWString* text = find(index)) return *text;
    return {};
}

}  // namespace tabra

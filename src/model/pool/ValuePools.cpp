/*
 * Answers lookups in four pools by index and appends lines read from a list stream. The lookups go
 * through the base class's scan; fonts and patterns consult their substitutes first in remap mode.
 * An element that is not found gives a default value, except for control types, where it raises.
 */
#include "model/pool/ValuePools.h"

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/String.h"

namespace tabra {

const core::Font& FontPool::get(uint64_t index, bool remapMode) const noexcept
{
    if (remapMode)
        if (const core::Font* substitute = substitutes_.find(index)) return *substitute;
    if (const core::Font* font = find(index)) return *font;
    // One shared object, so the returned reference stays valid after the call.
    static const core::Font kDefaultFont;
    return kDefaultFont;
}

core::Y4Line LinePool::get(int32_t index) const
{
    // Checked before the cast, which would turn -1 into 2^64 - 1 and make it look like an index
    // beyond the pool.
    if (index < 0) throwPoolIndexOutOfRange(name(), index);
    if (const core::Y4Line* line = find(static_cast<uint64_t>(index))) return *line;
    return core::Y4Line();
}

void LinePool::appendFromStream(core::ListInStream& in)
{
    in.getBeginOfList();
    const uint64_t offset = in.offset();
    const uint32_t count = in.getUInt();
    // Tested before any line is read, so an oversized count costs no memory.
    if (count > kMaxPoolEntries - size())
        throw core::ListStreamException(
            core::string_printf("the line pool's count %u exceeds its limit of %zu entries", count, kMaxPoolEntries),
            offset);
    // Collected apart from the pool, so that a stream error halfway leaves no partial append.
    LineList lines;
    for (uint32_t i = 0; i < count; ++i) {
        core::Y4Line line;
        core::from_stream(in, line);
        lines.push_back(line);
    }
    in.skipListContent();
    in.getEndOfList();
    LineList& items = editItems();
    items.insert(items.end(), lines.begin(), lines.end());
}

const core::TypeDomainPattern& TypePatternPool::get(int32_t index, bool remapMode) const
{
    if (index < 0) throwPoolIndexOutOfRange(name(), index);
    if (remapMode)
        if (const auto* substitute = substitutes_.find(static_cast<uint64_t>(index))) return *substitute;
    if (const core::TypeDomainPattern* pattern = find(static_cast<uint64_t>(index))) return *pattern;
    return core::TypeDomainPattern::emptyPattern();
}

const GUID& ControlTypeIdPool::get(int32_t index) const
{
    if (const GUID* id = findSigned(index)) return *id;
    throwPoolIndexOutOfRange(name(), index);
}

}  // namespace tabra

#pragma once
// The document's pools of fonts, lines, value-type patterns and control-type identifiers: format
// records hold indexes into them. Each is found by linear scan; a get with an index beyond the pool
// answers the pool's default, as stored documents may hold such indexes, and writes no trace event
// (the operations that rewrite indexes report them). The colour, string and picture pools have
// headers of their own (ColorPool.h, StringPool.h, PicturePool.h).
#include <cstdint>
#include <vector>

#include "core/Font.h"
#include "core/Guid.h"
#include "core/Line.h"
#include "core/TypeDomain.h"
#include "model/interface/PoolContents.h"
#include "model/pool/ValuePool.h"

namespace core {
class ListInStream;
}

namespace tabra {

class FontPool : public LinearPool<core::Font> {
public:
    FontPool() noexcept : LinearPool(u"font") {}

    // In remap mode the index's substitute when it has one; else the element; beyond the pool a
    // shared default font.
    const core::Font& get(uint64_t index, bool remapMode = false) const noexcept;

    SubstituteMap<core::Font>& substitutes() noexcept { return substitutes_; }
    const SubstituteMap<core::Font>& substitutes() const noexcept { return substitutes_; }

private:
    SubstituteMap<core::Font> substitutes_;
};

class LinePool : public LinearPool<core::Y4Line> {
public:
    LinePool() noexcept : LinearPool(u"line") {}

    // A copy of the element; beyond the pool a default line. A negative index raises
    // core::IllegalArgumentException. Lines have no substitutes.
    core::Y4Line get(int32_t index) const;

    // Appends the lines of a list-stream list (begin, a count, the lines, then items it does not
    // know, end) unchanged: no search for equal lines. A count over the pool's limit or a malformed
    // list raises core::ListStreamException and leaves the pool as it was.
    void appendFromStream(core::ListInStream& in);
};

class TypePatternPool : public LinearPool<core::TypeDomainPattern> {
public:
    TypePatternPool() noexcept : LinearPool(u"value type") {}

    // In remap mode the index's substitute when it has one; else the element; beyond the pool the
    // shared empty pattern. A negative index raises core::IllegalArgumentException.
    const core::TypeDomainPattern& get(int32_t index, bool remapMode = false) const;

    SubstituteMap<core::TypeDomainPattern>& substitutes() noexcept { return substitutes_; }
    const SubstituteMap<core::TypeDomainPattern>& substitutes() const noexcept { return substitutes_; }

private:
    SubstituteMap<core::TypeDomainPattern> substitutes_;
};

class ControlTypeIdPool : public LinearPool<GUID> {
public:
    ControlTypeIdPool() noexcept : LinearPool(u"control type") {}

    // The element; an index outside the pool raises core::IllegalArgumentException.
    const GUID& get(int32_t index) const;
};

}  // namespace tabra

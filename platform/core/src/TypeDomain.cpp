/*
 * Keeps a set of type ids as a sorted vector without duplicates, so that membership is a binary
 * search and equal sets have equal contents. Adding, merging and reading from a list stream go
 * through insertSorted, which keeps the order, the uniqueness and the limit. The hash and the
 * written form therefore depend on the set alone, not on the order in which ids came in.
 */
#include "core/TypeDomain.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/String.h"

namespace core {

namespace {

// Inserts into the sorted unique list; false when the list is full.
bool insertSorted(std::vector<GUID>& types, const GUID& typeId)
{
    auto at = std::lower_bound(types.begin(), types.end(), typeId);
    // Tested before the limit, so that adding a type already present succeeds even when the list
    // is full.
    if (at != types.end() && *at == typeId) return true;
    if (types.size() >= TypeDomainPattern::kMaxTypes) return false;
    types.insert(at, typeId);
    return true;
}

std::u16string limitMessage()
{
    return string_printf("type pattern: limit of %zu types exceeded", TypeDomainPattern::kMaxTypes);
}

}  // namespace

TypeDomainPattern::TypeDomainPattern(const GUID& typeId) : types_{typeId} {}

TypeDomainPattern::TypeDomainPattern(std::initializer_list<GUID> typeIds)
{
    for (const GUID& id : typeIds) add(id);
}

TypeDomainPattern::TypeDomainPattern(const std::vector<GUID>& typeIds)
{
    for (const GUID& id : typeIds) add(id);
}

const TypeDomainPattern& TypeDomainPattern::emptyPattern() noexcept
{
    static const TypeDomainPattern empty;
    return empty;
}

bool TypeDomainPattern::contains(const GUID& typeId) const noexcept
{
    return std::binary_search(types_.begin(), types_.end(), typeId);
}

void TypeDomainPattern::add(const GUID& typeId)
{
    if (!insertSorted(types_, typeId))
        throw IllegalArgumentException(u"typeId", u"velkor", u"TypeDomainPattern::add", limitMessage());
}

void TypeDomainPattern::merge(const TypeDomainPattern& other)
{
    // If the limit is hit part-way, the ids added before it stay in the pattern.
    for (const GUID& id : other.types_) add(id);
}

size_t TypeDomainPattern::hash() const noexcept
{
    size_t h = types_.size();
    for (const GUID& id : types_) h = h * 31 + GuidHash{}(id);
    return h;
}

void TypeDomainPattern::serialize(ListOutStream& out) const
{
    out.putBeginOfList();
    for (const GUID& id : types_) out.putGUID(id);
    out.putEndOfList();
}

void TypeDomainPattern::deserialize(ListInStream& in)
{
    // Read into a local list, so that a failure part-way leaves the pattern as it was. The ids may
    // come in any order, and duplicates collapse.
    std::vector<GUID> read;
    in.getBeginOfList();
    while (in.getComma()) {
        uint64_t at = in.offset();
        if (!insertSorted(read, in.getGUID())) throw ListStreamException(limitMessage(), at);
    }
    in.getEndOfList();
    types_ = std::move(read);
}

}  // namespace core

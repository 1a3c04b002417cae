#pragma once
// A type pattern: the set of value types a property, parameter, result or typed value accepts,
// named by type identifiers (core/TypeIds.h). The empty pattern stands for "any type".
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "core/Guid.h"
#include "core/TypeIds.h"

namespace core {

class ListOutStream;
class ListInStream;

class TypeDomainPattern {
public:
    // A pattern lists at most this many types (building one or reading one from a stream).
    static constexpr size_t kMaxTypes = 1024;

    TypeDomainPattern() = default;  // empty: any type
    explicit TypeDomainPattern(const GUID& typeId);
    TypeDomainPattern(std::initializer_list<GUID> typeIds);
    explicit TypeDomainPattern(const std::vector<GUID>& typeIds);

    // The shared empty pattern.
    static const TypeDomainPattern& emptyPattern() noexcept;

    bool isEmpty() const noexcept { return types_.empty(); }
    size_t size() const noexcept { return types_.size(); }
    // The listed types, each once, in identifier order (GUID ordering).
    const std::vector<GUID>& types() const noexcept { return types_; }
    // Whether the type is listed (the empty pattern lists none).
    bool contains(const GUID& typeId) const noexcept;
    // Whether a value of the type is accepted: listed, or the pattern is empty.
    bool allows(const GUID& typeId) const noexcept { return isEmpty() || contains(typeId); }

    // Adds a type (nothing when listed already); beyond kMaxTypes raises IllegalArgumentException.
    void add(const GUID& typeId);
    // Adds every type of the other pattern.
    void merge(const TypeDomainPattern& other);

    // Patterns are equal when they list the same types.
    friend bool operator==(const TypeDomainPattern& a, const TypeDomainPattern& b) = default;
    size_t hash() const noexcept;

    // List-stream form: a list of the type identifiers in identifier order.
    void serialize(ListOutStream& out) const;
    // Replaces the pattern by the one read; a malformed list or more than kMaxTypes types raise
    // core::ListStreamException and leave the pattern unchanged.
    void deserialize(ListInStream& in);

private:
    std::vector<GUID> types_;  // sorted, unique
};

struct TypeDomainPatternHash {
    size_t operator()(const TypeDomainPattern& pattern) const noexcept { return pattern.hash(); }
};

}  // namespace core

#pragma once
// Typed values: a value bound to a domain of types (a core::TypeDomainPattern), as cells that
// hold values of a declared type keep them. Assigning converts the value into the domain.
#include <cstddef>
#include <string>
#include <utility>

#include "core/TypeDomain.h"
#include "core/Value.h"

namespace core {

class ListOutStream;
class ListInStream;

class TypeDomain {
public:
    TypeDomain() = default;  // any type
    explicit TypeDomain(TypeDomainPattern pattern) : pattern_(std::move(pattern)) {}

    const TypeDomainPattern& pattern() const noexcept { return pattern_; }

    // What a typed value of the domain holds before a value is assigned: for a domain of exactly
    // one primitive type its empty form (Number 0, String "", Boolean false, the empty Date),
    // otherwise Undefined.
    Value emptyValue() const;
    // Whether the value's type is allowed as it is.
    bool accepts(const Value& value) const;
    // The value converted into the domain:
    // 1. a value whose type is allowed stays as it is;
    // 2. Undefined and Null become the empty value;
    // 3. otherwise the first of Number, Boolean, Date, String that the domain lists and the value
    //    converts to (a numeric string or a boolean to a Number, a number to a Boolean, the
    //    string reading of Value to a String);
    // anything else raises core::Exception.
    Value adapt(const Value& value) const;

    friend bool operator==(const TypeDomain&, const TypeDomain&) = default;

private:
    TypeDomainPattern pattern_;
};

class TypedValue {
public:
    TypedValue() = default;  // any type, Undefined
    // The empty value of the domain.
    explicit TypedValue(TypeDomain domain);
    // The value converted into the domain (TypeDomain::adapt).
    TypedValue(TypeDomain domain, const Value& value);

    const TypeDomain& domain() const noexcept { return domain_; }
    const GenericValue& value() const noexcept { return value_; }

    // Converts the value into the domain and keeps it; a failed conversion raises core::Exception
    // and keeps the previous value.
    void assign(const Value& value);
    void setIValue(IValue* object) { assign(Value(object)); }

    std::u16string getString() const { return value_.getString(); }
    // Typed values compare by their values (Value::equals); the domains are not compared.
    bool equals(const Value& other) const { return value_.equals(other); }
    bool equals(const TypedValue& other) const { return value_.equals(other.value_); }
    size_t hash() const { return value_.hash(); }

    // The value's list-stream form (GenericValue::serialize); reading assigns the value read,
    // converting it into this typed value's domain.
    void serialize(ListOutStream& out) const { value_.serialize(out); }
    void deserialize(ListInStream& in);

private:
    TypeDomain domain_;
    GenericValue value_;
};

// Whether the typed value holds a value that counts as given: not Undefined or Null, not an
// empty string, not the number 0, not the empty date. Booleans (true and false alike), types,
// objects and storages always count as given.
bool value_is_filled_ext(const TypedValue& value);

}  // namespace core

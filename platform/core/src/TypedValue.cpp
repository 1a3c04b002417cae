/*
 * Holds a value that has to fit a type domain. The constructors, assign and deserialize pass
 * incoming values through TypeDomain::adapt, which keeps an accepted value, replaces a missing one
 * by the domain's empty value, converts the rest or throws.
 */
#include "core/TypedValue.h"

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/TypeIds.h"

namespace core {

namespace {

// Converts to one primitive type; false when the value has no such form.
bool convertTo(const GUID& typeId, const Value& value, Value& out)
{
    if (typeId == kNumberTypeId) {
        Numeric number;
        bool flag = false;
        // Value::getNumeric gives nothing for a held boolean, so that case follows by itself and
        // yields 1 or 0.
        if (value.getNumeric(number))
            out.setNumeric(number);
        else if (value.isBoolean() && value.getBoolean(flag))
            out.setNumeric(Numeric(flag ? 1 : 0));
        else
            return false;
        return true;
    }
    if (typeId == kBooleanTypeId) {
        bool flag = false;
        // Numbers convert here, zero to false, but text does not, not even "true".
        if (!value.getBoolean(flag)) return false;
        out.setBoolean(flag);
        return true;
    }
    if (typeId == kDateTypeId) {
        Date date;
        if (!value.getDate(date)) return false;
        out.setDate(date);
        return true;
    }
    if (typeId == kStringTypeId) {
        std::u16string text;
        if (!value.getString(text)) return false;
        out.setString(std::move(text));
        return true;
    }
    return false;
}

// The order in which adapt tries the primitive types.
constexpr const GUID* kConversionOrder[] = {&kNumberTypeId, &kBooleanTypeId, &kDateTypeId, &kStringTypeId};

}  // namespace

Value TypeDomain::emptyValue() const
{
    // With several types, or none, no single type can supply the empty value, so the result is
    // undefined.
    if (pattern_.size() != 1) return Value();
    const GUID& only = pattern_.types().front();
    if (only == kNumberTypeId) return Value(Numeric());
    if (only == kStringTypeId) return Value(u"");
    if (only == kBooleanTypeId) return Value(false);
    if (only == kDateTypeId) return Value(Date());
    return Value();
}

bool TypeDomain::accepts(const Value& value) const
{
    return pattern_.allows(value.type().getCLSID());
}

Value TypeDomain::adapt(const Value& value) const
{
    if (accepts(value)) return value;
    if (value.isUndefined() || value.isNull()) return emptyValue();
    // The first type in the order that the pattern contains and the value converts to wins: where
    // numbers and strings are allowed but booleans are not, true becomes the number 1 and not the
    // text "true".
    Value converted;
    for (const GUID* typeId : kConversionOrder)
        if (pattern_.contains(*typeId) && convertTo(*typeId, value, converted)) return converted;
    throw Exception(u"a value of type " + to_string(value.type().getCLSID()) +
                    u" does not convert into the type domain");
}

// value_ is computed from domain_, so the class must declare domain_ before value_.
TypedValue::TypedValue(TypeDomain domain) : domain_(std::move(domain)), value_(domain_.emptyValue()) {}

TypedValue::TypedValue(TypeDomain domain, const Value& value) : domain_(std::move(domain)), value_(domain_.adapt(value)) {}

void TypedValue::assign(const Value& value) { value_.assign(domain_.adapt(value)); }

void TypedValue::deserialize(ListInStream& in)
{
    GenericValue read;
    read.deserialize(in);
    // adapt runs before the stored value is touched, so a value that does not convert leaves the
    // old one in place.
    assign(read);
}

bool value_is_filled_ext(const TypedValue& typed)
{
    const Value& value = typed.value();
    switch (value.typeCode()) {
    case TypeCode::Undefined:
    case TypeCode::Null: return false;
    case TypeCode::Number: return !value.getNumeric().isZero();
    case TypeCode::String: return !value.getString().empty();
    case TypeCode::Date: return !value.getDate().isEmpty();
    // A boolean counts as filled even when it is false, unlike the number zero.
    case TypeCode::Boolean:
    case TypeCode::Type:
    case TypeCode::Object:
    case TypeCode::Storage: return true;
    }
    return true;
}

}  // namespace core

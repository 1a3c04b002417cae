/*
 * Holds a value of one of several kinds in a variant, whose index is the kind. Numbers, booleans,
 * dates and texts are each read in two ways: the form with an out parameter reports failure by
 * returning false, and the form that returns the result is built on it, throwing for numbers and
 * dates only. A held object is asked for its own conversions, type, equality and hash, while the
 * other kinds are handled here.
 */
#include "core/Value.h"

#include <functional>

#include "HashCombine.h"
#include "core/Exception.h"
#include "core/String.h"
#include "core/TypeIds.h"

namespace core {

namespace {

// A plain cast, so the alternatives of the variant and the enumerators of TypeCode must keep the
// same order. Changing one without the other would give values the wrong kind.
constexpr TypeCode codeOfIndex(size_t index) noexcept { return static_cast<TypeCode>(index); }

// The result is a view into the given text, which must outlive it.
std::u16string_view trimSpaces(std::u16string_view text) noexcept
{
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

std::u16string kindName(TypeCode code)
{
    switch (code) {
    case TypeCode::Undefined: return u"Undefined";
    case TypeCode::Null: return u"Null";
    case TypeCode::Boolean: return u"Boolean";
    case TypeCode::Number: return u"Number";
    case TypeCode::String: return u"String";
    case TypeCode::Date: return u"Date";
    case TypeCode::Type: return u"Type";
    case TypeCode::Object: return u"Object";
    case TypeCode::Storage: return u"Storage";
    }
    return u"unknown";
}

[[noreturn]] void conversionFailed(TypeCode from, const char16_t* to)
{
    throw Exception(u"a value of kind " + kindName(from) + u" does not convert to " + to);
}

}  // namespace

Value::Value() noexcept = default;
Value::Value(bool value) : storage_(value) {}
Value::Value(const Numeric& value) : storage_(value) {}
Value::Value(std::u16string value) : storage_(std::move(value)) {}
Value::Value(std::u16string_view value) : storage_(std::u16string(value)) {}
// A null pointer gives an empty text, not a null value; a string cannot be built from a null
// pointer.
Value::Value(const char16_t* value) : storage_(std::u16string(value ? value : u"")) {}
Value::Value(const Date& value) : storage_(value) {}
// Goes through setIValue, so that a null pointer leaves the value undefined.
Value::Value(IValue* object) { setIValue(object); }
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value Value::null()
{
    Value v;
    v.setNull();
    return v;
}

Value Value::ofType(const GUID& typeId)
{
    Value v;
    v.setType(typeId);
    return v;
}

Value Value::ofStorage(IStorage* storage)
{
    Value v;
    v.setStorage(storage);
    return v;
}

TypeCode Value::typeCode() const noexcept { return codeOfIndex(storage_.index()); }

void Value::clear() noexcept { storage_.emplace<std::monostate>(); }
void Value::setNull() noexcept { storage_.emplace<NullTag>(); }
void Value::setBoolean(bool value) { storage_.emplace<bool>(value); }
void Value::setNumeric(const Numeric& value) { storage_.emplace<Numeric>(value); }
void Value::setString(std::u16string value) { storage_.emplace<std::u16string>(std::move(value)); }
void Value::setDate(const Date& value) { storage_.emplace<Date>(value); }
void Value::setType(const GUID& typeId) { storage_.emplace<TypeRef>(TypeRef{typeId}); }

void Value::setIValue(IValue* object)
{
    // A null object is not stored, because hash calls the held object without a test of its own;
    // the value becomes undefined instead.
    if (object)
        storage_.emplace<ComPtr<IValue>>(object);
    else
        clear();
}

void Value::setStorage(IStorage* storage)
{
    if (storage)
        storage_.emplace<ComPtr<IStorage>>(storage);
    else
        clear();
}

std::u16string Value::getString() const
{
    std::u16string text;
    // The other form refuses types, objects and storages without touching the text. A type then
    // gives its id, an object is asked for its text, and a storage leaves the result empty.
    if (getString(text)) return text;
    if (const auto* type = std::get_if<TypeRef>(&storage_)) return to_string(type->id);
    if (IValue* object = getIValue()) object->getString(text);
    return text;
}

bool Value::getString(std::u16string& out) const
{
    switch (typeCode()) {
    // Undefined and null succeed with an empty text, so a result of true does not mean that a text
    // was held.
    case TypeCode::Undefined:
    case TypeCode::Null: out.clear(); return true;
    case TypeCode::Boolean: out = std::get<bool>(storage_) ? u"true" : u"false"; return true;
    case TypeCode::Number: out = std::get<Numeric>(storage_).toString(); return true;
    case TypeCode::String: out = std::get<std::u16string>(storage_); return true;
    case TypeCode::Date: {
        const Date& date = std::get<Date>(storage_);
        out = date.isEmpty() ? std::u16string() : date.toIsoString();
        return true;
    }
    // An object is not asked for its text here; only the form that returns the text does that.
    case TypeCode::Type:
    case TypeCode::Object:
    case TypeCode::Storage: return false;
    }
    return false;
}

Numeric Value::getNumeric() const
{
    Numeric number;
    // Undefined and null throw as well, so a caller that expects missing values should use the
    // form with the out parameter.
    if (!getNumeric(number)) conversionFailed(typeCode(), u"a number");
    return number;
}

bool Value::getNumeric(Numeric& out) const
{
    if (const auto* number = std::get_if<Numeric>(&storage_)) {
        out = *number;
        return true;
    }
    // Spaces around the text do not prevent parsing. A held boolean has no branch here and gives
    // no number.
    if (const auto* text = std::get_if<std::u16string>(&storage_)) return Numeric::parse(trimSpaces(*text), out);
    if (IValue* object = getIValue()) return object->getNumeric(out);
    return false;
}

bool Value::getBoolean() const
{
    bool result = false;
    // A failed conversion reads as false and does not throw, so a text is false whatever it says.
    return getBoolean(result) && result;
}

bool Value::getBoolean(bool& out) const
{
    if (const auto* flag = std::get_if<bool>(&storage_)) {
        out = *flag;
        return true;
    }
    if (const auto* number = std::get_if<Numeric>(&storage_)) {
        out = !number->isZero();
        return true;
    }
    if (IValue* object = getIValue()) return object->getBoolean(out);
    return false;
}

Date Value::getDate() const
{
    Date date;
    if (!getDate(date)) conversionFailed(typeCode(), u"a date");
    return date;
}

bool Value::getDate(Date& out) const
{
    // Text is not parsed as a date: only a held date, or an object that supplies one, succeeds.
    if (const auto* date = std::get_if<Date>(&storage_)) {
        out = *date;
        return true;
    }
    if (IValue* object = getIValue()) return object->getDate(out);
    return false;
}

bool Value::getTypeId(GUID& out) const
{
    // Gives the id that a value of kind Type holds as its content; the id of the value's own type
    // comes from type().
    const auto* type = std::get_if<TypeRef>(&storage_);
    if (!type) return false;
    out = type->id;
    return true;
}

IValue* Value::getIValue() const noexcept
{
    const auto* object = std::get_if<ComPtr<IValue>>(&storage_);
    // The pointer is borrowed: the reference stays with this value, so the caller must not release
    // it.
    return object ? object->get() : nullptr;
}

IStorage* Value::getStorage() const noexcept
{
    const auto* storage = std::get_if<ComPtr<IStorage>>(&storage_);
    return storage ? storage->get() : nullptr;
}

bool Value::equals(const Value& other) const
{
    // The same object is equal to itself without a call; otherwise the object on the left decides
    // through isEqual. An object never equals a value of another kind.
    if (IValue* object = getIValue()) {
        IValue* otherObject = other.getIValue();
        return otherObject && (object == otherObject || object->isEqual(otherObject));
    }
    // The variant compares the kinds first, so the number 1 does not equal the text "1".
    return storage_ == other.storage_;
}

size_t Value::hash() const
{
    // Equal values must have equal hashes. The kind is the seed, which equals also requires to
    // match, and for an object this relies on hashCode agreeing with isEqual.
    size_t seed = storage_.index();
    switch (typeCode()) {
    case TypeCode::Undefined:
    case TypeCode::Null: break;
    case TypeCode::Boolean: hash_field(seed, std::get<bool>(storage_)); break;
    case TypeCode::Number: hash_combine(seed, std::get<Numeric>(storage_).hash()); break;
    case TypeCode::String: hash_field(seed, std::get<std::u16string>(storage_)); break;
    case TypeCode::Date: hash_field(seed, std::get<Date>(storage_).getTicks()); break;
    case TypeCode::Type: hash_combine(seed, GuidHash{}(std::get<TypeRef>(storage_).id)); break;
    case TypeCode::Object: hash_combine(seed, getIValue()->hashCode()); break;
    // A storage is hashed by its address, not by what it contains.
    case TypeCode::Storage: hash_field(seed, static_cast<const void*>(getStorage())); break;
    }
    return seed;
}

const GUID& type_id_of(TypeCode code) noexcept
{
    switch (code) {
    case TypeCode::Undefined: return kUndefinedTypeId;
    case TypeCode::Null: return kNullTypeId;
    case TypeCode::Boolean: return kBooleanTypeId;
    case TypeCode::Number: return kNumberTypeId;
    case TypeCode::String: return kStringTypeId;
    case TypeCode::Date: return kDateTypeId;
    case TypeCode::Type: return kTypeTypeId;
    // These kinds have no fixed id: type() asks an object for its own, and a storage gets the null
    // id.
    case TypeCode::Object:
    case TypeCode::Storage: break;
    }
    return kUUIDNull;
}

Type Value::type() const
{
    if (IValue* object = getIValue()) {
        // The object may return no id, in which case the null id stands in for it.
        const GUID* id = object->getTypeGuid();
        return Type(TypeCode::Object, id ? *id : kUUIDNull);
    }
    return Type(typeCode(), type_id_of(typeCode()));
}

}  // namespace core

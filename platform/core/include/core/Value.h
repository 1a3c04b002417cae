#pragma once
// The platform's values: core::Value holds one value of a primitive kind or a value object and
// tells its type; core::GenericValue, the value of scripting, adds assignment and the list-stream
// form. Both are ordinary
// copyable values; an object value holds a counted core::IValue reference.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/CompoundFile.h"
#include "core/Date.h"
#include "core/Guid.h"
#include "core/Numeric.h"
#include "core/ScriptingInterfaces.h"

namespace core {

class ListOutStream;
class ListInStream;

// The kinds of value. Undefined, the default, is "no value"; Null is an explicit empty value.
enum class TypeCode : int32_t {
    Undefined = 0,
    Null = 1,
    Boolean = 2,
    Number = 3,
    String = 4,
    Date = 5,
    Type = 6,    // a value that names a type (its identifier)
    Object = 7,  // a value object (core::IValue)
    Storage = 8, // a compound storage (core::IStorage), as a host hands over an embedded workbook
};

// A value's type: its kind and the identifier of its type (core/TypeIds.h for the primitive
// kinds, the type identifier of an object as its getTypeGuid answers).
class Type {
public:
    Type(TypeCode code, const GUID& clsid) noexcept : code_(code), clsid_(clsid) {}
    TypeCode getTypeCode() const noexcept { return code_; }
    const GUID& getCLSID() const noexcept { return clsid_; }
    friend bool operator==(const Type&, const Type&) = default;

private:
    TypeCode code_;
    GUID clsid_;
};

// The identifier of a primitive kind (kUUIDNull for Object and Storage).
const GUID& type_id_of(TypeCode code) noexcept;

class Value {
public:
    Value() noexcept;  // Undefined
    explicit Value(bool value);
    explicit Value(const Numeric& value);
    explicit Value(std::u16string value);
    explicit Value(std::u16string_view value);
    explicit Value(const char16_t* value);
    explicit Value(const Date& value);
    // Takes a reference to the object; a null object gives Undefined.
    explicit Value(IValue* object);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value null();
    // A Type value naming the type.
    static Value ofType(const GUID& typeId);
    // A Storage value holding a reference to the storage; a null storage gives Undefined.
    static Value ofStorage(IStorage* storage);

    TypeCode typeCode() const noexcept;
    // The kind and the type identifier (an object's getTypeGuid, kUUIDNull when it gives none).
    Type type() const;
    bool isUndefined() const noexcept { return typeCode() == TypeCode::Undefined; }
    bool isNull() const noexcept { return typeCode() == TypeCode::Null; }
    bool isBoolean() const noexcept { return typeCode() == TypeCode::Boolean; }
    bool isNumber() const noexcept { return typeCode() == TypeCode::Number; }
    bool isString() const noexcept { return typeCode() == TypeCode::String; }
    bool isDate() const noexcept { return typeCode() == TypeCode::Date; }
    bool isObject() const noexcept { return typeCode() == TypeCode::Object; }
    bool isStorage() const noexcept { return typeCode() == TypeCode::Storage; }

    void clear() noexcept;  // back to Undefined
    void setNull() noexcept;
    void setBoolean(bool value);
    void setNumeric(const Numeric& value);
    void setString(std::u16string value);
    void setDate(const Date& value);
    void setType(const GUID& typeId);
    // Takes a reference; a null object gives Undefined.
    void setIValue(IValue* object);
    // Takes a reference; a null storage gives Undefined.
    void setStorage(IStorage* storage);

    // The presentation: "" for Undefined and Null, "true"/"false" for booleans, the plain decimal
    // text of numbers (Numeric::toString), the text of strings, the date's text, the registry text
    // of a type identifier, and the object's own presentation (IValue::getString).
    std::u16string getString() const;
    // The string reading of the value: as getString for Undefined, Null, booleans, numbers,
    // strings and dates; false (out untouched) for types, objects and storages, which have no
    // string form.
    bool getString(std::u16string& out) const;

    // A number, a string that holds a number (spaces around it allowed, '.' as the point), or an
    // object that converts to one; anything else raises core::Exception.
    Numeric getNumeric() const;
    bool getNumeric(Numeric& out) const;

    // A boolean, a number (non-zero is true, so a stored 1 reads true) or an object that converts
    // to one; false for anything else.
    bool getBoolean() const;
    // The same, answering whether the value converts (out untouched when not).
    bool getBoolean(bool& out) const;

    // A date or an object that converts to one; anything else raises core::Exception.
    Date getDate() const;
    bool getDate(Date& out) const;

    // The type identifier held by a Type value; false for other kinds.
    bool getTypeId(GUID& out) const;

    // The held object (no added reference), null for other kinds.
    IValue* getIValue() const noexcept;
    // The held storage (no added reference), null for other kinds.
    IStorage* getStorage() const noexcept;

    // Same kind and equal contents; objects are equal when they are the same object or
    // IValue::isEqual says so; storages when they are the same storage. A number never equals a
    // string or a boolean.
    bool equals(const Value& other) const;
    // Consistent with equals.
    size_t hash() const;

private:
    struct NullTag {
        friend bool operator==(NullTag, NullTag) = default;
    };
    struct TypeRef {
        GUID id;
        friend bool operator==(const TypeRef&, const TypeRef&) = default;
    };
    // Alternatives in TypeCode order.
    using Storage = std::variant<std::monostate, NullTag, bool, Numeric, std::u16string, Date, TypeRef, ComPtr<IValue>,
                                 ComPtr<IStorage>>;
    Storage storage_;
};

struct ValueHash {
    size_t operator()(const Value& value) const { return value.hash(); }
};

// Whether the value is not Undefined.
inline bool defined(const Value& value) noexcept { return !value.isUndefined(); }

// The value of scripting: arguments, property values, method results and stored values.
class GenericValue : public Value {
public:
    using Value::Value;
    GenericValue() noexcept = default;
    GenericValue(const Value& value) : Value(value) {}
    GenericValue(Value&& value) noexcept : Value(std::move(value)) {}

    void assign(const Value& value) { static_cast<Value&>(*this) = value; }

    // List-stream form: a list of the type code and the payload: nothing for Undefined and Null,
    // a bool, the number's plain decimal text, the string, the date's ticks, the type identifier. An
    // object is written as its type identifier only and reads back as Undefined (value objects
    // have no stream form of their own yet); a storage is written as its type code alone and reads
    // back as Undefined too.
    void serialize(ListOutStream& out) const;
    // Replaces the value by the one read. An unknown type code, a payload that does not fit the
    // kind or a malformed list raise core::ListStreamException and leave the value unchanged.
    // Items after the payload are skipped (room for later writers).
    void deserialize(ListInStream& in);
};

}  // namespace core

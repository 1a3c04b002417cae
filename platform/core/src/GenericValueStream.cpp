// The list-stream form of core::GenericValue.
#include <string>

#include "ValueStream.h"
#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Value.h"

namespace core {

namespace {

constexpr std::string_view kWhat = "value";

// Reads what serialize() writes after the type code; the two switches must agree case by case, or
// the reading loses its place in the list.
Value readPayload(ListInStream& in, int32_t code, uint64_t codeAt)
{
    Value value;
    switch (static_cast<TypeCode>(code)) {
    case TypeCode::Undefined: break;
    case TypeCode::Null: value.setNull(); break;
    case TypeCode::Boolean: value.setBoolean(in.getBool()); break;
    case TypeCode::Number: {
        // The offset is taken before the read, so that an error names where the text starts and
        // not where it ends.
        uint64_t at = in.offset();
        Numeric number;
        if (!Numeric::parse(in.getString(), number)) value_stream::fail(kWhat, "malformed number text", at);
        value.setNumeric(number);
        break;
    }
    case TypeCode::String: value.setString(in.getString()); break;
    case TypeCode::Date: {
        uint64_t at = in.offset();
        int64_t ticks = in.getInt64();
        // Turns the range error of Date into a stream error that carries the offset and the ticks.
        try {
            value.setDate(Date::fromTicks(ticks));
        } catch (const IllegalArgumentException&) {
            value_stream::fail(kWhat, "date ticks " + std::to_string(ticks) + " out of range", at);
        }
        break;
    }
    case TypeCode::Type: value.setType(in.getGUID()); break;
    // The id is read and discarded, as it has to be consumed before the list can end.
    case TypeCode::Object: in.getGUID(); break;  // no stream form of objects: Undefined
    case TypeCode::Storage: break;                 // nor of storages
    default: value_stream::fail(kWhat, "unknown type code " + std::to_string(code), codeAt);
    }
    return value;
}

}  // namespace

// Writes a list of the type code and, where the type has one, a payload: a Boolean gives its code
// and a bool, while Undefined, Null and Storage give the code alone.
void GenericValue::serialize(ListOutStream& out) const
{
    out.putBeginOfList();
    TypeCode code = typeCode();
    out.putInt(static_cast<int32_t>(code));
    switch (code) {
    case TypeCode::Undefined:
    case TypeCode::Null: break;
    case TypeCode::Boolean: out.putBool(getBoolean()); break;
    // Numbers travel as text, which Numeric::parse reads back.
    case TypeCode::Number: out.putString(getNumeric().toString()); break;
    case TypeCode::String: out.putString(getString()); break;
    case TypeCode::Date: out.putInt64(getDate().getTicks()); break;
    case TypeCode::Type: {
        GUID id;
        getTypeId(id);
        out.putGUID(id);
        break;
    }
    // Only the id of the object's type is written, not its content, so an object comes back as
    // Undefined.
    case TypeCode::Object: out.putGUID(type().getCLSID()); break;
    case TypeCode::Storage: break;
    }
    out.putEndOfList();
}

void GenericValue::deserialize(ListInStream& in)
{
    in.getBeginOfList();
    uint64_t codeAt = in.offset();
    int32_t code = in.getInt();
    // The value is built apart and assigned after the list has ended, so an exception on the way
    // leaves this one unchanged.
    Value value = readPayload(in, code, codeAt);
    value_stream::endValueList(in);
    assign(value);
}

}  // namespace core

/*
 * Checks how values of the different kinds convert, compare, hash and pass through a list stream.
 * Most tests walk a table of named cases, and SCOPED_TRACE puts the case's name or text into any
 * failure. ProbeObject stands in for an object value, so the rules for objects can be tested with
 * known answers. The Value tests cover conversion, equality, reference counts and setters; the
 * GenericValue tests add the reported type and the stream form, mostly through roundTrip. That
 * form is a list that opens with the type code, followed by the content for kinds that have one.
 */
#include "core/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CompoundFile.h"
#include "core/ContextImpl.h"
#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/TempFiles.h"
#include "core/TypeIds.h"
#include "core/Utf.h"

namespace {

using core::Value;

// The type id probes report. ProbeObject::isEqual checks it before reading another object's data,
// and the stream test expects it after the object's type code.
constexpr GUID kProbeTypeId = core::guid("{3E1F0C52-6B7A-4D2E-9C41-0A5B8E7D6F13}");

// A value object whose presentation and numeric form are fixed, with equality by key.
class ProbeObject : public core::ObjectRoot, public core::ObjectValueCore {
public:
    explicit ProbeObject(int key) : key_(key) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IValue>(this, iid); }
    void getString(std::u16string& out) override { out = u"probe"; }
    // Lends out the address of the key so that another probe can compare against it. The pointer
    // is good only while this object lives.
    const void* getDataPtr() override { return &key_; }
    bool getNumeric(core::Numeric& out) override
    {
        // Succeeds for any key, which makes an object the case that has a number but no string
        // reading in the conversion table.
        out = core::Numeric(key_);
        return true;
    }
    bool isEqual(core::IValue* other) override
    {
        // A null other leaves type null and ends in false. The type has to match before the cast,
        // because only a probe's data pointer is known to point to an int.
        const GUID* type = other ? other->getTypeGuid() : nullptr;
        return type && *type == kProbeTypeId && *static_cast<const int*>(other->getDataPtr()) == key_;
    }
    // Built from the key alone, as equality is, so equal probes have equal hashes.
    size_t hashCode() override { return static_cast<size_t>(key_); }
    const GUID* getTypeGuid() override { return &kProbeTypeId; }

private:
    int key_;
};

// The returned pointer owns the probe. In calls like Value(makeProbe(7).get()) it is a temporary
// that lets go at the end of the statement, so the Value has to hold a reference of its own.
core::ComPtr<core::IValue> makeProbe(int key)
{
    core::ComPtr<core::IValue> probe;
    // The key is passed on to ProbeObject's constructor. EXPECT is used since the function returns
    // a value.
    EXPECT_EQ(core::create_plain<ProbeObject>(core::IValue::iid, probe.putVoid(), key), S_OK);
    return probe;
}

Value number(const char16_t* text) { return Value(core::Numeric::fromString(text)); }

TEST(ValueTest, DefaultIsUndefinedAndNotDefined)
{
    Value v;
    EXPECT_TRUE(v.isUndefined());
    EXPECT_EQ(v.typeCode(), core::TypeCode::Undefined);
    // Only the undefined value counts as not defined; null and the empty string are both defined.
    EXPECT_FALSE(core::defined(v));
    EXPECT_TRUE(core::defined(Value::null()));
    EXPECT_TRUE(core::defined(Value(u"")));
}

// One row of expected conversions. The presentation is what the getString without arguments gives;
// the has... fields are what the forms with an out parameter return. The two can differ: a type
// and an object have a presentation but no string reading.
struct ConversionCase {
    const char* name;
    Value value;
    std::u16string presentation;
    bool hasStringReading;
    bool hasNumber;
    const char16_t* numberText;  // when hasNumber
    bool hasBoolean;
    bool booleanValue;  // when hasBoolean; also what the lenient getBoolean gives
};

// Some rows mark limits between kinds. The text " 1e3 " keeps its spaces as a string yet reads as
// the number 1000, and it has no boolean, although numbers do. The number -12.50 loses its
// trailing zero. An empty date is presented as empty text.
std::vector<ConversionCase> conversionCases()
{
    return {
        {"undefined", Value(), u"", true, false, nullptr, false, false},
        {"null", Value::null(), u"", true, false, nullptr, false, false},
        {"true", Value(true), u"true", true, false, nullptr, true, true},
        {"false", Value(false), u"false", true, false, nullptr, true, false},
        {"number", number(u"-12.50"), u"-12.5", true, true, u"-12.5", true, true},
        {"zero", number(u"0"), u"0", true, true, u"0", true, false},
        {"storedOne", Value(core::Numeric(1)), u"1", true, true, u"1", true, true},
        {"numericText", Value(u" 1e3 "), u" 1e3 ", true, true, u"1000", false, false},
        {"plainText", Value(u"abc"), u"abc", true, false, nullptr, false, false},
        {"emptyText", Value(u""), u"", true, false, nullptr, false, false},
        {"date", Value(core::Date(2024, 2, 29, 13, 5, 7)), u"2024-02-29T13:05:07", true, false, nullptr, false, false},
        {"emptyDate", Value(core::Date()), u"", true, false, nullptr, false, false},
        {"type", Value::ofType(core::kNumberTypeId), u"{B0BE78F2-0EE6-4D31-A3BB-77DD32BA5BEC}", false, false, nullptr, false,
         false},
        {"object", Value(makeProbe(7).get()), u"probe", false, true, u"7", false, false},
    };
}

TEST(ValueTest, ConversionsByKind)
{
    for (const ConversionCase& c : conversionCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.getString(), c.presentation);

        // A marker that must survive when there is no string reading, showing that a failed
        // conversion leaves the caller's variable alone.
        std::u16string reading = u"untouched";
        EXPECT_EQ(c.value.getString(reading), c.hasStringReading);
        EXPECT_EQ(reading, c.hasStringReading ? c.presentation : u"untouched");

        core::Numeric n;
        // Ends the test on a mismatch, so n is not compared when nothing was read into it.
        ASSERT_EQ(c.value.getNumeric(n), c.hasNumber);
        if (c.hasNumber) {
            EXPECT_EQ(n.toString(), c.numberText);
            EXPECT_EQ(c.value.getNumeric().toString(), c.numberText);
        } else {
            EXPECT_THROW(c.value.getNumeric(), core::Exception);
        }

        // Starts as the opposite of the expected answer, so a getBoolean that reported success
        // without writing would be caught.
        bool flag = !c.booleanValue;
        EXPECT_EQ(c.value.getBoolean(flag), c.hasBoolean);
        if (c.hasBoolean) {
            EXPECT_EQ(flag, c.booleanValue);
        }
        // The form without arguments does not throw, unlike getNumeric: it gives false where there
        // is no boolean reading.
        EXPECT_EQ(c.value.getBoolean(), c.booleanValue);
    }
}

TEST(ValueTest, StoredOneReadsTrue)
{
    // Any number other than zero reads true, negative ones too. The 0.5 below would read false if
    // the number were first cut to an integer.
    for (int stored : {1, 2, -1}) EXPECT_TRUE(Value(core::Numeric(stored)).getBoolean()) << stored;
    EXPECT_TRUE(number(u"0.5").getBoolean());
    EXPECT_FALSE(Value(core::Numeric(0)).getBoolean());
    EXPECT_FALSE(Value(u"true").getBoolean());  // a string is not a boolean
}

TEST(ValueTest, DatesConvertOnlyFromDates)
{
    core::Date d(1999, 12, 31);
    EXPECT_EQ(Value(d).getDate(), d);
    EXPECT_THROW(Value(u"1999-12-31").getDate(), core::Exception);
    // Given a known date first, to show that a refused conversion does not overwrite it.
    core::Date out = d;
    EXPECT_FALSE(Value(core::Numeric(3)).getDate(out));
    EXPECT_EQ(out, d);
}

TEST(ValueTest, EqualityAndHash)
{
    // Shared by several rows, so that the same object, another object with the same key and one
    // with a different key are told apart.
    core::ComPtr<core::IValue> probe = makeProbe(3);
    struct Case {
        const char* name;
        Value a;
        Value b;
        bool equal;
    } cases[] = {
        {"undefined", Value(), Value(), true},
        {"null", Value::null(), Value::null(), true},
        {"undefinedVsNull", Value(), Value::null(), false},
        {"normalisedNumbers", number(u"1.50"), number(u"1.5"), true},
        {"differentNumbers", number(u"1"), number(u"2"), false},
        {"numberVsText", number(u"1"), Value(u"1"), false},
        {"numberVsBoolean", number(u"1"), Value(true), false},
        {"texts", Value(u"Abc"), Value(std::u16string(u"Abc")), true},
        {"textCase", Value(u"Abc"), Value(u"abc"), false},
        {"dates", Value(core::Date(2000, 1, 2)), Value(core::Date(2000, 1, 2)), true},
        {"types", Value::ofType(core::kStringTypeId), Value::ofType(core::kStringTypeId), true},
        {"otherTypes", Value::ofType(core::kStringTypeId), Value::ofType(core::kNumberTypeId), false},
        {"sameObject", Value(probe.get()), Value(probe.get()), true},
        {"equalObjects", Value(probe.get()), Value(makeProbe(3).get()), true},
        {"otherObjects", Value(probe.get()), Value(makeProbe(4).get()), false},
        {"objectVsNumber", Value(probe.get()), number(u"3"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.equals(c.b), c.equal);
        // Equality must not depend on the side. It matters most for the object and number row,
        // where different kinds do the comparing.
        EXPECT_EQ(c.b.equals(c.a), c.equal);
        // Hashes are compared only for equal values, because unequal ones may share a hash.
        if (c.equal) {
            EXPECT_EQ(c.a.hash(), c.b.hash());
        }
    }
}

TEST(ValueTest, ObjectValueHoldsACountedReference)
{
    core::ComPtr<core::IValue> probe = makeProbe(1);
    // Release returns the references left, so taking one and dropping it again reads the count
    // without changing it.
    probe->AddRef();
    uint32_t alone = probe->Release();
    {
        // The value and its copy hold one reference each, so if alone is 1 the count inside this
        // block is 3. Both are gone when the block ends, and the count must be back to alone.
        Value held(probe.get());
        Value copy = held;
        EXPECT_EQ(copy.getIValue(), probe.get());
        probe->AddRef();
        EXPECT_EQ(probe->Release(), alone + 2);
    }
    probe->AddRef();
    EXPECT_EQ(probe->Release(), alone);
    // A null object pointer makes an undefined value, not an object value with nothing in it.
    EXPECT_TRUE(Value(static_cast<core::IValue*>(nullptr)).isUndefined());
}

TEST(ValueTest, SettersReplaceTheKind)
{
    Value v(u"text");
    // The same variable passes from string to number, type, null and undefined, so each setter has
    // to discard the content of the kind before it.
    v.setNumeric(core::Numeric(5));
    EXPECT_TRUE(v.isNumber());
    v.setType(core::kDateTypeId);
    GUID id;
    ASSERT_TRUE(v.getTypeId(id));
    EXPECT_EQ(id, core::kDateTypeId);
    v.setNull();
    EXPECT_TRUE(v.isNull());
    // Only a value that holds a type has a type id to give; null refuses, though it has a type of
    // its own.
    EXPECT_FALSE(v.getTypeId(id));
    v.clear();
    EXPECT_TRUE(v.isUndefined());
}

TEST(GenericValueTest, TypeOfEachKind)
{
    // The clsid is the type of the value itself. A value holding the colour type therefore reports
    // the type for types, not the colour's id, and an object reports the id its getTypeGuid gives.
    struct Case {
        const char* name;
        core::GenericValue value;
        core::TypeCode code;
        GUID clsid;
    } cases[] = {
        {"undefined", Value(), core::TypeCode::Undefined, core::kUndefinedTypeId},
        {"null", Value::null(), core::TypeCode::Null, core::kNullTypeId},
        {"boolean", Value(true), core::TypeCode::Boolean, core::kBooleanTypeId},
        {"number", Value(core::Numeric(2)), core::TypeCode::Number, core::kNumberTypeId},
        {"string", Value(u"s"), core::TypeCode::String, core::kStringTypeId},
        {"date", Value(core::Date()), core::TypeCode::Date, core::kDateTypeId},
        {"type", Value::ofType(core::kColorTypeId), core::TypeCode::Type, core::kTypeTypeId},
        {"object", Value(makeProbe(1).get()), core::TypeCode::Object, kProbeTypeId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.type().getTypeCode(), c.code);
        EXPECT_EQ(c.value.type().getCLSID(), c.clsid);
    }
    // The code's number is fixed here because the stream form stores it as an integer.
    EXPECT_EQ(static_cast<int>(core::TypeCode::Undefined), 0);
}

TEST(GenericValueTest, AssignCopiesTheValue)
{
    core::GenericValue v;
    v.assign(Value(u"x"));
    EXPECT_TRUE(v.equals(Value(u"x")));
}

// Writes the value and reads it into a new one. The check for the end of the stream shows that
// deserialize takes the whole list, closing mark included, so a value after it could be read next.
core::GenericValue roundTrip(const core::GenericValue& value)
{
    core::ListOutStream out;
    value.serialize(out);
    core::ListInStream in(out.take());
    core::GenericValue read;
    read.deserialize(in);
    EXPECT_TRUE(in.atEnd());
    return read;
}

TEST(GenericValueTest, ListStreamRoundTrip)
{
    // The samples sit at the edges of the content: a negative number of 38 digits, non-Latin text
    // with a tab, an empty string, the last millisecond of the year 9999 and an empty date.
    const Value values[] = {
        Value(),
        Value::null(),
        Value(true),
        Value(false),
        number(u"-123456789012345678901234567890.12345678"),
        Value(u"Строка\ttext"),
        Value(u""),
        Value(core::Date(9999, 12, 31, 23, 59, 59, 999)),
        Value(core::Date()),
        Value::ofType(core::kBooleanTypeId),
    };
    for (const Value& v : values) {
        SCOPED_TRACE(core::utf16_to_utf8(v.getString()));
        core::GenericValue read = roundTrip(v);
        // The code is compared as well as the value, so a failure shows at once whether the kind
        // or the content was lost.
        EXPECT_EQ(read.typeCode(), v.typeCode());
        EXPECT_TRUE(read.equals(v));
    }
}

TEST(GenericValueTest, ObjectIsWrittenAsItsTypeAndReadsAsUndefined)
{
    core::GenericValue object(Value(makeProbe(1).get()));
    core::ListOutStream out;
    object.serialize(out);
    // Reads the stream item by item to fix its layout: the object's code, then its type id, then
    // the end. The probe's key is not written.
    core::ListInStream in(out.data().data(), out.data().size());
    in.getBeginOfList();
    EXPECT_EQ(in.getInt(), static_cast<int32_t>(core::TypeCode::Object));
    EXPECT_EQ(in.getGUID(), kProbeTypeId);
    in.getEndOfList();
    // The stream holds nothing to rebuild the object from, so reading gives undefined without an
    // error.
    EXPECT_TRUE(roundTrip(object).isUndefined());
}

// A host hands over an embedded workbook as a value holding a compound storage (kind 8).
TEST(GenericValueTest, StorageValueHoldsTheStorageAndIsWrittenAsItsKindAlone)
{
    // Declared before the storages, so it is destroyed after them, when they have released their
    // files in the folder.
    core::TempFolder folder;
    core::ComPtr<core::IStorage> storage, other;
    const std::u16string path = folder.path() + u"/a.xls";
    ASSERT_EQ(core::StgCreateDocfile(path.c_str(), core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE,
                                     0, storage.put()),
              S_OK);
    ASSERT_EQ(core::StgCreateDocfile((folder.path() + u"/b.xls").c_str(),
                                     core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE, 0, other.put()),
              S_OK);
    const Value held = Value::ofStorage(storage.get());
    EXPECT_EQ(held.typeCode(), core::TypeCode::Storage);
    EXPECT_EQ(static_cast<int32_t>(held.typeCode()), 8);
    EXPECT_TRUE(held.isStorage());
    EXPECT_EQ(held.getStorage(), storage.get());
    EXPECT_EQ(Value(held).getStorage(), storage.get());
    // Two values made separately from one storage are equal and share a hash. A second storage,
    // also newly created, is not equal to it, so the comparison goes by the storage and not by its
    // content.
    EXPECT_TRUE(held.equals(Value::ofStorage(storage.get())));
    EXPECT_EQ(held.hash(), Value::ofStorage(storage.get()).hash());
    EXPECT_FALSE(held.equals(Value::ofStorage(other.get())));
    EXPECT_FALSE(held.equals(Value()));
    EXPECT_EQ(held.getString(), u"");
    EXPECT_THROW(held.getNumeric(), core::Exception);
    // As with objects, a null storage gives the undefined value.
    EXPECT_TRUE(Value::ofStorage(nullptr).isUndefined());

    core::GenericValue value(held);
    core::ListOutStream out;
    value.serialize(out);
    core::ListInStream in(out.data().data(), out.data().size());
    in.getBeginOfList();
    EXPECT_EQ(in.getInt(), 8);
    // The list closes right after the code, so neither the storage nor anything about it is
    // written, and reading back gives undefined.
    in.getEndOfList();
    EXPECT_TRUE(roundTrip(value).isUndefined());
}

TEST(GenericValueTest, LaterItemsInTheListAreSkipped)
{
    // Builds {String, "kept", 99, {}}: the value's own two items, then a number and a nested list.
    // The reader has to skip the inner list whole, or its end would be taken for the end of the
    // outer one and atEnd would fail.
    core::ListOutStream out;
    out.putBeginOfList();
    out.putInt(static_cast<int32_t>(core::TypeCode::String));
    out.putString(u"kept");
    out.putInt(99);
    out.putBeginOfList();
    out.putEndOfList();
    out.putEndOfList();
    core::ListInStream in(out.take());
    core::GenericValue read;
    read.deserialize(in);
    EXPECT_TRUE(read.equals(Value(u"kept")));
    EXPECT_TRUE(in.atEnd());
}

TEST(GenericValueTest, HostileStreamsRaiseAndKeepTheValue)
{
    // Each row writes only the items inside the list. Its lambdas capture nothing, which lets them
    // convert to plain function pointers.
    struct Case {
        const char* name;
        void (*write)(core::ListOutStream&);
    } cases[] = {
        {"unknownCode", [](core::ListOutStream& o) { o.putInt(9); }},
        {"negativeCode", [](core::ListOutStream& o) { o.putInt(-1); }},
        {"malformedNumber",
         [](core::ListOutStream& o) {
             // The code is a known one but the text is no number: the stream form takes a point as
             // decimal separator, not a comma.
             o.putInt(static_cast<int32_t>(core::TypeCode::Number));
             o.putString(u"12,5");
         }},
        {"dateOutOfRange",
         [](core::ListOutStream& o) {
             o.putInt(static_cast<int32_t>(core::TypeCode::Date));
             o.putInt64(-1);
         }},
        {"wrongPayload",
         [](core::ListOutStream& o) {
             // The payload must be of the kind the code names; the text "true" is not accepted as
             // a boolean.
             o.putInt(static_cast<int32_t>(core::TypeCode::Boolean));
             o.putString(u"true");
         }},
        {"missingPayload", [](core::ListOutStream& o) { o.putInt(static_cast<int32_t>(core::TypeCode::String)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::ListOutStream out;
        // The list around the items is well formed, so the error can come only from what the row
        // wrote.
        out.putBeginOfList();
        c.write(out);
        out.putEndOfList();
        core::ListInStream in(out.take());
        // Holds a value beforehand to show that a failed read changes nothing: the new content may
        // replace the old only once it has been read without error.
        core::GenericValue v(Value(u"previous"));
        EXPECT_THROW(v.deserialize(in), core::ListStreamException);
        EXPECT_TRUE(v.equals(Value(u"previous")));
    }
    // Unlike the rows above, this stream ends with the list still open, directly after the code
    // for a string.
    core::ListOutStream truncated;
    truncated.putBeginOfList();
    truncated.putInt(static_cast<int32_t>(core::TypeCode::String));
    core::ListInStream in(truncated.take());
    core::GenericValue v;
    EXPECT_THROW(v.deserialize(in), core::ListStreamException);
}

}  // namespace

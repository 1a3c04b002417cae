/*
 * Checks values bound to a domain of permitted types: the value a domain starts with, the
 * conversion on assignment and on reading from a stream, and the comparison with other values.
 * Most tests walk a table of cases, and SCOPED_TRACE puts the name of the row into a failure
 * message. A single-type domain converts what it is given or raises, while an unrestricted one
 * keeps the value as it is, which the later tests use to hold arbitrary values.
 */
#include "core/TypedValue.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/TypeIds.h"
#include "core/Utf.h"

namespace {

using core::TypeDomain;
using core::TypeDomainPattern;
using core::TypedValue;
using core::Value;

// Builds the domain with exactly one type, the case in which a value is converted to that type.
TypeDomain domainOf(const GUID& typeId) { return TypeDomain(TypeDomainPattern(typeId)); }

TEST(TypedValueTest, EmptyValueOfADomain)
{
    // Number, string, boolean and date each have an empty value of their own. Color has none and
    // yields undefined, as do a domain of two types and an unrestricted one, where no single type
    // could be chosen.
    struct Case {
        const char* name;
        TypeDomain domain;
        Value expected;
    } cases[] = {
        {"number", domainOf(core::kNumberTypeId), Value(core::Numeric(0))},
        {"string", domainOf(core::kStringTypeId), Value(u"")},
        {"boolean", domainOf(core::kBooleanTypeId), Value(false)},
        {"date", domainOf(core::kDateTypeId), Value(core::Date())},
        {"color", domainOf(core::kColorTypeId), Value()},
        {"twoTypes", TypeDomain(TypeDomainPattern{core::kNumberTypeId, core::kStringTypeId}), Value()},
        {"anyType", TypeDomain(), Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.domain.emptyValue().equals(c.expected));
        // The type code is checked besides equality, so the result has to be of the right type as
        // well.
        EXPECT_EQ(c.domain.emptyValue().typeCode(), c.expected.typeCode());
        EXPECT_TRUE(TypedValue(c.domain).equals(c.expected));
    }
}

TEST(TypedValueTest, AssignConvertsIntoTheDomain)
{
    const TypeDomain number = domainOf(core::kNumberTypeId);
    const TypeDomain text = domainOf(core::kStringTypeId);
    const TypeDomain flag = domainOf(core::kBooleanTypeId);
    const TypeDomain numberOrDate(TypeDomainPattern{core::kNumberTypeId, core::kDateTypeId});
    struct Case {
        const char* name;
        // A reference, so the domains above must outlive the table. The TypeDomain() of the last
        // row is a temporary whose life is extended to that of the array because the rows are
        // initialized with plain braces; giving Case a constructor would end that.
        const TypeDomain& domain;
        Value in;
        Value expected;
    } cases[] = {
        {"numberStays", number, Value(core::Numeric(5)), Value(core::Numeric(5))},
        {"numericText", number, Value(u" 12.5 "), Value(core::Numeric::fromString(u"12.5"))},
        {"booleanToNumber", number, Value(true), Value(core::Numeric(1))},
        {"undefinedToZero", number, Value(), Value(core::Numeric(0))},
        {"nullToZero", number, Value::null(), Value(core::Numeric(0))},
        {"numberToText", text, Value(core::Numeric::fromString(u"-0.25")), Value(u"-0.25")},
        {"booleanToText", text, Value(false), Value(u"false")},
        {"numberToBoolean", flag, Value(core::Numeric(2)), Value(true)},
        {"dateStaysInTwoTypes", numberOrDate, Value(core::Date(2001, 1, 1)), Value(core::Date(2001, 1, 1))},
        {"textToFirstConvertible", numberOrDate, Value(u"7"), Value(core::Numeric(7))},
        {"undefinedInTwoTypes", numberOrDate, Value(), Value()},
        {"anyTypeKeepsTheValue", TypeDomain(), Value(u"x"), Value(u"x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypedValue typed(c.domain);
        // A value whose type is already permitted stays, such as the date in the two-type domain.
        // Otherwise it is converted: the text " 12.5 " loses its spaces and becomes 12.5.
        // Undefined becomes 0 in the number domain but stays undefined where two types are
        // permitted.
        typed.assign(c.in);
        EXPECT_TRUE(typed.equals(c.expected)) << core::utf16_to_utf8(typed.getString());
        EXPECT_EQ(typed.value().typeCode(), c.expected.typeCode());
    }
}

TEST(TypedValueTest, FailedConversionRaisesAndKeepsThePreviousValue)
{
    struct Case {
        const char* name;
        TypeDomain domain;
        Value in;
    } cases[] = {
        {"textToNumber", domainOf(core::kNumberTypeId), Value(u"abc")},
        {"textToDate", domainOf(core::kDateTypeId), Value(u"2001-01-01")},
        {"typeToString", domainOf(core::kStringTypeId), Value::ofType(core::kNumberTypeId)},
        {"numberToColor", domainOf(core::kColorTypeId), Value(core::Numeric(1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypedValue typed(c.domain);
        // Here this is the empty value of the domain, for example 0 for "textToNumber", and the
        // failed assignment must leave it there.
        Value before = typed.value();
        EXPECT_THROW(typed.assign(c.in), core::Exception);
        EXPECT_TRUE(typed.equals(before));
    }
}

TEST(TypedValueTest, EqualityComparesValues)
{
    TypedValue a(domainOf(core::kNumberTypeId), Value(core::Numeric(3)));
    // The domains of a and b differ, but equality looks at the held values only. Types do count:
    // the number 3 is not equal to the text "3".
    TypedValue b(TypeDomain(), Value(core::Numeric(3)));
    EXPECT_TRUE(a.equals(b));
    EXPECT_TRUE(a.equals(Value(core::Numeric(3))));
    EXPECT_FALSE(a.equals(Value(u"3")));
    EXPECT_EQ(a.getString(), u"3");
}

TEST(TypedValueTest, ListStreamReadConvertsIntoTheDomain)
{
    core::ListOutStream out;
    // The text "42" is written from an unrestricted value. The reader keeps its own domain, so the
    // text arrives as the number 42.
    TypedValue(TypeDomain(), Value(u"42")).serialize(out);
    core::ListInStream in(out.take());
    TypedValue read(domainOf(core::kNumberTypeId));
    read.deserialize(in);
    EXPECT_TRUE(read.equals(Value(core::Numeric(42))));
}

TEST(TypedValueTest, IsFilled)
{
    // Filled does not mean different from the default: false counts as filled although 0 and the
    // empty string do not, and a single space is enough. The "date" row lies just one second into
    // its day.
    struct Case {
        const char* name;
        Value value;
        bool filled;
    } cases[] = {
        {"undefined", Value(), false},
        {"null", Value::null(), false},
        {"emptyString", Value(u""), false},
        {"spaces", Value(u" "), true},
        {"zero", Value(core::Numeric(0)), false},
        {"number", Value(core::Numeric::fromString(u"0.001")), true},
        {"emptyDate", Value(core::Date()), false},
        {"date", Value(core::Date(1, 1, 1, 0, 0, 1)), true},
        {"false", Value(false), true},
        {"true", Value(true), true},
        {"type", Value::ofType(core::kNumberTypeId), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unrestricted domain hands each value on unconverted, so undefined and null are
        // tested as such.
        EXPECT_EQ(core::value_is_filled_ext(TypedValue(TypeDomain(), c.value)), c.filled);
    }
}

}  // namespace

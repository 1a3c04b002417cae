// The conditions of style maps as a table of condition, content and result.
#include <gtest/gtest.h>

#include <string>

#include "import/ods/numbers/OdsMapConditions.h"

namespace tabra::ods::test {
namespace {

// Two tables drive matchCellContentCondition and matchValueCondition, each row giving a condition,
// a cell's content and whether the one holds for the other. A condition that cannot be read is
// expected to be false and not an error, and that goes for the negated forms too. Rows are checked
// with EXPECT, so a failing row does not hide those after it, and describe() names the row in the
// message.
struct ConditionCase {
    const char16_t* condition;
    const char16_t* content;
    bool holds;
};

// Gives for instance "value()<0 for -1". Characters outside ASCII become "?", so the message stays
// plain text. Both pointers must be set and end in a zero, as the loop runs up to it.
std::string describe(const ConditionCase& c)
{
    std::string out;
    for (const char16_t* p : {c.condition, u" for ", c.content})
        for (; *p; ++p) out += static_cast<char>(*p < 0x80 ? *p : '?');
    return out;
}

TEST(OdsMapConditions, CellContent)
{
    // Numbers compare by value: 5.0 equals 5, and 1500 meets >=1.5E3. A minus right after the
    // operator belongs to the operand, so -1.5 is greater than -2. The operand true is met by 1 as
    // well as by true. Text carries its quotes on both sides: "a" comes before "b", while a bare a
    // is no text and does not match.
    const ConditionCase cases[] = {
        {u"cell-content()>5", u"7", true},
        {u"cell-content()>5", u"5", false},
        {u"cell-content()>5", u"-7", false},
        {u"cell-content()<0", u"-3", true},  // a signed content is a number
        {u"cell-content()>-2", u"-1.5", true},
        {u"cell-content()>=1.5E3", u"1500", true},
        {u"cell-content()<=5", u"5", true},  // "<=" before "<": the operand is 5, not "=5"
        {u"cell-content()<=5", u"6", false},
        {u"cell-content()!=5", u"5", false},
        {u"cell-content()=5", u"5.0", true},
        {u"cell-content()=true", u"true", true},
        {u"cell-content()=true", u"1", true},
        {u"cell-content()=true", u"false", false},
        {u"cell-content()=true", u"0", false},
        {u"cell-content()!=true", u"0", true},
        {u"cell-content()<\"b\"", u"\"a\"", true},
        {u"cell-content()<\"b\"", u"a", false},
        {u"cell-content()=\"ab\"", u"\"ab\"", true},
        {u"cell-content()>\"ab\"", u"\"a\"", false},  // the shorter text comes first
        {u"cell-content()< 5", u"3", false},          // the operand is untrimmed: no number
        {u"cell-content()", u"3", false},
        {u"cell-content()~5", u"3", false},
        {u"cell-content-is-between(1,5)", u"1", true},
        {u"cell-content-is-between(1,5)", u"3", true},
        {u"cell-content-is-between(1,5)", u"5", true},
        {u"cell-content-is-between(1,5)", u"0", false},
        {u"cell-content-is-between(1,5)", u"6", false},
        {u"cell-content-is-between(-5,-1)", u"-3", true},
        {u"cell-content-is-not-between(1,5)", u"0", true},
        {u"cell-content-is-not-between(1,5)", u"6", true},
        {u"cell-content-is-not-between(1,5)", u"3", false},
        {u"cell-content-is-not-between(1,5)", u"1", false},  // a bound is between, not outside
        {u"cell-content-is-not-between(1,5)", u"5", false},
        {u"cell-content-is-not-between(10,20)", u"10", false},
        {u"cell-content-is-not-between(10,20)", u"25", true},
        {u"cell-content-is-not-between(10,20)", u"15", false},
        {u"cell-content-is-between(1, 5)", u"3", false},  // " 5" is no number
        {u"cell-content-is-between(1,3,5)", u"4", true},  // the bounds are 3 and 5
        {u"cell-content-is-between(1,3,5)", u"2", false},
        {u"cell-content-is-between(\"a\",\"c\")", u"\"b\"", true},
        {u"cell-content-is-between(\"a\",\"c\")", u"\"d\"", false},
        {u"cell-content-is-between(1,5", u"3", false},  // no closing parenthesis: ignored
        {u"cell-content-is-not-between(1,5", u"9", false},
        {u"cell-content-is-between(", u"3", false},
        {u"cell-content-is-between(5)", u"3", false},  // one bound only
        {u"is-true-formula(1)", u"1", false},
        {u"", u"1", false},
    };
    for (const ConditionCase& c : cases) EXPECT_EQ(matchCellContentCondition(c.condition, c.content), c.holds) << describe(c);
}

TEST(OdsMapConditions, Value)
{
    // A missing map is no match, so a caller may pass null.
    EXPECT_FALSE(matchValueCondition(nullptr, u"1"));
    // The prefix alone has no operator or operand to test and does not hold, nor does a condition
    // shorter than the prefix, such as "valu".
    const ConditionCase cases[] = {
        {u"value()<0", u"-1", true},
        {u"value()<0", u"-3", true},
        {u"value()<0", u"0.5", false},
        {u"value()>0", u"12", true},
        {u"value()>=0", u"0", true},
        {u"value()>=0", u"12.5", true},
        {u"value()>=0", u"-3", false},
        {u"value()=0", u"0", true},
        {u"value()!=0", u"-0.25", true},
        {u"value()", u"1", false},
        {u"valu", u"1", false},
        {u"", u"1", false},
        {u"cell-content()>0", u"1", false},  // a data style's condition begins with value()
    };
    for (const ConditionCase& c : cases) {
        // A new record for each row, so nothing carries over from the row before; only the
        // condition is set.
        OdsStyleMapRecord map;
        map.condition = c.condition;
        EXPECT_EQ(matchValueCondition(&map, c.content), c.holds) << describe(c);
    }
}

}  // namespace
}  // namespace tabra::ods::test

// The names and values of template parameters: one value per name, names equal without regard to
// case fold together, and a refresh keeps the surviving names in their order with their values.
#include "component/parameters/TemplateParameterList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tabra {
namespace {

using Names = std::vector<std::u16string>;

// Adds the names in the given order and ignores the result of add, so a name that folds into an
// earlier one is dropped silently.
TemplateParameterList listOf(const Names& names)
{
    TemplateParameterList list;
    for (const std::u16string& name : names) list.add(name);
    return list;
}

TEST(TemplateParameterListTest, NamesFoldTogetherWithoutRegardToCase)
{
    TemplateParameterList list = listOf({u"Sum", u"Итог"});
    // A repeated name is refused and the first spelling stays.
    EXPECT_FALSE(list.add(u"SUM"));
    EXPECT_FALSE(list.add(u"итог"));
    EXPECT_EQ(list.names(), (Names{u"Sum", u"Итог"}));
    EXPECT_EQ(list.find(u"sum"), 0u);
    EXPECT_EQ(list.find(u"ИТОГ"), 1u);
    EXPECT_FALSE(list.find(u"Su").has_value());
    EXPECT_TRUE(list.assign(u"sUm", core::Value(u"x")));
    EXPECT_EQ(list.valueAt(0)->getString(), u"x");
    // A name that was added but not assigned holds Undefined; a missing one would give a null
    // pointer instead.
    EXPECT_TRUE(list.valueOf(u"итог")->isUndefined());
    // Assigning does not create names: an unknown name and the index 2, one past the end, both
    // return false and the list keeps its two values.
    EXPECT_FALSE(list.assign(u"Other", core::Value(u"y")));
    EXPECT_FALSE(list.assignAt(2, core::Value(u"y")));
    EXPECT_EQ(list.valueAt(2), nullptr);
    EXPECT_EQ(list.values().size(), 2u);
}

TEST(TemplateParameterListTest, SyncKeepsSurvivorsInOrderThenAppendsNewNamesSorted)
{
    struct Case {
        Names before;
        Names other;
        Names after;
    };
    // In the first case B is dropped, C and A keep their order and spelling though the other list
    // says c and a, then d and z follow sorted. In the third, B folds into the earlier b.
    const Case cases[] = {
        {{u"B", u"C", u"A"}, {u"a", u"z", u"c", u"d"}, {u"C", u"A", u"d", u"z"}},
        {{u"X"}, {}, {}},
        {{}, {u"b", u"A", u"B"}, {u"A", u"b"}},
        {{u"Same", u"Other"}, {u"OTHER", u"same"}, {u"Same", u"Other"}},
    };
    for (const Case& c : cases) {
        TemplateParameterList list = listOf(c.before);
        // The value is made from the name, B giving B!, so a value that moved to another name
        // would show.
        for (size_t i = 0; i < c.before.size(); ++i) list.assignAt(i, core::Value(c.before[i] + u"!"));
        list.syncNamesWith(c.other);
        EXPECT_EQ(list.names(), c.after);
        EXPECT_EQ(list.values().size(), c.after.size());
        // Survivors keep their values; new names start Undefined.
        for (const std::u16string& name : list.names()) {
            // An exact comparison is enough, because survivors keep their old spelling.
            const bool survived = std::find(c.before.begin(), c.before.end(), name) != c.before.end();
            EXPECT_EQ(list.valueOf(name)->getString(), survived ? name + u"!" : u"");
            EXPECT_EQ(list.valueOf(name)->isUndefined(), !survived);
        }
    }
}

TEST(TemplateParameterListTest, CopyingValuesTakesOnlyNamesBothHave)
{
    TemplateParameterList list = listOf({u"Sum", u"Kept"});
    list.assign(u"Kept", core::Value(u"mine"));
    TemplateParameterList::ValueMap other;
    other.emplace(u"SUM", core::Value(core::Numeric(5)));
    other.emplace(u"Extra", core::Value(u"ignored"));
    // Sum takes 5 from SUM, Kept is absent from the map and stays as it was, and Extra is not
    // added.
    list.copyValuesFrom(other);
    EXPECT_EQ(list.valueOf(u"Sum")->getNumeric(), core::Numeric(5));
    EXPECT_EQ(list.valueOf(u"Kept")->getString(), u"mine");
    EXPECT_EQ(list.valueOf(u"Extra"), nullptr);
}

}  // namespace
}  // namespace tabra

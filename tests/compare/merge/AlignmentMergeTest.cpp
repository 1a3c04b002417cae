// Two alignments of one base merged into one list: deletions by either version win, insertions
// stand at their place, and where both insert at one place the caller's rule decides. The rule
// for single values and for a cell's contents, property by property.
#include <gtest/gtest.h>

#include <string>

#include "compare/merge/AlignmentMerge.h"
#include "compare/merge/ThreeWayRule.h"
#include "core/LocalWString.h"
#include "model/content/ContentRecord.h"

namespace tabra {
namespace {

std::string merged(const std::vector<int>& base, const std::vector<int>& second, const std::vector<int>& third)
{
    const auto equal = [](int a, int b) { return a == b; };
    const auto entries = mergeAlignments(alignSequences(base, second, equal), alignSequences(base, third, equal),
                                         [](MergedList<int>& list, int s, int t) {
                                             list.fromSecond(s);
                                             if (s != t) list.fromThird(t);
                                         });
    std::string out;
    for (const auto& entry : entries) {
        switch (entry.source) {
        case MergeSource::Merged: out += "m" + std::to_string(entry.third); break;
        case MergeSource::SecondVersion: out += "s" + std::to_string(entry.second); break;
        case MergeSource::ThirdVersion: out += "t" + std::to_string(entry.third); break;
        }
        out += " ";
    }
    return out;
}

TEST(AlignmentMergeTest, DeletionsWinAndInsertionsStandAtTheirPlace)
{
    const struct {
        std::vector<int> second, third;
        const char* expected;
    } cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, "m1 m2 m3 m4 "},
        {{1, 9, 2, 3, 4}, {1, 2, 4}, "m1 s9 m2 m4 "},
        {{1, 3, 4}, {1, 2, 3, 8, 4}, "m1 m3 t8 m4 "},
        {{1, 5, 2, 3, 4}, {1, 6, 2, 3, 4}, "m1 s5 t6 m2 m3 m4 "},
        {{1, 5, 2, 3, 4}, {1, 5, 2, 3, 4}, "m1 s5 m2 m3 m4 "},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7}, "m1 m2 m3 m4 s5 t7 s6 "},
        {{}, {1, 2, 3, 4}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(merged({1, 2, 3, 4}, c.second, c.third), c.expected);
}

TEST(ThreeWayRuleTest, PresenceAndValueDecideWhatIsWritten)
{
    const auto pick = [](const int* b, const int* s, const int* t) { return pickThreeWay(b, s, t, std::equal_to<>()); };
    const int one = 1;
    const int two = 2;
    const int three = 3;
    EXPECT_EQ(pick(nullptr, &two, nullptr), Pick::Second);    // added by the second only
    EXPECT_EQ(pick(&one, &one, nullptr), Pick::Nothing);      // removed by the third
    EXPECT_EQ(pick(nullptr, &two, &three), Pick::Third);      // added by the third
    EXPECT_EQ(pick(&one, &two, &one), Pick::Second);          // changed by the second only
    EXPECT_EQ(pick(&one, nullptr, &one), Pick::Nothing);      // removed by the second only
    EXPECT_EQ(pick(&one, &two, &three), Pick::Third);         // changed by both
}

// A cell's content with a text; an empty detail leaves it out.
ContentRecord content(const char16_t* value, const char16_t* note, const char16_t* detail)
{
    ContentRecord record;
    record.setText(core::LocalWString(u"#", u"text"));
    record.setValue(core::Value(value));
    record.setNote(core::LocalWString(u"#", note));
    if (*detail) record.setDetailParameter(detail);
    return record;
}

TEST(ThreeWayRuleTest, EachContentPropertyTakesTheVersionThatChangedIt)
{
    const ContentRecord base = content(u"v", u"n", u"d");
    const struct {
        const char* name;
        ContentRecord second, third;
        const char16_t *value, *note, *detail;
    } cases[] = {
        {"the third changes the note alone", base, content(u"v", u"N", u"d"), u"v", u"N", u"d"},
        {"the third removes the detail alone", base, content(u"v", u"n", u""), u"v", u"n", u""},
        {"the second the value, the third the note", content(u"V", u"n", u"d"), content(u"v", u"N", u"d"), u"V", u"N",
         u"d"},
        {"both change the value: the third's", content(u"V", u"n", u"d"), content(u"W", u"n", u"d"), u"W", u"n", u"d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ContentRecord merged = mergeContentRecords(base, c.second, c.third);
        EXPECT_TRUE(merged.getValue().equals(core::Value(c.value)));
        EXPECT_TRUE(merged.getNote().compareExt(core::LocalWString(u"#", c.note), core::LocaleKeySet{}));
        EXPECT_EQ(merged.getDetailParameter(), std::u16string(c.detail));
        EXPECT_EQ(merged.plainText(), u"text");
    }
}

}  // namespace
}  // namespace tabra

// The text primitives of find and replace: matching with no-break spaces and an alternative
// pattern, replacing without searching the replacement again, counting lines, and both over the
// languages of a multilingual string.
#include <gtest/gtest.h>

#include <string>

#include "model/search/SearchFlags.h"
#include "model/search/TextMatch.h"

namespace tabra {
namespace {

// Written as an escape because the character looks like a plain space in the source.
constexpr char16_t kNbsp[] = u"\u00A0";

TEST(TextMatchTest, PlatformFlagsComeFromMatchCaseAndTheTwoLowBits)
{
    EXPECT_EQ(platformFindFlags(0), 0u);
    EXPECT_EQ(platformFindFlags(kSearchMatchCase), 1u);
    EXPECT_EQ(platformFindFlags(kSearchWholeWord), 2u);
    EXPECT_EQ(platformFindFlags(kSearchEntireCell), 4u);
    // The three flags add up to 1 + 2 + 4; the flag for texts has no platform counterpart and must
    // not leak into the result.
    EXPECT_EQ(platformFindFlags(kSearchMatchCase | kSearchWholeWord | kSearchEntireCell | kSearchTexts), 7u);
}

TEST(TextMatchTest, NoBreakSpacesMatchSpacesBothWays)
{
    const std::u16string withNbsp = std::u16string(u"1") + kNbsp + u"000";
    EXPECT_TRUE(matchText(withNbsp, u"1 000", 0, u""));
    EXPECT_TRUE(matchText(u"1 000", withNbsp, 0, u""));
    // The two kinds of space equal each other, but a space is not optional.
    EXPECT_FALSE(matchText(u"1000", u"1 000", 0, u""));
}

TEST(TextMatchTest, TheAlternativeMatchesAsWellAsThePattern)
{
    EXPECT_TRUE(matchText(u"total 1000", u"1 000", 0, u"1000"));
    // An empty alternative means none. Taken as a pattern it would be found in any text.
    EXPECT_FALSE(matchText(u"total 1000", u"1 000", 0, u""));
    EXPECT_FALSE(matchText(u"total", u"x", 0, u"y"));
}

TEST(TextMatchTest, CaseEntireCellAndWholeWordFollowTheFlags)
{
    EXPECT_TRUE(matchText(u"Apple", u"apple", 0, u""));
    EXPECT_FALSE(matchText(u"Apple", u"apple", kSearchMatchCase, u""));
    EXPECT_FALSE(matchText(u"apple pie", u"apple", kSearchEntireCell, u""));
    EXPECT_TRUE(matchText(u"apple", u"apple", kSearchEntireCell, u""));
    // The letters before "apple" belong to the same word, so this is no whole word.
    EXPECT_FALSE(matchText(u"pineapple", u"apple", kSearchWholeWord, u""));
}

TEST(TextMatchTest, ReplaceWithAnAlternativeReplacesBothAndNeverTheReplacement)
{
    EXPECT_EQ(replaceText(u"a 1 000 b 1000 c", u"1 000", 0, u"N", u"1000"), u"a N b N c");
    // The replacement contains the pattern. Searching resumes after the inserted text, so each
    // "cat" grows by one letter and only once.
    EXPECT_EQ(replaceText(u"cat cat", u"cat", 0, u"cats", u"dog"), u"cats cats");
    EXPECT_EQ(replaceText(u"cat dog cat", u"cat", 0, u"cat cat", u""), u"cat cat dog cat cat");
    // An empty replacement deletes each match, and matches that touch are all found.
    EXPECT_EQ(replaceText(u"aaa", u"a", 0, u"", u"b"), u"");
    EXPECT_EQ(replaceText(u"nothing", u"x", 0, u"y", u"z"), u"nothing");
}

TEST(TextMatchTest, LinesAreCountedByTheirEnds)
{
    EXPECT_EQ(countTextLines(u"a\r\nb"), 2u);
    EXPECT_EQ(countTextLines(u""), 1u);
    EXPECT_EQ(countTextLines(u"a\n"), 2u);
    // Four ends make five lines: \n\r counts as two ends, while \r\n above counts as one.
    EXPECT_EQ(countTextLines(u"a\rb\nc\n\r"), 5u);
}

TEST(TextMatchTest, LocalStringsAreSearchedAfterTheStartLanguage)
{
    core::LocalWString text;
    text.setString(u"en", u"red apple");
    text.setString(u"de", u"roter Apfel");
    text.setString(u"ru", u"apple");
    std::u16string language;
    // Without a start language the search begins with the first entry and reports the language of
    // the first match.
    EXPECT_TRUE(findInLocalString(text, u"apple", 0, &language, nullptr, u""));
    EXPECT_EQ(language, u"en");
    const std::u16string en = u"EN";
    // The start language is found without regard to case, and the search begins after it: en is
    // passed over, the German text has no "apple", and ru matches.
    EXPECT_TRUE(findInLocalString(text, u"apple", 0, &language, &en, u""));
    EXPECT_EQ(language, u"ru");
    const std::u16string ru = u"ru";
    // Nothing follows ru, and the search does not go round to en.
    EXPECT_FALSE(findInLocalString(text, u"apple", 0, &language, &ru, u""));
    const std::u16string unknown = u"fr";
    EXPECT_FALSE(findInLocalString(text, u"apple", 0, &language, &unknown, u"")) << "no entry of the language: none after it";
    // The caller may pass null when the language found is of no interest.
    EXPECT_TRUE(findInLocalString(text, u"apfel", 0, nullptr, nullptr, u""));
}

TEST(TextMatchTest, ReplacingInALocalStringChangesEveryLanguageThatMatches)
{
    core::LocalWString text;
    text.setString(u"en", u"red apple");
    text.setString(u"de", u"roter Apfel");
    // One changed language is enough for true; the German text does not match and stays as it was.
    EXPECT_TRUE(replaceInLocalString(text, u"apple", 0, u"pear", u""));
    EXPECT_EQ(text.getString(u"en"), u"red pear");
    EXPECT_EQ(text.getString(u"de"), u"roter Apfel");
    EXPECT_FALSE(replaceInLocalString(text, u"plum", 0, u"pear", u""));
}

}  // namespace
}  // namespace tabra

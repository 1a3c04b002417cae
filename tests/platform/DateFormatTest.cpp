// The date names of locales, their own date forms and ICU patterns, and the locale that stands in
// for one without names.
#include "core/DateFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Settings.h"

namespace core {
namespace {

TEST(DateFormatTest, NamesOfMonthsWeekdaysQuartersAndDayHalves)
{
    // The last argument of monthName picks the form that stands alone. English spells both forms
    // alike, so the difference shows in the Russian checks below: "марта" is the form used next to
    // a day, "март" the name by itself.
    const DateFormat english("en_US");
    EXPECT_EQ(english.monthName(3, DateFormat::Width::Full, false), u"March");
    EXPECT_EQ(english.monthName(12, DateFormat::Width::Short, true), u"Dec");
    EXPECT_EQ(english.weekdayName(1, DateFormat::Width::Full), u"Monday");
    EXPECT_EQ(english.weekdayName(7, DateFormat::Width::Short), u"Sun");
    EXPECT_EQ(english.quarterName(4), u"4th quarter");
    EXPECT_EQ(english.dayHalfName(false), u"AM");
    EXPECT_EQ(english.dayHalfName(true), u"PM");

    const DateFormat russian("ru_RU");
    EXPECT_EQ(russian.monthName(3, DateFormat::Width::Full, false), u"марта");
    EXPECT_EQ(russian.monthName(3, DateFormat::Width::Full, true), u"март");
    EXPECT_EQ(russian.weekdayName(3, DateFormat::Width::Full), u"среда");
}

TEST(DateFormatTest, ALocaleWithoutNamesTakesTheProcessLanguages)
{
    // These three expectations hold while the process language is English, which is the state this
    // test starts from. The 100,000-character name checks that an overlong locale falls back in
    // the same way.
    EXPECT_EQ(DateFormat("xx_YY").localeName(), "en_US");
    EXPECT_EQ(DateFormat("").localeName(), "en_US");
    EXPECT_EQ(DateFormat(std::string(100000, 'x')).localeName(), "en_US");
    // The language belongs to settings shared by the whole process, so it is put back at the end.
    // The checks between are EXPECT, which do not leave the test early and skip that.
    const int saved = settings().language();
    settings().setLanguage(kLanguageRussian);
    EXPECT_EQ(DateFormat().localeName(), "ru_RU");
    EXPECT_EQ(DateFormat().monthName(1, DateFormat::Width::Full, true), u"январь");
    settings().setLanguage(saved);
}

TEST(DateFormatTest, IcuPatternsAndTheLocalesOwnForms)
{
    const Date date(2024, 3, 5, 14, 7, 9);
    // In an ICU pattern LLLL is the month name that stands alone, hence "март" and not "марта" for
    // Russian below.
    EXPECT_EQ(DateFormat("en_US").format(date, u"EEE, LLLL d"), u"Tue, March 5");
    EXPECT_EQ(DateFormat("ru_RU").format(date, u"LLLL"), u"март");
    EXPECT_EQ(DateFormat("ru_RU").formatInStyle(date, DateFormat::Style::Short, DateFormat::Style::None), u"05.03.2024");
    EXPECT_EQ(DateFormat("en_US").formatInStyle(date, DateFormat::Style::Long, DateFormat::Style::None), u"March 5, 2024");
}

}  // namespace
}  // namespace core

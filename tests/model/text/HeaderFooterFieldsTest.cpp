// Field markers of header and footer texts expanded for a page: page number, number of pages,
// date and time, in English and Russian, and every other marker left as written.
#include <gtest/gtest.h>

#include <string>

#include "core/Date.h"
#include "core/Utf.h"
#include "model/text/HeaderFooterFields.h"

namespace tabra {
namespace {

TEST(HeaderFooterFieldsTest, MarkersBecomeTheirValuesAndOthersStayAsWritten)
{
    const core::Date march(2024, 3, 5, 9, 5, 7);
    const struct {
        const char16_t* text;
        int32_t page;
        int32_t total;
        const char16_t* expected;
    } cases[] = {
        {u"", 1, 1, u""},
        {u"no markers [ & ]", 1, 1, u"no markers [ & ]"},
        {u"Page [&PageNumber] of [&PagesTotal]", 3, 5, u"Page 3 of 5"},
        {u"Page [&PageNumber] of [&PagesTotal]", 12, 5, u"Page 12 of 5"},
        {u"Стр. [&НомерСтраницы] из [&СтраницВсего]", 3, 5, u"Стр. 3 из 5"},
        {u"[&PageNumber]/[&СтраницВсего]", 2, 9, u"2/9"},
        {u"[&PageNumber][&PageNumber]", 7, 9, u"77"},
        {u"[&pagenumber] [& PageNumber] [&Author] [&PageNumber", 7, 9,
         u"[&pagenumber] [& PageNumber] [&Author] [&PageNumber"},
        {u"[&PageNumber]", -2, 0, u"-2"},
        {u"[&Date] [&Time]", 1, 1, u" 5.03.2024  9:05:07"},
        {u"[&Дата] [&Время]", 1, 1, u" 5.03.2024  9:05:07"},
    };
    for (const auto& c : cases) {
        std::u16string text = c.text;
        expandHeaderFooterFields(text, c.page, c.total, march);
        EXPECT_EQ(text, c.expected) << core::utf16_to_utf8(c.text);
    }
}

TEST(HeaderFooterFieldsTest, DatesAndTimesPadTheDayAndTheHourWithABlank)
{
    const struct {
        core::Date date;
        const char16_t* expected;
    } cases[] = {
        {core::Date(2025, 1, 1), u" 1.01.2025 0:00:00"},
        {core::Date(2025, 12, 31, 23, 59, 0), u"31.12.202523:59:00"},
    };
    for (const auto& c : cases) {
        std::u16string text = u"[&Date][&Time]";
        expandHeaderFooterFields(text, 1, 1, c.date);
        EXPECT_EQ(text, c.expected);
    }
}

}  // namespace
}  // namespace tabra

// Field markers of header and footer texts as field codes, literal text with its "&" doubled.
#include "model/export/HeaderFooterFieldCodes.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra {
namespace {

TEST(HeaderFooterFieldCodesTest, TextIsCutAtMarkers)
{
    struct Case {
        std::u16string text;
        std::vector<std::u16string> parts;
    };
    const Case cases[] = {
        {u"", {}},
        {u"plain", {u"plain"}},
        {u"R&D [&PageNumber] of [&PagesTotal]", {u"R&D ", u"[&PageNumber]", u" of ", u"[&PagesTotal]"}},
        {u"[&Date][&Time]", {u"[&Date]", u"[&Time]"}},
        {u"a [&open", {u"a ", u"[&open"}},  // no closing "]": to the end
        {u"[&a [&b] c", {u"[&a [&b]", u" c"}},  // a marker runs to the next "]"
    };
    for (const Case& c : cases) EXPECT_EQ(splitHeaderFooterFields(c.text), c.parts) << core::utf16_to_utf8(c.text);
}

TEST(HeaderFooterFieldCodesTest, MarkersBecomeFieldCodesAndLiteralAmpersandsAreDoubled)
{
    struct Case {
        std::u16string text;
        std::u16string codes;
    };
    const Case cases[] = {
        {u"R&D [&PageNumber] of [&PagesTotal]", u"R&&D &P of &N"},
        {u"Page [&PageNumber]", u"Page &P"},
        {u"[&НомерСтраницы] / [&СтраницВсего]", u"&P / &N"},
        {u"[&Date] [&Time]", u"&D &T"},
        {u"[&Дата] [&Время]", u"&D &T"},
        {u"[&pagenumber]", u"[&&pagenumber]"},  // names are compared with regard to case
        {u"[& PageNumber]", u"[&& PageNumber]"},
        {u"[&PageNumber", u"[&&PageNumber"},
        {u"&&", u"&&&&"},
        {u"&P", u"&&P"},  // written as it reads, not as a code
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(headerFooterCodes(c.text), c.codes) << core::utf16_to_utf8(c.text);
    EXPECT_EQ(headerFooterFieldCode(u"[&PagesTotal]"), u"&N");
    EXPECT_EQ(headerFooterFieldCode(u"PagesTotal"), u"");
}

}  // namespace
}  // namespace tabra

// The codes of the built-in number formats, named by id alone.
#include "model/excel/ExcelBuiltinFormats.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra::excel {
namespace {

TEST(ExcelBuiltinFormatCodes, GiveTheCodeOfEachIdAndGeneralForIdsWithoutOne)
{
    struct Case {
        uint32_t id;
        std::u16string_view code;
    };
    const Case cases[] = {
        {0, u"General"},  {1, u"0"},          {4, u"#,##0.00"},       {13, u"# ?\?/?\?"},
        {14, u"yyyy-mm-dd"}, {22, u"yyyy-mm-dd h:mm"}, {40, u"#,##0.00;[Red](#,##0.00)"}, {49, u"@"},
        // Ids the table leaves out (the currency formats 5 to 8, 23 to 36, 41 to 44) and ids past it.
        {5, u"General"},  {30, u"General"},   {44, u"General"},      {50, u"General"},
        {0xFFFFFFFFu, u"General"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::utf16_to_utf8(builtinFormatCode(c.id)), core::utf16_to_utf8(c.code)) << c.id;
}

// The reverse lookup leaves out General and the date codes of ids 14 and 22, although
// builtinFormatCode returns those codes. Letter case counts, so H:MM finds nothing.
TEST(ExcelBuiltinFormatIds, FindTheIdOfACodeExactlyButNeverGeneralOrTheLocalDates)
{
    struct Case {
        std::u16string_view code;
        std::optional<uint32_t> id;
    };
    const Case cases[] = {
        {u"0", 1},          {u"0.00", 2},        {u"#,##0", 3},      {u"#,##0.00", 4},   {u"0%", 9},
        {u"# ?\?/?\?", 13}, {u"h:mm:ss", 21},    {u"mm:ss.0", 47},   {u"@", 49},
        {u"General", std::nullopt},    {u"yyyy-mm-dd", std::nullopt}, {u"yyyy-mm-dd h:mm", std::nullopt},
        {u"H:MM", std::nullopt},       {u"00", std::nullopt},         {u"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(builtinFormatId(c.code), c.id) << core::utf16_to_utf8(c.code);
    // Every other id from 1 to 49 with a code of its own must come back from that code. This also
    // fails if two of these ids ever share a code, since one code can lead back to just one id.
    for (uint32_t id = 1; id < 50; ++id) {
        if (id == 14 || id == 22 || builtinFormatCode(id) == u"General") continue;
        EXPECT_EQ(builtinFormatId(builtinFormatCode(id)), id) << id;
    }
}

}  // namespace
}  // namespace tabra::excel

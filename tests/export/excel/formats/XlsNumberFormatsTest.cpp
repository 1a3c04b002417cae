// The workbook's number formats: built-in ids, custom ids from 164, the limit, FORMAT records.
#include "export/excel/formats/XlsNumberFormats.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"
#include "model/common/TabraException.h"

namespace tabra {
namespace {

// Checks that a number format code resolves to its built-in id or else to a custom id, counted
// from 164 in order of first use and shared by equal codes, and that custom formats serialise as
// FORMAT records.
TEST(XlsNumberFormats, BuiltinCodesKeepTheirIdsAndOthersCountFrom164)
{
    XlsNumberFormats formats;
    EXPECT_EQ(formats.idOf(u"0"), 1);
    EXPECT_EQ(formats.idOf(u"#,##0.00"), 4);
    EXPECT_EQ(formats.idOf(u"000"), 164);
    EXPECT_EQ(formats.idOf(u"0\\ \\k\\g"), 165);
    EXPECT_EQ(formats.idOf(u"000"), 164);
    EXPECT_EQ(formats.idOf(u"@"), 49);
    // Only the two codes without a built-in id were stored, the repeated one once.
    ASSERT_EQ(formats.customFormats().size(), 2u);
    EXPECT_EQ(formats.customFormats()[1].id, 165);
}

TEST(XlsNumberFormats, EveryCustomFormatTheWorkbookHoldsGetsAnIdAndOneMoreIsTheSizeError)
{
    XlsNumberFormats formats;
    // Codes begin at two zeros, since a single 0 is built in, and each is one longer than the
    // last, so every pass takes a new id.
    for (size_t i = 0; i < XlsNumberFormats::kMaxCustomFormats; ++i)
        EXPECT_EQ(formats.idOf(u"0" + std::u16string(i + 1, u'0')), 164 + i);
    // A full table still finds the codes it holds.
    EXPECT_EQ(formats.idOf(u"00"), 164);
    EXPECT_THROW(formats.idOf(u"#,##0.0"), TabraException);
    EXPECT_EQ(formats.idOf(u"0.00"), 2);  // built-in codes still have their ids
}

TEST(XlsNumberFormats, ACodeLongerThanAFormatRecordHoldsGetsNoId)
{
    XlsNumberFormats formats;
    EXPECT_EQ(formats.idOf(std::u16string(255, u'0')), 164);
    // Too long a code yields no id and takes no slot, unlike the full table, which throws.
    EXPECT_EQ(formats.idOf(std::u16string(256, u'0')), std::nullopt);
    EXPECT_EQ(formats.customFormats().size(), 1u);
}

TEST(XlsNumberFormats, TheFormatRecordHoldsIdAndCodeInUtf16)
{
    test::MemoryBiff out;
    BiffBytesRecord record = XlsNumberFormats::record({170, u"0\\\u00E9"});
    record.write(out.stream);
    // Little-endian id 0x041E and length 11: two bytes of format id, two of character count, the
    // flag 1 for 16-bit characters, then 3 * 2 bytes of text.
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0x1E, 0x04, 11, 0, 170, 0, 3, 0, 1, '0', 0, '\\', 0, 0xE9, 0}));
}

}  // namespace
}  // namespace tabra

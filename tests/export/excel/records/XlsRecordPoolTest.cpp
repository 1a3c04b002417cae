// The workbook's record tables: equal records found again, plain appends, the format's limit.
#include "export/excel/records/XlsRecordPool.h"

#include <gtest/gtest.h>

#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"

namespace tabra {
namespace {

TEST(XlsRecordPool, AnEqualRecordIsFoundAgainAndAnAppendIsAlwaysNew)
{
    XlsRecordPool pool(10);
    EXPECT_EQ(pool.add(BiffBytesRecord(0x31, {1, 2})), 0u);
    EXPECT_EQ(pool.add(BiffBytesRecord(0x31, {1, 3})), 1u);
    EXPECT_EQ(pool.add(BiffBytesRecord(0xE0, {1, 2})), 2u);  // another record id
    EXPECT_EQ(pool.add(BiffBytesRecord(0x31, {1, 2})), 0u);
    EXPECT_EQ(pool.append(BiffBytesRecord(0x31, {1, 2})), 3u);
    EXPECT_EQ(pool.add(BiffBytesRecord(0x31, {1, 2})), 0u);  // the first of equal records
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool.records()[1].body, (std::vector<uint8_t>{1, 3}));
}

TEST(XlsRecordPool, ARecordPastTheLimitIsTheExportsSizeError)
{
    XlsRecordPool pool(2);
    pool.add(BiffBytesRecord(0x31, {1}));
    pool.append(BiffBytesRecord(0x31, {1}));
    EXPECT_EQ(pool.add(BiffBytesRecord(0x31, {1})), 0u);  // found: nothing added
    try {
        pool.add(BiffBytesRecord(0x31, {2}));
        FAIL() << "no size error";
    } catch (const TabraException& error) {
        EXPECT_EQ(error.code(), TabraException::kExportError);
        EXPECT_EQ(core::utf16_to_utf8(error.detail()), core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_EXCEL_MAXSIZE")));
    }
    EXPECT_THROW(pool.append(BiffBytesRecord(0x31, {1})), TabraException);
    EXPECT_EQ(pool.size(), 2u);
}

}  // namespace
}  // namespace tabra

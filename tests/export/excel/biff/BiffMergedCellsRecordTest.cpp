// MERGEDCELLS: the count and the final length up front, the areas appended as rows then columns.
#include "export/excel/biff/BiffMergedCellsRecord.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"

namespace tabra {
namespace {

TEST(BiffMergedCellsRecordTest, AreasFollowTheCountAsRowsThenColumns)
{
    test::MemoryBiff out;
    BiffMergedCellsRecord record(2);
    record.write(out.stream);
    record.appendRef(out.stream, 1, 2, 3, 4);
    record.appendRef(out.stream, 0, 0x10005, 255, 65535);
    EXPECT_EQ(record.bodyLength, 18u);
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0xE5, 0, 18, 0, 2, 0,  //
                                                 2, 0, 4, 0, 1, 0, 3, 0,  //
                                                 5, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0}));
}

}  // namespace
}  // namespace tabra

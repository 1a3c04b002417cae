// The page geometry's own operations on a print setup without a print-settings object and a
// document without a view: the margins as configured, the printer's border and the page extent.
#include "model/print/PageGeometry.h"

#include <gtest/gtest.h>

#include "model/print/PrintRecordingHost.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {
namespace {

class PageGeometryTest : public testing::Test {
protected:
    test::PrintRecordingHost host;
    SheetColumnSets sets;
    SheetPrintSetup print{host, sets};
    PageGeometry geometry{host, print};
};

TEST_F(PageGeometryTest, UnsetMarginsReadAsATenthOfAMillimetreAndUnsetSizesAsNone)
{
    EXPECT_EQ(geometry.pageMarginsMm(), (PageMarginsMm{0.1, 0.1, 0.1, 0.1}));
    EXPECT_EQ(geometry.marginSettingMm(kPageSideTop), 0);
    EXPECT_EQ(geometry.headerFooterSizeSettingMm(kPageFooter), 0);
}

TEST_F(PageGeometryTest, WithoutAViewThePrinterLeavesFiveMillimetresOnEverySide)
{
    for (const int32_t side :
         {int32_t{kPageSideTop}, int32_t{kPageSideRight}, int32_t{kPageSideBottom}, int32_t{kPageSideLeft}, 7})
        EXPECT_EQ(geometry.printerMinimumMarginMm(side), 5.0) << side;
    EXPECT_EQ(geometry.effectiveMargin(kPageSideLeft, 3.0), 5.0);
    EXPECT_EQ(geometry.effectiveMargin(kPageSideRight, 12.5), 12.5);
}

TEST_F(PageGeometryTest, ThePageExtentStaysInvalidWithoutAGridOfPages)
{
    geometry.extent() = {40, 60};
    EXPECT_FALSE(geometry.updateExtent(nullptr));
    EXPECT_TRUE(geometry.isExtentInvalid());
    geometry.invalidateExtent();
    EXPECT_TRUE(geometry.isExtentInvalid());
    EXPECT_EQ(geometry.extent(), core::kEmptyPoint);
}

}  // namespace
}  // namespace tabra

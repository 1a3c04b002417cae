// The print setup as a part of the document: settings by index, and the header and footer parts.
#include "model/print/PrintSetup.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {
namespace {

TEST(PrintSetupTest, WithoutASettingsObjectEverySettingIsEmpty)
{
    PrintSetup setup;
    EXPECT_FALSE(setup.settings());
    // The write is dropped without an exception, so reading the same index back gives undefined
    // and not 1000.
    setup.setValue(kPrintTopMargin, core::Value(core::Numeric(1000)));
    EXPECT_TRUE(setup.value(kPrintTopMargin).isUndefined());
}

TEST(PrintSetupTest, PartsHaveThreeIndexes)
{
    PrintSetup setup;
    setup.headerPart(2).setFormatIndex(5);
    EXPECT_EQ(setup.headerPart(2).getFormatIndex(), 5u);
    // Header and footer parts of the same index are separate records, so the 5 set on header 2
    // must not show here.
    EXPECT_EQ(setup.footerPart(2).getFormatIndex(), 0u);
    // Indexes run from 0 to 2, and 3 is the first one refused.
    EXPECT_THROW(setup.headerPart(3), core::IllegalArgumentException);
    EXPECT_THROW(setup.footerPart(3), core::IllegalArgumentException);
}

TEST(PrintSetupTest, PartsAreVisitedHeaderThenFooterIndexByIndexAndClearedTogether)
{
    PrintSetup setup;
    for (uint32_t i = 0; i < 3; ++i) {
        // Each part gets a format index of its own, so the numbers collected below give away the
        // order of the visit.
        setup.headerPart(i).setFormatIndex(10 + i);
        setup.footerPart(i).setFormatIndex(20 + i);
    }
    std::vector<uint64_t> visited;
    setup.forEachPart([&visited](ContentRecord& part) { visited.push_back(part.getFormatIndex()); });
    EXPECT_EQ(visited, (std::vector<uint64_t>{10, 20, 11, 21, 12, 22}));

    setup.clearParts();
    visited.clear();
    setup.forEachPart([&visited](ContentRecord& part) { visited.push_back(part.getFormatIndex()); });
    // Clearing resets the parts but does not remove them: six are still visited, each with format
    // index 0.
    EXPECT_EQ(visited, (std::vector<uint64_t>(6, 0)));
}

}  // namespace
}  // namespace tabra

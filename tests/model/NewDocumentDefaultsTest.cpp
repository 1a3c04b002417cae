// What a new document holds before anything is done to it, with and without print settings in
// the process.
#include <gtest/gtest.h>

#include "core/PrintSettings.h"
#include "model/CellFormatProperties.h"
#include "model/DocumentTestSupport.h"
#include "model/IDocumentChangeTracking.h"
#include "model/ViewSettings.h"

namespace tabra {
namespace {

// Registers the print settings class before a test makes its document; a document made in a
// process without that class has no print settings, as the last test shows.
class NewDocumentDefaultsTest : public testing::Test {
protected:
    NewDocumentDefaultsTest() { core::register_print_settings(process_.process()); }

    // Returns the value by copy, so the result does not depend on the local that getPrintSetting
    // fills.
    core::Value setting(ITabraDocument& document, int32_t index)
    {
        core::Value out;
        return document.getPrintSetting(out, index);
    }

    test::CurrentProcess process_;
};

TEST_F(NewDocumentDefaultsTest, StateSizesAndFormats)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_EQ(document->getUsedRowCount(), 0);
    const FormatVersion& version = document->getFormatVersion();
    EXPECT_EQ(version, (FormatVersion{8, 1, 11}));
    const CellFormat& defaults = document->getDefaultFormatRecord();
    // Comparing the whole mask shows that width is the only property set; a further default would
    // add a bit and fail here.
    EXPECT_EQ(defaults.mask(), propertyBit(kPropWidth));
    uint32_t width = 0;
    EXPECT_TRUE(defaults.getProperty(kPropWidth, width));
    EXPECT_EQ(width, 72u);
    EXPECT_EQ(document->getDefaultColumnSet()->getUuid(), core::kUUIDNull);
    EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 0);
    // Compares the pointers: the repeat columns use the default column set itself, not an equal
    // copy.
    EXPECT_EQ(document->getRepeatColumnsColumnSet(), document->getDefaultColumnSet());
    ViewSettings view;
    // The scale starts at 5 so that reading 100 proves getViewSettings wrote it.
    view.scale = 5;
    document->getViewSettings(view);
    EXPECT_EQ(view.scale, 100);
    EXPECT_TRUE(view.showGrid);
}

// Settings 6 to 11 hold 1000 for ten millimetres, so the unit is a hundredth of a millimetre. The
// indexes sampled outside that range must be undefined, not zero.
TEST_F(NewDocumentDefaultsTest, PageMarginsAndHeaderAndFooterSizesAreTenMillimetres)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    ASSERT_TRUE(document->getPrintSettings());
    const core::Value tenMillimetres(core::Numeric(1000));
    for (int32_t index = 6; index <= 11; ++index) EXPECT_TRUE(setting(*document, index).equals(tenMillimetres)) << index;
    for (int32_t index : {0, 1, 2, 3, 5, 12, 21}) EXPECT_TRUE(setting(*document, index).isUndefined()) << index;
    // The construction leaves the change state at "everything changed".
    EXPECT_EQ(document->getChangeState(), 4u);
}

TEST_F(NewDocumentDefaultsTest, PrintSettingsAreStoredAndMarkTheDocumentChanged)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    // A new document is at state 4, which would hide the effect of the write; after the reset, the
    // 1 can only come from setPrintSetting.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->setPrintSetting(5, core::Value(core::Numeric(4)));
    EXPECT_EQ(document->getChangeState(), 1u);
    EXPECT_TRUE(setting(*document, 5).equals(core::Value(core::Numeric(4))));
    EXPECT_EQ(document->getPrintSettingsAlias(), document->getPrintSettings());
    // Reset again, so that the next 1 is due to clearPrintArea and not left over from the write
    // above.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->clearPrintArea();
    EXPECT_EQ(document->getChangeState(), 1u);
}

// Identifiers must differ between documents made one after the other in the same process, and
// neither may be the null one.
TEST_F(NewDocumentDefaultsTest, TwoDocumentsHaveDifferentInstanceIdentifiers)
{
    core::ComPtr<ITabraDocument> a = test::newDocument();
    core::ComPtr<ITabraDocument> b = test::newDocument();
    EXPECT_NE(a->getInstanceId(), b->getInstanceId());
    EXPECT_NE(a->getInstanceId(), core::kUUIDNull);
    // Each has its own print settings.
    EXPECT_NE(a->getPrintSettings(), b->getPrintSettings());
}

// Uses TEST with a bare process instead of the fixture, whose constructor would register the print
// settings.
TEST(NewDocumentWithoutPrintSettingsTest, ReadsAreEmptyAndWritesAreDropped)
{
    test::CurrentProcess bare;
    core::ComPtr<ITabraDocument> document = test::newDocument();
    EXPECT_FALSE(document->getPrintSettings());
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    // The value has nowhere to go, yet the call still marks the document as changed.
    document->setPrintSetting(6, core::Value(core::Numeric(500)));
    EXPECT_EQ(document->getChangeState(), 1u);
    // Starts as true, so an undefined answer cannot be just the initial value coming back.
    core::Value out(true);
    EXPECT_TRUE(document->getPrintSetting(out, 6).isUndefined());
}

}  // namespace
}  // namespace tabra

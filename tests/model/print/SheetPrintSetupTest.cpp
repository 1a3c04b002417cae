// The print setup's own operations: what each setter tells the document, and in which order.
#include "model/print/SheetPrintSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/print/PrintRecordingHost.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {
namespace {

using Calls = std::vector<std::string>;

class SheetPrintSetupTest : public testing::Test {
protected:
    // The host and the column sets are declared before the setup, because it is built from both
    // and members are constructed in the order of their declaration.
    test::PrintRecordingHost host;
    SheetColumnSets sets;
    SheetPrintSetup print{host, sets};
};

TEST_F(SheetPrintSetupTest, ThePrintAreaIsStoredAsGivenBeforeTheViewsAreInvalidated)
{
    const AreaRef area(2, 7, sets.defaultSet());
    print.setPrintArea(area);
    EXPECT_TRUE(AreaRef::equals(print.setup().printArea(), area));
    // The order matters: the document is marked changed first, then the views are invalidated.
    EXPECT_EQ(host.calls, (Calls{"changed", "views"}));
}

TEST_F(SheetPrintSetupTest, AClearedPrintAreaIsTheWholeTableOfTheDefaultSet)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    // Written past the setters, so the host hears nothing and the calls checked below come from
    // the clearing alone. The area starts on another set to show that clearing also brings back
    // the default set.
    print.setup().printArea() = AreaRef(3, 4, other);
    print.clearPrintArea();
    const AreaRef& cleared = print.setup().printArea();
    EXPECT_EQ(cleared.kind(), AreaKind::Table);
    EXPECT_EQ(ColumnSet::from(cleared.getOwner().get()).get(), sets.defaultSet().get());
    EXPECT_EQ(host.calls, (Calls{"changed", "views"}));
}

TEST_F(SheetPrintSetupTest, EachRepeatedLineBoundIsSetOnItsOwn)
{
    print.setRepeatRowsBegin(1);
    print.setRepeatRowsEnd(3);
    print.setRepeatColumnsBegin(5);
    print.setRepeatColumnsEnd(6);
    EXPECT_EQ(print.setup().repeatedRows(), (PrintSetup::RepeatedLines{1, 3}));
    EXPECT_EQ(print.setup().repeatedColumns(), (PrintSetup::RepeatedLines{5, 6}));
    // Four setters with two calls each, "changed" and "views", make eight.
    EXPECT_EQ(host.calls.size(), 8u);
}

// What is kept but not printed differently marks the document changed and leaves the views.
TEST_F(SheetPrintSetupTest, PageBreakListsHeaderPartsAndTheNameOnlyMarkTheDocumentChanged)
{
    print.setVerticalPageBreaks({{4, sets.defaultSet()}});
    print.setHorizontalPageBreaks({{2, sets.defaultSet()}, {9, sets.defaultSet()}});
    ContentRecord part;
    part.setFormatIndex(3);
    print.setFooterPart(part, 2);
    print.setName(u"Invoices");
    EXPECT_EQ(print.setup().verticalPageBreaks().size(), 1u);
    EXPECT_EQ(print.setup().horizontalPageBreaks().size(), 2u);
    EXPECT_EQ(print.part(kPageFooter, 2).getFormatIndex(), 3u);
    EXPECT_EQ(print.part(kPageHeader, 2).getFormatIndex(), 0u);
    EXPECT_EQ(print.setup().name(), u"Invoices");
    // One mark for each of the four setters, and no "views" among them.
    EXPECT_EQ(host.calls, (Calls{"changed", "changed", "changed", "changed"}));
}

TEST_F(SheetPrintSetupTest, NoPageBreakIsPutAfterNoLine)
{
    // There is no line before the first to break after, so putting a break after 0 returns before
    // the host is told. Removing one after row 0 still marks the document changed once.
    print.putPageBreakAfter(true, 0, sets.defaultSet());
    EXPECT_TRUE(host.calls.empty());
    print.removePageBreakAfterRow(0, sets.defaultSet());
    EXPECT_EQ(host.calls, (Calls{"changed"}));
}

}  // namespace
}  // namespace tabra

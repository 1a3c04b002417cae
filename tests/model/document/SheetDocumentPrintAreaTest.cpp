// The print area and the repeated rows and columns of a document: kept as given, each setter
// marking the document changed.
#include <gtest/gtest.h>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/interface/IDocumentChangeTracking.h"

namespace tabra {
namespace {

// Checks the print area and the repeated rows and columns by setting them on a new document and
// reading them back. The area is returned through an argument that the getter overwrites, together
// with the column set that owns it. Each test that watches the change state resets it first, so
// the state it reads comes from the setter.
class SheetDocumentPrintAreaTest : public testing::Test {
protected:
    SheetDocumentPrintAreaTest() { core::register_print_settings(process_.process()); }
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(SheetDocumentPrintAreaTest, ANewDocumentPrintsEverythingAndRepeatsNothing)
{
    // Starts as a real rectangle, so the checks below prove that the getter replaces the kind, the
    // bounds and the owner.
    AreaRef area = AreaRef::makeRect(1, 1, 2, 2, nullptr);
    document->getPrintArea(area);
    EXPECT_EQ(area.kind(), AreaKind::Table);
    // An area of the whole table has no bounds, shown as -1 on all four sides.
    EXPECT_EQ(area.normalizedRect(), (core::Rect{-1, -1, -1, -1}));
    EXPECT_EQ(area.getOwner(), AreaOwner(document->getDefaultColumnSet()));
    EXPECT_EQ(document->getRepeatRowsBegin(), 0);
    EXPECT_EQ(document->getRepeatRowsEnd(), 0);
    EXPECT_EQ(document->getRepeatColumnsBegin(), 0);
    EXPECT_EQ(document->getRepeatColumnsEnd(), 0);
}

TEST_F(SheetDocumentPrintAreaTest, ThePrintAreaIsKeptWithItsOwnerUntilCleared)
{
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    resetChanges();
    document->setPrintArea(AreaRef::makeRect(2, 1, 9, 4, set));
    EXPECT_EQ(document->getChangeState(), 1u);
    AreaRef area;
    document->getPrintArea(area);
    EXPECT_EQ(area.kind(), AreaKind::Rectangle);
    // The rectangle holds each pair the other way round from makeRect: 2, 1 becomes 1, 2 and 9, 4
    // becomes 4, 9.
    EXPECT_EQ(area.normalizedRect(), (core::Rect{1, 2, 4, 9}));
    // The set was never added to the document, yet it is kept as the owner.
    EXPECT_EQ(area.getOwner(), AreaOwner(set));

    document->clearPrintArea();
    document->getPrintArea(area);
    EXPECT_EQ(area.kind(), AreaKind::Table);
}

TEST_F(SheetDocumentPrintAreaTest, RepeatedLinesAreStoredAsGivenWithTheirFirstAndLastLine)
{
    resetChanges();
    document->setRepeatRowsBegin(7);
    EXPECT_EQ(document->getChangeState(), 1u);
    document->setRepeatRowsEnd(3);  // not ordered, not checked
    document->setRepeatColumnsBegin(-2);
    // The largest 32-bit value comes back unchanged, so nothing is added to it or cut off on the
    // way.
    document->setRepeatColumnsEnd(0x7FFFFFFF);
    EXPECT_EQ(document->getRepeatRowsBegin(), 7);
    EXPECT_EQ(document->getRepeatRowsEnd(), 3);
    EXPECT_EQ(document->getRepeatColumnsBegin(), -2);
    EXPECT_EQ(document->getRepeatColumnsEnd(), 0x7FFFFFFF);
}

}  // namespace
}  // namespace tabra

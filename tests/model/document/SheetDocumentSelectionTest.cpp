// The selection: kept by an attached view that offers one, otherwise in the view settings, where
// it keeps the order it was given in (the first area is the current one).
#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/SettingsKeepingView.h"
#include "model/area/NamedAreas.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

NamedAreaRef drawing(uint64_t id)
{
    // An entry for a drawing carries a kind and an id and leaves the area untouched, so two such
    // entries differ by id alone.
    NamedAreaRef entry;
    entry.kind = NamedAreaRef::kDrawing;
    entry.id = id;
    return entry;
}

class SheetDocumentSelectionTest : public testing::Test {
protected:
    // The arguments go top, left, bottom, right, so cells(5, 0, 5, 3) is row 5 from column 0 to 3.
    // The area belongs to the document's default column set, the owner read-back areas have unless
    // another set applies.
    NamedAreaRef cells(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return NamedAreaRef(AreaRef::makeRect(top, left, bottom, right, document->getDefaultColumnSet()));
    }
    NamedAreaRefList selected()
    {
        NamedAreaRefList out;
        // getSelectedAreas appends to the list it is given, so the list has to start empty to hold
        // the selection alone.
        document->getSelectedAreas(out);
        return out;
    }
    static void expectSame(const NamedAreaRefList& actual, const NamedAreaRefList& expected)
    {
        // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only
        // this helper, not the calling test.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(NamedAreaRef::equals(actual[i], expected[i])) << i;
    }
    ViewSettings settings()
    {
        ViewSettings s;
        document->getViewSettings(s);
        return s;
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(SheetDocumentSelectionTest, NothingStoredSelectsTheFirstCell)
{
    expectSame(selected(), {cells(0, 0, 0, 0)});
}

TEST_F(SheetDocumentSelectionTest, AreasKeepTheOrderTheyWereGivenIn)
{
    const NamedAreaRefList areas = {cells(1, 1, 2, 2), cells(5, 0, 5, 3), cells(9, 9, 9, 9)};
    document->setSelectedAreas(areas);
    expectSame(selected(), areas);
    // The first area given is the current one of the stored selection.
    EXPECT_TRUE(AreaRef::equals(settings().selection.front(), areas.front().area));
    EXPECT_TRUE(settings().selectedDrawing.empty());
}

TEST_F(SheetDocumentSelectionTest, TheFirstEntryDecidesWhetherAreasOrDrawingsAreStored)
{
    // The first entry is a drawing, so the ids 7 and 3 are stored in that order and the cell area
    // between them is dropped.
    document->setSelectedAreas({drawing(7), cells(1, 1, 1, 1), drawing(3)});
    expectSame(selected(), {drawing(7), drawing(3)});
    EXPECT_EQ(settings().selectedDrawing, (std::vector<uint32_t>{7, 3}));
    EXPECT_TRUE(settings().selection.empty());

    // Now an area comes first: drawing 7 is dropped, and the drawing list left by the previous
    // call is emptied, so the two lists are never filled together here.
    document->setSelectedAreas({cells(2, 2, 2, 2), drawing(7), cells(4, 4, 4, 4)});
    expectSame(selected(), {cells(2, 2, 2, 2), cells(4, 4, 4, 4)});
    EXPECT_TRUE(settings().selectedDrawing.empty());
}

TEST_F(SheetDocumentSelectionTest, AnEmptySelectionEmptiesBothListsAndSelectsTheFirstCell)
{
    // A stored drawing comes first, so the empty selection has something to clear.
    document->setSelectedAreas({drawing(2)});
    document->setSelectedAreas({});
    EXPECT_TRUE(settings().selection.empty());
    EXPECT_TRUE(settings().selectedDrawing.empty());
    expectSame(selected(), {cells(0, 0, 0, 0)});
}

TEST_F(SheetDocumentSelectionTest, StoredAreasComeBackNormalizedInTheDocumentsColumnSets)
{
    const core::ComPtr<ColumnSet> own = ColumnSet::create();
    own->newUuid();
    document->setColumnSetOfRow(4, own);
    const core::ComPtr<ColumnSet> foreign = ColumnSet::create();
    // This identifier belongs to no set of the document, so the area that uses it has to fall back
    // to the default set.
    foreign->newUuid();
    // The same identifier in another object stands for the document's own set.
    const core::ComPtr<ColumnSet> sameId = ColumnSet::create();
    sameId->setUuid(own->getUuid());
    ViewSettings s = settings();
    // The first rectangle has its corners swapped: rows 3 to 1 and columns 4 to 2 come back as
    // left 2, top 1, right 4, bottom 3. The settings are stored directly, without passing through
    // setSelectedAreas.
    s.selection = {AreaRef::makeRect(3, 4, 1, 2, foreign), AreaRef::makeRect(4, 0, 4, 1, sameId)};
    document->setViewSettings(s);
    const NamedAreaRefList read = selected();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].kind, NamedAreaRef::kArea);
    EXPECT_EQ(read[0].area.normalizedRect(), (core::Rect{2, 1, 4, 3}));
    // The left edge is read from the area as well, to show that the area and not just the
    // rectangle derived from it is in order.
    EXPECT_EQ(read[0].area.left(), 2);
    EXPECT_EQ(ColumnSet::from(read[0].area.getOwner().get()), document->getDefaultColumnSet());
    EXPECT_EQ(ColumnSet::from(read[1].area.getOwner().get()), own);
}

TEST_F(SheetDocumentSelectionTest, ADrawingIdBeyondThirtyTwoBitsIsRefusedAndTheSelectionStays)
{
    document->setSelectedAreas({cells(1, 1, 1, 1)});
    // The settings keep drawing ids as uint32_t, and 1 << 32 is the first value that does not fit;
    // cut to 32 bits it would become id 0. The refusal comes before the stored selection is
    // touched.
    EXPECT_THROW(document->setSelectedAreas({drawing(uint64_t{1} << 32)}), core::IllegalArgumentException);
    expectSame(selected(), {cells(1, 1, 1, 1)});
}

TEST(SheetDocumentSelectionViewTest, AnAttachedViewOwnsTheSelection)
{
    test::CurrentProcess process;
    // The view class has to be registered before the document is made, since the document already
    // has its view when newDocument returns.
    test::SettingsKeepingView::registerIn(process.process());
    core::ComPtr<ITabraDocument> document = test::newDocument();
    test::SettingsKeepingView& view = test::SettingsKeepingView::of(*document);
    // An area followed by a drawing: the view settings would keep just the area, while the view
    // receives both.
    const NamedAreaRefList selection = {NamedAreaRef(AreaRef::makeRect(3, 3, 3, 3, document->getDefaultColumnSet())), drawing(5)};
    document->setSelectedAreas(selection);
    ASSERT_EQ(view.selection.size(), 2u);
    ViewSettings stored;
    document->getViewSettings(stored);
    EXPECT_TRUE(stored.selection.empty());
    EXPECT_TRUE(stored.selectedDrawing.empty());
    // The view's selection, drawings among areas as the view has them, is appended.
    NamedAreaRefList out = {drawing(1)};
    document->getSelectedAreas(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(NamedAreaRef::equals(out[1], selection[0]));
    EXPECT_TRUE(NamedAreaRef::equals(out[2], selection[1]));
}

}  // namespace
}  // namespace tabra

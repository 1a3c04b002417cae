// The drawings of a document: insertion order and ids, removal, lookups by id and by name, the
// drawings of an area, the bounding area, hidden drawings, and what a drawing's place asks of
// the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"
#include "model/DrawingDocumentFixture.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingIndex.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

class SheetDocumentDrawingsTest : public test::DrawingDocumentFixture {
protected:
    // Appends a drawing and returns it. The null argument means that no drawing is given to insert
    // before. A corner is written as column, row, column offset, row offset, and the document
    // hands out ids from 1 in the order of insertion.
    core::ComPtr<DrawingItem> inserted(uint32_t type, CellArea area = {{0, 0, 0, 0}, {1, 1, 0, 0}})
    {
        core::ComPtr<DrawingItem> item = drawing(type, area);
        document->insertDrawing(item.get(), nullptr, false);
        return item;
    }
    void hideRow(int32_t row)
    {
        CellFormat hidden;
        hidden.setProperty(kPropHidden, 1);
        document->setRowFormat(row, hidden);
    }
    // The hidden format goes to the default column set, so it holds for the rows that use that
    // set.
    void hideColumn(int32_t column)
    {
        CellFormat hidden;
        hidden.setProperty(kPropHidden, 1);
        document->setColumnFormat(column, document->getDefaultColumnSet().get(), hidden);
    }
    // A group of a member and a member group that holds one more member.
    static core::ComPtr<DrawingItem> nestedGroup(uint32_t firstId)
    {
        core::ComPtr<DrawingItem> group = drawing(kGroupDrawing, {{0, 0, 0, 0}, {2, 2, 0, 0}}, firstId);
        core::ComPtr<DrawingItem> inner = drawing(kGroupDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, firstId + 2);
        group->addChild(*drawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, firstId + 1));
        group->addChild(*inner);
        // The inner group gets its member after it was added to the outer one. The member is still
        // reached through the outer group, because the group holds the object itself and not a
        // copy.
        inner->addChild(*drawing(kTextDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, firstId + 3));
        return group;
    }
};

// The first two drawings get ids 1 and 2. The third gets 3 but goes before the first, and the last
// gets 4 and is appended, which gives the order 3, 1, 2, 4.
TEST_F(SheetDocumentDrawingsTest, InsertionPlacesBeforeTheGivenDrawingAndHandsOutNewIds)
{
    resetChanges();
    core::ComPtr<DrawingItem> first = inserted(kRectangleDrawing);
    core::ComPtr<DrawingItem> second = inserted(kTextDrawing);
    core::ComPtr<DrawingItem> front = drawing(kLineDrawing);
    document->insertDrawing(front.get(), first.get(), false);
    // A before drawing that is not in the list appends.
    core::ComPtr<DrawingItem> stranger = drawing(kLineDrawing);
    core::ComPtr<DrawingItem> last = drawing(kEllipseDrawing);
    document->insertDrawing(last.get(), stranger.get(), false);
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{3, 1, 2, 4}));
    EXPECT_EQ(first->getDocument(), document.get());
    EXPECT_EQ(document->getChangeState(), 1u);
    // Ids are not reused, and a reader's maximum id is continued.
    document->removeDrawing(last.get(), false);
    // Id 4 was just freed by the removal, yet the next drawing gets 5. Setting the maximum to 40
    // makes the following one 41.
    EXPECT_EQ(inserted(kLineDrawing)->getId(), 5u);
    document->setMaxDrawingId(40);
    EXPECT_EQ(inserted(kLineDrawing)->getId(), 41u);
}

// The line takes id 1 and the first group 2, while its members keep 51 to 53. The second group is
// inserted with the renumber flag, so the group gets 3 and its members 4 to 6 in place of 60 to
// 63.
TEST_F(SheetDocumentDrawingsTest, InsertingAGroupRenumbersItsMembersOnlyWhenAsked)
{
    inserted(kLineDrawing);
    core::ComPtr<DrawingItem> kept = nestedGroup(50);
    document->insertDrawing(kept.get(), nullptr, false);
    core::ComPtr<DrawingItem> renumbered = nestedGroup(60);
    document->insertDrawing(renumbered.get(), nullptr, true);

    DrawingItem::Members members;
    // Both flags are needed to get all three members: one includes the inner group itself, the
    // other goes down into it.
    kept->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(kept->getId(), 2u);
    for (const core::ComPtr<DrawingItem>& member : members) EXPECT_GT(member->getId(), 50u);

    members.clear();
    renumbered->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
    std::vector<uint32_t> ids{renumbered->getId()};
    for (const core::ComPtr<DrawingItem>& member : members) ids.push_back(member->getId());
    // The sort leaves out the first element, so the group's own id must be the lowest new one,
    // while the order of the members' ids among themselves is left open.
    std::sort(ids.begin() + 1, ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{3, 4, 5, 6}));
    // Members that are not groups belong to the document; every member is found by its id.
    for (const core::ComPtr<DrawingItem>& member : members) {
        if (member->getDrawingType() != kGroupDrawing) {
            EXPECT_EQ(member->getDocument(), document.get());
        }
        EXPECT_EQ(document->findDrawingById(member->getId()), member.get());
    }
}

// Attaching takes a drawing in as it was read: id 7 stays and the change state remains 0, whereas
// insertion hands out a new id and marks the document changed. Ownership and lookup work the same
// afterwards.
TEST_F(SheetDocumentDrawingsTest, AttachingKeepsTheIdAndTheChangeState)
{
    resetChanges();
    core::ComPtr<DrawingItem> read = drawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, 7);
    document->attachDrawing(read.get());
    EXPECT_EQ(listIds(), std::vector<uint32_t>{7});
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_EQ(read->getDocument(), document.get());
    EXPECT_EQ(document->findDrawingById(7), read.get());
    EXPECT_EQ(document->findDrawingById(8), nullptr);
}

TEST_F(SheetDocumentDrawingsTest, LookupsFollowChangesOfGroupsAndIds)
{
    core::ComPtr<DrawingItem> group = nestedGroup(10);
    document->attachDrawing(group.get());
    // This first lookup also makes the document search its groups, so the changes that follow test
    // whether later lookups notice them.
    EXPECT_EQ(document->findDrawingById(13)->getDrawingType(), kTextDrawing);
    // A member added to the group after the first lookup is found.
    core::ComPtr<DrawingItem> added = drawing(kEllipseDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, 20);
    group->addChild(*added);
    EXPECT_EQ(document->findDrawingById(20), added.get());
    // A member whose id changes is found under the new id only.
    added->setId(21);
    EXPECT_EQ(document->findDrawingById(21), added.get());
    EXPECT_EQ(document->findDrawingById(20), nullptr);
    // A group given copies of other members answers with the copies.
    core::ComPtr<DrawingItem> replaced = nestedGroup(10);
    // The replacement has the same ids, 10 to 13, so finding id 11 proves little by itself. The
    // pointer comparison below shows that the answer is the group's own copy and neither the
    // former member nor the one copied from.
    group->assignFrom(*replaced);
    DrawingItem* member = document->findDrawingById(11);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member, group->getChildren().front().get());
}

// The list order is a, b, c by insertion, but the index orders by the first corner's row: b in row
// 1, c in row 3, a in row 5. Each drawing's list position is its place in the list, not in the
// index.
TEST_F(SheetDocumentDrawingsTest, RemovingADrawingRebuildsTheIndexPositions)
{
    core::ComPtr<DrawingItem> a = inserted(kRectangleDrawing, {{0, 5, 0, 0}, {1, 6, 0, 0}});
    core::ComPtr<DrawingItem> b = inserted(kRectangleDrawing, {{0, 1, 0, 0}, {1, 2, 0, 0}});
    core::ComPtr<DrawingItem> c = inserted(kRectangleDrawing, {{0, 3, 0, 0}, {1, 4, 0, 0}});
    // Has the index built before the removal, so that the stale entry and positions would show if
    // they were not renewed.
    ASSERT_EQ(document->getDrawingIndex().size(), 3u);
    EXPECT_EQ(c->getListPosition(), 2u);
    document->removeDrawing(a.get(), false);
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{2, 3}));
    const DrawingIndex& index = document->getDrawingIndex();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index.begin()->drawing.get(), b.get());
    // With a gone from the front of the list, b moves from position 1 to 0 and c from 2 to 1.
    EXPECT_EQ(b->getListPosition(), 0u);
    EXPECT_EQ(c->getListPosition(), 1u);
    EXPECT_EQ(document->findDrawingById(1), nullptr);
    // A drawing that is not in the list changes nothing.
    document->removeDrawing(a.get(), false);
    document->removeDrawing(nullptr, false);
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{2, 3}));
}

// The flag decides about the name: removing without it leaves "Frame" in the named areas though
// its drawing has left the list, and removing with it takes "Logo" away too.
TEST_F(SheetDocumentDrawingsTest, RemovingWithTheNameFlagRemovesTheDrawingsName)
{
    core::ComPtr<DrawingItem> named = inserted(kRectangleDrawing);
    core::ComPtr<DrawingItem> other = inserted(kRectangleDrawing);
    NamedAreas& names = document->getNamedAreas();
    names.set(u"Logo", NamedAreaRef(*named), NamePolicy::Replace, nullptr);
    names.set(u"Frame", NamedAreaRef(*other), NamePolicy::Replace, nullptr);
    document->removeDrawing(other.get(), false);
    EXPECT_NE(names.find(u"Frame"), names.end());
    document->removeDrawing(named.get(), true);
    EXPECT_EQ(names.find(u"Logo"), names.end());
    EXPECT_TRUE(document->getDrawings().empty());
}

TEST_F(SheetDocumentDrawingsTest, RemovingTheDocumentsOwnListEmptiesIt)
{
    for (int i = 0; i < 4; ++i) inserted(kRectangleDrawing);
    // The argument is the very list that shrinks during the call. Walking it directly while
    // removing would skip elements or use invalid iterators, and four drawings are enough to show
    // that.
    document->removeDrawings(document->getDrawings());
    EXPECT_TRUE(document->getDrawings().empty());
}

// The rectangle has id 1, the control 2 and the picture 3. The control stays in the list and is
// still found by its id, so the lookup must be renewed together with the list.
TEST_F(SheetDocumentDrawingsTest, RemovingAllKeepsControls)
{
    inserted(kRectangleDrawing);
    core::ComPtr<DrawingItem> control = drawing(kControlDrawing);
    document->insertDrawing(control.get(), nullptr, false);
    inserted(kPictureDrawing);
    document->removeAllDrawings();
    ASSERT_EQ(document->getDrawings().size(), 1u);
    EXPECT_EQ(document->getDrawings().front().get(), control.get());
    EXPECT_EQ(document->findDrawingById(2), control.get());
    EXPECT_EQ(document->findDrawingById(1), nullptr);
}

// The extension gets one notice for each of the two drawings, also for the control, although the
// control stays in the list. Being told is therefore no sign that the drawing is gone.
TEST_F(SheetDocumentDrawingsTest, RemovingAllDrawingsTellsTheExtensionOfEachControlsIncluded)
{
    registerExtension();
    const core::ComPtr<DrawingItem> rectangle = inserted(kRectangleDrawing);
    const core::ComPtr<DrawingItem> control = inserted(kControlDrawing);
    document->removeAllDrawings();
    EXPECT_EQ(noticesOf(*rectangle), 1);
    EXPECT_EQ(noticesOf(*control), 1);
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{2}));
}

TEST_F(SheetDocumentDrawingsTest, IndexOrdersByFirstCornerAndKeepsEqualOnesInOrderOfAddition)
{
    core::ComPtr<DrawingItem> low = inserted(kRectangleDrawing, {{4, 9, 0, 0}, {5, 9, 0, 5}});
    core::ComPtr<DrawingItem> same1 = inserted(kRectangleDrawing, {{2, 3, 1, 1}, {3, 4, 0, 0}});
    // Given reversed: indexed by its normalized first corner.
    core::ComPtr<DrawingItem> reversed = inserted(kRectangleDrawing, {{6, 8, 0, 0}, {1, 0, 0, 0}});
    // Called for its effect: the index is built now, so the next drawing has to be placed into an
    // existing index.
    document->getDrawingIndex();
    // Added while the index is built, after the equal entry.
    core::ComPtr<DrawingItem> same2 = inserted(kRectangleDrawing, {{2, 3, 1, 1}, {9, 9, 0, 0}});
    std::vector<DrawingItem*> order;
    for (const DrawingIndex::Entry& entry : document->getDrawingIndex()) order.push_back(entry.drawing.get());
    // The rows of the first corners are 0, 3, 3 and 9. The two equal ones keep the order in which
    // they were added.
    EXPECT_EQ(order, (std::vector<DrawingItem*>{reversed.get(), same1.get(), same2.get(), low.get()}));
    EXPECT_EQ(same2->getListPosition(), 3u);
    // A drawing of no list that is moved stays out of the index.
    core::ComPtr<DrawingItem> stranger = drawing(kRectangleDrawing);
    // Moving works on a drawing that was never inserted, but it must not bring that drawing into
    // the index, which keeps its four entries.
    document->setDrawingArea(stranger.get(), {{0, 0, 0, 0}, {2, 2, 0, 0}});
    EXPECT_EQ(document->getDrawingIndex().size(), 4u);
}

// The span is the distance between the first and the last row: 12 - 2 = 10 for the tall drawing
// and 3 - 0 = 3 for the other. The larger one is the maximum.
TEST_F(SheetDocumentDrawingsTest, RowSpanGrowsWithTheIndexAndShrinksOnlyWhenItIsRebuilt)
{
    core::ComPtr<DrawingItem> tall = inserted(kRectangleDrawing, {{0, 2, 0, 0}, {1, 12, 0, 0}});
    inserted(kRectangleDrawing, {{0, 0, 0, 0}, {1, 3, 0, 0}});
    EXPECT_EQ(document->getMaxDrawingRowSpan(), 10);
    document->setDrawingArea(tall.get(), {{0, 2, 0, 0}, {1, 4, 0, 0}});
    // The tall drawing now spans 4 - 2 = 2 rows, but the maximum is an upper bound that a move
    // does not lower.
    EXPECT_EQ(document->getMaxDrawingRowSpan(), 10);
    EXPECT_EQ(document->getDrawingIndex().size(), 2u);
    document->invalidateDrawingIndex();
    // Invalidating forces a new build, which takes the maximum of 2 and 3.
    EXPECT_EQ(document->getMaxDrawingRowSpan(), 3);
}

// A drawing without a name is called "D" followed by its id, so the third is "D3". Names are asked
// for in both directions, from drawing to name and back.
TEST_F(SheetDocumentDrawingsTest, NamesComeFromNamedItemsElseFromTheId)
{
    core::ComPtr<DrawingItem> first = inserted(kRectangleDrawing);
    core::ComPtr<DrawingItem> second = inserted(kRectangleDrawing);
    core::ComPtr<DrawingItem> third = inserted(kRectangleDrawing);
    NamedAreas& names = document->getNamedAreas();
    names.set(u"Logo", NamedAreaRef(*first), NamePolicy::Replace, nullptr);
    // A name of an area that reads like a drawing's address is no drawing's name.
    names.set(u"D2", NamedAreaRef(AreaRef(0, 1, nullptr)), NamePolicy::Replace, nullptr);

    std::u16string name;
    document->getDrawingName(name, first.get());
    EXPECT_EQ(name, u"Logo");
    document->getDrawingName(name, third.get());
    EXPECT_EQ(name, u"D3");

    struct Case {
        const char16_t* name;
        DrawingItem* expected;
    };
    // Letter case does not matter, for given names as for those made from an id. An id with a
    // leading zero, an id that no drawing has and the empty name find nothing.
    for (const Case& c : {Case{u"logo", first.get()}, Case{u"d3", third.get()}, Case{u"D3", third.get()},
                          Case{u"D2", second.get()}, Case{u"D03", nullptr}, Case{u"D9", nullptr}, Case{u"", nullptr}})
        EXPECT_EQ(document->findDrawingByName(c.name).get(), c.expected) << core::utf16_to_utf8(c.name);
}

TEST_F(SheetDocumentDrawingsTest, DrawingsInAnAreaAreThoseWhollyInside)
{
    core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    document->ensureColumnCountOfRow(0, 20);
    // Rows 2 to 4, columns 1 to 3; the second corner on the first line of row 5 and column 4.
    core::ComPtr<DrawingItem> inside = inserted(kRectangleDrawing, {{1, 2, 5, 5}, {4, 5, 0, 0}});
    // Reaches into row 5 and column 4.
    core::ComPtr<DrawingItem> crossing = inserted(kRectangleDrawing, {{1, 2, 0, 0}, {4, 5, 3, 3}});
    core::ComPtr<DrawingItem> outside = inserted(kRectangleDrawing, {{8, 9, 0, 0}, {9, 10, 0, 0}});
    const AreaOwner owner(set.get());
    struct Case {
        const char* what;
        AreaRef area;
        std::vector<DrawingItem*> expected;
    };
    // A default AreaRef is the whole table. Rows given as 5 to 2 are read as 2 to 5. Columns
    // without an owner are matched against the drawings here, while columns owned by another set
    // match none.
    const std::vector<Case> cases{
        {"table", AreaRef(), {inside.get(), crossing.get(), outside.get()}},
        {"rows", AreaRef(2, 4, nullptr), {inside.get()}},
        {"rows reversed", AreaRef(5, 2, nullptr), {inside.get(), crossing.get()}},
        {"columns", AreaRef::makeColumns(1, 3, owner), {inside.get()}},
        {"columns of no owner", AreaRef::makeColumns(0, 4, nullptr), {inside.get(), crossing.get()}},
        {"columns of another set", AreaRef::makeColumns(0, 4, AreaOwner(ColumnSet::create().get())), {}},
        {"rectangle", AreaRef::makeRect(2, 1, 4, 3, owner), {inside.get()}},
        {"rectangle too low", AreaRef::makeRect(3, 1, 4, 3, owner), {}},
        {"rectangle around all", AreaRef::makeRect(0, 0, 10, 10, owner), {inside.get(), crossing.get(), outside.get()}},
    };
    for (const Case& c : cases) {
        // The list starts with an entry, which shows that the call replaces what the list held:
        // the cases that expect nothing would otherwise still contain this drawing.
        DrawingList found{inside};
        document->getDrawingsInArea(c.area, found);
        std::vector<DrawingItem*> items;
        for (const core::ComPtr<DrawingItem>& d : found) items.push_back(d.get());
        EXPECT_EQ(items, c.expected) << c.what;
    }
    // The document's own list may take the result.
    document->getDrawingsInArea(AreaRef(2, 4, nullptr), document->getDrawings());
    EXPECT_EQ(listIds(), std::vector<uint32_t>{inside->getId()});
}

TEST_F(SheetDocumentDrawingsTest, BoundingAreaCoversAllButPictures)
{
    // Filled with values that must not survive: when there are nothing but pictures, the result is
    // reset to the empty area.
    CellArea out{{9, 9, 9, 9}, {9, 9, 9, 9}};
    DrawingList pictures{drawing(kPictureDrawing, {{1, 1, 0, 0}, {5, 5, 0, 0}})};
    document->getDrawingsBoundingArea(out, pictures);
    EXPECT_EQ(out, CellArea{});

    DrawingList drawings{drawing(kPictureDrawing, {{0, 0, 0, 0}, {20, 20, 0, 0}}),
                         drawing(kRectangleDrawing, {{3, 2, 4, 6}, {5, 6, 1, 2}}),
                         // Same first column with a smaller offset, same last row with a larger one.
                         drawing(kTextDrawing, {{3, 4, 2, 0}, {4, 6, 9, 7}}),
                         drawing(kEllipseDrawing, {{7, 1, 3, 3}, {6, 3, 0, 0}})};
    // The large picture is passed over. The first corner takes column 3 with the smaller offset 2
    // and, from the ellipse, row 1 with offset 3. The second takes column 7 with offset 3 from the
    // ellipse's reversed corners, and row 6 with the larger offset 7.
    document->getDrawingsBoundingArea(out, drawings);
    EXPECT_EQ(out, (CellArea{{3, 1, 2, 3}, {7, 6, 3, 7}}));
}

// It is enough that all rows or all columns a drawing occupies are hidden. A last row or column
// with offset 0 is not occupied, so one unit of offset into the visible row 4 or column 6 makes
// the drawing visible.
TEST_F(SheetDocumentDrawingsTest, HiddenDrawingsHaveAllRowsOrAllColumnsHidden)
{
    hideRow(2);
    hideRow(3);
    hideColumn(5);
    struct Case {
        const char* what;
        CellArea area;
        bool hidden;
    };
    const std::vector<Case> cases{
        {"rows 2 and 3", {{0, 2, 0, 0}, {1, 3, 0, 9}}, true},
        {"second row on the first line of row 4", {{0, 2, 0, 0}, {1, 4, 0, 0}}, true},
        {"into row 4", {{0, 2, 0, 0}, {1, 4, 0, 1}}, false},
        {"column 5 alone", {{5, 0, 0, 0}, {6, 1, 0, 0}}, true},
        {"into column 6", {{5, 0, 0, 0}, {6, 1, 1, 0}}, false},
        {"nothing hidden", {{0, 0, 0, 0}, {1, 1, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        // The drawing is not inserted, so the answer depends on its area and the sheet's formats
        // and not on the document's list.
        core::ComPtr<DrawingItem> item = drawing(kRectangleDrawing, c.area);
        EXPECT_EQ(document->isDrawingHidden(item.get()), c.hidden) << c.what;
    }
}

// Inserting a drawing makes the sheet large enough to hold it. With both offsets 0 at column 5 and
// row 8, the set grows from 0 to 5 columns and the used rows reach 8.
TEST_F(SheetDocumentDrawingsTest, APlacedDrawingWidensTheColumnSetsAndTheUsedRows)
{
    core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    ASSERT_EQ(set->getColumnCount(), 0);
    // The second corner on the first line of column 5 and row 8: columns up to 4, rows up to 7.
    inserted(kRectangleDrawing, {{1, 2, 0, 0}, {5, 8, 0, 0}});
    EXPECT_EQ(set->getColumnCount(), 5);
    EXPECT_EQ(document->getUsedRowCount(), 8);
    // Each of the two rows' sets gets the columns that cover the width the drawing spans in
    // either: five default columns (up to column 5) are four columns of a set whose first is wider.
    core::ComPtr<ColumnSet> wide = ColumnSet::create();
    document->setColumnSetOfRow(20, wide);
    CellFormat width;
    width.setProperty(kPropWidth, 72 * 3);
    document->setColumnFormat(0, wide.get(), width);
    // The rows are given in reverse, 20 to 0, so the corners lie in rows with different column
    // sets and both sets grow. Row 20 has offset 0 and is not occupied, which leaves 20 used rows,
    // 0 to 19.
    inserted(kRectangleDrawing, {{0, 20, 0, 0}, {6, 0, 0, 4}});
    EXPECT_EQ(wide->getColumnCount(), 4);
    EXPECT_EQ(set->getColumnCount(), 6);
    EXPECT_EQ(document->getUsedRowCount(), 20);
    // A comment asks nothing of the sheet.
    core::ComPtr<DrawingItem> comment = drawing(kCommentDrawing, {{0, 0, 0, 0}, {30, 90, 10, 10}});
    document->insertDrawing(comment.get(), nullptr, false);
    // Moving is tried as well as inserting, since both can widen the sheet for other drawings.
    // Column 30 and row 95 lie far outside, yet the counts stay at 6 and 20.
    document->setDrawingArea(comment.get(), {{0, 0, 0, 0}, {30, 95, 10, 10}});
    EXPECT_EQ(set->getColumnCount(), 6);
    EXPECT_EQ(document->getUsedRowCount(), 20);
}

TEST_F(SheetDocumentDrawingsTest, AnAreaBeyondTheColumnLimitIsRefusedWithoutChange)
{
    core::ComPtr<DrawingItem> item = inserted(kRectangleDrawing);
    const CellArea before = item->getAnchor();
    // The earlier insertion has already changed the state, so it is compared with its value just
    // before the call and not with 0.
    const uint32_t state = document->getChangeState();
    EXPECT_THROW(document->setDrawingArea(item.get(), {{0, 0, 0, 0}, {INT32_MAX, 1, 5, 0}}), core::IllegalArgumentException);
    EXPECT_EQ(item->getAnchor(), before);
    EXPECT_EQ(document->getChangeState(), state);
    core::ComPtr<DrawingItem> huge = drawing(kRectangleDrawing, {{0, 0, 0, 0}, {INT32_MAX, 1, 0, 0}});
    // Insertion refuses such an area too, even with an offset of 0 in the last column, and does so
    // before the drawing enters the list.
    EXPECT_THROW(document->insertDrawing(huge.get(), nullptr, false), core::IllegalArgumentException);
    EXPECT_EQ(document->getDrawings().size(), 1u);
}

TEST_F(SheetDocumentDrawingsTest, SettingTheListTakesACopyAndDropsTheIndex)
{
    inserted(kRectangleDrawing);
    // Builds the index for the old drawing, so the checks below would find id 1 if the index
    // outlived the list it was made from.
    document->getDrawingIndex();
    DrawingList replacement{drawing(kLineDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, 8),
                            drawing(kTextDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, 9)};
    document->setDrawings(replacement);
    // Emptying the caller's list afterwards shows that the document holds a list of its own. The
    // drawings themselves stay alive through the references in that list, with the ids 8 and 9
    // they came with.
    replacement.clear();
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{8, 9}));
    EXPECT_EQ(document->getDrawingIndex().size(), 2u);
    EXPECT_NE(document->findDrawingById(9), nullptr);
    EXPECT_EQ(document->findDrawingById(1), nullptr);
}

// The flag changes when it is set and at no other step here: inserting a text drawing neither
// raises nor clears it.
TEST_F(SheetDocumentDrawingsTest, AutoSizePendingIsAFlagOfItsOwn)
{
    EXPECT_FALSE(document->isAutoSizePending());
    document->setAutoSizePending(true);
    EXPECT_TRUE(document->isAutoSizePending());
    inserted(kTextDrawing);
    EXPECT_TRUE(document->isAutoSizePending());
    document->setAutoSizePending(false);
    EXPECT_FALSE(document->isAutoSizePending());
}

TEST_F(SheetDocumentDrawingsTest, TheViewIsToldOfDrawingsAddedInsertedAndRemoved)
{
    // Replaces the fixture's document by one with a view, which has to happen before any drawing
    // is made for it.
    makeDocument(true);
    ASSERT_NE(view, nullptr);
    // Drops the calls recorded while the document was being set up.
    view->calls.clear();
    core::ComPtr<DrawingItem> read = drawing(kRectangleDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}}, 3);
    document->attachDrawing(read.get());
    core::ComPtr<DrawingItem> item = inserted(kRectangleDrawing);
    document->removeDrawing(item.get(), true);
    std::vector<std::string> told;
    // Keeps the calls whose name begins with "drawing", so other notices to the view do not affect
    // the comparison, while the order among the drawing calls still counts. Attaching, inserting
    // and removing each have a notice of their own.
    std::copy_if(view->calls.begin(), view->calls.end(), std::back_inserter(told),
                 [](const std::string& call) { return call.starts_with("drawing"); });
    EXPECT_EQ(told, (std::vector<std::string>{"drawingAdded", "drawingInserted", "drawingRemoved"}));
}

// Clearing the content treats drawings as removing all of them does: the rectangle goes and the
// control stays. The size is asserted first because reading the front of an empty list is
// undefined.
TEST_F(SheetDocumentDrawingsTest, EmptyingTheDocumentRemovesItsDrawingsButControls)
{
    inserted(kRectangleDrawing);
    core::ComPtr<DrawingItem> control = drawing(kControlDrawing);
    document->insertDrawing(control.get(), nullptr, false);
    document->clearContent();
    ASSERT_EQ(document->getDrawings().size(), 1u);
    EXPECT_EQ(document->getDrawings().front().get(), control.get());
}

}  // namespace
}  // namespace tabra

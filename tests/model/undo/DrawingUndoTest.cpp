// Undo steps over drawings: added, removed, changed, reordered, grouped and ungrouped; what the
// attached view is given back (its state for an index, its current drawing); and the drawings'
// records through the undo history's list-stream form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/Stream.h"
#include "core/Utf.h"
#include "model/DrawingDocumentFixture.h"
#include "model/FakeRange.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/range/IRangeListener.h"
#include "model/range/RangeObjectMaker.h"
#include "model/undo/ChangeLog.h"
#include "model/undo/DrawingChangeRecord.h"
#include "model/undo/DrawingGroupChangeRecord.h"
#include "model/undo/UndoStepTestSupport.h"
#include "model/undo/ViewStateChangeRecords.h"
#include "model/undo/UndoTestSupport.h"

namespace tabra {
namespace {

// Records changes to drawings in undo steps and checks that undo and redo restore the drawings
// with their ids, order, text and anchors. Most tests put drawings in with add, then hand a change
// to step, which records it, undoes it and redoes it while comparing the document's structure. A
// test that looks at the undone state therefore calls undo once more afterwards. The later
// fixtures attach a view and check what undo gives back to it, and the last test sends a mixed
// step through the history stream.
class DrawingUndoTest : public test::DrawingDocumentFixture {
protected:
    // A rectangle at the cell with a text, in the document.
    DrawingItem& add(int32_t row, int32_t column, std::u16string_view text)
    {
        // The anchor names the column before the row, the other way round from the parameters.
        // add(1, 2, ...) gives a rectangle from {2, 1} to {3, 2}, one cell in size.
        core::ComPtr<DrawingItem> item = drawing(kRectangleDrawing, {{column, row, 0, 0}, {column + 1, row + 1, 0, 0}});
        item->setText(core::LocalWString(core::kNeutralLanguageKey, text));
        document->insertDrawing(item.get(), nullptr, false);
        // The local pointer ends here, so the reference lives on through the document's hold on
        // the item. A test that removes the drawing and still needs it must hold it itself.
        return *item;
    }
    // The interface is named so that the conversion to IUnknown takes one definite path.
    IUnknown* object(DrawingItem& item) { return static_cast<IDrawingItem*>(&item); }
    // The step's records, made by change, undone and redone.
    test::StructureState step(const test::StepChange& change) { return test::expectUndoAndRedo(*document, change); }
};

TEST_F(DrawingUndoTest, RemovedDrawingsComeBackWithTheirIdsInTheirOrder)
{
    add(0, 0, u"a");
    add(1, 1, u"b");
    add(2, 2, u"c");
    const std::vector<uint32_t> ids = listIds();
    // The change ignores the log it is handed, so the records have to come from removeAllDrawings
    // itself.
    step([](ITabraDocument& d, IChangeLog&) { d.removeAllDrawings(); });
    // step ends with the redo, so the drawings are gone again at this point and one more undo
    // brings them back.
    document->undo(nullptr);
    EXPECT_EQ(listIds(), ids);
}

TEST_F(DrawingUndoTest, ADrawingRemovedFromTheMiddleGoesBackBeforeTheOneThatFollowedIt)
{
    add(0, 0, u"a");
    DrawingItem& middle = add(1, 1, u"b");
    add(2, 2, u"c");
    const std::vector<uint32_t> ids = listIds();
    step([&](ITabraDocument& d, IChangeLog& log) {
        // Recorded before the removal, while the drawing still has its place in the list. The
        // place is what lets it go back between its two neighbours instead of to the end.
        log.recordObjectChange(kChangeDrawingRemoved, object(middle));
        d.removeDrawing(&middle, true);
    });
    document->undo(nullptr);
    EXPECT_EQ(listIds(), ids);
}

TEST_F(DrawingUndoTest, AnAddedDrawingGoesAndComesBackAtTheEndWithItsId)
{
    add(0, 0, u"a");
    const test::StructureState after = step([&](ITabraDocument&, IChangeLog& log) {
        DrawingItem& added = add(3, 3, u"new");
        // An added drawing is recorded after it is in the document, the reverse of the order used
        // for a removal.
        log.recordObjectChange(kChangeDrawingAdded, object(added));
    });
    const auto* record = dynamic_cast<const DrawingChangeRecord*>(test::logOf(document->getUndoRecorder()).records()[0].get());
    ASSERT_NE(record, nullptr);
    // Redone: the drawing is in the document again, the record holds no copy.
    EXPECT_EQ(record->snapshot(), nullptr);
    // The first element of a drawing's entry in the structure is its id, so this checks that the
    // last drawing after the redo carries the id the list ends with.
    EXPECT_EQ(std::get<0>(after.drawings.back()), listIds().back());
}

TEST_F(DrawingUndoTest, ARecordOfARemovedDrawingKeepsWhetherARangeIsBoundToIt)
{
    DrawingItem& bound = add(0, 0, u"bound");
    DrawingItem& free = add(1, 1, u"free");
    // Lets createBoundRange make a fake range. The previous maker is put back at the end, because
    // the setting is shared and would otherwise reach other tests.
    const RangeObjectMaker previousMaker = setRangeObjectMaker(test::makeFakeRange);
    const core::ComPtr<IUnknown> range = document->createBoundRange(AreaRef::makeRect(0, 0, 3, 2, document->getDefaultColumnSet()));
    document->setBoundRangeDrawingId(core::query<IRangeListener>(range.get()).get(), bound.getId());
    // The records are built directly, without a step, since only what the constructor finds out
    // about the drawing is of interest.
    EXPECT_TRUE(DrawingChangeRecord(kChangeDrawingRemoved, *document, &bound).hasBoundRange());
    EXPECT_FALSE(DrawingChangeRecord(kChangeDrawingRemoved, *document, &free).hasBoundRange());
    setRangeObjectMaker(previousMaker);
}

// A drawing put out is recorded before it is inserted: the record takes its id once it has one,
// also when the step is written before it is first undone.
TEST_F(DrawingUndoTest, ADrawingRecordedBeforeItHasItsIdIsUndoneByThatId)
{
    add(0, 0, u"a");
    for (bool throughStream : {false, true}) {
        SCOPED_TRACE(throughStream ? "through the history stream" : "in place");
        const test::StructureState before = test::structureOf(*document);
        const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
        log->begin(1, nullptr);
        const core::ComPtr<DrawingItem> put = drawing(kRectangleDrawing, {{2, 2, 0, 0}, {3, 3, 0, 0}});
        // The drawing is not in the document yet, so the record cannot rely on an id read at this
        // moment.
        log->recordObjectChange(kChangeDrawingAdded, object(*put));
        document->insertDrawing(put.get(), nullptr, true);
        log->endRecording();
        // Without an id the rest would show nothing, so the test stops here if the insertion gave
        // none.
        ASSERT_NE(put->getId(), 0u);
        const test::StructureState after = test::structureOf(*document);
        // Puts the written and reread history in place of the old one. The undo below then works
        // from what the stream holds and not from a pointer to the drawing that was put.
        if (throughStream) test::reloadUndoHistory(*document);
        document->undo(nullptr);
        EXPECT_EQ(test::structureOf(*document), before);
        document->redo(nullptr);
        EXPECT_EQ(test::structureOf(*document), after);
        // Takes the drawing out again and clears the step, so that the second pass starts with
        // just the first drawing and no history.
        document->undo(nullptr);
        document->dropOldestUndoStep();
        document->clearRedo();
    }
}

// Holds the kind as a signed number, so that a plain 22 can stand beside the named kinds. It is
// cast when it is recorded.
struct ChangeCase {
    const char* name;
    int32_t kind;
};

class DrawingChangeKindTest : public DrawingUndoTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(DrawingChangeKindTest, AChangedDrawingGetsItsStateBack)
{
    add(0, 0, u"a");
    DrawingItem& changed = add(1, 1, u"before");
    step([&](ITabraDocument&, IChangeLog& log) {
        // Recorded before the text and the anchor change, so the record captures the former state
        // of both.
        log.recordObjectChange(static_cast<uint32_t>(GetParam().kind), object(changed));
        changed.setText(core::LocalWString(core::kNeutralLanguageKey, u"after"));
        changed.setAnchor({{4, 5, 0, 0}, {6, 7, 0, 0}});
    });
    // Whichever kind of the three was passed in, the record carries kChangeDrawing.
    EXPECT_EQ(test::logOf(document->getUndoRecorder()).records()[0]->kind(), kChangeDrawing);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawingChangeKindTest,
                         testing::Values(ChangeCase{"Changed", kChangeDrawing}, ChangeCase{"Kind22", 22}, ChangeCase{"Kind24", kChangeDrawingLast}),
                         [](const testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

TEST_F(DrawingUndoTest, TheNoteOfACellGetsItsStateBack)
{
    // The note is reached through its cell and not through the list of drawings, so undo has to
    // find its target by that way too.
    const core::ComPtr<DrawingItem> note = DrawingItem::from(document->getCellObject(4, 2).get());
    ASSERT_NE(note, nullptr);
    note->setText(core::LocalWString(core::kNeutralLanguageKey, u"before"));
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    log->recordObjectChange(kChangeDrawing, object(*note));
    note->setText(core::LocalWString(core::kNeutralLanguageKey, u"after"));
    log->endRecording();
    // Reads from the object held since the start. If undo put a new note into the cell instead of
    // changing this one, the text here would not move.
    const auto textOf = [&] { return note->getContent().getLocalString().getString(core::kNeutralLanguageKey); };
    document->undo(nullptr);
    EXPECT_EQ(textOf(), u"before");
    document->redo(nullptr);
    EXPECT_EQ(textOf(), u"after");
    // The note stays the cell's object.
    EXPECT_EQ(DrawingItem::from(document->getCellObject(4, 2).get()), note);
}

TEST_F(DrawingUndoTest, TheOrderOfTheDrawingsComesBack)
{
    add(0, 0, u"a");
    add(1, 1, u"b");
    add(2, 2, u"c");
    step([](ITabraDocument& d, IChangeLog& log) {
        // No object is passed, since the record concerns the order of the whole list. It has to be
        // made before the list is reversed.
        log.recordObjectChange(kChangeDrawingOrder, nullptr);
        // A separate list built from the document's own one, so the source is not altered while it
        // is being read.
        DrawingList reversed(d.getDrawings().rbegin(), d.getDrawings().rend());
        d.setDrawings(reversed);
    });
}

TEST_F(DrawingUndoTest, AnOrderThatNamesAMissingDrawingLosesNoneOfTheOthers)
{
    DrawingItem& a = add(0, 0, u"a");
    add(1, 1, u"b");
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    // The step holds the order a, b. Afterwards a is removed and c added outside the step, so the
    // list is b, c when undo runs: one recorded drawing is missing and one present drawing is not
    // named. Undo has to skip a and keep c, leaving b, c.
    log->recordObjectChange(kChangeDrawingOrder, nullptr);
    log->endRecording();
    document->removeDrawing(&a, false);
    add(2, 2, u"c");
    const std::vector<uint32_t> ids = listIds();
    document->undo(nullptr);
    EXPECT_EQ(listIds(), ids);
}

TEST_F(DrawingUndoTest, UndoingTheChangeOfARemovedDrawingRaisesTheNotFoundError)
{
    DrawingItem& changed = add(1, 1, u"before");
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    log->recordObjectChange(kChangeDrawing, object(changed));
    log->endRecording();
    // Removed after the step has ended, so nothing in the step brings the drawing back before its
    // change is undone.
    document->removeDrawing(&changed, false);
    try {
        document->undo(nullptr);
        // Reached only when undo returns normally, which would mean the missing drawing went
        // unnoticed.
        FAIL() << "no exception";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kFailure);
        EXPECT_EQ(e.detail(), loadResourceString("IDS_TABRAEXCEPTION_DRAWING_NOT_FOUND"));
    }
    // The step stays where it was.
    EXPECT_TRUE(document->canUndo());
    EXPECT_FALSE(test::logOf(log).isUndone());
}

TEST_F(DrawingUndoTest, ARecordOfADrawingChangeNeedsTheDrawing)
{
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    EXPECT_THROW(log->recordObjectChange(kChangeDrawingRemoved, nullptr), core::IllegalArgumentException);
    EXPECT_THROW(log->recordDrawingGrouping(kChangeDrawingsGrouped, DrawingList(), nullptr), core::IllegalArgumentException);
    // Both calls are refused before anything is added, so the step does not keep a half-made
    // record.
    EXPECT_TRUE(test::logOf(log).records().empty());
}

// Groups the drawings into a new group drawing, as grouping does: the members leave the list and
// the group takes their place at the end.
DrawingItem& groupDrawings(ITabraDocument& document, const DrawingList& members)
{
    core::ComPtr<DrawingItem> group = DrawingItem::create();
    group->initialize(nullptr, kGroupDrawing);
    for (const core::ComPtr<DrawingItem>& member : members) {
        // The group gets copies as its children, so the members themselves stay unchanged and can
        // be recorded as they were.
        core::ComPtr<DrawingItem> copy = DrawingItem::create();
        copy->assignFrom(*member);
        group->addChild(*copy);
    }
    for (const core::ComPtr<DrawingItem>& member : members) document.removeDrawing(member.get(), false);
    document.insertDrawing(group.get(), nullptr, true);
    // The reference stays valid through the document, which has held the group since the line
    // above.
    return *group;
}

TEST_F(DrawingUndoTest, GroupingIsUndoneAndRedone)
{
    add(0, 0, u"stays");
    // The members are held here because grouping takes them out of the document, and the record
    // needs them after that.
    const DrawingList members{core::ComPtr<DrawingItem>(&add(1, 1, u"a")), core::ComPtr<DrawingItem>(&add(2, 2, u"b"))};
    const std::vector<uint32_t> ids = listIds();
    const test::StructureState after = step([&](ITabraDocument& d, IChangeLog& log) {
        // The group is made, recorded, then put in the members' place.
        core::ComPtr<DrawingItem> made(&groupDrawings(d, members));
        // Recorded once the grouping is done. The members have left the list by then, so they are
        // passed along with the group.
        log.recordDrawingGrouping(kChangeDrawingsGrouped, members, made.get());
    });
    document->undo(nullptr);
    EXPECT_EQ(listIds(), ids);
    document->redo(nullptr);
    // Three drawings have become two: the one that stays, and the group at the end in place of
    // both members.
    ASSERT_EQ(document->getDrawings().size(), 2u);
    EXPECT_EQ(document->getDrawings().back()->getDrawingType(), static_cast<uint32_t>(kGroupDrawing));
}

TEST_F(DrawingUndoTest, UngroupingIsUndoneAndRedone)
{
    // The first grouping happens outside a step, so the history holds nothing but the ungrouping.
    DrawingItem& group = groupDrawings(*document, {core::ComPtr<DrawingItem>(&add(1, 1, u"a")), core::ComPtr<DrawingItem>(&add(2, 2, u"b"))});
    const uint32_t groupId = group.getId();
    step([&](ITabraDocument& d, IChangeLog& log) {
        DrawingList members;
        for (const core::ComPtr<DrawingItem>& member : group.getChildren()) members.push_back(member);
        // Recorded while the group is still in the document, before it is replaced by its members.
        log.recordDrawingGrouping(kChangeDrawingsUngrouped, members, &group);
        // Keeps the group alive after the removal, since the reference to it was only good while
        // the document held it.
        const core::ComPtr<DrawingItem> keep(&group);
        d.removeDrawing(&group, false);
        for (const core::ComPtr<DrawingItem>& member : members) {
            core::ComPtr<DrawingItem> single = DrawingItem::create();
            single->assignFrom(*member);
            d.insertDrawing(single.get(), nullptr, false);
            // Set after the insertion, so that the id of the member in the group is the one that
            // remains and not one given on inserting.
            single->setId(member->getId());
        }
    });
    document->undo(nullptr);
    ASSERT_EQ(document->getDrawings().size(), 1u);
    // The group comes back with its former id, so records that name it by that id still find it.
    EXPECT_EQ(document->getDrawings().front()->getId(), groupId);
}

// ---- The attached view -------------------------------------------------------------------------

class ViewUndoTest : public DrawingUndoTest {
protected:
    ViewUndoTest()
    {
        // Replaces the fixture's document by one with a view attached, which the tests below reach
        // through view.
        makeDocument(true);
        // Any object will do here: the index state is only recorded and exchanged when the view
        // has display settings, and these tests do not look inside them.
        view->displaySettings = core::ComPtr<IUnknown>(static_cast<IDrawingItem*>(DrawingItem::create().get()));
    }
};

TEST_F(ViewUndoTest, TheViewGetsItsStateForTheIndexBack)
{
    ViewIndexState before;
    before.second = true;
    before.numbers[3] = 7;
    view->indexStates[2] = before;
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    // The record reads the state for index 2 from the view at this moment, so the view must
    // already hold it.
    log->recordViewIndexState(kChangeViewIndexStateLast, 2);
    log->endRecording();
    ViewIndexState after;
    after.first = false;
    after.numbers[0] = -1;
    // Differs from the earlier state in both flags and in two numbers, so an exchange of only some
    // of the fields would be noticed.
    view->indexStates[2] = after;
    document->undo(nullptr);
    EXPECT_EQ(view->indexStates[2], before);
    document->redo(nullptr);
    EXPECT_EQ(view->indexStates[2], after);
    // Applying does not turn the record over.
    EXPECT_FALSE(test::logOf(log).records()[0]->isApplied());
}

TEST_F(ViewUndoTest, WithoutDisplaySettingsTheIndexStateIsLeftAlone)
{
    view->displaySettings = nullptr;
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    log->recordViewIndexState(kChangeViewIndexState, 0);
    document->undo(nullptr);
    // Neither recording nor undoing touched the view's states; even a read that created an entry
    // for index 0 would show here.
    EXPECT_TRUE(view->indexStates.empty());
}

TEST_F(ViewUndoTest, TheViewActivatesItsCurrentDrawingAgain)
{
    DrawingItem& current = add(0, 0, u"current");
    // Set before recording, because recordViewObject is given no drawing and has to take the
    // current one from the view.
    view->currentDrawingId = current.getId();
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    log->recordViewObject(nullptr);
    log->endRecording();
    document->undo(nullptr);
    document->redo(nullptr);
    // The same drawing is activated in both directions. The second value of each call tells them
    // apart: false for the undo, true for the redo.
    EXPECT_EQ(view->activations, (std::vector<std::pair<DrawingItem*, bool>>{{&current, false}, {&current, true}}));
}

// A display-settings object that answers the numbers and flags, and a view that shows a border
// and colour.
class ViewDisplayUndoTest : public ViewUndoTest {
protected:
    ViewDisplayUndoTest()
    {
        settings = new core::Object<test::TestDisplaySettings>();
        // Takes the owning hold on the new object. settings itself is a plain pointer and is good
        // only as long as held is.
        held = core::ComPtr<IUnknown>(static_cast<IViewDisplaySettings*>(settings));
        view->displaySettings = held;
        show(core::Y4Border(2, 3, GUID{}), core::Color(10, 20, 30), {{{5, -6}}, {{1, 0, 1, 0, 0, 0, 0, 1}}});
    }
    void show(const core::Y4Border& border, const core::Color& color, const ViewDisplayValues& values)
    {
        view->border = border;
        view->color = color;
        // The numbers and flags live in the settings object, while the border and the colour
        // belong to the view. The record has to gather and restore both.
        settings->values = values;
    }
    std::tuple<core::Y4Border, core::Color, ViewDisplayValues> shown() const
    {
        return {view->border, view->color, settings->values};
    }
    core::ComPtr<IChangeLog> recordDisplay()
    {
        const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
        log->begin(1, nullptr);
        // No object is passed, since the record takes its values from the attached view. It
        // captures what is shown when this is called.
        log->recordObjectChange(kChangeViewDisplay, nullptr);
        log->endRecording();
        return log;
    }

    // Held here too, so that a test may take it from the view.
    core::ComPtr<IUnknown> held;
    test::TestDisplaySettings* settings = nullptr;
};

TEST_F(ViewDisplayUndoTest, TheViewGetsItsBorderColourNumbersAndFlagsBackAndHearsOfIt)
{
    const auto before = shown();
    const core::ComPtr<IChangeLog> log = recordDisplay();
    ASSERT_EQ(test::logOf(log).records().size(), 1u);
    EXPECT_EQ(test::logOf(log).records()[0]->type(), kRecordViewDisplay);
    show(core::Y4Border(7, 1, GUID{}), core::Color(200, 100, 0), {{{0, 9}}, {{0, 1, 0, 0, 1, 0, 0, 0}}});
    const auto after = shown();
    // Forgets the calls made while recording, so the notification found below must come from the
    // undo.
    view->calls.clear();
    document->undo(nullptr);
    EXPECT_EQ(shown(), before);
    // Each application commits the settings once: 1 after the undo and 2 after the redo.
    EXPECT_EQ(settings->commits, 1);
    EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "displaySettingsChanged"), view->calls.end());
    document->redo(nullptr);
    EXPECT_EQ(shown(), after);
    EXPECT_EQ(settings->commits, 2);
    EXPECT_FALSE(test::logOf(log).records()[0]->isApplied());
}

TEST_F(ViewDisplayUndoTest, WithoutDisplaySettingsNothingIsAskedOrSet)
{
    // Taken from the view only. The fixture still holds the settings, so their commits can be
    // counted at the end.
    view->displaySettings = nullptr;
    const core::ComPtr<IChangeLog> log = recordDisplay();
    // A record is still made without settings; it is the undo that must do nothing.
    ASSERT_EQ(test::logOf(log).records().size(), 1u);
    view->calls.clear();
    document->undo(nullptr);
    EXPECT_EQ(std::find(view->calls.begin(), view->calls.end(), "exchangeBorderAndColor"), view->calls.end());
    EXPECT_EQ(settings->commits, 0);
}

TEST_F(ViewDisplayUndoTest, ReadBackTheRecordKeepsBorderColourAndNumbersAndClearsTheFlags)
{
    const auto before = shown();
    const core::ComPtr<IChangeLog> log = recordDisplay();
    // Reads the step back into a log of its own, leaving the document's history as it was.
    const core::ComPtr<IChangeLog> read = test::deserialized(test::serialized(*log, *document), *document);
    const auto& record = dynamic_cast<const ViewDisplayChangeRecord&>(*test::logOf(read).records().at(0));
    EXPECT_EQ(record.border(), std::get<0>(before));
    EXPECT_EQ(record.color(), std::get<1>(before));
    EXPECT_EQ(record.values().numbers, std::get<2>(before).numbers);
    // Three flags were set when the record was made, yet all eight are 0 after reading: the stream
    // form does not keep them.
    EXPECT_EQ(record.values().flags, (std::array<uint8_t, 8>{}));
}

// ---- Through the history stream --------------------------------------------------------------

TEST_F(ViewUndoTest, DrawingStepsSurviveTheHistoryStream)
{
    add(0, 0, u"a");
    DrawingItem& changed = add(1, 1, u"before");
    add(2, 2, u"c");
    const DrawingList members{core::ComPtr<DrawingItem>(&add(3, 3, u"m1")), core::ComPtr<DrawingItem>(&add(4, 4, u"m2"))};
    view->currentDrawingId = changed.getId();
    ViewIndexState shown;
    shown.second = true;
    shown.numbers = {1, 2, 3, 4, 5, 6, 7, 8};
    view->indexStates[1] = shown;
    // Taken before the first change, so one undo has to take back everything recorded below.
    const test::StructureState before = test::structureOf(*document);
    const core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    // Every record is made in step with its change, before it for the text and the order, after it
    // for the grouping and the addition. They build on each other, so undoing has to run from the
    // last to the first.
    log->recordObjectChange(kChangeDrawing, object(changed));
    changed.setText(core::LocalWString(core::kNeutralLanguageKey, u"after"));
    log->recordObjectChange(kChangeDrawingOrder, nullptr);
    DrawingList reversed(document->getDrawings().rbegin(), document->getDrawings().rend());
    document->setDrawings(reversed);
    core::ComPtr<DrawingItem> made(&groupDrawings(*document, members));
    log->recordDrawingGrouping(kChangeDrawingsGrouped, members, made.get());
    DrawingItem& added = add(5, 5, u"added");
    log->recordObjectChange(kChangeDrawingAdded, object(added));
    log->recordViewIndexState(kChangeViewIndexState, 1);
    log->recordViewObject(nullptr);
    // Records the removals itself, so undo must first bring back the drawings, the group among
    // them, before the earlier records can find theirs.
    document->removeAllDrawings();
    log->endRecording();
    // Moves the view away from the recorded state, so that the undo has something to restore and
    // the redo something to return to.
    view->indexStates[1] = ViewIndexState();
    const test::StructureState after = test::structureOf(*document);

    const std::vector<uint8_t> bytes = test::reloadUndoHistory(*document);
    ASSERT_TRUE(document->canUndo());
    std::vector<int32_t> types;
    for (const ChangeRecordRef& record : test::logOf(document->getUndoRecorder()).records()) types.push_back(record->type());
    // Makes sure the reread step still holds each of these types, so the checks after it do not
    // pass on a shortened step.
    for (int32_t type : {kRecordDrawing, kRecordDrawingGroup, kRecordViewIndexState, kRecordViewObject})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << "type " << type;
    // Only the activations made by the undo are counted below.
    view->activations.clear();
    document->undo(nullptr);
    EXPECT_EQ(test::structureOf(*document), before);
    EXPECT_EQ(view->indexStates[1], shown);
    ASSERT_EQ(view->activations.size(), 1u);
    // Compared with the drawing the document now finds under that id, because undoing from the
    // stream may have put another object in the place of the first one.
    EXPECT_EQ(view->activations[0].first, document->findDrawingById(changed.getId()));
    document->redo(nullptr);
    EXPECT_EQ(test::structureOf(*document), after);
    EXPECT_EQ(view->indexStates[1], ViewIndexState());
    test::expectEveryCutRefused(bytes, *document);
}

}  // namespace
}  // namespace tabra

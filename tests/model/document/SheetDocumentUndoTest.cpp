// Undo and redo of the document: the lists of steps, the recording of the setters, and undoing
// and redoing sequences of cell, format and size changes back to the document's earlier states.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Exception.h"
#include "model/DocumentState.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/ChangeLog.h"

namespace tabra {
namespace {

// Builds a record whose text is under the neutral key, so that it does not depend on the current
// language. The default index 0 leaves the cell without format properties.
ContentRecord textRecord(std::u16string_view text, uint64_t formatIndex = 0)
{
    ContentRecord record;
    record.setText(core::LocalWString(core::kNeutralLanguageKey, text));
    record.setFormatIndex(formatIndex);
    return record;
}

using test::formatWith;

class SheetDocumentUndoTest : public testing::Test {
protected:
    // A new step, recording.
    core::ComPtr<IChangeLog> beginStep()
    {
        // Adding a step to the undo list and starting to record are separate actions:
        // beginUndoRecord makes the step current, but setters write into it only after begin. The
        // id is incremented first, so steps are numbered from 1.
        core::ComPtr<IChangeLog> log = document->beginUndoRecord();
        log->begin(++stepId, nullptr);
        return log;
    }
    const ChangeLog& logOf(const core::ComPtr<IChangeLog>& log) { return static_cast<const ChangeLog&>(*log); }
    SheetDocument& tabra() { return static_cast<SheetDocument&>(*document); }

    // A cell format changed the way the format setters of a range change it: record the cell,
    // then pool the edited format and store it in the cell.
    void formatCell(int32_t row, int32_t column, int property, uint32_t value)
    {
        // The record has to be made before the cell is touched, since undo must bring back the
        // format from before the edit. Without a recording step the format is still changed, just
        // not recorded.
        if (core::ComPtr<IChangeLog> log = document->getUndoRecorder(); log && log->isRecording())
            log->record(kChangeCells, AreaRef::makeRect(row, column, row, column, document->getColumnSetOfRow(row)), 1, 0);
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.format().setProperty(property, value);
        document->applyRecordFormat(cell);
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    uint32_t stepId = 0;
};

// ---- The lists of steps ----------------------------------------------------------------------

TEST_F(SheetDocumentUndoTest, ANewDocumentHasNoSteps)
{
    EXPECT_FALSE(document->canUndo());
    EXPECT_FALSE(document->canRedo());
    EXPECT_EQ(document->getUndoRecorder(), nullptr);
    EXPECT_EQ(document->getRedoRecorder(), nullptr);
    EXPECT_EQ(document->getUndoDepth(), 0);
    EXPECT_EQ(document->getSavedUndoDepth(), 0);
    // Nothing to do is no error.
    document->undo(nullptr);
    document->redo(nullptr);
    document->dropOldestUndoStep();
    // Dropping a step from an empty list leaves the depth at 0 rather than making it negative.
    EXPECT_EQ(document->getUndoDepth(), 0);
}

TEST_F(SheetDocumentUndoTest, ANewStepEmptiesTheRedoList)
{
    core::ComPtr<IChangeLog> first = document->beginUndoRecord();
    core::ComPtr<IChangeLog> second = document->beginUndoRecord();
    EXPECT_EQ(document->getUndoRecorder(), second);
    // None of these steps has begun or holds records, yet undo still moves the newest one to the
    // redo list. The tests of the lists rely on this to work with empty steps.
    document->undo(nullptr);
    EXPECT_EQ(document->getRedoRecorder(), second);
    EXPECT_EQ(document->getUndoRecorder(), first);
    core::ComPtr<IChangeLog> third = document->beginUndoRecord();
    EXPECT_FALSE(document->canRedo());
    // The depth is 2 because the undone second step was discarded when the third began, leaving
    // the first and the third.
    EXPECT_EQ(document->getUndoDepth(), 2);
    EXPECT_EQ(document->getUndoRecorder(), third);
}

TEST_F(SheetDocumentUndoTest, UndoThenRedoKeepsTheSameSteps)
{
    std::vector<core::ComPtr<IChangeLog>> steps;
    for (int i = 0; i < 3; ++i) steps.push_back(document->beginUndoRecord());
    document->undo(nullptr);
    document->undo(nullptr);
    EXPECT_EQ(document->getUndoDepth(), 1);
    // The step undone last is the first to be redone: after undoing steps 2 and 1, step 1 is at
    // the front of the redo list.
    EXPECT_EQ(document->getRedoRecorder(), steps[1]);
    document->redo(nullptr);
    document->redo(nullptr);
    EXPECT_EQ(document->getUndoDepth(), 3);
    EXPECT_FALSE(document->canRedo());
    EXPECT_EQ(document->getUndoRecorder(), steps[2]);
    // Step 0 goes, so steps 1 and 2 remain. Undoing both brings step 1 to the front of the redo
    // list, which shows that the oldest end was cut and not the newest.
    document->dropOldestUndoStep();
    EXPECT_EQ(document->getUndoDepth(), 2);
    document->undo(nullptr);
    document->undo(nullptr);
    EXPECT_EQ(document->getRedoRecorder(), steps[1]);
    document->clearRedo();
    EXPECT_FALSE(document->canRedo());
}

TEST_F(SheetDocumentUndoTest, SavedDepthIsLostWhenANewStepStartsBelowIt)
{
    for (int i = 0; i < 3; ++i) document->beginUndoRecord();
    tabra().markUndoDepthSaved();
    EXPECT_EQ(document->getSavedUndoDepth(), 3);
    document->undo(nullptr);
    document->undo(nullptr);
    document->beginUndoRecord();
    // Two undos lead from depth 3 to 1, and the new step discards the two redo steps. Depth 2 is
    // now a different state, and the saved one at 3 can no longer be reached, which -1 expresses.
    EXPECT_EQ(document->getSavedUndoDepth(), -1);

    tabra().markUndoDepthSaved();
    EXPECT_EQ(document->getSavedUndoDepth(), 2);
    document->beginUndoRecord();
    // A step started at or above the saved depth leaves it valid, because undoing that step still
    // leads back to the saved state.
    EXPECT_EQ(document->getSavedUndoDepth(), 2);
}

TEST_F(SheetDocumentUndoTest, DroppingTheOldestStepMovesTheSavedDepthWithIt)
{
    for (int i = 0; i < 3; ++i) document->beginUndoRecord();
    tabra().markUndoDepthSaved();
    document->beginUndoRecord();
    document->dropOldestUndoStep();
    // Three steps as when written, but the document is one step past its written state.
    EXPECT_EQ(document->getUndoDepth(), 3);
    // Both numbers count from the oldest step kept, so dropping one of the four steps lowers the
    // depth from 4 to 3 and the saved depth from 3 to 2.
    EXPECT_EQ(document->getSavedUndoDepth(), 2);
    // The written state may lie among the redo steps.
    document->undo(nullptr);
    document->undo(nullptr);
    document->undo(nullptr);
    document->redo(nullptr);
    // After three undos and one redo the depth is 1 with two steps left to redo. Dropping the
    // oldest gives depth 0 and lowers the saved depth from 2 to 1, so the written state is one
    // redo ahead.
    document->dropOldestUndoStep();
    EXPECT_EQ(document->getUndoDepth(), 0);
    EXPECT_EQ(document->getSavedUndoDepth(), 1);
    document->redo(nullptr);
    EXPECT_EQ(document->getUndoDepth(), document->getSavedUndoDepth());
    tabra().markUndoDepthSaved();
    // The document is marked as saved at depth 1, and this redo takes it to 2. The drop then
    // leaves depth 1 and saved depth 0, so the written state is reached by undoing everything that
    // is left.
    document->redo(nullptr);
    document->dropOldestUndoStep();
    EXPECT_EQ(document->getSavedUndoDepth(), 0);
    // Written before the step dropped now: out of reach.
    document->dropOldestUndoStep();
    EXPECT_EQ(document->getSavedUndoDepth(), -1);
    EXPECT_EQ(document->getUndoDepth(), 0);
}

TEST_F(SheetDocumentUndoTest, InactiveRecordersAreReleasedUnlessTheCurrentOneRecords)
{
    beginStep()->endRecording();
    beginStep()->endRecording();
    document->undo(nullptr);
    EXPECT_TRUE(document->canRedo());
    // Starting this step clears the redo list left by the undo above. The next step is added and
    // undone again, so the lists hold two undo steps, the newer one open, and one redo step.
    core::ComPtr<IChangeLog> open = beginStep();
    beginStep()->endRecording();
    document->undo(nullptr);
    // The current step is the open one.
    document->releaseInactiveRecorders();
    // A current step that is still recording blocks the whole release: the finished steps in both
    // lists stay as well, not just the open one.
    EXPECT_EQ(document->getUndoDepth(), 2);
    EXPECT_TRUE(document->canRedo());
    open->endRecording();
    document->releaseInactiveRecorders();
    EXPECT_FALSE(document->canUndo());
    EXPECT_FALSE(document->canRedo());
}

TEST_F(SheetDocumentUndoTest, ClearingTheContentDropsTheHistory)
{
    beginStep()->endRecording();
    tabra().markUndoDepthSaved();
    document->clearContent();
    EXPECT_FALSE(document->canUndo());
    // Clearing resets the saved depth to 0, matching the empty list, and does not mark it as lost
    // with -1.
    EXPECT_EQ(document->getSavedUndoDepth(), 0);
}

// ---- Recording by the setters ----------------------------------------------------------------

TEST_F(SheetDocumentUndoTest, CellSettersRecordOnlyWhileTheStepRecords)
{
    core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    // The step exists but has not begun, so the content is set without leaving a record. The same
    // holds further down, once recording has ended.
    document->setCellContent(0, 0, textRecord(u"not begun"));
    EXPECT_TRUE(logOf(log).records().empty());
    log->begin(1, nullptr);
    document->setCellContent(0, 0, textRecord(u"a"));
    // There is no cell at row 3, column 3, yet the removal is recorded all the same, which
    // accounts for the second record.
    document->removeCell(3, 3);
    EXPECT_EQ(logOf(log).records().size(), 2u);
    log->endRecording();
    document->setCellContent(0, 1, textRecord(u"after"));
    EXPECT_EQ(logOf(log).records().size(), 2u);
}

TEST_F(SheetDocumentUndoTest, TheSameCellTwiceIsRecordedOnce)
{
    core::ComPtr<IChangeLog> log = beginStep();
    document->setCellContent(2, 2, textRecord(u"1"));
    document->setCellContent(2, 2, textRecord(u"2"));
    document->setCellContent(2, 3, textRecord(u"3"));
    document->setCellContent(2, 2, textRecord(u"4"));
    // Four calls give three records. The second is left out because it repeats the cell just
    // recorded; the fourth is recorded again because the record for column 3 lies in between.
    // Repeats are thus recognised against the latest record, not against the whole step.
    EXPECT_EQ(logOf(log).records().size(), 3u);
}

TEST_F(SheetDocumentUndoTest, UndoOfANewCellRemovesItAndRedoPutsItBack)
{
    const test::DocumentState before = test::stateOf(*document);
    beginStep();
    document->setCellContent(4, 2, textRecord(u"new"));
    const test::DocumentState after = test::stateOf(*document);
    document->undo(nullptr);
    FormatPairView cell;
    EXPECT_FALSE(document->findCell(4, 2, cell));
    // After the undo just the cells are compared with the earlier state, while the redo below has
    // to reproduce the complete state.
    EXPECT_EQ(test::stateOf(*document).cells, before.cells);
    document->redo(nullptr);
    EXPECT_EQ(test::stateOf(*document), after);
}

TEST_F(SheetDocumentUndoTest, AReplayRecordsIntoNoStep)
{
    // The first step still records when the second is undone and redone.
    core::ComPtr<IChangeLog> first = beginStep();
    document->setCellContent(0, 0, textRecord(u"first"));
    core::ComPtr<IChangeLog> second = document->beginUndoRecord();
    second->begin(2, nullptr);
    document->setCellContent(1, 1, textRecord(u"second"));
    second->endRecording();
    // With the second step undone, the first becomes the current step, and it was never ended.
    // Replaying through the ordinary setters would add records to it, so its count must stay at 1
    // through both undo and redo.
    document->undo(nullptr);
    document->redo(nullptr);
    EXPECT_EQ(logOf(first).records().size(), 1u);
    EXPECT_EQ(logOf(second).records().size(), 1u);
}

TEST_F(SheetDocumentUndoTest, AFailingRecordLeavesTheStepWhereItWas)
{
    document->setCellContent(0, 0, textRecord(u"kept"));
    // Undoing a deletion inserts the area again, which would push this row past the sheet's end.
    document->setCellContent(SheetDocument::kMaxRowIndex, 0, textRecord(u"last"));
    // The step starts after both cells are in place, so neither is part of it.
    core::ComPtr<IChangeLog> log = beginStep();
    // The deletion is recorded by hand and nothing is deleted. Undoing it therefore inserts a row
    // into a sheet whose last possible row is in use, which makes the replay fail.
    log->record(kChangeAreaDeleted, AreaRef::makeRect(0, 0, 0, 0, document->getDefaultColumnSet()), 1, 0);
    log->endRecording();
    EXPECT_THROW(document->undo(nullptr), core::IllegalArgumentException);
    // The step moves to the redo list and is marked undone only if its replay succeeds. After the
    // exception it is still the current undo step.
    EXPECT_EQ(document->getUndoRecorder(), log);
    EXPECT_FALSE(document->canRedo());
    EXPECT_FALSE(logOf(log).isUndone());
}

// ---- Undoing and redoing sequences -----------------------------------------------------------

TEST_F(SheetDocumentUndoTest, SequencesOfCellFormatAndSizeChangesGoBackAndForth)
{
    const int32_t bold = document->addFont(core::Font());
    // The first entry is the state before any step, so states[i] is the document after step i and
    // states[i - 1] is what undoing step i must restore.
    std::vector<test::DocumentState> states{test::stateOf(*document)};
    const auto step = [&](const std::function<void()>& change) {
        beginStep();
        change();
        document->getUndoRecorder()->endRecording();
        states.push_back(test::stateOf(*document));
    };
    step([&] {
        document->setCellContent(0, 0, textRecord(u"A"));
        document->setCellContent(1, 2, textRecord(u"B"));
        document->setCellContent(1, 3, textRecord(u"C"));
    });
    // Formats arrive by both routes here: edited in place through formatCell, and as an already
    // pooled index inside a new record.
    step([&] {
        formatCell(0, 0, kPropFont, static_cast<uint32_t>(bold));
        formatCell(1, 2, kPropHorizontalAlignment, 2);
        document->setCellContent(1, 3, textRecord(u"C", static_cast<uint64_t>(document->addFormat(formatWith(kPropIndent, 3)))));
    });
    step([&] {
        const AreaRef rows(0, 1, document->getDefaultColumnSet());
        document->setAreaRowHeight(rows, false, 60, false);
        document->setAreaColumnWidth(AreaRef::makeColumns(2, 3, document->getDefaultColumnSet()), false, 150);
    });
    // The empty area stands for the whole document, so height 44 also replaces the 60 set for rows
    // 0 and 1, and undo has to bring those back. Cell (1, 3) goes from indent 3 to 5.
    step([&] {
        document->setAreaRowHeight(AreaRef(), false, 44, false);
        document->removeCell(0, 0);
        formatCell(1, 3, kPropIndent, 5);
    });
    step([&] {
        // A row far below the used ones, and the width of every column of the document.
        document->setCellContent(40, 1, textRecord(u"D"));
        document->setAreaColumnWidth(AreaRef(), false, 90);
        formatCell(40, 1, kPropHorizontalAlignment, 1);
    });
    // Guards the loops below: if a step changed nothing, comparing neighbouring states would pass
    // even with an undo that does nothing.
    for (size_t i = 1; i < states.size(); ++i) ASSERT_NE(states[i], states[i - 1]) << "step " << i << " changed nothing";

    // With five steps there are six states. The loop runs from 5 down to 1, and the last undo must
    // arrive at states[0] with the undo list empty.
    for (size_t i = states.size() - 1; i > 0; --i) {
        document->undo(nullptr);
        EXPECT_EQ(test::stateOf(*document), states[i - 1]) << "after undoing step " << i;
    }
    EXPECT_FALSE(document->canUndo());
    for (size_t i = 1; i < states.size(); ++i) {
        document->redo(nullptr);
        EXPECT_EQ(test::stateOf(*document), states[i]) << "after redoing step " << i;
    }
    // Half way back, then forward again.
    const size_t last = states.size() - 1;
    document->undo(nullptr);
    document->undo(nullptr);
    EXPECT_EQ(test::stateOf(*document), states[last - 2]);
    document->redo(nullptr);
    // From state 5, two undos lead to state 3 and one redo to state 4, so changing direction in
    // the middle of the history is covered as well.
    EXPECT_EQ(test::stateOf(*document), states[last - 1]);
}

TEST_F(SheetDocumentUndoTest, UndoAndRedoListTheCellsTheyChange)
{
    // Set before any step begins, so this content is not recorded and is what undo returns to.
    document->setCellContent(3, 1, textRecord(u"old"));
    beginStep();
    document->setCellContent(3, 1, textRecord(u"new"));
    document->setCellContent(3, 4, textRecord(u"added"));
    document->getUndoRecorder()->endRecording();
    auto tracking = core::query<IDocumentChangeTracking>(document);
    for (const bool undoing : {true, false}) {
        SCOPED_TRACE(undoing ? "undo" : "redo");
        // Tracking is reset before each replay; otherwise the cells listed by the setters or by
        // the previous replay would hide one that is missing.
        tracking->resetChangeTracking();
        undoing ? document->undo(nullptr) : document->redo(nullptr);
        EXPECT_EQ(document->getChangeState() & 2u, 2u);
        // Both columns of row 3 are listed in both directions. Undo removes the cell in column 4
        // altogether, and it still counts as changed.
        EXPECT_EQ(document->getChangedCells(), (ChangedCells{{3, {1, 4}}}));
    }
}

TEST_F(SheetDocumentUndoTest, CompactingTheFormatPoolKeepsTheFormatsOfTheHistory)
{
    const int32_t indented = document->addFormat(formatWith(kPropIndent, 7));
    document->setCellContent(0, 0, textRecord(u"x", static_cast<uint64_t>(indented)));
    const test::DocumentState before = test::stateOf(*document);
    beginStep();
    // From here the cell itself uses the indent-9 format, leaving the recorded old content as the
    // one user of indent 7.
    document->setCellContent(0, 0, textRecord(u"y", static_cast<uint64_t>(document->addFormat(formatWith(kPropIndent, 9)))));
    document->getUndoRecorder()->endRecording();
    // The indent-7 format is used by the history only: compaction must keep it.
    document->compactFormatPool();
    document->undo(nullptr);
    // Had the compaction dropped the format or left the history with an outdated index, the
    // restored cell would show a different format and the states would differ.
    EXPECT_EQ(test::stateOf(*document), before);
}

}  // namespace
}  // namespace tabra

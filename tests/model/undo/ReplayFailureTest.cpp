// A replay that fails part-way is all or nothing: the records applied before the failing one are
// taken back, so that the document is as it was before the replay, the step stays on its list
// and its direction is unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/DrawingDocumentFixture.h"
#include "model/common/TabraException.h"
#include "model/merge/MergeEntry.h"
#include "model/undo/ChangeLog.h"
#include "model/undo/UndoStepTestSupport.h"
#include "model/undo/UndoTestSupport.h"

namespace tabra {
namespace {

class ReplayFailureTest : public test::DrawingDocumentFixture {
protected:
    void SetUp() override
    {
        core::ComPtr<DrawingItem> item = drawing(kRectangleDrawing, {{4, 4, 0, 0}, {5, 5, 0, 0}});
        item->setText(core::LocalWString(core::kNeutralLanguageKey, u"before"));
        document->insertDrawing(item.get(), nullptr, false);
        shape = item.get();
        document->setCellContent(0, 0, test::textRecord(u"old"));
    }

    AreaRef cell(int32_t row, int32_t column)
    {
        return AreaRef::makeRect(row, column, row, column, document->getDefaultColumnSet());
    }
    // The drawing's change, recorded before it is made.
    void changeDrawing(IChangeLog& log)
    {
        log.recordObjectChange(kChangeDrawing, static_cast<IDrawingItem*>(shape));
        shape->setText(core::LocalWString(core::kNeutralLanguageKey, u"after"));
    }
    // Changes of cells, merged areas and named areas (phases 1 and 2), each recorded before it.
    void changeTheRest(IChangeLog& log)
    {
        log.record(kChangeCells, cell(0, 0), 1, 0);
        document->setCellContent(0, 0, test::textRecord(u"new"));
        log.record(kChangeCells, cell(2, 1), 1, 0);
        document->setCellContent(2, 1, test::textRecord(u"added"));
        // Merging records itself.
        document->mergeAreaAlias(MergeEntry(core::Rect{1, 6, 3, 7}, MergeEntry::kMerge, nullptr));
        const NamedAreaRef name(AreaRef::makeRect(1, 1, 2, 2, document->getDefaultColumnSet()));
        log.recordNamedAreaChange(kChangeNamedAreaAdded, u"Block", name);
        document->addNamedArea(u"Block", name, 0, nullptr);
    }
    // Takes the drawing away without a step, so that replaying its record fails.
    void removeTheDrawing() { document->removeDrawing(shape, false); }

    DrawingItem* shape = nullptr;
};

bool raisesNotFound(const std::function<void()>& replay)
{
    try {
        replay();
    } catch (const TabraException& e) {
        return e.code() == TabraException::kFailure;
    }
    return false;
}

TEST_F(ReplayFailureTest, AFailingUndoLeavesTheDocumentAsItWas)
{
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    // Recorded first, so undone last: every other record has been applied when it fails.
    changeDrawing(*step);
    changeTheRest(*step);
    step->endRecording();
    ASSERT_GE(test::logOf(step).records().size(), 5u);
    removeTheDrawing();
    const test::StructureState before = test::structureOf(*document);

    EXPECT_TRUE(raisesNotFound([&] { document->undo(nullptr); }));
    EXPECT_EQ(test::structureOf(*document), before);
    EXPECT_TRUE(document->canUndo());
    EXPECT_FALSE(document->canRedo());
    EXPECT_FALSE(test::logOf(step).isUndone());
    // A second try fails the same way and changes nothing either.
    EXPECT_TRUE(raisesNotFound([&] { document->undo(nullptr); }));
    EXPECT_EQ(test::structureOf(*document), before);
}

TEST_F(ReplayFailureTest, AFailingRedoLeavesTheDocumentAsItWas)
{
    const test::StructureState start = test::structureOf(*document);
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    changeTheRest(*step);
    // Recorded last, so redone last.
    changeDrawing(*step);
    step->endRecording();
    document->undo(nullptr);
    EXPECT_EQ(test::structureOf(*document), start);
    removeTheDrawing();
    const test::StructureState undone = test::structureOf(*document);

    EXPECT_TRUE(raisesNotFound([&] { document->redo(nullptr); }));
    EXPECT_EQ(test::structureOf(*document), undone);
    EXPECT_TRUE(document->canRedo());
    EXPECT_TRUE(test::logOf(step).isUndone());
}

}  // namespace
}  // namespace tabra

// The change log: what it records for each kind, how a replay walks its records, the table
// dimensions and the view settings, its name, and its list-stream form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "model/drawing/DrawingItem.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/UndoTestSupport.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

class ChangeLogTest : public testing::Test {
protected:
    // Documents made after the platform services have their print settings.
    ChangeLogTest()
    {
        services::register_platform_services(process.process());
        document = test::newDocument();
    }

    AreaRef cell(int32_t row, int32_t column) { return AreaRef::makeRect(row, column, row, column, document->getDefaultColumnSet()); }
    std::vector<int32_t> kindsOf(const core::ComPtr<IChangeLog>& log)
    {
        std::vector<int32_t> kinds;
        for (const ChangeRecordRef& record : test::logOf(log).records()) kinds.push_back(record->kind());
        return kinds;
    }
    core::ComPtr<IChangeLog> beginStep(IStepView* view = nullptr)
    {
        core::ComPtr<IChangeLog> log = document->beginUndoRecord();
        log->begin(7, view);
        return log;
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(ChangeLogTest, ANewLogIsIdle)
{
    core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    EXPECT_FALSE(log->isRecording());
    EXPECT_EQ(log->getId(), 0u);
    std::u16string name = u"x";
    EXPECT_EQ(log->getName(name), u"");
    EXPECT_TRUE(test::logOf(log).records().empty());
    EXPECT_FALSE(test::logOf(log).isUndone());
}

TEST_F(ChangeLogTest, TheLogIsMadeThroughTheProcess)
{
    static int made = 0;
    made = 0;
    process.process().registerClass({.clsid = kChangeLogClassId, .creator = [](IUnknown* outer, const IID& iid, void** out) noexcept {
                                         ++made;
                                         return createChangeLogObject(outer, iid, out);
                                     }});
    document->beginUndoRecord();
    EXPECT_EQ(made, 1);
}

TEST_F(ChangeLogTest, ChangesOfTheSameAreaJoin)
{
    core::ComPtr<IChangeLog> log = beginStep();
    log->record(kChangeCells, cell(1, 1), 1, 0);
    log->record(kChangeCells, cell(1, 1), 1, 0);
    // Another kind of area content of the same area joins as well.
    log->record(kChangeAreaContent, cell(1, 1), 1, 0);
    EXPECT_EQ(kindsOf(log), (std::vector<int32_t>{1}));
    log->record(kChangeCells, cell(2, 1), 1, 0);
    log->record(kChangeCells, cell(1, 1), 1, 0);
    EXPECT_EQ(kindsOf(log), (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(ChangeLogTest, DeletionsAndInsertionsNeverJoin)
{
    core::ComPtr<IChangeLog> log = beginStep();
    log->record(kChangeCells, cell(0, 0), 1, 0);
    log->record(kChangeAreaDeleted, cell(0, 0), 1, 0);
    log->record(kChangeAreaDeleted, cell(0, 0), 1, 0);
    log->record(kChangeAreaInserted, cell(0, 0), 1, 3);
    log->record(kChangeCells, cell(0, 0), 1, 0);
    EXPECT_EQ(kindsOf(log), (std::vector<int32_t>{1, 6, 6, 7, 1}));
}

TEST_F(ChangeLogTest, KindsARecordingOperationDoesNotKeepAreIgnored)
{
    core::ComPtr<IChangeLog> log = beginStep();
    for (int32_t kind : {10, 11, 20, 32, 34, 40, -1}) log->record(kind, cell(0, 0), 1, 0);
    log->recordObjectChange(99, nullptr);
    log->recordObjectChange(kChangeRowFormat, nullptr);
    log->recordKind11(kChangeColumnSets, 3);
    log->recordGroupingChange(25, 0);
    log->recordKind53(52, nullptr);
    EXPECT_TRUE(test::logOf(log).records().empty());
    log->recordGroupingChange(27, 1);
    EXPECT_EQ(kindsOf(log), (std::vector<int32_t>{27}));
}

TEST_F(ChangeLogTest, AnEmbeddedTableChangeWithoutTheTableIsRefusedAndRecordsNothing)
{
    core::ComPtr<IChangeLog> log = beginStep();
    for (int32_t kind : {kChangeEmbeddedTableAdded, kChangeEmbeddedTableRemoved, kChangeEmbeddedTableName})
        EXPECT_THROW(log->recordKind53(kind, nullptr), core::IllegalArgumentException) << "kind " << kind;
    EXPECT_TRUE(test::logOf(log).records().empty());
}

TEST_F(ChangeLogTest, AnEmptyStepExchangesOnlyTheTableDimensions)
{
    document->setUsedRowCount(3);
    core::ComPtr<IChangeLog> log = beginStep();
    log->endRecording();
    document->setUsedRowCount(9);
    document->undo(nullptr);
    EXPECT_EQ(document->getUsedRowCount(), 3);
    EXPECT_TRUE(test::logOf(log).isUndone());
    EXPECT_EQ(test::logOf(log).dimensions().rows, 9);
    document->redo(nullptr);
    EXPECT_EQ(document->getUsedRowCount(), 9);
    EXPECT_FALSE(test::logOf(log).isUndone());
}

TEST_F(ChangeLogTest, AReplayExchangesTheViewSettingsAndRefreshesFromTheFirstRow)
{
    test::StepViewHandle host;
    host.view().currentRow = 10;
    core::ComPtr<IChangeLog> log = beginStep(&host.view());
    document->setCellContent(5, 0, test::textRecord(u"a"));
    document->setCellContent(3, 1, test::textRecord(u"b"));
    document->setCellContent(8, 1, test::textRecord(u"c"));
    log->endRecording();
    host.view().currentRow = 20;
    document->undo(host.object.get());
    document->redo(host.object.get());
    EXPECT_EQ(host.view().calls, (std::vector<std::string>{"read 10", "read 20", "apply 10", "refresh 3 3 0", "read 10",
                                                           "apply 20", "refresh 3 3 0"}));
}

TEST_F(ChangeLogTest, AReplayWithoutViewSettingsStillRefreshesTheView)
{
    core::ComPtr<IChangeLog> log = beginStep();
    document->setCellContent(4, 0, test::textRecord(u"a"));
    log->endRecording();
    test::StepViewHandle host;
    document->undo(host.object.get());
    EXPECT_EQ(host.view().calls, (std::vector<std::string>{"refresh 4 4 0"}));
}

TEST_F(ChangeLogTest, RecordsWithoutRowsRefreshNothing)
{
    core::ComPtr<IChangeLog> log = beginStep();
    log->recordObjectChange(kChangeGroupHeaderColors, nullptr);
    log->recordObjectChange(kChangePrintSettings, nullptr);
    log->recordGroupingChange(kChangeMarkerFirst, 0);
    log->endRecording();
    test::StepViewHandle host;
    document->undo(host.object.get());
    EXPECT_TRUE(host.view().calls.empty());
}

TEST_F(ChangeLogTest, TheNameIsTheOwnOrTheAttachedViewsName)
{
    core::ComPtr<IChangeLog> log = beginStep();
    std::u16string name;
    EXPECT_EQ(log->getName(name), u"");
    log->setName(u"Typing");
    EXPECT_EQ(log->getName(name), u"Typing");

    process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                     .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                     .categories = {kDocumentExtensionCategory}});
    core::ComPtr<ITabraDocument> viewed = test::newDocument();
    ASSERT_NE(test::RecordingAttachedView::last, nullptr);
    test::RecordingAttachedView::last->stepName = u"Cut";
    core::ComPtr<IChangeLog> unnamed = viewed->beginUndoRecord();
    EXPECT_EQ(unnamed->getName(name), u"Cut");
    unnamed->setName(u"Own");
    EXPECT_EQ(unnamed->getName(name), u"Own");
    viewed->undo(nullptr);
    EXPECT_EQ(test::RecordingAttachedView::last->calls.back(), "stepReplayed");
}

TEST_F(ChangeLogTest, TheListStreamFormKeepsTheStep)
{
    test::StepViewHandle host;
    host.view().currentRow = 4;
    core::ComPtr<IChangeLog> log = beginStep(&host.view());
    document->setCellContent(0, 0, test::textRecord(u"a"));
    log->recordKind11(kChangeRowFormat, 2);
    log->recordKind11(kChangeRowFormat, kDefaultFormatRow);
    log->recordObjectChange(kChangeColumnSets, nullptr);
    log->recordObjectChange(kChangePrintSettings, nullptr);
    log->recordObjectChange(kChangeGroupHeaderColors, nullptr);
    log->recordGroupingChange(kChangeMarkerLast, 0);
    log->setName(u"Step");
    log->endRecording();
    document->setCellContent(1, 1, test::textRecord(u"b"));
    host.view().currentRow = 6;
    document->undo(host.object.get());

    const core::ComPtr<IChangeLog> read = test::deserialized(test::serialized(*log, *document), *document);
    const ChangeLog& a = test::logOf(log);
    const ChangeLog& b = test::logOf(read);
    EXPECT_EQ(read->getId(), 7u);
    std::u16string name;
    EXPECT_EQ(read->getName(name), u"Step");
    EXPECT_TRUE(b.isUndone());
    EXPECT_FALSE(read->isRecording());
    EXPECT_EQ(b.dimensions().rows, a.dimensions().rows);
    ASSERT_EQ(b.dimensions().sets.size(), a.dimensions().sets.size());
    for (size_t i = 0; i < a.dimensions().sets.size(); ++i) {
        EXPECT_EQ(b.dimensions().sets[i].id, a.dimensions().sets[i].id);
        EXPECT_EQ(b.dimensions().sets[i].columnCount, a.dimensions().sets[i].columnCount);
    }
    EXPECT_TRUE(b.hasViewSettings());
    EXPECT_EQ(b.viewBefore().currentRow, 4);
    EXPECT_EQ(b.viewAfter().currentRow, 6);
    ASSERT_EQ(b.records().size(), a.records().size());
    for (size_t i = 0; i < a.records().size(); ++i) {
        EXPECT_EQ(b.records()[i]->type(), a.records()[i]->type()) << i;
        EXPECT_EQ(b.records()[i]->kind(), a.records()[i]->kind()) << i;
        EXPECT_EQ(b.records()[i]->isApplied(), a.records()[i]->isApplied()) << i;
    }
}

}  // namespace
}  // namespace tabra

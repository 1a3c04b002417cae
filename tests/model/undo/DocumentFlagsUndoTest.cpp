// The template mode and the text direction record the document flags before they change, so
// that a step that sets them undoes and redoes; setting the value a flag has records nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "model/DocumentTestSupport.h"
#include "model/undo/ChangeLog.h"
#include "model/undo/UndoTestSupport.h"

namespace tabra {
namespace {

// Sets document flags inside an undo step and checks that undo and redo move them between the
// values before and after. Each case carries a name and the setter calls to run, and the
// parameterized fixture reads both flags together around them. A separate test checks that a step
// stays empty when the values set are those already there.
struct FlagCase {
    const char* name;
    std::function<void(ITabraDocument&)> change;
};

class DocumentFlagsUndoTest : public testing::TestWithParam<FlagCase> {
protected:
    // Both flags are compared as one value, so an undo that restores one flag but disturbs the
    // other fails as well.
    struct Flags {
        bool templateMode;
        uint32_t textDirection;
        friend bool operator==(const Flags&, const Flags&) = default;
    };
    Flags flagsOf() { return {document->isTemplateMode(), document->getTextDirection()}; }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_P(DocumentFlagsUndoTest, AStepThatSetsAFlagUndoesAndRedoes)
{
    const Flags before = flagsOf();
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    GetParam().change(*document);
    step->endRecording();
    const Flags after = flagsOf();
    // Stops here if the setter had no effect, since the undo and redo checks below would then pass
    // without showing anything.
    ASSERT_NE(after, before);
    ASSERT_FALSE(test::logOf(step).records().empty());
    EXPECT_EQ(test::logOf(step).records()[0]->type(), kRecordDocumentFlags);
    document->undo(nullptr);
    EXPECT_EQ(flagsOf(), before);
    document->redo(nullptr);
    EXPECT_EQ(flagsOf(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, DocumentFlagsUndoTest,
    testing::Values(FlagCase{"TemplateMode", [](ITabraDocument& d) { d.setTemplateMode(true); }},
                    FlagCase{"TextDirection", [](ITabraDocument& d) { d.setTextDirection(1); }},
                    FlagCase{"Both", [](ITabraDocument& d) {
                                 // Two flags change in one step, and a single undo has to bring
                                 // both back.
                                 d.setTextDirection(2);
                                 d.setTemplateMode(true);
                             }}),
    [](const testing::TestParamInfo<FlagCase>& p) { return std::string(p.param.name); });

TEST(DocumentFlagsUnchangedTest, SettingTheValueAFlagHasRecordsNothing)
{
    test::CurrentProcess process;
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    document->setTemplateMode(document->isTemplateMode());
    document->setTextDirection(document->getTextDirection());
    // Looked at while the step is still recording, so the empty list comes from the setters and
    // not from ending the step.
    EXPECT_TRUE(test::logOf(step).records().empty());
}

}  // namespace
}  // namespace tabra

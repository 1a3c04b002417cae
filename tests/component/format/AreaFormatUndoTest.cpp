// Undo of the area format operations through the document's undo history. Each operation runs
// inside an open step on one document and without a step on a twin built the same way: undo must
// give a document equal to a third that never changed, and redo one equal to the twin.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "component/format/AreaFormatTestSupport.h"
#include "core/Color.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Value.h"
#include "model/undo/IChangeLog.h"

namespace tabra::test {
namespace {

using Operation = std::function<void(ITabraDocument&)>;

core::LocalWString neutral(std::u16string_view text) { return core::LocalWString(core::kNeutralLanguageKey, text); }

// Bounds are inclusive, so build passes (row, column, row, column) for a single cell. The returned
// pointer is the area's owner, and as a temporary it lives to the end of the full expression; that
// is why ApplyFormatOf below may pass on(...).get() straight into the call.
core::ComPtr<IAreaFormat> on(ITabraDocument& d, int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    return TestArea::make(&d, AreaRef::makeRect(top, left, bottom, right, d.getDefaultColumnSet()));
}
// Whole rows with both ends included: onRows(d, 2, 2) is row 2 alone.
core::ComPtr<IAreaFormat> onRows(ITabraDocument& d, int32_t first, int32_t last)
{
    return TestArea::make(&d, AreaRef(first, last, d.getDefaultColumnSet()));
}

// Texts in rows 0 to 4 and columns 0 to 3, a coloured block and a named area.
void build(ITabraDocument& d)
{
    // Each cell gets its own letter, counted row by row: row 2, column 3 gives 'a' + 2 * 4 + 3,
    // which is 'l'. With no two cells alike, a text restored to the wrong cell makes the documents
    // differ.
    for (int32_t row = 0; row < 5; ++row)
        for (int32_t column = 0; column < 4; ++column)
            on(d, row, column, row, column)->setText(neutral(std::u16string(1, static_cast<char16_t>(u'a' + row * 4 + column))));
    // Several cases depend on this block: ResetBackColor needs a colour to take away, and
    // ApplyFormatOf copies from cell (1, 1) inside it.
    on(d, 1, 1, 2, 2)->setBackColor(core::Color(10, 200, 10));
    // RenameNamedArea and RemoveName address exactly this rectangle, so its bounds must change
    // together with theirs.
    on(d, 3, 0, 4, 1)->setName(u"Block");
}

// The name becomes part of the GoogleTest test name, so it must be unique in the list and hold
// only letters, digits and underscores. PrintTo shows it in place of the raw bytes of the
// parameter.
struct UndoCase {
    const char* name;
    Operation change;
    friend void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }
};

class AreaFormatUndoTest : public AreaFormatTest, public ::testing::WithParamInterface<UndoCase> {
protected:
    // Every call builds a separate document by the same steps, so two results start out equal and
    // a change to one leaves the other alone.
    core::ComPtr<ITabraDocument> built()
    {
        core::ComPtr<ITabraDocument> d = newDocument();
        build(*d);
        return d;
    }
};

TEST_P(AreaFormatUndoTest, UndoGivesTheDocumentBeforeAndRedoTheDocumentAfter)
{
    const UndoCase& c = GetParam();
    const core::ComPtr<ITabraDocument> before = built();
    const core::ComPtr<ITabraDocument> after = built();
    c.change(*after);
    // Without this check a case that does nothing would pass every comparison below, since before
    // and after would be the same.
    ASSERT_FALSE(isEqualTo(*after, *before)) << "the operation changed nothing";

    const core::ComPtr<ITabraDocument> changed = built();
    const core::ComPtr<IChangeLog> step = changed->beginUndoRecord();
    ASSERT_TRUE(step);
    // The change has to fall between begin and endRecording, and the step has to be closed before
    // undo is called on the document.
    step->begin(1, nullptr);
    c.change(*changed);
    step->endRecording();
    // Recording must not alter the outcome of the operation. The test stops here if it does,
    // because the redo comparison would then have a wrong target.
    ASSERT_TRUE(areEqualPeers(*changed, *after)) << "inside a step";
    // The second round undoes what a redo has just done, which shows that redo leaves the history
    // usable and that nothing drifts with repetition.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first round" : "second round");
        changed->undo(nullptr);
        EXPECT_TRUE(areEqualPeers(*changed, *before)) << "after undo";
        changed->redo(nullptr);
        EXPECT_TRUE(areEqualPeers(*changed, *after)) << "after redo";
    }
}

// At namespace scope, so the captureless lambdas below can use it and outline can take its
// address.
const core::Y4Line kLine(1, 2, core::kDefaultLineStyleClass);

INSTANTIATE_TEST_SUITE_P(
    Operations, AreaFormatUndoTest,
    ::testing::Values(
        UndoCase{"SetBackColor", [](ITabraDocument& d) { on(d, 0, 0, 2, 3)->setBackColor(core::Color(1, 2, 3)); }},
        UndoCase{"ResetBackColor", [](ITabraDocument& d) { on(d, 0, 0, 4, 3)->resetBackColor(); }},
        UndoCase{"SetText", [](ITabraDocument& d) { on(d, 1, 0, 3, 2)->setText(neutral(u"new")); }},
        UndoCase{"ResetText", [](ITabraDocument& d) { on(d, 0, 0, 1, 3)->resetText(); }},
        UndoCase{"SetHorizontalAlignment", [](ITabraDocument& d) { on(d, 0, 1, 4, 1)->setHorizontalAlignment(1); }},
        UndoCase{"SetIndentOfRows", [](ITabraDocument& d) { onRows(d, 2, 3)->setIndent(5); }},
        UndoCase{"SetName", [](ITabraDocument& d) { on(d, 0, 0, 1, 1)->setName(u"Top"); }},
        UndoCase{"RenameNamedArea", [](ITabraDocument& d) { on(d, 3, 0, 4, 1)->setName(u"Renamed"); }},
        UndoCase{"RemoveName", [](ITabraDocument& d) { on(d, 3, 0, 4, 1)->resetName(); }},
        UndoCase{"Clear", [](ITabraDocument& d) { on(d, 0, 0, 2, 2)->clear(0xFFFFFFFFu); }},
        UndoCase{"ApplyFormatOf",
                 [](ITabraDocument& d) { on(d, 3, 2, 4, 3)->applyFormatOf(on(d, 1, 1, 1, 1).get(), 0xFFFFFFFFu); }},
        UndoCase{"SetContainsValue", [](ITabraDocument& d) { on(d, 0, 0, 1, 1)->setContainsValue(true); }},
        UndoCase{"SetTypedValue",
                 [](ITabraDocument& d) { on(d, 2, 2, 3, 3)->setTypedValue(core::GenericValue(core::Value(u"v"))); }},
        UndoCase{"SetLeftBorder", [](ITabraDocument& d) { on(d, 0, 0, 3, 0)->setLeftBorder(kLine); }},
        UndoCase{"Outline", [](ITabraDocument& d) { on(d, 1, 1, 3, 3)->outline(nullptr, &kLine, nullptr, &kLine); }},
        UndoCase{"Merge", [](ITabraDocument& d) { on(d, 0, 0, 1, 1)->merge(); }},
        UndoCase{"SetPageTop", [](ITabraDocument& d) { onRows(d, 2, 2)->setPageTop(true); }},
        UndoCase{"Group", [](ITabraDocument& d) { onRows(d, 1, 3)->group(neutral(u"G"), 0); }}),
    [](const ::testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tabra::test

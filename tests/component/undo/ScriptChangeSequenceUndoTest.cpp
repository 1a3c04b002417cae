// A long sequence of changes made the way scripts make them (area texts and formats, merges,
// groups, names, row heights and column widths, clearing, drawings and their properties, the
// header and footer, the template mode, and inserted and deleted lines), each as one undo
// step, drawn from a seeded generator. Undoing step by step gives, after each step, a document
// peer-equal to the one saved before that step; redoing gives each saved state again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "component/drawing/DrawingFixture.h"
#include "component/support/ContextCalls.h"
#include "core/PeerEquality.h"
#include "core/Stream.h"
#include "services/PlatformServices.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentNativeStream.h"
#include "model/interface/IPeerEquality.h"
#include "model/undo/IChangeLog.h"

namespace {

using tabra::test::callMethod;
using tabra::test::readProperty;
using tabra::test::writeProperty;

constexpr int kSteps = 200;
constexpr uint32_t kSeed = 20261227;
// Changes stay inside this block of the sheet.
constexpr int32_t kRows = 12;
constexpr int32_t kColumns = 8;

class ScriptChangeSequenceUndoTest : public drawing_test::DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        self = core::query<core::IContext>(document);
        ASSERT_TRUE(self);
    }
    void TearDown() override
    {
        self = nullptr;
        DrawingFixture::TearDown();
    }
    // The platform's comparer of described parts, which peer equality asks for.
    void registerServices() override
    {
        DrawingFixture::registerServices();
        services::register_platform_services(process);
    }

    // A number in [0, n), the same on every machine for the seed.
    int32_t below(int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); }
    bool coin() { return below(2) == 1; }
    static core::Value number(int64_t n) { return core::Value(core::Numeric(n)); }
    static core::Value text(const std::string& s) { return core::Value(std::u16string(s.begin(), s.end())); }

    core::ComPtr<core::IContext> area(const std::vector<core::Value>& bounds)
    {
        areas += " area";
        for (const core::Value& b : bounds)
            areas += " " + (b.isNumber() ? std::to_string(b.getNumeric().toInt64()) : std::string("-"));
        return tabra::test::contextOf(callMethod(*self, u"Area", bounds));
    }
    // A rectangle inside the block, rows and columns numbered from 1 as scripts number them.
    core::ComPtr<core::IContext> someRectangle()
    {
        const int32_t top = 1 + below(kRows), left = 1 + below(kColumns);
        return area({number(top), number(left), number(top + below(3)), number(left + below(3))});
    }
    core::ComPtr<core::IContext> someRows()
    {
        const int32_t top = 1 + below(kRows);
        return area({number(top), core::Value(), number(top + below(3)), core::Value()});
    }
    core::ComPtr<core::IContext> someColumns()
    {
        const int32_t left = 1 + below(kColumns);
        return area({core::Value(), number(left), core::Value(), number(left + below(2))});
    }
    core::ComPtr<core::IContext> someArea()
    {
        switch (below(4)) {
        case 0: return someRows();
        case 1: return someColumns();
        default: return someRectangle();
        }
    }
    core::ComPtr<core::IContext> someDrawing()
    {
        const tabra::DrawingList& all = document->getDrawings();
        if (all.empty()) return nullptr;
        return tabra::test::contextOf(callMethod(*drawings(), u"Get", {number(below(static_cast<int32_t>(all.size())))}));
    }

    // One change, as a script makes it; refusals of the scripting objects pass as they come. The
    // kind of change drawn is kept for the messages.
    void someChange(int step)
    {
        const std::string tag = std::to_string(step);
        const int32_t kind = below(16);
        kinds.push_back(kind);
        areas.clear();
        switch (kind) {
        case 0:
        case 1: writeProperty(*someArea(), u"Text", text("t" + tag)); break;
        case 2: writeProperty(*someArea(), u"Indent", number(below(5))); break;
        case 3: writeProperty(*someArea(), u"Format", text("ND=" + std::to_string(1 + below(9)))); break;
        case 4: writeProperty(*someArea(), coin() ? u"Protection" : u"MarkNegatives", core::Value(coin())); break;
        case 5: callMethod(*someRectangle(), coin() ? u"Merge" : u"UndoMerge"); break;
        case 6: {
            const core::ComPtr<core::IContext> lines = coin() ? someRows() : someColumns();
            if (coin())
                callMethod(*lines, u"Group", {text("g" + tag)});
            else
                callMethod(*lines, u"Ungroup");
            break;
        }
        case 7: writeProperty(*someArea(), u"Name", text("N" + tag)); break;
        case 8: writeProperty(*someRows(), u"RowHeight", number(5 + below(30))); break;
        case 9: writeProperty(*someColumns(), u"ColumnWidth", number(3 + below(20))); break;
        case 10: callMethod(*someArea(), u"Clear"); break;
        case 11: add(coin() ? tabra::kTextDrawing : tabra::kRectangleDrawing); break;
        case 12:
            if (const core::ComPtr<core::IContext> shape = someDrawing()) {
                if (coin())
                    writeProperty(*shape, u"Text", text("d" + tag));
                else
                    callMethod(*drawings(), u"Delete", {core::Value(core::query<core::IValue>(shape).get())});
            }
            break;
        case 13: {
            const core::ComPtr<core::IContext> part = tabra::test::contextOf(readProperty(*self, coin() ? u"Header" : u"Footer"));
            if (coin())
                writeProperty(*part, u"Enabled", core::Value(coin()));
            else
                writeProperty(*part, coin() ? u"LeftText" : u"CenterText", text("h" + tag));
            break;
        }
        case 14: writeProperty(*self, u"Template", core::Value(coin())); break;
        default: insertOrDelete(); break;
        }
    }
    // Lines inserted or deleted through the document's operation, as the area methods do.
    void insertOrDelete()
    {
        const bool byRows = coin();
        const int32_t first = below(byRows ? kRows : kColumns);
        const int32_t last = first + below(2);
        const tabra::AreaRef lines = byRows ? tabra::AreaRef(first, last, document->getDefaultColumnSet())
                                            : tabra::AreaRef::makeColumns(first, last, document->getDefaultColumnSet());
        if (coin())
            document->insertArea(lines, byRows, true, 0);
        else
            document->deleteArea(lines, byRows, true);
    }

    // The document as it is now, written in its native form and read into a document of its own.
    core::ComPtr<tabra::ITabraDocument> saved()
    {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        core::query<tabra::IDocumentNativeStream>(document)->writeNativeStream(*stream);
        stream->seek(0, core::SeekOrigin::Begin);
        core::ComPtr<tabra::ITabraDocument> copy = tabra::newTabraDocument();
        core::query<tabra::IDocumentNativeStream>(copy)->readNativeStream(*stream, false);
        return copy;
    }
    // The document now, saved the same way, is peer-equal to the saved state.
    bool equalsSaved(const core::ComPtr<tabra::ITabraDocument>& state)
    {
        return core::query<tabra::IPeerEquality>(saved())->isEqualTo(state.get(), 0, 0);
    }

    std::mt19937 random{kSeed};
    // For the messages: the kind of change of each step, and the areas each step took.
    std::vector<int32_t> kinds;
    std::string areas;
    std::vector<std::string> areasOfSteps;
    core::ComPtr<core::IContext> self;
};

TEST_F(ScriptChangeSequenceUndoTest, EveryStepUndoesAndRedoesToTheSavedStates)
{
    std::vector<core::ComPtr<tabra::ITabraDocument>> states{saved()};
    int refused = 0;
    int changed = 0;
    for (int step = 1; step <= kSteps; ++step) {
        document->beginUndoRecord()->begin(static_cast<uint32_t>(step), nullptr);
        try {
            someChange(step);
        } catch (const core::Exception&) {
            ++refused;
        }
        document->getUndoRecorder()->endRecording();
        areasOfSteps.push_back(areas);
        states.push_back(saved());
        // Most steps change what is saved (some, such as a merge over a merge, change nothing).
        changed += equalsSaved(states[states.size() - 2]) ? 0 : 1;
    }
    EXPECT_GT(changed, kSteps / 2);
    // Most changes are made, not refused.
    EXPECT_LT(refused, kSteps / 4);

    for (int step = kSteps; step >= 1; --step) {
        ASSERT_TRUE(document->canUndo()) << "step " << step;
        document->undo(nullptr);
        ASSERT_TRUE(equalsSaved(states[static_cast<size_t>(step - 1)]))
            << "undo of step " << step << ", change " << kinds[step - 1] << areasOfSteps[step - 1];
    }
    EXPECT_FALSE(document->canUndo());
    for (int step = 1; step <= kSteps; ++step) {
        ASSERT_TRUE(document->canRedo()) << "step " << step;
        document->redo(nullptr);
        ASSERT_TRUE(equalsSaved(states[static_cast<size_t>(step)]))
            << "redo of step " << step << ", change " << kinds[step - 1] << areasOfSteps[step - 1];
    }
    EXPECT_FALSE(document->canRedo());
}

}  // namespace

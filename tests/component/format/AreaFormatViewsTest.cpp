// The row from which the views are told to refresh before each kind of change: the first row
// of the area for content-like changes, no particular row (-1) for the others, row 0 for
// stay-with-next.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "component/format/AreaFormatTestSupport.h"
#include "core/Color.h"
#include "core/LocalWString.h"
#include "model/RecordingAttachedView.h"
#include "model/interface/IDocumentExtensionView.h"

namespace tabra::test {
namespace {

class AreaFormatViewsTest : public AreaFormatTest {
protected:
    void registerServices() override
    {
        // The base registration is still needed for the peer comparer and the font value.
        AreaFormatTest::registerServices();
        // The test body never creates a view itself. It relies on this registration for
        // RecordingAttachedView::last to be set by the time it runs.
        process.registerClass({.clsid = RecordingAttachedView::kClassId,
                               .creator = core::creator_plain_or_aggregated<RecordingAttachedView>,
                               .categories = {kDocumentExtensionCategory}});
    }
};

TEST_F(AreaFormatViewsTest, ChangesRefreshTheViewsFromTheRowTheirKindSays)
{
    ASSERT_NE(RecordingAttachedView::last, nullptr);
    RecordingAttachedView& view = *RecordingAttachedView::last;
    const core::LocalWString text(core::kNeutralLanguageKey, u"t");
    struct Case {
        const char* name;
        std::function<void()> change;
        int32_t row;
    };
    // Bounds may come reversed, and the expected row is the smaller one: rect(5, 1, 3, 2) reports
    // 3 and rows(7, 4) reports 4. Whole columns begin at row 0. All cases act on one document, so
    // earlier changes are still in place when later ones run.
    const Case cases[] = {
        {"text of a rectangle", [&] { area(rect(5, 1, 3, 2))->setText(text); }, 3},
        {"indent of rows", [&] { area(rows(7, 4))->setIndent(1); }, 4},
        {"indent of columns", [&] { area(columns(2, 3))->setIndent(1); }, 0},
        {"back colour", [&] { area(rect(3, 1, 5, 2))->setBackColor(core::Color(1, 2, 3)); }, -1},
        {"name", [&] { area(rect(3, 1, 5, 2))->setName(u"Named"); }, -1},
        {"visibility", [&] { area(rows(6, 8))->setVisible(false); }, 6},
        {"row height", [&] { area(rows(2, 2))->setRowHeight(20); }, 2},
        {"page top", [&] { area(rows(4, 4))->setPageTop(true); }, -1},
        {"stay with next", [&] { area(rows(4, 4))->setStayWithNext(true); }, 0},
        {"clear", [&] { area(rect(9, 0, 9, 0))->clear(0xFFFFFFFFu); }, 9},
    };
    for (const Case& c : cases) {
        // Emptied before each change so that front() is the first row this change reports, not one
        // left by the case before. Further reports by the same change are not compared.
        view.changedRows.clear();
        c.change();
        // Stops the test before front() is called on an empty vector.
        ASSERT_FALSE(view.changedRows.empty()) << c.name;
        EXPECT_EQ(view.changedRows.front(), c.row) << c.name;
    }
}

}  // namespace
}  // namespace tabra::test

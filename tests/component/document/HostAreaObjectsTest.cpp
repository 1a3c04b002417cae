// The area objects the host takes from the document-operations interface: ranges for four
// coordinates (left, top, right, bottom; -1 an open side), and a drawing object or a range for a
// name; an unknown name is refused.
#include <gtest/gtest.h>

#include <string>

#include "component/drawing/DrawingFixture.h"
#include "component/support/ContextCalls.h"
#include "core/Exception.h"
#include "model/area/NamedAreas.h"
#include "model/interface/IDocumentOperations.h"

namespace tabra {
namespace {

using test::readProperty;

class HostAreaObjectsTest : public drawing_test::DrawingFixture {
protected:
    core::ComPtr<IDocumentOperations> operations() { return core::query<IDocumentOperations>(document); }
    // The script's view of a range: its area type and its bounds, numbered from 1.
    static std::string describe(const core::ComPtr<IUnknown>& range)
    {
        const core::ComPtr<core::IContext> context = core::query<core::IContext>(range);
        if (!context) return "<no range>";
        std::string out = core::utf16_to_utf8(readProperty(*context, u"AreaType").getString()) + " ";
        for (const char16_t* side : {u"Top", u"Left", u"Bottom", u"Right"})
            out += std::to_string(readProperty(*context, side).getNumeric().toInt64()) + " ";
        return out;
    }
};

TEST_F(HostAreaObjectsTest, CoordinatesGiveRangesOfRowsColumnsAndRectangles)
{
    struct Case {
        core::Rect coordinates;
        const char* range;
    };
    const Case cases[] = {
        {{-1, 3, -1, 5}, "Rows 4 0 6 0 "},
        {{2, -1, 4, -1}, "Columns 0 3 0 5 "},
        {{1, 2, 3, 4}, "Rectangle 3 2 5 4 "},
    };
    for (const Case& c : cases) {
        core::ComPtr<IUnknown> flagged;
        core::ComPtr<IUnknown> unflagged;
        operations()->getAreaByCoordinates(flagged, c.coordinates);
        operations()->getAreaByCoordinatesUnflagged(unflagged, c.coordinates);
        EXPECT_EQ(describe(flagged), c.range);
        EXPECT_EQ(describe(unflagged), c.range);
    }
}

TEST_F(HostAreaObjectsTest, ANameGivesTheDrawingItNamesOrTheRangeOfItsArea)
{
    const core::ComPtr<core::IContext> shape = add(kRectangleDrawing);
    ASSERT_TRUE(shape);
    test::writeProperty(*shape, u"Name", core::Value(u"Logo"));
    document->addNamedArea(u"Block", NamedAreaRef(AreaRef::makeRect(1, 1, 2, 3, document->getDefaultColumnSet())), 0, nullptr);

    core::ComPtr<IUnknown> named;
    operations()->getAreaByName(named, u"logo");
    const core::ComPtr<IDrawingObject> drawing = core::query<IDrawingObject>(named);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->getModelDrawing().get(), drawingOf(*shape).get());

    operations()->getAreaByName(named, u"Block");
    EXPECT_EQ(describe(named), "Rectangle 2 2 3 4 ");
}

TEST_F(HostAreaObjectsTest, AnUnknownNameIsRefused)
{
    core::ComPtr<IUnknown> named;
    EXPECT_THROW(operations()->getAreaByName(named, u"Nowhere"), core::ContextException);
    EXPECT_FALSE(named);
}

}  // namespace
}  // namespace tabra

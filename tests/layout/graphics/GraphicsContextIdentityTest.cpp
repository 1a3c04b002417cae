// The layout's drawing interface and the platform's measuring context are two interfaces with
// two tables of operations: a query for one never hands out the other.
#include <gtest/gtest.h>

#include "core/Graphics.h"
#include "layout/GraphicsTestSupport.h"
#include "layout/graphics/IGraphicsContext.h"
#include "layout/graphics/RasterGraphicsContext.h"

namespace tabra {
namespace {

class GraphicsContextIdentityTest : public test::GraphicsProcess {};

TEST_F(GraphicsContextIdentityTest, TheDrawingInterfaceHasAnIdentifierOfItsOwn)
{
    EXPECT_NE(IGraphicsContext::iid, core::IGraphicsContext::iid);
}

TEST_F(GraphicsContextIdentityTest, TheRasterContextIsNoMeasuringContext)
{
    auto raster = createRasterGraphicsContext({4, 4});
    ASSERT_TRUE(raster);
    void* measuring = nullptr;
    EXPECT_EQ(raster->QueryInterface(core::IGraphicsContext::iid, &measuring), E_NOINTERFACE);
    EXPECT_EQ(measuring, nullptr);
}

TEST_F(GraphicsContextIdentityTest, TheMeasuringContextIsNoDrawingContext)
{
    auto measuring = core::create_graphics_factory()->createMeasuringContext();
    ASSERT_TRUE(measuring);
    void* drawing = nullptr;
    EXPECT_EQ(measuring->QueryInterface(IGraphicsContext::iid, &drawing), E_NOINTERFACE);
    EXPECT_EQ(drawing, nullptr);
}

}  // namespace
}  // namespace tabra

// The raster context and the PDF context take and refuse the same arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/Exception.h"
#include "export/pdf/PdfGraphicsContextFixture.h"
#include "layout/graphics/GraphicsArguments.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/RasterGraphicsContext.h"

namespace tabra::test {
namespace {

using GraphicsContextArgumentsTest = PdfGraphicsContextFixture;

// The rows share two long-lived contexts, and a row counts as refused only when its call throws
// core::IllegalArgumentException. Any other exception escapes the loop and fails the test, so a
// context cannot pass by failing in a different way.
TEST_F(GraphicsContextArgumentsTest, BothContextsRefuseAndTakeTheSameArguments)
{
    const core::ComPtr<IGraphicsContext> raster = createRasterGraphicsContext({8, 8}, createMeasureGraphics());
    const core::Point points[] = {{0, 0}, {1, 1}};
    const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(0xFF0000FF);
    const core::ComPtr<IGraphicsPath> rectangle = rectanglePath({0, 0, 4, 4}, kFillWinding);
    struct Case {
        const char* name;
        std::function<void(IGraphicsContext&)> call;
        bool refused;
    };
    // Matrices are refused for NaN or infinity, not for being singular: a finite matrix that
    // collapses everything to a point is accepted. A null pointer is accepted with a count of 0
    // and refused with a count of 3, and non-finite arc angles are tolerated.
    const Case cases[] = {
        {"finite transform", [](IGraphicsContext& c) { c.setTransform({2, 0, 0, 2, 1, 1}); }, false},
        {"singular transform", [](IGraphicsContext& c) { c.setTransform({0, 0, 0, 0, 1, 1}); }, false},
        {"nearly singular transform", [](IGraphicsContext& c) { c.setTransform({1e-5f, 0, 0, 1e-5f, 0, 0}); }, false},
        {"transform with NaN", [](IGraphicsContext& c) { c.setTransform({NAN, 0, 0, 1, 0, 0}); }, true},
        {"transform with infinity", [](IGraphicsContext& c) { c.setTransform({1, 0, 0, 1, INFINITY, 0}); }, true},
        {"singular factor", [](IGraphicsContext& c) { c.multiplyTransform({0, 0, 0, 0, 0, 0}); }, false},
        {"product beyond float",
         [](IGraphicsContext& c) {
             // Both factors are finite, but 2 * 3e38 = 6e38 lies above the largest float, about
             // 3.4e38, so the product becomes infinite and multiplyTransform has to check its
             // result as well as its argument.
             c.setTransform({2, 0, 0, 2, 0, 0});
             c.multiplyTransform({3e38f, 0, 0, 3e38f, 0, 0});
         },
         true},
        {"no points for a count", [](IGraphicsContext& c) { c.drawPolyline(GraphicsPen{}, nullptr, 3); }, true},
        {"negative count", [&](IGraphicsContext& c) { c.drawPolygon(GraphicsPen{}, points, -1); }, true},
        {"no points, no count", [](IGraphicsContext& c) { c.drawPolyline(GraphicsPen{}, nullptr, 0); }, false},
        {"angle not finite", [](IGraphicsContext& c) { c.drawArc(GraphicsPen{}, 0, 0, 4, 4, INFINITY, 90); }, false},
        {"sweep not finite", [&](IGraphicsContext& c) { c.fillPie(*brush, 0, 0, 4, 4, 0, NAN, nullptr); }, false},
        {"no characters for a length",
         [&](IGraphicsContext& c) { c.drawText(nullptr, 2, 0, 0, core::Y4LogFont{}, *brush, false); }, true},
        {"no characters, no length",
         [&](IGraphicsContext& c) { c.drawText(nullptr, 0, 0, 0, core::Y4LogFont{}, *brush, false); }, false},
        {"drawing through a singular world",
         [&](IGraphicsContext& c) {
             // The clip is set between saveState and restoreState because the context goes on to
             // the next row; a clip left behind would also be in force there.
             c.setTransform({0, 0, 0, 0, 1, 1});
             c.drawLine(GraphicsPen{}, 0, 0, 4, 4);
             c.fillRectangle(*brush, 0, 0, 4, 4, nullptr);
             c.saveState();
             c.setClipRect({0, 0, 4, 4}, kClipIntersect);
             c.restoreState();
         },
         false},
        {"gradient through a singular placement",
         [&](IGraphicsContext& c) {
             // Here the world stays the identity, and the singular matrix comes in as the
             // gradient's own placement argument.
             GradientDesc gradient;
             gradient.stopColors = {0xFF000000, 0xFFFFFFFF};
             gradient.stopPositions = {0, 1};
             c.fillGradient(*rectangle, gradient, {0, 0, 0, 0, 0, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        for (IGraphicsContext* target : {raster.get(), context.get()}) {
            // A row may leave a singular or scaled world behind, and the next row has to start
            // from the identity to be judged on its own arguments.
            target->setTransform(GraphicsTransform());
            bool refused = false;
            try {
                c.call(*target);
            } catch (const core::IllegalArgumentException&) {
                refused = true;
            }
            EXPECT_EQ(refused, c.refused) << c.name << (target == raster.get() ? " (raster)" : " (pdf)");
        }
    }
}

TEST_F(GraphicsContextArgumentsTest, BothContextsRefuseTheSameSavedStateOverTheLimit)
{
    const core::ComPtr<IGraphicsContext> raster = createRasterGraphicsContext({8, 8}, createMeasureGraphics());
    for (IGraphicsContext* target : {raster.get(), context.get()}) {
        // Exactly kMaxGraphicsStates nested saves are accepted and one more is refused. The
        // refused save must not count, so the same number of restores brings the context back to
        // its starting depth.
        for (int32_t i = 0; i < kMaxGraphicsStates; ++i) target->saveState();
        EXPECT_THROW(target->saveState(), core::IllegalArgumentException);
        for (int32_t i = 0; i < kMaxGraphicsStates; ++i) target->restoreState();
        target->saveState();  // room again
        target->restoreState();
    }
}

}  // namespace
}  // namespace tabra::test

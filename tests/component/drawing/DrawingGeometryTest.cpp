// The geometry of drawings in millimetres: Left, Top, Width and Height read from the drawing's
// cell corners through the document's conversions, and written back as new corners; moving keeps
// the size, sizing keeps the left and top edges.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawingFixture.h"
#include "core/GraphicsServices.h"
#include "model/area/AreaRef.h"
#include "model/interface/CellArea.h"
#include "model/interface/IDrawingFormat.h"

namespace {

using drawing_test::DrawingFixture;

// Rows 0 to 5 get this height (1/288 inch), so positions in them are known on any machine; all
// drawings lie in column 0, whose left edge is 0.
constexpr uint32_t kRowHeight = 72;
constexpr double kMillimetresPerUnit = 25.4 / 288;
// Written edges are whole units: each may be half a unit off.
constexpr double kTolerance = kMillimetresPerUnit;

class DrawingGeometryTest : public DrawingFixture {
protected:
    // Cells are placed by the document's layouter, which measures on the platform's graphics.
    void registerServices() override
    {
        DrawingFixture::registerServices();
        core::register_graphics_services(process);
    }
    void SetUp() override
    {
        DrawingFixture::SetUp();
        document->setAreaRowHeight(tabra::AreaRef(0, 5, document->getDefaultColumnSet()), false, kRowHeight, false);
        drawing = add(tabra::kRectangleDrawing);
        ASSERT_TRUE(drawing);
        // From (column 0 + 10, row 1 + 0) to (column 0 + 40, row 2 + 36).
        core::query<tabra::IDrawingFormat>(drawing)->setArea(tabra::CellArea{{0, 1, 10, 0}, {0, 2, 40, 36}});
    }
    void TearDown() override
    {
        drawing.reset();
        DrawingFixture::TearDown();
    }
    double read(const char16_t* property) { return get(*drawing, property).getNumeric().toDouble(); }
    void write(const char16_t* property, double millimetres)
    {
        set(*drawing, property, core::Value(core::Numeric::fromDouble(millimetres)));
    }

    core::ComPtr<core::IContext> drawing;
};

TEST_F(DrawingGeometryTest, EdgesReadInMillimetres)
{
    EXPECT_DOUBLE_EQ(read(u"Left"), 10 * kMillimetresPerUnit);
    EXPECT_DOUBLE_EQ(read(u"Top"), kRowHeight * kMillimetresPerUnit);
    EXPECT_DOUBLE_EQ(read(u"Width"), 30 * kMillimetresPerUnit);
    EXPECT_DOUBLE_EQ(read(u"Height"), (kRowHeight + 36) * kMillimetresPerUnit);
}

TEST_F(DrawingGeometryTest, WritesMoveOrSizeTheDrawing)
{
    struct Case {
        const char16_t* property;
        double value;
        // What the four read afterwards; a negative expectation: as before the write.
        double left, top, width, height;
    };
    const double left = read(u"Left");
    const double top = read(u"Top");
    const double width = read(u"Width");
    const double height = read(u"Height");
    const Case cases[] = {
        {u"Width", 5, left, top, 5, height},
        {u"Height", 12, left, top, width, 12},
        {u"Left", 1, 1, top, width, height},
        {u"Top", 40, left, 40, width, height},
    };
    for (const Case& c : cases) {
        core::query<tabra::IDrawingFormat>(drawing)->setArea(tabra::CellArea{{0, 1, 10, 0}, {0, 2, 40, 36}});
        write(c.property, c.value);
        EXPECT_NEAR(read(u"Left"), c.left, kTolerance) << core::utf16_to_utf8(c.property);
        EXPECT_NEAR(read(u"Top"), c.top, kTolerance) << core::utf16_to_utf8(c.property);
        EXPECT_NEAR(read(u"Width"), c.width, 2 * kTolerance) << core::utf16_to_utf8(c.property);
        EXPECT_NEAR(read(u"Height"), c.height, 2 * kTolerance) << core::utf16_to_utf8(c.property);
    }
    // The corners land in the cells the positions fall in: 40 mm down is 453.5 units, 454 whole,
    // 22 units into row 6, which begins at 6 x 72 = 432.
    tabra::CellArea area;
    core::query<tabra::IDrawingFormat>(drawing)->getArea(area);
    EXPECT_EQ(area.first, (tabra::CellCorner{0, 6, 10, 22}));
}

TEST_F(DrawingGeometryTest, RefusedWritesChangeNothing)
{
    const double width = read(u"Width");
    for (const core::Value& value : {core::Value(u"10"), core::Value(true), core::Value()}) {
        const std::string message = refusal([&] { drawing->setPropVal(drawing->findProp(u"Width"), core::GenericValue(value)); });
        EXPECT_NE(message.find("Invalid property value type"), std::string::npos) << message;
    }
    document->enterCompactMode(0, 0);
    ASSERT_TRUE(document->isCompactMode());
    const std::string message = refusal([&] { write(u"Width", 1); });
    EXPECT_NE(message.find("The document cannot be changed in this mode"), std::string::npos) << message;
    EXPECT_DOUBLE_EQ(read(u"Width"), width);
}

TEST_F(DrawingGeometryTest, ValuesBeyondAHundredMetresAreRefused)
{
    const double width = read(u"Width");
    for (double huge : {100'000.5, -1e12, 1e300}) {
        const std::string message = refusal([&] { write(u"Width", huge); });
        EXPECT_NE(message.find("Invalid property value"), std::string::npos) << huge << ": " << message;
        EXPECT_DOUBLE_EQ(read(u"Width"), width) << huge;
    }
    // The limit itself is taken.
    write(u"Left", 100'000);
    EXPECT_NEAR(read(u"Left"), 100'000, kTolerance);
}

}  // namespace

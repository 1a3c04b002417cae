// The document's conversions between document positions (1/288 inch), millimetres and cell
// corners: computed by the document without a host extension, handed to the extension with one.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/registration/DocumentExtensionDouble.h"
#include "core/GraphicsServices.h"
#include "model/interface/IDocumentOperations.h"

namespace tabra {
namespace {

// Rows 0 to 2 get this height, so positions down to row 3 are known on any machine.
constexpr uint32_t kRowHeight = 48;

class UnitConversionsTest : public testing::ComponentProcessTest {
protected:
    // Cells are placed by the document's layouter, which measures on the platform's graphics.
    void registerServices() override { core::register_graphics_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        document = newTabraDocument();
        ASSERT_TRUE(document);
        operations = core::query<IDocumentOperations>(document);
        ASSERT_TRUE(operations);
    }
    void TearDown() override
    {
        operations.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }
    void fixRowHeights() { document->setAreaRowHeight(AreaRef(0, 2, document->getDefaultColumnSet()), false, kRowHeight, false); }

    core::ComPtr<ITabraDocument> document;
    core::ComPtr<IDocumentOperations> operations;
};

TEST_F(UnitConversionsTest, MillimetresFollowFromTheDocumentsUnit)
{
    struct Case {
        core::Point units;
        MillimetrePoint millimetres;
    };
    const Case cases[] = {
        {{288, 0}, {25.4, 0}},
        {{-144, 576}, {-12.7, 50.8}},
        {{1, 3}, {25.4 / 288, 3 * 25.4 / 288}},
    };
    for (const Case& c : cases) {
        const MillimetrePoint got = operations->documentPointToMillimetres(c.units);
        EXPECT_DOUBLE_EQ(got.x, c.millimetres.x) << c.units.x;
        EXPECT_DOUBLE_EQ(got.y, c.millimetres.y) << c.units.y;
    }
}

TEST_F(UnitConversionsTest, UnitsOfMillimetresAreRoundedHalfUpAndTruncatedBelowZero)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        MillimetrePoint millimetres;
        core::Point units;
    };
    const Case cases[] = {
        {{25.4, 10}, {288, 113}},           // 113.39
        {{0.05, 0.03}, {1, 0}},             // 0.57 and 0.34
        {{-10, -0.05}, {-113, 0}},          // negative values go toward zero
        {{1e300, -1e300}, {kMax, kMin}},    // beyond the 32-bit range: its ends
        {{std::numeric_limits<double>::quiet_NaN(), 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const core::Point got = operations->millimetresToDocumentPoint(c.millimetres);
        EXPECT_EQ(got.x, c.units.x) << c.millimetres.x;
        EXPECT_EQ(got.y, c.units.y) << c.millimetres.y;
    }
}

TEST_F(UnitConversionsTest, CellCornersAndPositionsConvertBothWays)
{
    fixRowHeights();
    struct Case {
        CellCorner corner;
        core::Point point;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0}},
        {{0, 1, 5, 0}, {5, int32_t{kRowHeight}}},
        {{0, 3, 4, 7}, {4, 3 * int32_t{kRowHeight} + 7}},
        {{0, 2, 0, 47}, {0, 2 * int32_t{kRowHeight} + 47}},
    };
    for (const Case& c : cases) {
        core::Point point;
        operations->cellToDocumentPoint(point, c.corner);
        EXPECT_EQ(point, c.point) << c.corner.row << " " << c.corner.rowOffset;
        CellCorner corner;
        operations->documentPointToCell(corner, c.point);
        EXPECT_EQ(corner, c.corner) << c.point.y;
    }
    // A corner's offset may reach past its cell: the position still counts it whole, and the
    // position's own cell comes back.
    core::Point beyond;
    operations->cellToDocumentPoint(beyond, CellCorner{0, 0, 0, 2 * int32_t{kRowHeight} + 1});
    EXPECT_EQ(beyond.y, 2 * int32_t{kRowHeight} + 1);
    CellCorner found;
    operations->documentPointToCell(found, beyond);
    EXPECT_EQ(found, (CellCorner{0, 2, 0, 1}));
    // Points above and left of the sheet belong to the first cell.
    operations->documentPointToCell(found, core::Point{-3, -9});
    EXPECT_EQ(found, (CellCorner{0, 0, -3, -9}));
}

class UnitConversionsExtensionTest : public UnitConversionsTest {
protected:
    void registerServices() override { testing::registerDocumentExtensionDouble(process); }
};

TEST_F(UnitConversionsExtensionTest, TheHostsExtensionConverts)
{
    testing::DocumentExtensionDouble* extension = testing::extensionOf(document.get());
    ASSERT_TRUE(extension);
    extension->calls.clear();
    // The double answers zeros.
    EXPECT_EQ(operations->documentPointToMillimetres({288, 288}), (MillimetrePoint{0, 0}));
    EXPECT_EQ(operations->millimetresToDocumentPoint({25.4, 25.4}), (core::Point{0, 0}));
    core::Point point;
    operations->cellToDocumentPoint(point, CellCorner{3, 4, 5, 6});
    EXPECT_EQ(point, (core::Point{5, 6}));
    CellCorner corner;
    operations->documentPointToCell(corner, core::Point{7, 8});
    EXPECT_EQ(corner, (CellCorner{0, 0, 7, 8}));
    EXPECT_EQ(extension->calls, (std::vector<std::string>{"unitsToMillimetres", "millimetresToUnits", "cellToDocumentPoint",
                                                          "documentPointToCell", "cellToDocumentPoint"}));
}

}  // namespace
}  // namespace tabra

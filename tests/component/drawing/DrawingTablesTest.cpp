// The property and method tables of SpreadsheetDocumentDrawing and of its collection, as their type
// objects in a component process describe them, against a fixture typed from their descriptions.
#include <gtest/gtest.h>

#include "component/ComponentProcess.h"
#include "component/support/TypeTablesDump.h"
#include "core/ContextInfo.h"
#include "core/ScriptingInterfaces.h"

namespace {

constexpr GUID kDrawingType = core::guid("{46DC7489-C87E-4DDC-B150-61716DA2EEE0}");
constexpr GUID kCollectionType = core::guid("{D334CF31-73C5-4F66-8ACE-A77555D231C3}");

class DrawingTablesTest : public tabra::testing::ComponentProcessTest {};

TEST_F(DrawingTablesTest, TheTablesAreTheDescribedOnes)
{
    EXPECT_EQ(tabra::test::dumpTypeTables(process, kDrawingType) + tabra::test::dumpTypeTables(process, kCollectionType),
              tabra::test::readTableFixture("tests/component/drawing/fixtures/drawing-tables.txt"));
}

TEST_F(DrawingTablesTest, TheCollectionIsACollectionOfDrawings)
{
    auto extension = core::query<core::IContextDefExt>(process.createObject<core::IType>(kCollectionType));
    ASSERT_TRUE(extension);
    EXPECT_TRUE(extension->isCollection());
    core::ContextValueInfo item;
    extension->getCollectionItemInfo(item);
    EXPECT_EQ(item.types, core::TypeDomainPattern(kDrawingType));
    auto drawing = core::query<core::IContextDefExt>(process.createObject<core::IType>(kDrawingType));
    ASSERT_TRUE(drawing);
    EXPECT_FALSE(drawing->isCollection());
}

}  // namespace

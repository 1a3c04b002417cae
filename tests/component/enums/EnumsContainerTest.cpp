// The enumeration container and its definition: every enumeration by name, the managers it gives,
// and the type information of its properties.
#include <gtest/gtest.h>

#include <algorithm>

#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "component/enums/EnumerationTable.h"
#include "component/enums/EnumsContainer.h"
#include "component/enums/EnumsContainerDef.h"
#include "core/ContextInfo.h"
#include "core/String.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace {

using tabra::enums::enumerationTables;

// Checks the container against the enumeration table by position: the index of a property is the
// index of its table row. Reordering the table therefore moves the properties, and the literal
// indexes in these tests with them.
class EnumsContainerTest : public tabra::testing::ComponentProcessTest {
protected:
    core::ComPtr<core::IContext> container()
    {
        return process.createObject<core::IContext>(tabra::enums::kEnumsContainerClassId);
    }
};

TEST_F(EnumsContainerTest, IsListedAmongTheGlobalNames)
{
    auto global = process.classesInCategory(tabra::enums::kGlobalNamesCategory);
    EXPECT_NE(std::find(global.begin(), global.end(), tabra::enums::kEnumsContainerClassId), global.end());
}

TEST_F(EnumsContainerTest, EveryEnumerationByNameGivesItsManager)
{
    auto names = container();
    ASSERT_TRUE(names);
    ASSERT_EQ(names->getNProps(), 20);
    EXPECT_EQ(names->getNMethods(), 0);
    for (size_t i = 0; i < enumerationTables().size(); ++i) {
        const auto& table = enumerationTables()[i];
        SCOPED_TRACE(core::utf16_to_utf8(table.name.english));
        const int index = static_cast<int>(i);
        EXPECT_EQ(names->findProp(table.name.english), index);
        // Names are found whatever their case, in either language, and lead to the same index.
        EXPECT_EQ(names->findProp(core::to_lower(table.name.english)), index);
        EXPECT_EQ(names->findProp(core::to_upper(table.name.russian)), index);
        EXPECT_EQ(std::u16string(names->getPropName(index, 1)), table.name.russian);
        EXPECT_TRUE(names->isPropReadable(index));
        EXPECT_FALSE(names->isPropWritable(index));
        core::GenericValue value;
        ASSERT_TRUE(names->getPropVal(index, value));
        ASSERT_TRUE(value.isObject());
        // The container hands out the manager kept by the process, compared by address, and does
        // not make one of its own.
        EXPECT_EQ(value.getIValue(), process.createObject<core::IValue>(table.ids.manager).get());
        EXPECT_EQ(value.type().getCLSID(), table.ids.factoryType);
    }
    // This is the beginning of many enumeration names, so finding nothing shows that a name has to
    // match in full.
    EXPECT_EQ(names->findProp(u"SpreadsheetDocument"), core::kNotFound);
    EXPECT_EQ(*names->getTypeGuid(), tabra::enums::kEnumsContainerDefClassId);
}

TEST_F(EnumsContainerTest, IndexesPastTheEnumerationsLeaveTheValue)
{
    auto names = container();
    // The valid indexes are 0 to 19. Unlike a manager, the container returns true for an index
    // outside them and leaves the value alone, so a caller cannot recognise a bad index by the
    // result.
    for (int index : {20, 21, -1}) {
        core::GenericValue value(core::Value(u"kept"));
        EXPECT_TRUE(names->getPropVal(index, value)) << index;
        EXPECT_EQ(value.getString(), u"kept");
    }
    // Index 0 exists and can be read, so it is the writing that is refused.
    EXPECT_FALSE(names->setPropVal(0, core::GenericValue()));
    EXPECT_FALSE(names->call(0, nullptr, {}));
}

TEST_F(EnumsContainerTest, DefinitionTypesItsProperties)
{
    auto info = process.createObject<core::IContextDefExt>(tabra::enums::kEnumsContainerDefClassId);
    ASSERT_TRUE(info);
    const auto& tables = enumerationTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        const int index = static_cast<int>(i);
        core::ContextValueInfo property;
        info->getPropInfo(index, property);
        EXPECT_EQ(property.englishName, tables[i].name.english);
        EXPECT_EQ(property.russianName, tables[i].name.russian);
        EXPECT_FALSE(property.anyType);
        EXPECT_EQ(property.types, core::TypeDomainPattern(tables[i].ids.factoryType));

        // The default type: the value type up to index 14, the factory type from 15 on.
        core::TypeDomainPattern defaultType;
        ASSERT_TRUE(info->isPropDefaultTypeProvider(index, defaultType));
        // PrintAccuracy, at index 13, gets its value type as the default, while the enumeration at
        // index 15 gets its factory type. The limit is a position, so a row inserted before it
        // shifts which enumerations fall on each side.
        const GUID& expected = i <= 14 ? tables[i].ids.valueType : tables[i].ids.factoryType;
        EXPECT_EQ(defaultType, core::TypeDomainPattern(expected)) << i;
    }
    core::ContextValueInfo beyond;
    info->getPropInfo(20, beyond);
    EXPECT_TRUE(beyond.anyType);
    core::TypeDomainPattern none;
    EXPECT_FALSE(info->isPropDefaultTypeProvider(20, none));
    core::ContextValueInfo method;
    // The container has no methods, so even index 0 is out of range and is described as any type.
    info->getMethodReturnInfo(0, method);
    EXPECT_TRUE(method.anyType);
}

TEST_F(EnumsContainerTest, AggregatesIntoAnOuterObject)
{
    auto outer = tabra::testing::OuterObject::create();
    // A raw pointer that owns one reference to the inner object, which the test has to release
    // itself.
    IUnknown* inner = nullptr;
    ASSERT_TRUE(process.createAggregated(tabra::enums::kEnumsContainerClassId, outer.get(), &inner));
    auto names = core::query<core::IContext>(inner);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->findProp(u"PrintAccuracy"), 13);
    // The interface was obtained from the inner object, so it is given up first; releasing inner
    // before it would leave names pointing into an object that may be gone.
    names.reset();
    inner->Release();
}

}  // namespace

// The scripting types of the document's collections, header and footer, parameters and embedded
// tables are registered types: the process makes their one type object with both names, the
// type's values and the instance classes (plain and aggregated), and each instance tells its type.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentEntry.h"
#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "core/ScriptingInterfaces.h"
#include "core/Utf.h"

namespace tabra {
namespace {

// Pairs the id that yields a type object with the separate class id that yields an instance, plus
// what the type object must report about itself.
struct TypeCase {
    GUID type;
    const char16_t* english;
    const char16_t* russian;
    GUID instanceClass;
    // The expected answer of isCollection on the type object.
    bool collection;
};

// Each row is one run of the loop below, so a further type needs only a new row. For example, the
// EmbeddedTableCollection row expects isCollection to be true, while the EmbeddedTable row expects
// false.
const TypeCase kTypes[] = {
    {core::guid("{0F3A6ED4-1FB4-4DAF-9CFC-859B36546E57}"), u"SpreadsheetDocumentTemplateParameters",
     u"ПараметрыМакетаТабличногоДокумента", core::guid("{1EA2D92D-414D-420F-AF4F-170D5CD027F8}"), false},
    {core::guid("{B83C1ADB-0F13-4BA1-935D-AE66735DED2C}"), u"SpreadsheetDocumentHeaderFooter",
     u"КолонтитулТабличногоДокумента", core::guid("{BEFD9D64-41A3-4A7F-98E0-06D33FFFFDCC}"), false},
    {core::guid("{BEC13D9A-95C7-4B3D-9228-51B4265565CD}"), u"SpreadsheetDocumentAreaCollection",
     u"КоллекцияОбластейТабличногоДокумента", core::guid("{61A43923-EC36-4796-8135-A0E124485235}"), true},
    {core::guid("{53D222DC-BF24-4EBD-888A-C83BE182D660}"), u"SpreadsheetDocumentSelectedAreas",
     u"ВыделенныеОбластиТабличногоДокумента", core::guid("{1CF00F0A-F81B-4D92-8CE9-9A34903F5FAF}"), true},
    {core::guid("{457F17BB-693B-4FAD-8B15-D4AF1EA91AFA}"), u"EmbeddedTableCollection", u"КоллекцияВстроенныхТаблиц",
     core::guid("{696E2004-BFDE-4511-A0ED-4B0EE33DBB6F}"), true},
    {core::guid("{124B8090-0A8B-4CD6-9B41-6C7163FC0857}"), u"EmbeddedTable", u"ВстроеннаяТаблица",
     core::guid("{156E02F2-1864-4182-A8B0-C76EDCB34B63}"), false},
};

class DocumentObjectTypesTest : public testing::ComponentProcessTest {};

TEST_F(DocumentObjectTypesTest, TypesAndInstancesAreMadeByTheProcess)
{
    for (const TypeCase& c : kTypes) {
        // All types share one test body, so the trace puts the English name into a failure
        // message. An ASSERT that fails leaves the whole test, and the rows after it are then not
        // run.
        SCOPED_TRACE(core::utf16_to_utf8(c.english));
        const core::ComPtr<core::IType> type = process.createObject<core::IType>(c.type);
        ASSERT_TRUE(type);
        // Creating the type a second time must give the same pointer: the type object is shared,
        // not made anew per request.
        EXPECT_EQ(process.createObject<core::IType>(c.type).get(), type.get());
        // Index 0 is the English name and index 1 the Russian one.
        EXPECT_EQ(std::u16string(type->getTypeString(0)), c.english);
        EXPECT_EQ(std::u16string(type->getTypeString(1)), c.russian);
        EXPECT_EQ(*type->getTypeGuid(), c.type);
        EXPECT_FALSE(type->hasCtor(0));
        EXPECT_EQ(core::query<core::IContextDefExt>(type)->isCollection(), c.collection);
        std::u16string presentation;
        type->getString(presentation);
        EXPECT_FALSE(presentation.empty());

        // A value can be made through the type object even though hasCtor(0) is false; it must
        // report the type's id and point back to this same type object.
        const core::ComPtr<core::IValue> value = type->createIValue();
        ASSERT_TRUE(value);
        EXPECT_EQ(*value->getTypeGuid(), c.type);
        EXPECT_EQ(value->getIType(), type.get());

        // Made by its class, an instance finds its type object itself.
        const core::ComPtr<core::IValue> plain = process.createObject<core::IValue>(c.instanceClass);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->getIType(), type.get());
        // The type object is also the context definition, so both routes must lead to the same
        // pointer.
        EXPECT_EQ(core::query<core::IContext>(plain)->getIContextDef(), core::query<core::IContextDef>(type).get());
        // outer is declared before inner, so at the end of each pass inner is released first,
        // while the outer object still exists.
        const core::ComPtr<IUnknown> outer = testing::OuterObject::create();
        core::ComPtr<IUnknown> inner;
        // put() lets createAggregated store its reference straight into the smart pointer, so no
        // separate adopt is needed.
        EXPECT_TRUE(process.createAggregated(c.instanceClass, outer.get(), inner.put()));
        EXPECT_TRUE(inner);
    }
}

}  // namespace
}  // namespace tabra

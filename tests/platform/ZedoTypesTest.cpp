// The platform's ZEDO type system: the factory finds the value type registered last for a type
// (by identifier or by name),
// knows references by namespace and identifier, keeps prefixes and models; the schema registry
// keeps a location per namespace; what is not a type, and registrations beyond the limit, are
// refused.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "core/Process.h"
#include "core/Value.h"
#include "xml2/XmlServices.h"
#include "xml2/ZedoTypes.h"

namespace {

constexpr GUID kTypeA = core::guid("{6B0E4C9A-1F2D-4E3B-8A7C-5D6E7F809A1B}");
constexpr GUID kTypeB = core::guid("{6B0E4C9A-1F2D-4E3B-8A7C-5D6E7F809A1C}");
constexpr std::u16string_view kNs = u"http://zoka.platform.invalid/test";

class TestValueType : public core::ObjectRoot, public zedo::IZedoValueType {
public:
    explicit TestValueType(std::u16string name) : name_(std::move(name)) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<zedo::IZedoValueType>(this, iid); }
    GUID typeId() override { return kTypeA; }
    std::u16string typeName() override { return name_; }
    std::u16string typeNamespace() override { return std::u16string(kNs); }
    void writeValue(const core::Value&, IUnknown*, xml2::IXmlWriter&, IUnknown*) override {}
    void readValue(IUnknown*, xml2::IXmlReader&, IUnknown*, core::Value&) override {}

private:
    std::u16string name_;
};

class ZedoTypesTest : public ::testing::Test {
protected:
    void SetUp() override { xml2::register_xml_services(process); }
    zedo::IZedoFactory& factory() { return *process.getService<zedo::IZedoFactory>(); }
    core::ComPtr<zedo::IZedoTypeReference> reference(std::u16string_view ns, const GUID& id)
    {
        const auto references = process.createObject<zedo::ITypeReferenceFactory>(zedo::kTypeReferenceFactoryClassId);
        EXPECT_TRUE(references);
        return references->createReference(ns, id);
    }
    core::ZOKA_Process process;
};

TEST_F(ZedoTypesTest, TheFactoryFindsTheLastValueTypeAndKnowsReferences)
{
    EXPECT_FALSE(factory().findValueType(kTypeA));
    factory().registerType(core::ComPtr<IUnknown>(new core::Object<TestValueType>(u"first")).get());
    factory().registerType(core::ComPtr<IUnknown>(new core::Object<TestValueType>(u"second")).get());
    factory().registerType(reference(kNs, kTypeB).get());
    ASSERT_TRUE(factory().findValueType(kTypeA));
    EXPECT_EQ(factory().findValueType(kTypeA)->typeName(), u"second");
    EXPECT_FALSE(factory().findValueType(kTypeB)) << "a reference is no value type";
    ASSERT_TRUE(factory().findValueTypeNamed(u"first"));
    EXPECT_EQ(factory().findValueTypeNamed(u"first")->typeName(), u"first");
    EXPECT_FALSE(factory().findValueTypeNamed(u"third"));
    EXPECT_FALSE(factory().findValueTypeNamed(u"")) << "a reference has no name";
    EXPECT_TRUE(factory().knowsType(kNs, kTypeA));
    EXPECT_TRUE(factory().knowsType(kNs, kTypeB));
    EXPECT_FALSE(factory().knowsType(u"http://zoka.platform.invalid/other", kTypeB));

    factory().setPrefix(kNs, u"t");
    factory().setPrefix(kNs, u"u");
    EXPECT_EQ(factory().prefixOf(kNs), u"u");
    EXPECT_EQ(factory().prefixOf(u"none"), u"");
    factory().loadModel(u"y4res://test/model.zedo");
    factory().takeNamespace(kNs);
    EXPECT_EQ(factory().loadedModels(), std::vector<std::u16string>{u"y4res://test/model.zedo"});
    EXPECT_EQ(factory().takenNamespaces(), std::vector<std::u16string>{std::u16string(kNs)});
}

TEST_F(ZedoTypesTest, TheSchemaRegistryKeepsTheLastLocationOfANamespace)
{
    zedo::ISchemaRegistry& schemas = *process.getService<zedo::ISchemaRegistry>();
    EXPECT_EQ(schemas.schemaLocation(kNs), u"");
    schemas.registerSchemaLocation(kNs, u"y4res://test/a.xsd");
    schemas.registerSchemaLocation(kNs, u"y4res://test/b.xsd");
    EXPECT_EQ(schemas.schemaLocation(kNs), u"y4res://test/b.xsd");
}

TEST_F(ZedoTypesTest, WhatIsNoTypeAndRegistrationsBeyondTheLimitAreRefused)
{
    EXPECT_THROW(factory().registerType(nullptr), core::IllegalArgumentException);
    const auto references = process.createObject<zedo::ITypeReferenceFactory>(zedo::kTypeReferenceFactoryClassId);
    EXPECT_THROW(factory().registerType(references.get()), core::IllegalArgumentException);
    EXPECT_THROW(factory().loadModel(u""), core::IllegalArgumentException);

    const core::ComPtr<zedo::IZedoTypeReference> type = reference(kNs, kTypeB);
    for (size_t i = 0; i < zedo::kMaxZedoRegistrations; ++i) factory().registerType(type.get());
    EXPECT_THROW(factory().registerType(type.get()), core::IllegalArgumentException);
    for (size_t i = 0; i < zedo::kMaxZedoRegistrations; ++i) factory().takeNamespace(kNs);
    EXPECT_THROW(factory().takeNamespace(kNs), core::IllegalArgumentException);
    zedo::ISchemaRegistry& schemas = *process.getService<zedo::ISchemaRegistry>();
    for (size_t i = 0; i < zedo::kMaxZedoRegistrations; ++i)
        schemas.registerSchemaLocation(u"ns" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                           std::u16string(1, static_cast<char16_t>(0x100 + i)),
                                       u"x");
    EXPECT_THROW(schemas.registerSchemaLocation(u"one more", u"x"), core::IllegalArgumentException);
    schemas.registerSchemaLocation(u"nsA\u0100", u"y");
    EXPECT_EQ(schemas.schemaLocation(u"nsA\u0100"), u"y") << "a namespace already there takes a new location";
}

}  // namespace

/*
 * Checks the provider that describes the spreadsheet document type to the type system, made by its
 * class identifier in a test process and driven through two interfaces: ITypeInfoProvider for the
 * records and IDocumentCopyTarget for taking in a service. The fixture makes a new provider for
 * each test, plus two doubles, one acting as the service and the other as the object this service
 * hands out. Records asked for while the service is registered carry that object; before that, or
 * after null is registered, their object field is empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "component/ComponentProcess.h"
#include "component/registration/SpreadsheetDocumentTypeFactory.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;

// Written out here and not taken from the factory, so a changed identifier there fails the record
// and rank tests.
constexpr GUID kDocumentTypeId = core::guid("{E603103E-A318-4EDC-A014-B1C6CF94D49F}");

// A type-information service that hands out one object.
class TypeInfoServiceDouble : public core::ObjectRoot, public ITypeInfoService {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ITypeInfoService>(this, iid); }
    core::ComPtr<IUnknown> typeObject(IUnknown* argument) override
    {
        lastArgument = argument;
        return handedOut;
    }
    core::ComPtr<IUnknown> handedOut;
    // Starts at a non-null marker that is not dereferenced, so finding null here later proves that
    // typeObject was called and was given null.
    IUnknown* lastArgument = reinterpret_cast<IUnknown*>(1);
};

class SpreadsheetDocumentTypeFactoryTest : public ComponentProcessTest {
protected:
    void SetUp() override
    {
        // The base goes first because it prepares the process that createObject is called on.
        ComponentProcessTest::SetUp();
        provider = process.createObject<ITypeInfoProvider>(SpreadsheetDocumentTypeFactory::kClassId);
        ASSERT_TRUE(provider);
        core::create_plain<TypeInfoServiceDouble>(IUnknown::iid, service.putVoid());
        // A second object of the same class, used for its identity alone: tests compare its
        // pointer with the one found in a record.
        core::create_plain<TypeInfoServiceDouble>(IUnknown::iid, serviceObject.putVoid());
        serviceDouble().handedOut = serviceObject;
    }
    // The downcast holds because SetUp fills service with this very class. The queried pointer is
    // a temporary, so the returned reference stays valid through the service member, not through
    // the query.
    TypeInfoServiceDouble& serviceDouble() { return *static_cast<TypeInfoServiceDouble*>(core::query<ITypeInfoService>(service).get()); }
    // The same provider object seen through its other interface; the provider member keeps it
    // alive after the temporary pointer is gone.
    IDocumentCopyTarget& consumer() { return *core::query<IDocumentCopyTarget>(provider); }

    core::ComPtr<ITypeInfoProvider> provider;
    core::ComPtr<IUnknown> service;
    core::ComPtr<IUnknown> serviceObject;
};

TEST_F(SpreadsheetDocumentTypeFactoryTest, OfferedEnvironmentsGetOneRecordInTheAskedLanguage)
{
    const GUID offered[] = {core::kClientTypeInfoCategory,           core::kLogFormTypeInfoCategory,
                            core::kUUIDNull,                         core::kLogFormControllerTypeInfoCategory,
                            core::kSysFormControllerTypeInfoCategory, core::kMobileAppTypeInfoCategory,
                            core::kUserDefinedTypeInfoCategory};
    for (const GUID& category : offered) {
        // Language 0 asks for the English name and 1 for the Russian one; the other fields are
        // expected to be the same in both.
        for (const auto& [language, name] : {std::pair{0, u"SpreadsheetDocument"}, std::pair{1, u"ТабличныйДокумент"}}) {
            // One blank record is already in the list, so a size of 2 shows that the call appends
            // exactly one record and keeps what was there.
            std::vector<core::TypeInfo> records(1);
            provider->collectTypeInfos(category, language, records);
            ASSERT_EQ(records.size(), 2u);
            const core::TypeInfo& record = records.back();
            EXPECT_EQ(record.typeId, kDocumentTypeId);
            EXPECT_EQ(record.name, name);
            EXPECT_EQ(record.numberField, 12u);
            EXPECT_EQ(record.code, 20u);
            EXPECT_FALSE(record.firstFlag);
            EXPECT_TRUE(record.secondFlag);
            EXPECT_FALSE(record.object);
        }
    }
}

TEST_F(SpreadsheetDocumentTypeFactoryTest, OtherEnvironmentsAndTypesGetNothing)
{
    std::vector<core::TypeInfo> records;
    provider->collectTypeInfos(core::guid("{11111111-2222-3333-4444-555555555555}"), 0, records);
    EXPECT_TRUE(records.empty());

    core::TypeInfo record;
    EXPECT_FALSE(provider->getTypeInfo(core::guid("{0C3FF22D-327E-4A42-957A-5D4843E622E8}"), 0, record));
    // A refused type leaves the record as it was constructed, so callers have to look at the
    // answer before using the record.
    EXPECT_EQ(record.typeId, core::kUUIDNull);
    EXPECT_TRUE(provider->getTypeInfo(kDocumentTypeId, 1, record));
    EXPECT_EQ(record.name, u"ТабличныйДокумент");
}

TEST_F(SpreadsheetDocumentTypeFactoryTest, RankIsTwentyForPatternsListingTheDocument)
{
    const GUID otherType = core::guid("{0C3FF22D-327E-4A42-957A-5D4843E622E8}");
    EXPECT_EQ(provider->typePatternRank(core::TypeDomainPattern(kDocumentTypeId)), 20);
    // The document type stands second in this pattern, so the rank depends on its being listed,
    // not on its coming first.
    EXPECT_EQ(provider->typePatternRank(core::TypeDomainPattern({otherType, kDocumentTypeId})), 20);
    EXPECT_EQ(provider->typePatternRank(core::TypeDomainPattern(otherType)), 0);
    EXPECT_EQ(provider->typePatternRank(core::TypeDomainPattern()), 0);
}

TEST_F(SpreadsheetDocumentTypeFactoryTest, UnnamedQueriesAnswerNothing)
{
    EXPECT_FALSE(provider->queryAtPlace6());
    EXPECT_EQ(provider->objectAtPlace8(), nullptr);
    EXPECT_EQ(provider->objectAtPlace9(), nullptr);
    EXPECT_FALSE(provider->queryAtPlace10());
    EXPECT_FALSE(provider->queryAtPlace11());
    EXPECT_FALSE(provider->queryAtPlace12());
}

TEST_F(SpreadsheetDocumentTypeFactoryTest, HandedServiceGivesTheRecordsInterface)
{
    // The identifier passed along decides whether the service is kept: the very same object is
    // ignored here and accepted further down under ITypeInfoService::iid.
    consumer().registerService(service.get(), core::guid("{11111111-2222-3333-4444-555555555555}"));
    core::TypeInfo record;
    provider->getTypeInfo(kDocumentTypeId, 0, record);
    EXPECT_FALSE(record.object) << "a service under another identifier is not kept";

    consumer().registerService(service.get(), ITypeInfoService::iid);
    provider->getTypeInfo(kDocumentTypeId, 0, record);
    EXPECT_EQ(record.object, serviceObject);
    EXPECT_EQ(serviceDouble().lastArgument, nullptr);

    consumer().registerService(nullptr, ITypeInfoService::iid);
    // A fresh record, since the earlier one still holds the service's object and could not show
    // whether the provider had put it there again.
    core::TypeInfo cleared;
    provider->getTypeInfo(kDocumentTypeId, 0, cleared);
    EXPECT_FALSE(cleared.object);
}

TEST_F(SpreadsheetDocumentTypeFactoryTest, RegisteredUnderTheProviderCategory)
{
    // The interface identifier doubles as the category identifier, which is how providers are
    // found without knowing their classes.
    const std::vector<GUID> providers = process.classesInCategory(ITypeInfoProvider::iid);
    EXPECT_NE(std::find(providers.begin(), providers.end(), SpreadsheetDocumentTypeFactory::kClassId), providers.end());
}

}  // namespace
}  // namespace tabra

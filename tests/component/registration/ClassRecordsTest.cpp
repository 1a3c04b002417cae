/*
 * Walks the linked list of class records that the component module hands out and calls their
 * creators and class objects directly, without and with an outer object. probe() collects the two
 * results of a creator and formOf() turns them into one of three forms, which the table kExpected
 * fixes for the component's classes by class id. Further tests compare the fields the records
 * share and the error codes for null result pointers. The last two tests leave the records'
 * creators aside and check the component's process service and the enumeration objects made from
 * the process.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "component/ComponentEntry.h"
#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "component/registration/EnumValueObjects.h"
#include "core/ScriptingInterfaces.h"
#include "core/Utf.h"
#include "model/services/ComponentServices.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;

// How a creator treats the outer object: it works with or without one, refuses it, or insists on
// it.
enum class Form { PlainOrAggregated, PlainOnly, AggregatedOnly };

const char* nameOf(Form form)
{
    switch (form) {
    case Form::PlainOrAggregated: return "plain or aggregated";
    case Form::PlainOnly: return "plain only";
    case Form::AggregatedOnly: return "aggregated only";
    }
    // Reached just for a value outside the enumeration, as the switch returns for each named one.
    return "?";
}

std::string idText(const GUID& id) { return core::utf16_to_utf8(core::to_string(id)); }

// Ends an object a creator made: through the destroy interface when it has one (objects the
// process keeps one of), else by releasing the creator's reference.
void endObject(IUnknown* object)
{
    if (!object) return;
    void* destroy = nullptr;
    if (succeeded(object->QueryInterface(core::IDestroy::iid, &destroy)) && destroy) {
        // After destroy() the object must not be touched again, so this path returns before the
        // Release below.
        static_cast<core::IDestroy*>(destroy)->destroy();
        return;
    }
    object->Release();
}

// The creator's results for a null result pointer, without and with an outer object.
struct Probe {
    HRESULT plain;
    HRESULT aggregated;
    // Stays true as long as each failing call has set its result pointer to null.
    bool resultsNullAfterFailure = true;
};

Probe probe(const ZOKA_ClassRecord& record, IUnknown* outer)
{
    Probe result{};
    // The pointer starts as a non-null marker, so a creator that fails without writing to it is
    // noticed; starting from null would hide that.
    void* out = reinterpret_cast<void*>(1);
    result.plain = record.creator(nullptr, IUnknown::iid, &out);
    if (failed(result.plain)) result.resultsNullAfterFailure &= out == nullptr;
    // The plain object is ended before the second creation, so a class the process keeps one
    // object of does not meet its earlier one.
    endObject(static_cast<IUnknown*>(failed(result.plain) ? nullptr : out));
    out = reinterpret_cast<void*>(1);
    result.aggregated = record.creator(outer, IUnknown::iid, &out);
    if (failed(result.aggregated)) result.resultsNullAfterFailure &= out == nullptr;
    // In an aggregated creation the result is the inner object's own IUnknown, so this Release
    // gives up the inner object and leaves the caller's reference to the outer one as it was.
    if (succeeded(result.aggregated)) static_cast<IUnknown*>(out)->Release();
    return result;
}

// The form the results show; a combination of no form fails the test.
Form formOf(const Probe& p, const std::string& what)
{
    // The refusals are matched by exact code: CLASS_E_NOAGGREGATION for an unwanted outer object
    // and E_FAIL for a missing one. Another failure code fits no form, even if the other call
    // succeeds.
    if (succeeded(p.plain) && succeeded(p.aggregated)) return Form::PlainOrAggregated;
    if (succeeded(p.plain) && p.aggregated == CLASS_E_NOAGGREGATION) return Form::PlainOnly;
    if (p.plain == E_FAIL && succeeded(p.aggregated)) return Form::AggregatedOnly;
    // ADD_FAILURE marks the test as failed but lets it run on, so some form still has to be
    // returned.
    ADD_FAILURE() << what << ": no creator form gives plain " << std::hex << p.plain << " and aggregated " << p.aggregated;
    return Form::PlainOrAggregated;
}

// Compares the ids by value along the list and stops at the first match; null means the class has
// no record.
const ZOKA_ClassRecord* findRecord(const GUID& clsid)
{
    for (const ZOKA_ClassRecord* r = componentModule().records(); r; r = r->next)
        if (*r->clsid == clsid) return r;
    return nullptr;
}

struct Expected {
    const char* name;
    GUID clsid;
    Form form;
    core::SharingKind kind;
    const GUID* category;  // the one category implemented, or null for none
};

constexpr GUID kTypeInfoProviderCategory = core::guid("{56898F54-FF42-4894-9232-C001C82A5581}");

// Most rows share one pattern, so the exceptions matter: the two error objects refuse an outer
// object, the component services need one and are of the service kind, and the type-information
// provider alone has a category. The names serve as labels in failure messages.
const Expected kExpected[] = {
    {"document", core::guid("{CBAF4B14-094D-4EAD-9527-3B6DE93E98EA}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"document holder", core::guid("{30B2C03A-9B01-4467-919E-7C8EC1107B3F}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"measuring context", core::guid("{0C233DA4-CB9F-45A7-AD67-78E8B796C707}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"stream context", core::guid("{7778F2C8-6283-41DB-89BC-208560BE2ADD}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"column set", core::guid("{E5631FA0-60BA-4512-9A7C-6B8137358269}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"drawing item", core::guid("{D22ABA8E-9D9E-4B46-98C8-3F84376E4117}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"error object", core::guid("{9F2F44AB-5DDB-4D0C-982C-2B2794E19FE5}"), Form::PlainOnly, core::SharingKind::Ordinary, nullptr},
    {"layouter error object", core::guid("{61D03BE3-E760-4231-A659-B76E13F76DD2}"), Form::PlainOnly, core::SharingKind::Ordinary, nullptr},
    {"compound storage", core::guid("{81FC114C-977E-43A7-A08D-0E9A20C17177}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"compound stream", core::guid("{23A839B4-038C-4F1D-BF47-469FB89D5EE7}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"change log", core::guid("{A3031B59-7169-4541-88C7-DC1BE9FF2259}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"picture holder", core::guid("{DF7BC997-9FC9-46E9-8E36-BE239E81A525}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"layouter", core::guid("{20453C69-A2F9-4C82-BEB9-94C888EE99D3}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"content painter", core::guid("{6661C244-AF74-4D3E-8464-3140A0BBC66B}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
    {"type-information provider", core::guid("{F175FE70-0D6F-4E2E-8EB9-1AD0391ACD8B}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, &kTypeInfoProviderCategory},
    {"component services", core::guid("{F63C1A66-3020-4C0C-8D89-CAD8CBBFAAA3}"), Form::AggregatedOnly, core::SharingKind::Service, nullptr},
    {"HTML 3 exporter", core::guid("{F8C06484-8388-49AD-821C-05BD123F7EBF}"), Form::PlainOrAggregated, core::SharingKind::Ordinary, nullptr},
};

class ClassRecordsTest : public ComponentProcessTest {};

TEST_F(ClassRecordsTest, EveryRecordCarriesTheSharedFields)
{
    std::set<std::string> seen;
    for (const ZOKA_ClassRecord* r = componentModule().records(); r; r = r->next) {
        ASSERT_NE(r->clsid, nullptr);
        const std::string id = idText(*r->clsid);
        // insert() reports false for an id that is already in the set. A second record of a class
        // would be out of reach for findRecord(), which stops at the first.
        EXPECT_TRUE(seen.insert(id).second) << id << " has two records";
        EXPECT_EQ(r->updateRegistry, nullptr) << id;
        EXPECT_EQ(r->classObject, &core::class_object_for) << id;
        EXPECT_NE(r->creator, nullptr) << id;
        // The cached object and the cookie are expected at their unset values while the fixture's
        // process is running.
        EXPECT_EQ(r->cachedClassObject, nullptr) << id;
        EXPECT_EQ(r->cookie, 0u) << id;
        EXPECT_EQ(r->description(), nullptr) << id;
        EXPECT_LE(r->sharingKind, 2u) << id;
        // The rule holds in both directions: a service must name its service id, and a record of
        // another kind must not have one.
        EXPECT_EQ(r->serviceId != nullptr, r->sharingKind == static_cast<uint64_t>(core::SharingKind::Service)) << id;
        EXPECT_STREQ(r->componentName, "tabra") << id;
    }
}

TEST_F(ClassRecordsTest, TheComponentsClassesHaveTheirKindFormAndCategory)
{
    core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    for (const Expected& e : kExpected) {
        const ZOKA_ClassRecord* record = findRecord(e.clsid);
        ASSERT_NE(record, nullptr) << e.name << " is not registered";
        EXPECT_EQ(record->sharingKind, static_cast<uint64_t>(e.kind)) << e.name;
        // The forms are compared as text, so a failure prints words instead of numbers.
        EXPECT_EQ(nameOf(formOf(probe(*record, outer.get()), e.name)), std::string(nameOf(e.form))) << e.name;
        const core::CategoryEntry* categories = record->categoryMap();
        if (!e.category) {
            // No category can be expressed in two ways, by a null map or by a map whose first
            // entry already has a null category.
            EXPECT_TRUE(!categories || !categories->category) << e.name;
            continue;
        }
        ASSERT_NE(categories, nullptr) << e.name;
        EXPECT_EQ(categories[0].kind, 1) << e.name;
        EXPECT_EQ(*categories[0].category, *e.category) << e.name;
        // An entry with a null category ends the map, so this proves that the class has exactly
        // one.
        EXPECT_EQ(categories[1].category, nullptr) << e.name;
    }
}

// The creators' and class objects' results over every record of the component.
TEST_F(ClassRecordsTest, CreatorResultsFollowTheCreatorForms)
{
    core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    for (const ZOKA_ClassRecord* r = componentModule().records(); r; r = r->next) {
        const std::string id = idText(*r->clsid);
        // A null result pointer is answered before the question of aggregation: even a creator
        // that refuses an outer object gives E_POINTER here and not CLASS_E_NOAGGREGATION.
        EXPECT_EQ(r->creator(nullptr, IUnknown::iid, nullptr), E_POINTER) << id;
        EXPECT_EQ(r->creator(outer.get(), IUnknown::iid, nullptr), E_POINTER) << id;
        const Probe p = probe(*r, outer.get());
        // Called for its check alone; a combination of results that fits no form fails the test
        // inside it.
        formOf(p, id);
        EXPECT_TRUE(p.resultsNullAfterFailure) << id;

        EXPECT_EQ(r->classObject(r->creator, IClassFactory::iid, nullptr), E_POINTER) << id;
        core::ComPtr<IClassFactory> factory;
        ASSERT_EQ(r->classObject(r->creator, IClassFactory::iid, factory.putVoid()), S_OK) << id;
        void* out = reinterpret_cast<void*>(1);
        // Under the COM rules an aggregated creation must ask for IUnknown. A request for another
        // interface is refused for every class, including those that can be aggregated, and the
        // marker in out must be replaced by null.
        EXPECT_EQ(factory->CreateInstance(outer.get(), core::IValue::iid, &out), CLASS_E_NOAGGREGATION) << id;
        EXPECT_EQ(out, nullptr) << id;
        EXPECT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, nullptr), E_POINTER) << id;
    }
}

TEST_F(ClassRecordsTest, TheComponentServicesAreTheProcessServiceOfTheirInterface)
{
    const ZOKA_ClassRecord* record = findRecord(core::guid("{F63C1A66-3020-4C0C-8D89-CAD8CBBFAAA3}"));
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->serviceId, nullptr);
    // The service is found by the id of its interface, which differs from the class id used to
    // look up the record above.
    EXPECT_EQ(*record->serviceId, IComponentServices::iid);
    IComponentServices* services = getTabraEnvironment();
    ASSERT_NE(services, nullptr);
    // A second call must give the same object, as the process keeps one service for all callers.
    EXPECT_EQ(getTabraEnvironment(), services);
    EXPECT_EQ(services->getCompactWidth(), -1);
}

TEST_F(ClassRecordsTest, EnumerationObjectsComeFromTheProcess)
{
    const GUID fileTypeValueType = core::guid("{0C3FF22D-327E-4A42-957A-5D4843E622E8}");
    const GUID fileTypeManager = core::guid("{6769222A-0FA3-4762-B54B-30219B2F4F46}");
    const GUID unknownClass = core::guid("{11111111-2222-3333-4444-555555555555}");
    EXPECT_TRUE(createEnumValueObjectFromProcess(&process, fileTypeValueType));
    EXPECT_TRUE(createEnumValueObjectExFromProcess(&process, fileTypeManager));
    // An unknown class and a null process are ordinary failures: each gives an empty result and
    // throws nothing.
    EXPECT_FALSE(createEnumValueObjectFromProcess(&process, unknownClass));
    EXPECT_FALSE(createEnumValueObjectFromProcess(nullptr, fileTypeValueType));
    EXPECT_FALSE(createEnumValueObjectExFromProcess(&process, unknownClass));
    EXPECT_FALSE(createEnumValueObjectExFromProcess(nullptr, fileTypeValueType));
}

}  // namespace
}  // namespace tabra

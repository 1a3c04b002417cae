// Objects and services reached through the process object.
#include "component/scripting/ProcessObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Process.h"
#include "core/Utf.h"
#include "model/interface/IFormatAccess.h"

namespace scripting_test {
namespace {

// Makes the process current for one test.
class CurrentProcess {
public:
    explicit CurrentProcess(core::ZOKA_Process* process) : previous_(core::current_process())
    {
        core::set_current_process(process);
    }
    ~CurrentProcess() { core::set_current_process(previous_); }

private:
    core::ZOKA_Process* previous_;
};

// An object that answers one interface identifier besides IUnknown.
template <const GUID& Iid>
class Answering : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return iid == IUnknown::iid || iid == Iid ? static_cast<IUnknown*>(this) : nullptr;
    }
};

// The class of a scripting type's type object.
constexpr GUID kTypeObjectClassId = core::guid("{3B8E5F21-6C4D-4A97-B1E2-7D0F9A6C5E83}");

struct Creation {
    const char* name;
    std::function<core::ComPtr<IUnknown>()> create;
    const GUID& classId;
    core::Creator creator;
};

TEST(ProcessObjectsTest, CreatorsGiveTheClassWithItsInterfaceAndNothingWithoutAProcess)
{
    const Creation creations[] = {
        {"stream argument converter", tabra::createStreamArgumentConverter, tabra::kStreamArgumentConverterClassId,
         &core::creator_plain_only<Answering<tabra::kStreamArgumentConverterIid>>},
        {"template parameters", tabra::createTemplateParametersObject, tabra::kTemplateParametersClassId,
         &core::creator_plain_only<Answering<tabra::kTemplateParametersIid>>},
        {"colour", tabra::createColorValueObject, tabra::kColorValueClassId, &core::creator_plain_only<Answering<tabra::kColorValueIid>>},
        {"font", tabra::createFontValueObject, tabra::kFontValueClassId, &core::creator_plain_only<Answering<tabra::kFontValueIid>>},
        {"line", tabra::createLineValueObject, tabra::kLineValueClassId, &core::creator_plain_only<Answering<tabra::kLineValueIid>>},
        {"iterator", tabra::createPlatformIterator, tabra::kPlatformIteratorClassId,
         &core::creator_plain_only<Answering<tabra::kPlatformIteratorIid>>},
        {"key-value pair", [] { return core::ComPtr<IUnknown>(tabra::createKeyValuePair().get()); }, core::kKeyValuePairClassId,
         &core::creator_plain_only<Answering<core::IKeyValuePair::iid>>},
        {"type object", [] { return core::ComPtr<IUnknown>(tabra::getContextDefByClsid(kTypeObjectClassId).get()); },
         kTypeObjectClassId, &core::creator_plain_only<Answering<core::IContextDef::iid>>},
    };
    for (const Creation& c : creations) EXPECT_FALSE(c.create()) << c.name << " without a process";

    core::ZOKA_Process process;
    CurrentProcess current(&process);
    for (const Creation& c : creations) EXPECT_FALSE(c.create()) << c.name << " without its class";
    for (const Creation& c : creations) {
        core::ZOKA_Process::ClassEntry entry;
        entry.clsid = c.classId;
        entry.creator = c.creator;
        process.registerClass(entry);
    }
    for (const Creation& c : creations) EXPECT_TRUE(c.create()) << c.name;
    // A class that does not answer the asked interface gives nothing.
    core::ZOKA_Process::ClassEntry wrong;
    wrong.clsid = tabra::kColorValueClassId;
    wrong.creator = &core::creator_plain_only<Answering<tabra::kFontValueIid>>;
    process.revokeClass(tabra::kColorValueClassId);
    process.registerClass(wrong);
    EXPECT_FALSE(tabra::createColorValueObject());
    process.shutdown();
}

TEST(ProcessObjectsTest, ServicesAreAnsweredWithoutAReference)
{
    EXPECT_EQ(tabra::getFileAccessCheckService(), nullptr);
    EXPECT_EQ(tabra::getPageDefaultsService(), nullptr);
    EXPECT_EQ(tabra::getAsyncCallService(), nullptr);

    core::ZOKA_Process process;
    CurrentProcess current(&process);
    EXPECT_EQ(tabra::getFileAccessCheckService(), nullptr);
    const core::ComPtr<core::IFileAccessCheck> service = core::create_file_access_check();
    ASSERT_TRUE(process.registerService(core::kFileAccessCheckServiceId, service.get()));
    EXPECT_EQ(tabra::getFileAccessCheckService(), service.get());
    process.shutdown();
}

TEST(ProcessObjectsTest, HeldObjectsAreQueriedForTheirInterfaces)
{
    EXPECT_FALSE(tabra::queryRangeInterface(nullptr));
    EXPECT_FALSE(tabra::queryDocumentHandle(nullptr));
    core::ComPtr<IUnknown> range(new core::Object<Answering<tabra::IFormatAccess::iid>>());
    EXPECT_EQ(tabra::queryRangeInterface(range.get()).get(), range.get());
    EXPECT_FALSE(tabra::queryDocumentHandle(range.get()));
}

}  // namespace
}  // namespace scripting_test

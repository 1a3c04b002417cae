// The embedded-table classes the host registers with the component services: the list in order,
// the default names of new tables by design variant, and registration while others read the list.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/DesignSettings.h"
#include "core/Settings.h"
#include "layout/services/EnvironmentProcess.h"
#include "model/common/ResourceText.h"

namespace tabra {
namespace {

using test::EnvironmentProcessTest;

// A class provider: describes its class with two default names, and records what it was handed.
struct ProviderStandIn : core::ObjectRoot, IEmbeddedTableClassProvider {
    GUID classId = core::kUUIDNull;
    std::u16string names[2];
    // The descriptor exactly as the caller passed it in, kept so that a test can check what was
    // prepared before the answer was written over it.
    EmbeddedTableClassInfo handed;
    int calls = 0;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IEmbeddedTableClassProvider>(this, iid); }
    void describeClass(EmbeddedTableClassInfo& info) override
    {
        handed = info;
        ++calls;
        info.classId = classId;
        info.defaultNames[0] = names[0];
        info.defaultNames[1] = names[1];
    }
};

// Makes a provider through the component's own creation path and then fills it in through the
// concrete type. The downcast holds because the object was created as a ProviderStandIn just
// above. Without names both stay empty, which lets a test reach the fallback text. The creation
// check is an EXPECT because a function that returns a value cannot use ASSERT.
core::ComPtr<IEmbeddedTableClassProvider> provider(const GUID& classId, std::u16string first = {},
                                                  std::u16string second = {})
{
    core::ComPtr<IEmbeddedTableClassProvider> made;
    EXPECT_EQ(core::create_plain<ProviderStandIn>(IEmbeddedTableClassProvider::iid, made.putVoid()), S_OK);
    auto* standIn = static_cast<ProviderStandIn*>(made.get());
    standIn->classId = classId;
    standIn->names[0] = std::move(first);
    standIn->names[1] = std::move(second);
    return made;
}

// Valid only for pointers that came from provider(): the cast is unchecked, and a null pointer
// would be dereferenced.
ProviderStandIn& standIn(const core::ComPtr<IEmbeddedTableClassProvider>& p) { return *static_cast<ProviderStandIn*>(p.get()); }

constexpr GUID kFirstClass = core::guid("{644F686A-3ED8-4132-AA82-DD68E8CB485D}");
constexpr GUID kSecondClass = core::guid("{27FE351A-C363-438A-9E95-8ADDDCDD49A2}");
constexpr GUID kUnknownClass = core::guid("{504D85C6-4F2B-4A27-8D68-1604CD873DCD}");

TEST_F(EnvironmentProcessTest, ClassesAreListedInTheOrderTheHostAddedThem)
{
    const auto first = provider(kFirstClass);
    const auto second = provider(kSecondClass);
    environment->addEmbeddedTableClass(first.get());
    // A null class is kept as an entry of its own and not dropped, so the list below has three
    // entries with null at index 1.
    environment->addEmbeddedTableClass(nullptr);
    environment->addEmbeddedTableClass(second.get());
    // The list starts with a foreign entry to show that the call replaces the contents. Appending
    // would give four entries, with the unknown class first.
    EmbeddedTableClassList classes = {provider(kUnknownClass)};
    environment->getEmbeddedTableClasses(classes);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[0], first);
    EXPECT_EQ(classes[1], nullptr);
    EXPECT_EQ(classes[2], second);
    EXPECT_EQ(environment->embeddedTableClasses(), classes);
}

TEST_F(EnvironmentProcessTest, TheDefaultNameIsTheMatchingClassesNameForTheDesignVariant)
{
    auto* design = process.getService<core::IDesignSettings>();
    ASSERT_NE(design, nullptr);
    const auto first = provider(kFirstClass, u"Grid", u"Сетка");
    // The first name is empty on purpose: a matching class without a name for the current variant
    // has to give the resource text, not an empty name.
    const auto second = provider(kSecondClass, u"", u"Вторая");
    // A null entry comes first, so the search for a name has to step over it before it reaches the
    // real classes.
    environment->addEmbeddedTableClass(nullptr);
    environment->addEmbeddedTableClass(first.get());
    environment->addEmbeddedTableClass(second.get());
    const std::u16string fallback = loadResourceString("IDS_EMBEDDEDTABLEDEFAULTNAME");
    // Rules out the identifier itself coming back as the text, in which case the fallback cases
    // below would agree without any real text behind them.
    EXPECT_NE(fallback, u"IDS_EMBEDDEDTABLEDEFAULTNAME");
    struct Case {
        uint32_t variant;
        GUID classId;
        std::u16string name;
    };
    // Variant 0 takes the first name and variant 1 the second, while variant 2 goes back to the
    // first. For the second class, variant 0 meets the empty name and gives the fallback, and
    // variant 1 gives its second name. An unregistered class gives the fallback as well.
    const Case cases[] = {
        {0, kFirstClass, u"Grid"},   {1, kFirstClass, u"Сетка"},   {2, kFirstClass, u"Grid"},
        {0, kSecondClass, fallback}, {1, kSecondClass, u"Вторая"}, {0, kUnknownClass, fallback},
    };
    for (const Case& c : cases) {
        design->setCurrentDesignAlias(c.variant);
        EXPECT_EQ(environment->getDefaultEmbeddedTableName(c.classId), c.name) << c.variant;
    }
    // The descriptor is handed over prepared; the search stops at the matching class.
    standIn(first).calls = 0;
    // The loop above has already called both providers, so the counters start again to measure the
    // single lookup that follows.
    standIn(second).calls = 0;
    environment->getDefaultEmbeddedTableName(kFirstClass);
    EXPECT_EQ(standIn(first).calls, 1);
    EXPECT_EQ(standIn(second).calls, 0);
    const EmbeddedTableClassInfo& handed = standIn(first).handed;
    EXPECT_EQ(handed.classId, core::kUUIDNull);
    EXPECT_EQ(handed.int1, 0);
    EXPECT_EQ(handed.int2, 1000);
    EXPECT_TRUE(handed.defaultNames[0].empty() && handed.defaultNames[1].empty());
}

TEST_F(EnvironmentProcessTest, WithoutClassesTheDefaultNameIsTheBundlesInTheProcessLanguage)
{
    // The language belongs to the whole process, so it is saved here and put back before the
    // comparisons. No class is registered in this test, so both names can only come from the text
    // bundle.
    const int saved = core::settings().language();
    core::settings().setLanguage(core::kLanguageEnglish);
    const std::u16string english = environment->getDefaultEmbeddedTableName(kFirstClass);
    core::settings().setLanguage(core::kLanguageRussian);
    const std::u16string russian = environment->getDefaultEmbeddedTableName(kFirstClass);
    core::settings().setLanguage(saved);
    EXPECT_EQ(english, u"Table");
    EXPECT_EQ(russian, u"Таблица");
}

// The host adds classes while other threads list them and ask for default names: every list a
// reader gets is the start of the order the classes were added in.
TEST_F(EnvironmentProcessTest, ClassesAddedWhileOthersReadAreSeenWholeAndInOrder)
{
    constexpr int kClasses = 300;
    // Filled completely before the readers start and not changed afterwards, so the threads can
    // index it without a lock while the environment's own list grows.
    std::vector<core::ComPtr<IEmbeddedTableClassProvider>> providers;
    // Even indexes get the second class and odd ones the first: entry 0 is the second class, entry
    // 1 the first. Lookups of the first class therefore begin without a match and find one later.
    for (int i = 0; i < kClasses; ++i) providers.push_back(provider(i % 2 ? kFirstClass : kSecondClass, u"name"));
    std::atomic<bool> done{false};
    // The readers count mismatches here, and the main thread checks the sum once both have ended.
    std::atomic<int> faults{0};
    auto reader = [&] {
        EmbeddedTableClassList classes;
        while (!done.load()) {
            environment->getEmbeddedTableClasses(classes);
            for (size_t i = 0; i < classes.size(); ++i)
                if (classes[i] != providers[i]) faults.fetch_add(1);
            // The name must not be empty at any moment: before a matching class is added the
            // bundle's text answers, and afterwards either the class's name or that same text.
            if (environment->getDefaultEmbeddedTableName(kFirstClass).empty()) faults.fetch_add(1);
        }
    };
    std::thread first(reader);
    std::thread second(reader);
    for (const auto& p : providers) environment->addEmbeddedTableClass(p.get());
    // Set only after the last class was added, so the readers overlap with the whole series of
    // additions. Both joins must come before the counter is read and before the locals that the
    // lambda holds by reference go away.
    done.store(true);
    first.join();
    second.join();
    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(environment->embeddedTableClasses().size(), static_cast<size_t>(kClasses));
}

}  // namespace
}  // namespace tabra

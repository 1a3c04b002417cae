/*
 * Checks how a process creates objects, keeps single objects and services, and ends them, and how
 * a module feeds its class records into a process. The fixture registers one class of each sharing
 * kind, and small counter objects show by their running values whether two lookups reached the
 * same object. Lifetime is the thread through most tests: services are handed out without a
 * reference, kept objects end only at shutdown, and services must end before them. Further tests
 * ask from several threads and from destructors, where holding the process lock at the wrong
 * moment would hang.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "core/Module.h"
#include "core/Process.h"

namespace {

struct ICounter : IUnknown {
    // The interface identifier doubles as the service identifier: the fixture registers its
    // service class under it, and getService without an argument looks it up.
    static constexpr GUID iid = core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1B01}");
    virtual int next() = 0;

protected:
    // The destructor is protected and not virtual, so nobody can delete a counter through this
    // interface; its end has to come through release or destroy.
    ~ICounter() = default;
};

constexpr GUID kOrdinaryClass = core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1B11}");
// Each class identifier stands for one way of sharing, and the tests choose the behaviour they
// want by choosing the identifier.
constexpr GUID kSingleClass = core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1B12}");
constexpr GUID kServiceClass = core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1B13}");
constexpr GUID kCategory = core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1B21}");

// Counts the calls of SingleCounter::destroy. It is global because the object is gone when the
// tests look, and SetUp clears it so that no test sees the count of an earlier one.
int gDestroyed = 0;

// The value starts at 0 in every object, so a first next() that gives 1 proves a fresh object and
// a higher number a shared one.
class Counter : public core::ObjectRoot, public ICounter {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICounter>(this, iid); }
    int next() override { return ++value_; }

private:
    int value_ = 0;
};

// A class the process keeps one object of: counts do not end it, its destroy interface does.
class SingleCounter : public core::ObjectRoot, public ICounter, public core::IDestroy {
public:
    // The destroy interface has to be found here, since that is how the process can end an object
    // it knows only through its interfaces.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICounter, core::IDestroy>(this, iid); }
    int next() override { return ++value_; }
    void destroy() override
    {
        ++gDestroyed;
        // The object is gone after this line, so the count is raised first and no member may be
        // used afterwards.
        delete this;
    }

private:
    int value_ = 0;
};

// Each test gets a new fixture and with it a new process, so classes revoked or services replaced
// in one test do not reach the next.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDestroyed = 0;
        process.registerClass({.clsid = kOrdinaryClass, .creator = core::creator_plain_only<Counter>, .categories = {kCategory}});
        process.registerClass({.clsid = kSingleClass,
                               .creator = core::creator_plain_only<SingleCounter>,
                               .sharingKind = uint64_t(core::SharingKind::ProcessSingle)});
        // The service class offers only an aggregated creator and carries the identifier it is
        // found by. No object is made here; the first lookup does that.
        process.registerClass({.clsid = kServiceClass,
                               .creator = core::creator_aggregated_only<Counter>,
                               .sharingKind = uint64_t(core::SharingKind::Service),
                               .serviceId = ICounter::iid});
    }
    core::ZOKA_Process process;
};

TEST_F(ProcessTest, OrdinaryClassesGiveANewObjectEachTime)
{
    auto a = process.createObject<ICounter>(kOrdinaryClass);
    auto b = process.createObject<ICounter>(kOrdinaryClass);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // An identifier that nobody registered gives an empty pointer and raises nothing.
    EXPECT_FALSE(process.createObject<ICounter>(core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1BFF}")));
    void* out = nullptr;
    // The class exists but its objects do not answer this interface. The creation must then report
    // failure and leave the output null, so a caller cannot pick up a stale pointer.
    EXPECT_FALSE(process.createObject(kOrdinaryClass, core::IDestroy::iid, &out)) << "refused interface";
    EXPECT_EQ(out, nullptr);
}

TEST_F(ProcessTest, SharingKindOneKeepsOneObjectUntilShutdown)
{
    auto a = process.createObject<ICounter>(kSingleClass);
    auto b = process.createObject<ICounter>(kSingleClass);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    // Both pointers raise the same value: 1 through the first, then 2 through the second.
    EXPECT_EQ(a->next(), 1);
    EXPECT_EQ(b->next(), 2);
    // Detaching gives up the pointers without a release. The shutdown deletes the object, so a
    // ComPtr that still held it would call release on freed memory at the end of the scope.
    a.detach();  // the object's own counts do not end it
    b.detach();
    process.shutdown();
    EXPECT_EQ(gDestroyed, 1);
}

// A service that uses, as it ends, the object the process keeps for a class.
class ServiceUsingSingle : public core::ObjectRoot, public ICounter {
public:
    // The service keeps a plain pointer without a reference, so it relies fully on the kept object
    // living longer than itself.
    explicit ServiceUsingSingle(ICounter* single) : single_(single) {}
    // Calling the kept object from the destructor is the probe: if the shutdown ended that object
    // first, this would be a call into a deleted one.
    ~ServiceUsingSingle() override { valueAtEnd = single_->next(); }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICounter>(this, iid); }
    int next() override { return 0; }
    // The result is static because the service no longer exists when the test reads it.
    static inline int valueAtEnd = 0;

private:
    ICounter* single_;
};

TEST_F(ProcessTest, ServicesEndBeforeTheObjectsKeptForClasses)
{
    auto single = process.createObject<ICounter>(kSingleClass);
    ASSERT_TRUE(single);
    core::ComPtr<ICounter> service(new core::Object<ServiceUsingSingle>(single.get()));
    ASSERT_TRUE(process.registerService(ICounter::iid, service.get()));
    // Dropping the test's own reference leaves the process as the only holder, so the service
    // really ends during the shutdown and not at the end of the test.
    service.reset();
    single.detach();
    ServiceUsingSingle::valueAtEnd = 0;
    process.shutdown();
    // The kept counter was never advanced before, so the call made by the ending service is its
    // first and gives 1.
    EXPECT_EQ(ServiceUsingSingle::valueAtEnd, 1) << "the service still reached the kept object";
    EXPECT_EQ(gDestroyed, 1);
}

TEST_F(ProcessTest, ServicesAreFoundByIdentifierWithoutAReference)
{
    // The plain pointer carries no reference: the caller must not release it, and it is good only
    // while the process keeps the service.
    auto* service = process.getService<ICounter>();
    ASSERT_NE(service, nullptr) << "a kind-2 class becomes a service on first use";
    EXPECT_EQ(service->next(), 1);
    EXPECT_EQ(process.getService<ICounter>(), service);
    EXPECT_EQ(process.getService(core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1BFE}")), nullptr);

    core::ComPtr<ICounter> own;
    ASSERT_EQ(core::create_plain<Counter>(ICounter::iid, own.putVoid()), S_OK);
    // The fixture's service was already created by the lookup above, so this registration has to
    // push out a live service, not only a class that was never used.
    EXPECT_TRUE(process.registerService(ICounter::iid, own.get()));
    EXPECT_EQ(process.getService<ICounter>(), own.get()) << "a registered service replaces the class";
    // The counter does not answer IDestroy, so it cannot be registered under that identifier.
    EXPECT_FALSE(process.registerService(core::IDestroy::iid, own.get())) << "the object must answer the id";
}

TEST_F(ProcessTest, AServiceClassRegisteredWithItsClassObjectOnlyIsCreatedThroughIt)
{
    constexpr GUID kOtherService = core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1B31}");
    core::ComPtr<IClassFactory> factory;
    // The class object wraps the creator, so the registration below can leave the creator out and
    // still be able to make the service.
    ASSERT_EQ(core::class_object_for(core::creator_aggregated_only<Counter>, IClassFactory::iid, factory.putVoid()), S_OK);
    core::ZOKA_Process own;
    own.registerClass({.clsid = kServiceClass,
                       .factory = factory,
                       .sharingKind = uint64_t(core::SharingKind::Service),
                       .serviceId = ICounter::iid});
    // This entry is accepted although nothing in it can make an object; only the lookup shows it,
    // by giving null.
    own.registerClass({.clsid = kOrdinaryClass, .sharingKind = uint64_t(core::SharingKind::Service), .serviceId = kOtherService});
    auto* service = own.getService<ICounter>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->next(), 1);
    EXPECT_EQ(own.getService(kOtherService), nullptr) << "a class without creator or class object";
}

// A service whose end waits for a thread that asks the process for a service, as a pool of
// workers does when it joins them.
class JoiningService : public core::ObjectRoot, public ICounter {
public:
    explicit JoiningService(core::ZOKA_Process& process) : process_(process) {}
    ~JoiningService() override
    {
        // The thread needs the process lock for its lookup while this destructor waits for it. If
        // the process ended the service with the lock held, neither could go on and the test would
        // hang. The service asked for need not exist, since asking alone takes the lock.
        std::thread user([this] { process_.getService(kOtherServiceId); });
        user.join();
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICounter>(this, iid); }
    int next() override { return 0; }

    static constexpr GUID kOtherServiceId = core::guid("{5B0E6C41-2F7A-4C1D-9E3B-8A6D4F2C1B32}");

private:
    core::ZOKA_Process& process_;
};

TEST_F(ProcessTest, AServiceThatIsReplacedOrRevokedEndsOutsideTheProcessLock)
{
    struct Case {
        const char* what;
        std::function<void(core::ZOKA_Process&)> drop;
        bool serviceRemains;
    };
    // Each case removes the registered service in its own way. After revoking, no service is left,
    // because this process has no class registered for the identifier; after replacing, the plain
    // counter is.
    const Case cases[] = {
        {"revoked", [](core::ZOKA_Process& p) { p.revokeService(ICounter::iid); }, false},
        {"replaced",
         [](core::ZOKA_Process& p) {
             core::ComPtr<ICounter> other;
             ASSERT_EQ(core::create_plain<Counter>(ICounter::iid, other.putVoid()), S_OK);
             EXPECT_TRUE(p.registerService(ICounter::iid, other.get()));
         },
         true},
    };
    for (const Case& c : cases) {
        core::ZOKA_Process own;
        {
            // The inner block ends before the service is dropped, so the process then holds the
            // last reference and the destructor runs inside the drop call.
            core::ComPtr<ICounter> service;
            ASSERT_EQ(core::create_plain<JoiningService>(ICounter::iid, service.putVoid(), own), S_OK);
            ASSERT_TRUE(own.registerService(ICounter::iid, service.get()));
        }
        c.drop(own);  // ends the service: its thread gets the process lock
        EXPECT_EQ(own.getService<ICounter>() != nullptr, c.serviceRemains) << c.what;
    }
}

TEST_F(ProcessTest, AThreadThatFoundAServiceSeesEveryLaterChangeOfIt)
{
    // The test holds its own references to both counters throughout, so replacing or revoking one
    // does not destroy it and the pointer comparisons stay meaningful.
    core::ComPtr<ICounter> first, second;
    ASSERT_EQ(core::create_plain<Counter>(ICounter::iid, first.putVoid()), S_OK);
    ASSERT_EQ(core::create_plain<Counter>(ICounter::iid, second.putVoid()), S_OK);
    core::ZOKA_Process own;
    ASSERT_TRUE(own.registerService(ICounter::iid, first.get()));
    // Each step runs on this thread and on another, which asks again after every change.
    const std::function<void(core::ZOKA_Process&)> changes[] = {
        [](core::ZOKA_Process&) {},
        [&](core::ZOKA_Process& p) { EXPECT_TRUE(p.registerService(ICounter::iid, second.get())); },
        [](core::ZOKA_Process& p) { p.revokeService(ICounter::iid); },
        [&](core::ZOKA_Process& p) { EXPECT_TRUE(p.registerService(ICounter::iid, first.get())); },
    };
    // Entry i is the answer expected after change i: the first service, then its replacement,
    // nothing after the revocation, and the first one again.
    ICounter* const expected[] = {first.get(), second.get(), nullptr, first.get()};
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i](own);
        // The second round asks without a change in between, so an answer remembered from the
        // first round has to be right as well.
        for (int repeat = 0; repeat < 2; ++repeat) {
            EXPECT_EQ(own.getService<ICounter>(), expected[i]) << i;
            ICounter* seen = nullptr;
            // Every question from outside runs on a newly started thread, while the test's own
            // thread carries on from one change to the next and would be the one to show an
            // outdated answer.
            std::thread other([&] { seen = own.getService<ICounter>(); });
            other.join();
            EXPECT_EQ(seen, expected[i]) << i;
        }
    }
    // A process made after this one ends knows none of its services, wherever it lies.
    own.shutdown();
    for (int i = 0; i < 4; ++i) {
        // Each process is freed before the next is made, so a new one may get the address of an
        // old one. The null check comes before the registration to catch an answer kept for that
        // address.
        auto made = std::make_unique<core::ZOKA_Process>();
        EXPECT_EQ(made->getService<ICounter>(), nullptr) << i;
        // The two services alternate, second for 0 and first for 1, so an answer left from the
        // round before would be the wrong pointer.
        ASSERT_TRUE(made->registerService(ICounter::iid, i % 2 ? first.get() : second.get()));
        EXPECT_EQ(made->getService<ICounter>(), i % 2 ? first.get() : second.get()) << i;
    }
}

TEST_F(ProcessTest, ThreadsAskingAtOnceFindTheOneService)
{
    constexpr int kThreads = 8;
    constexpr int kLookups = 2000;
    // The first lookup creates the service before any thread starts, so the threads compete only
    // in finding it, not in making it.
    ICounter* const service = process.getService<ICounter>();
    ASSERT_NE(service, nullptr);
    // Each thread counts its misses in an element of its own, which needs no lock. The counts are
    // read only after all threads have been joined.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLookups; ++i)
                if (process.getService<ICounter>() != service) ++wrong[t];
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << t;
}

TEST_F(ProcessTest, AggregatedCreationAndCategories)
{
    // Only the ordinary class was registered with a category, so the list holds exactly that one.
    EXPECT_EQ(process.classesInCategory(kCategory), std::vector<GUID>{kOrdinaryClass});
    EXPECT_TRUE(process.classesInCategory(core::kUUIDNull).empty());
    IUnknown* inner = nullptr;
    // Aggregated creation needs an outer object to belong to; with null it must fail and not fall
    // back to an ordinary object.
    EXPECT_FALSE(process.createAggregated(kOrdinaryClass, nullptr, &inner)) << "no outer object";
    // Revoking takes effect for the next creation at once.
    process.revokeClass(kOrdinaryClass);
    EXPECT_FALSE(process.createObject<ICounter>(kOrdinaryClass));
}

// A component's records, as a module links them.
const core::CategoryEntry kCategories[] = {{1, &kCategory}, {0, nullptr}};
// The list ends with a null entry. Its first name is the one the registrar later reports as the
// type name.
const char16_t* const kNames[] = {u"Counter", u"Счётчик", nullptr};
// The record holds both the creator and the function that makes a class object for it. Categories
// and names are given as functions returning static tables, each closed by an empty entry.
ZOKA_ClassRecord gRecord = {&kOrdinaryClass, nullptr, core::class_object_for, core::creator_plain_only<Counter>,
                            nullptr, 0, nullptr, [] { return kCategories; }, nullptr, 0,
                            [] { return kNames; }, nullptr, "sample", nullptr};

TEST(Module, RegistersAndRevokesItsRecordsThroughTheRegistrar)
{
    core::ZOKA_Module module("sample", core::platform_version());
    module.link(gRecord);
    module.link(gRecord);
    EXPECT_EQ(module.recordCount(), 1u) << "a record is linked once";

    core::ZOKA_Process process;
    core::ZOKA_ClassRegistrar registrar(process);
    // One call serves both sides: the process learns to create the class and lists its category,
    // while the registrar keeps the description checked below.
    module.registerAll(&process, &registrar);
    auto registered = registrar.registered();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].clsid, kOrdinaryClass);
    EXPECT_EQ(registered[0].typeName, u"Counter");
    EXPECT_EQ(registered[0].component, "sample");
    EXPECT_EQ(process.classesInCategory(kCategory), std::vector<GUID>{kOrdinaryClass});
    auto counter = process.createObject<ICounter>(kOrdinaryClass);
    ASSERT_TRUE(counter) << "created through the record's class object";
    EXPECT_EQ(counter->next(), 1);

    // The counter made above is still held here; revoking withdraws the class and leaves existing
    // objects to their own references.
    module.revokeAll(&process, &registrar);
    EXPECT_TRUE(registrar.registered().empty());
    module.revokeAll(&process, &registrar);  // revoking twice changes nothing
}

}  // namespace

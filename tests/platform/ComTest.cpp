/*
 * Exercises the COM layer: reference counts, interface queries, creators, class factories,
 * aggregation and module locks, followed by the read-write lock and GUID text. Sample counts its
 * living instances in gAlive, and the object tests compare that count and the module lock count
 * before and after to find leaks. In aggregation the outer object owns the inner one through its
 * own IUnknown, while the inner object's other interfaces pass identity and counting to the outer
 * object. The concurrent tests join their threads before they read the totals.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cctype>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/RWMutex.h"

namespace {

// The destructor is protected and not virtual, so an object cannot be deleted through this
// interface; its life ends through Release.
struct IAlpha : IUnknown {
    static constexpr GUID iid = core::guid("{7A1C0E2B-3D4F-4A5B-8C6D-7E8F9A0B1C2D}");
    virtual int alpha() = 0;

protected:
    ~IAlpha() = default;
};

struct IBeta : IUnknown {
    static constexpr GUID iid = core::guid("{7A1C0E2B-3D4F-4A5B-8C6D-7E8F9A0B1C2E}");
    virtual int beta() = 0;

protected:
    ~IBeta() = default;
};

// Objects alive; threads create them at once in the concurrency tests.
std::atomic<int> gAlive{0};

class Sample : public core::ObjectRoot, public IAlpha, public IBeta {
public:
    Sample() { ++gAlive; }
    ~Sample() override { --gAlive; }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IAlpha, IBeta>(this, iid); }
    int alpha() override { return 1; }
    int beta() override { return 2; }
};

class FailingFinal : public Sample {
public:
    // The constructor has already succeeded at this point, so the creator holds a complete object
    // that it must destroy before it returns the error.
    HRESULT finalConstruct() override { return E_UNEXPECTED; }
};

class ThrowingCtor : public Sample {
public:
    // The Sample part is complete when this throws, so C++ runs its destructor and gAlive drops
    // back. The thrown value is a plain int, so the creator has to catch more than standard
    // exceptions to return a result code.
    ThrowingCtor() { throw 42; }
};

// An outer object that aggregates a Sample and hands every other interface to it.
class Outer : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        // IUnknown is answered here and not passed on: the inner object would give its own, and
        // the aggregate would then have two identities.
        if (iid == IUnknown::iid) return static_cast<IUnknown*>(this);
        void* found = nullptr;
        if (inner && succeeded(inner->QueryInterface(iid, &found))) {
            // QueryInterface took a reference, but findInterface hands out a pointer without one
            // and leaves the counting to its caller. The inner object's interfaces count on the
            // outer object, which the caller keeps alive, so this Release does not end it.
            static_cast<IUnknown*>(found)->Release();
            return found;
        }
        return nullptr;
    }
    ~Outer() override
    {
        // This is the inner object's own IUnknown, whose count is separate from the outer
        // object's, so the Release ends the inner object.
        if (inner) inner->Release();
    }
    IUnknown* inner = nullptr;
};

// An outer object holding an aggregated Sample as its inner object; one reference, the caller's.
void makeAggregate(core::Object<Outer>*& outer)
{
    void* outerPtr = nullptr;
    ASSERT_EQ(core::create_plain<Outer>(IUnknown::iid, &outerPtr), S_OK);
    // The pointer was stored as an IUnknown, so it is first turned back into exactly that type and
    // only then cast down to the object.
    outer = static_cast<core::Object<Outer>*>(static_cast<IUnknown*>(outerPtr));
    // An aggregated object may be asked only for IUnknown when it is created, since that is how
    // the outer object receives the pointer that controls the inner one.
    ASSERT_EQ(core::creator_plain_or_aggregated<Sample>(outer, IUnknown::iid, reinterpret_cast<void**>(&outer->inner)), S_OK);
}

TEST(Com, PlainObjectCountsAndAnswersItsInterfaces)
{
    core::ComPtr<IAlpha> a;
    ASSERT_EQ(core::create_plain<Sample>(IAlpha::iid, a.putVoid()), S_OK);
    EXPECT_EQ(a->alpha(), 1);
    auto b = core::query<IBeta>(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->beta(), 2);
    // COM requires the same IUnknown address from each interface of an object, since clients
    // compare that address to tell objects apart.
    auto u1 = core::query<IUnknown>(a);
    auto u2 = core::query<IUnknown>(b);
    EXPECT_EQ(u1.get(), u2.get()) << "IUnknown identity";
    // Starts as a non-null value so that the check can see QueryInterface clear it on failure.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(a->QueryInterface(core::guid("{00000000-0000-0000-0000-000000000001}"), &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(a->QueryInterface(IBeta::iid, nullptr), E_POINTER);
    EXPECT_EQ(gAlive, 1);
    a.reset();
    b.reset();
    u1.reset();
    u2.reset();
    EXPECT_EQ(gAlive, 0);
}

TEST(Com, CreatorFormsAnswerTheirResultCodes)
{
    core::Object<Outer> outerObject;  // only its address is used as an outer object here
    IUnknown* outer = &outerObject;
    void* out = reinterpret_cast<void*>(1);
    struct Case {
        const char* what;
        HRESULT (*creator)(IUnknown*, const IID&, void**);
        IUnknown* outer;
        HRESULT expected;
    };
    // Each row must fail with its own code, clear the output pointer and leave no object alive.
    const Case cases[] = {
        {"plain only refuses an outer object", core::creator_plain_only<Sample>, outer, CLASS_E_NOAGGREGATION},
        {"aggregated only needs an outer object", core::creator_aggregated_only<Sample>, nullptr, E_FAIL},
        {"failing final construction", core::creator_plain_only<FailingFinal>, nullptr, E_UNEXPECTED},
        {"throwing constructor", core::creator_plain_only<ThrowingCtor>, nullptr, E_OUTOFMEMORY},
    };
    for (const auto& c : cases) {
        out = reinterpret_cast<void*>(1);
        EXPECT_EQ(c.creator(c.outer, IUnknown::iid, &out), c.expected) << c.what;
        EXPECT_EQ(out, nullptr) << c.what;
        // The null output pointer is reported first: even a row whose outer object is wrong
        // answers E_POINTER here.
        EXPECT_EQ(c.creator(c.outer, IUnknown::iid, nullptr), E_POINTER) << c.what;
    }
    EXPECT_EQ(gAlive, 0) << "nothing leaked";
}

TEST(Com, AggregatedObjectDelegatesToTheOuterObject)
{
    long locksBefore = core::module_lock_count();
    core::Object<Outer>* outer = nullptr;
    ASSERT_NO_FATAL_FAILURE(makeAggregate(outer));
    IUnknown* outerUnknown = outer;
    EXPECT_EQ(core::module_lock_count(), locksBefore + 1) << "an aggregate holds a module lock";

    // Through any interface of the inner object, IUnknown is the outer object.
    auto alpha = core::query<IAlpha>(outerUnknown);
    ASSERT_TRUE(alpha);
    auto identity = core::query<IUnknown>(alpha);
    EXPECT_EQ(identity.get(), outerUnknown);
    auto beta = core::query<IBeta>(alpha);
    EXPECT_EQ(beta->beta(), 2);

    // The inner non-delegating unknown answers IUnknown itself.
    void* innerSelf = nullptr;
    // The same question asked through alpha gives the outer object; asked through the inner
    // object's own IUnknown it must give the inner one, or the outer object could not control it.
    ASSERT_EQ(outer->inner->QueryInterface(IUnknown::iid, &innerSelf), S_OK);
    EXPECT_EQ(innerSelf, outer->inner);
    static_cast<IUnknown*>(innerSelf)->Release();

    alpha.reset();
    identity.reset();
    beta.reset();
    // The three references dropped above were counted on the outer object, so its first reference
    // still holds the whole aggregate.
    EXPECT_EQ(gAlive, 1);
    // The last reference goes: the outer object is destroyed, its destructor releases the inner
    // one, and the module lock is given back.
    outerUnknown->Release();
    EXPECT_EQ(gAlive, 0);
    EXPECT_EQ(core::module_lock_count(), locksBefore);
}

// An aggregated inner object asked blindly, as an extension is: IBeta after a pause, so that
// threads ask it at once; IAlpha by asking its outer object back.
class PausingInner : public core::ObjectRoot, public IBeta {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IBeta::iid) {
            // The pause keeps each question open long enough for the other threads' questions to
            // overlap with it.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return static_cast<IBeta*>(this);
        }
        void* back = nullptr;
        // The outer object passes this question on to this same object, so the call would go round
        // without end unless find_in_inner noticed it and answered null.
        if (iid == IAlpha::iid && succeeded(controllingUnknown()->QueryInterface(iid, &back))) {
            static_cast<IUnknown*>(back)->Release();
            return back;
        }
        return nullptr;
    }
    int beta() override { return 2; }
};

class BlindOuter : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IUnknown::iid) return static_cast<IUnknown*>(this);
        // Asks the inner object whatever the interface is, without a list of what it supports.
        return core::find_in_inner(inner.get(), iid);
    }
    core::ComPtr<IUnknown> inner;
};

TEST(Com, BlindAggregationAnswersEveryThreadAndRefusesTheInnerObjectsQuestionBack)
{
    core::ComPtr<IUnknown> outer;
    ASSERT_EQ(core::create_plain<BlindOuter>(IUnknown::iid, outer.putVoid()), S_OK);
    auto* blind = static_cast<BlindOuter*>(outer.get());
    ASSERT_EQ(core::creator_plain_or_aggregated<PausingInner>(outer.get(), IUnknown::iid, blind->inner.putVoid()), S_OK);

    // The inner object asks back while it answers: the question back is answered null, not again.
    EXPECT_FALSE(core::query<IAlpha>(outer.get()));

    // One object asked on several threads at once: every question is answered.
    std::atomic<int> unanswered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            // Eight threads ask 50 times each, 400 questions in all. A guard that did not tell
            // threads apart would take another thread's question for the inner object's question
            // back and answer it with null.
            for (int i = 0; i < 50; ++i)
                if (!core::query<IBeta>(outer.get())) ++unanswered;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(unanswered, 0);
    blind->inner.reset();
}

TEST(Com, ClassFactoryRefusesAggregationForOtherInterfaces)
{
    core::ComPtr<IClassFactory> factory;
    ASSERT_EQ(core::class_object_for(core::creator_plain_or_aggregated<Sample>, IClassFactory::iid, factory.putVoid()), S_OK);
    core::Object<Outer> outerObject;
    void* out = nullptr;
    // An outer object is given but the interface is not IUnknown, so the factory must refuse; the
    // null check below shows that no pointer was handed out.
    EXPECT_EQ(factory->CreateInstance(&outerObject, IAlpha::iid, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IAlpha::iid, nullptr), E_POINTER);
    ASSERT_EQ(factory->CreateInstance(nullptr, IAlpha::iid, &out), S_OK);
    EXPECT_EQ(static_cast<IAlpha*>(out)->alpha(), 1);
    // The raw pointer carries the reference that CreateInstance gave to its caller, so it has to
    // be released by hand.
    static_cast<IAlpha*>(out)->Release();
    long before = core::module_lock_count();
    factory->LockServer(true);
    EXPECT_EQ(core::module_lock_count(), before + 1);
    factory->LockServer(false);
    EXPECT_EQ(core::module_lock_count(), before);
    void* none = nullptr;
    // A class object offers the factory interface and not those of the objects it makes, although
    // Sample itself supports IAlpha.
    EXPECT_EQ(core::class_object_for(core::creator_plain_only<Sample>, IAlpha::iid, &none), E_NOINTERFACE);
}

// Its final construction creates one more object of its own class through the class factory, as
// a class whose objects build helpers of the same class does.
core::ComPtr<IClassFactory> gNestingFactory;
// Stops the recursion at one level. It is a plain int because this test creates its objects on a
// single thread.
int gNestingDepth = 0;

class Nesting : public Sample {
public:
    // For the outer object the depth is 0 and becomes 1. The nested object then sees 1 and returns
    // at once, and the depth falls back to 0. A creator that held a lock which cannot be taken
    // twice during construction would hang here.
    HRESULT finalConstruct() override
    {
        if (gNestingDepth > 0) return S_OK;
        ++gNestingDepth;
        HRESULT hr = gNestingFactory->CreateInstance(nullptr, IAlpha::iid, nested.putVoid());
        --gNestingDepth;
        return hr;
    }
    core::ComPtr<IAlpha> nested;
};

TEST(Com, ACreatorMayCreateObjectsOfItsOwnClass)
{
    ASSERT_EQ(core::class_object_for(core::creator_plain_only<Nesting>, IClassFactory::iid, gNestingFactory.putVoid()),
              S_OK);
    core::ComPtr<IAlpha> outer;
    ASSERT_EQ(gNestingFactory->CreateInstance(nullptr, IAlpha::iid, outer.putVoid()), S_OK);
    EXPECT_EQ(gAlive, 2);
    // Ends both objects, because the outer one holds the only reference to the nested one.
    outer.reset();
    // The factory is kept in a global, so it is released here and does not stay alive until the
    // program ends.
    gNestingFactory.reset();
    EXPECT_EQ(gAlive, 0);
}

// Threads that take and drop references at once, through any interface, leave the counts exact:
// the objects live while one reference is left and go with the last one.
TEST(Com, CountsAndModuleLocksHoldUnderConcurrentUse)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    long locksBefore = core::module_lock_count();
    core::ComPtr<IAlpha> plain;
    ASSERT_EQ(core::create_plain<Sample>(IAlpha::iid, plain.putVoid()), S_OK);
    core::Object<Outer>* outer = nullptr;
    ASSERT_NO_FATAL_FAILURE(makeAggregate(outer));
    IUnknown* outerUnknown = outer;
    core::ComPtr<IAlpha> aggregated = core::query<IAlpha>(outerUnknown);
    ASSERT_TRUE(aggregated);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                // Each round mixes three kinds of counting: a copy counted on the plain object,
                // two queries counted on the outer object, and an extra aggregate with a count and
                // a module lock of its own.
                core::ComPtr<IAlpha> copy = plain;
                core::ComPtr<IBeta> beta = core::query<IBeta>(aggregated);
                core::ComPtr<IUnknown> identity = core::query<IUnknown>(beta);
                // An aggregate made and dropped here takes and gives back one module lock.
                void* extra = nullptr;
                // The extra Sample takes the shared outer object as its controlling one but is
                // never stored there. The pointer is its own IUnknown, so the Release below ends
                // it without touching the first inner object.
                if (succeeded(core::creator_plain_or_aggregated<Sample>(outerUnknown, IUnknown::iid, &extra)))
                    static_cast<IUnknown*>(extra)->Release();
            }
        });
    for (std::thread& thread : threads) thread.join();

    // The plain object and the first inner object remain; the extra objects from the 16000 rounds
    // must all be gone.
    EXPECT_EQ(gAlive, 2);
    // AddRef returns the new count, so 2 means that one reference was left. A lost or doubled
    // count in the threads would show here as another number.
    EXPECT_EQ(plain->AddRef(), 2u) << "one reference left before this one";
    plain->Release();
    plain.reset();
    aggregated.reset();
    EXPECT_EQ(gAlive, 1);
    EXPECT_EQ(core::module_lock_count(), locksBefore + 1);
    outerUnknown->Release();
    EXPECT_EQ(gAlive, 0);
    EXPECT_EQ(core::module_lock_count(), locksBefore);
}

// Exclusive holders of the lock never overlap one another nor a shared holder.
TEST(Com, RWMutexKeepsWritersApartFromEveryone)
{
    constexpr int kThreads = 6;
    constexpr int kRounds = 3000;
    // The two counters are plain ints on purpose: only the lock keeps them equal, so a reader let
    // in between the two increments would see them differ.
    core::RWMutex lock;
    int first = 0;
    int second = 0;  // always equal to first outside a writer
    std::atomic<int> torn{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, writer = t % 2 == 0] {
            for (int i = 0; i < kRounds; ++i) {
                if (writer) {
                    std::lock_guard exclusive(lock);
                    ++first;
                    ++second;
                } else {
                    std::shared_lock shared(lock);
                    if (first != second) ++torn;
                }
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(torn.load(), 0);
    // Three writers with 3000 rounds each give 9000. A smaller number would mean that two writers
    // overlapped and an increment was lost.
    EXPECT_EQ(first, kThreads / 2 * kRounds);
    EXPECT_EQ(second, first);
    // Can succeed only if each shared and exclusive hold was given back, so it also checks that
    // the lock is free at the end.
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST(Com, GuidTextRoundTripsAndOrders)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Text is accepted in either letter case and with both braces or none. Rejected are a single
    // brace, a digit too few or too many, a wrong separator, a letter that is no hexadecimal
    // digit, and empty text.
    const Case cases[] = {
        {"{CBAF4B14-094D-4EAD-9527-3B6DE93E98EA}", true},
        {"cbaf4b14-094d-4ead-9527-3b6de93e98ea", true},
        {"{00000000-0000-0000-0000-000000000000}", true},
        {"{CBAF4B14-094D-4EAD-9527-3B6DE93E98E}", false},
        {"{CBAF4B14-094D-4EAD-9527-3B6DE93E98EAA}", false},
        {"{CBAF4B14_094D-4EAD-9527-3B6DE93E98EA}", false},
        {"{CBAF4B14-094D-4EAD-9527-3B6DE93E98EG}", false},
        {"CBAF4B14-094D-4EAD-9527-3B6DE93E98EA}", false},
        {"", false},
    };
    for (const auto& c : cases) {
        GUID g;
        ASSERT_EQ(core::parse_guid(std::string_view(c.text), g), c.valid) << c.text;
        if (!c.valid) {
            // The two forms must agree on what is valid: parse_guid answers false where
            // from_string throws.
            EXPECT_THROW(core::from_string(std::string_view(c.text)), core::Exception) << c.text;
            continue;
        }
        std::string upper;
        // The text written out has braces and capital letters whatever the input looked like, so
        // the expected text is brought into that form first.
        std::string body = c.text[0] == '{' ? std::string(c.text) : "{" + std::string(c.text) + "}";
        // The cast matters because toupper is undefined for negative values, which a plain char
        // can hold.
        for (char ch : body) upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        EXPECT_EQ(core::to_narrow_string(g), upper);
        EXPECT_EQ(core::from_string(core::to_string(g)), g);
    }
    GUID a = core::guid("{00000001-0000-0000-0000-000000000000}");
    GUID b = core::guid("{00000000-FFFF-0000-0000-000000000000}");
    GUID c = core::guid("{00000001-0000-0000-0000-000000000001}");
    // Here b has the larger second field, 0xFFFF against 0, but its first field is 0 against 1 and
    // decides before the second is looked at.
    EXPECT_LT(b, a) << "Data1 compares first, unsigned";
    EXPECT_LT(a, c) << "Data4 compares last, bytewise";
    GUID fresh1 = core::create_UUID(), fresh2 = core::create_UUID();
    EXPECT_NE(fresh1, fresh2);
    // The version is kept in the top four bits of Data3, so a field such as 0x4ABC gives 4 after
    // the shift.
    EXPECT_EQ(fresh1.Data3 >> 12, 4) << "version 4";
}

}  // namespace

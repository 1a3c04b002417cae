// Connecting listeners to an object's connection point, and telling them of changes.
#include "core/ConnectionPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>


namespace platform_test {
namespace {

// The listener interface of the tests' connection points.
struct IChangeListener : IUnknown {
    // The owner's connection point is made for this id, and a sink that does not answer it is
    // refused by Advise with CONNECT_E_CANNOTCONNECT.
    static constexpr GUID iid = core::guid("{5C0E6D1A-7B2F-4E83-9A14-6D8B2F3C4E71}");
    virtual void changed() = 0;

protected:
    // Protected and non-virtual, so a listener cannot be deleted through this interface; its life
    // ends by Release.
    ~IChangeListener() = default;
};

constexpr GUID kOtherIid = core::guid("{9E1B2C3D-4F50-4617-8A9B-0C1D2E3F4A5B}");

// An object with one connection point for change listeners.
class Owner : public core::ObjectRoot, public core::ConnectionPointContainer {
public:
    // ObjectRoot is the first base and is already constructed when the container base receives
    // *this, but the Owner itself is not finished at that moment.
    Owner() : ConnectionPointContainer(*this, IChangeListener::iid) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IConnectionPointContainer>(this, iid); }
};

// Counts the notifications it gets and then runs an optional hook, with which a test acts from
// inside a notification.
class Listener : public core::ObjectRoot, public IChangeListener {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IChangeListener>(this, iid); }
    void changed() override
    {
        // The count rises before the hook runs, so a hook that sets off another notification
        // already sees this one counted.
        ++changes;
        if (onChange) onChange();
    }
    int changes = 0;
    // Hooks capture locals of a test body by reference, while the fixture's container still holds
    // the listener after the body has ended. Nothing may notify from then on.
    std::function<void()> onChange;
};

// A sink that answers no listener interface.
class Stranger : public core::ObjectRoot, public IUnknown {
public:
    // Answers IUnknown alone, so it is a valid object to pass to Advise, yet the query for the
    // listener interface fails.
    void* findInterface(const IID& iid) noexcept override { return iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr; }
};

// The returned pointer holds the one reference to the new object, which is why
// ListenersAreReleasedWithTheirOwner can expect a count of 1 once the owner is gone.
template <class T>
core::ComPtr<T> make()
{
    return core::ComPtr<T>(new core::Object<T>());
}

class ConnectionPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests use container_ and
        // point_ without checking them.
        ASSERT_EQ(core::create_plain<Owner>(IConnectionPointContainer::iid, container_.putVoid()), S_OK);
        ASSERT_EQ(container_->FindConnectionPoint(IChangeListener::iid, point_.put()), S_OK);
    }
    // The downcast holds because SetUp creates the container as an Owner; it reaches the list
    // behind the COM interfaces to read its capacity and to notify.
    core::ListenerList& listeners() { return static_cast<Owner*>(container_.get())->listeners(); }
    // Tells each listener that answers IChangeListener.
    void notifyChangeListeners()
    {
        // The list hands out plain IUnknown pointers, so the listener interface is queried for on
        // each call. The queried pointer keeps its reference until changed() returns.
        listeners().notifyEach([](IUnknown* listener) {
            if (auto changeListener = core::query<IChangeListener>(listener)) changeListener->changed();
        });
    }
    uint32_t advise(IUnknown* sink)
    {
        // No test expects the cookie 99, so an Advise that succeeds without writing the cookie
        // shows up in the caller's comparison.
        uint32_t cookie = 99;
        EXPECT_EQ(point_->Advise(sink, &cookie), S_OK);
        return cookie;
    }
    std::vector<uint32_t> enumeratedCookies()
    {
        core::ComPtr<IEnumConnections> connections;
        EXPECT_EQ(point_->EnumConnections(connections.put()), S_OK);
        std::vector<uint32_t> cookies;
        CONNECTDATA data{};
        uint32_t fetched = 0;
        while (connections->Next(1, &data, &fetched) == S_OK) {
            cookies.push_back(data.dwCookie);
            // Next hands over a reference with every entry, and the caller has to give it back or
            // the listener outlives its owner.
            data.pUnk->Release();
        }
        // The Next that ends the loop must write 0 itself: after a successful round the variable
        // still holds 1.
        EXPECT_EQ(fetched, 0u);
        return cookies;
    }

    core::ComPtr<IConnectionPointContainer> container_;
    core::ComPtr<IConnectionPoint> point_;
};

TEST_F(ConnectionPointTest, CookiesAreSlotNumbersAndTheFifthAdviseDoublesTheCapacity)
{
    auto listener = make<Listener>();
    std::vector<uint32_t> cookies;
    for (int i = 0; i < 5; ++i) cookies.push_back(advise(listener.get()));
    EXPECT_EQ(cookies, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(listeners().capacity(), 8);

    // A freed slot is filled before a new one is opened: with 1 to 5 taken and 2 released, the
    // next two cookies are 2 and 6.
    EXPECT_EQ(point_->Unadvise(2), S_OK);
    EXPECT_EQ(advise(listener.get()), 2u);
    EXPECT_EQ(advise(listener.get()), 6u);
}

TEST_F(ConnectionPointTest, UnadviseOfAnUnknownCookieFails)
{
    auto listener = make<Listener>();
    advise(listener.get());
    // 0 lies below the first cookie, and the others name slots without a listener, near and far
    // from the single one taken.
    for (uint32_t cookie : {0u, 2u, 4u, 5u, 1000u}) EXPECT_EQ(point_->Unadvise(cookie), CONNECT_E_NOCONNECTION) << cookie;
    EXPECT_EQ(point_->Unadvise(1), S_OK);
    EXPECT_EQ(point_->Unadvise(1), CONNECT_E_NOCONNECTION);
}

TEST_F(ConnectionPointTest, EnumeratedConnectionsCarryTheCookieOfTheFirstSlotOfTheirListener)
{
    auto first = make<Listener>();
    auto second = make<Listener>();
    advise(first.get());
    advise(first.get());
    advise(second.get());
    // The first listener sits in slots 1 and 2, and both entries carry cookie 1. Once slot 1 is
    // released, its first slot is 2, so the remaining entry changes its cookie.
    EXPECT_EQ(enumeratedCookies(), (std::vector<uint32_t>{1, 1, 3}));
    EXPECT_EQ(point_->Unadvise(1), S_OK);
    EXPECT_EQ(enumeratedCookies(), (std::vector<uint32_t>{2, 3}));
}

TEST_F(ConnectionPointTest, ConnectionEnumeratorSkipsResetsAndClones)
{
    auto listener = make<Listener>();
    for (int i = 0; i < 3; ++i) advise(listener.get());
    core::ComPtr<IEnumConnections> connections;
    ASSERT_EQ(point_->EnumConnections(connections.put()), S_OK);
    EXPECT_EQ(connections->Skip(2), S_OK);
    core::ComPtr<IEnumConnections> clone;
    ASSERT_EQ(connections->Clone(clone.put()), S_OK);
    CONNECTDATA data[3]{};
    uint32_t fetched = 0;
    // The clone starts where its source stands, after two of three connections, so a request for
    // three yields one entry and S_FALSE. That entry carries cookie 1, since the same listener
    // holds all three slots.
    EXPECT_EQ(clone->Next(3, data, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(data[0].dwCookie, 1u);
    data[0].pUnk->Release();
    // Reading from the clone did not move the source: one connection is left, fewer than the five
    // to skip.
    EXPECT_EQ(connections->Skip(5), S_FALSE);
    EXPECT_EQ(connections->Reset(), S_OK);
    // The count pointer may be null here; S_OK already says that all three entries were filled,
    // and each of them is released below.
    EXPECT_EQ(connections->Next(3, data, nullptr), S_OK);
    for (auto& d : data) d.pUnk->Release();
    EXPECT_EQ(connections->Next(1, nullptr, nullptr), E_POINTER);
}

TEST_F(ConnectionPointTest, AdviseRefusals)
{
    auto stranger = make<Stranger>();
    // A value other than 0 shows that a refused Advise clears the cookie and does not just leave
    // it alone.
    uint32_t cookie = 7;
    EXPECT_EQ(point_->Advise(stranger.get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    cookie = 7;
    EXPECT_EQ(point_->Advise(nullptr, &cookie), E_POINTER);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(point_->Advise(stranger.get(), nullptr), E_POINTER);
}

TEST_F(ConnectionPointTest, ListBeyondItsLimitRefusesAndReleasesTheListener)
{
    auto listener = make<Listener>();
    for (int i = 0; i < core::ListenerList::kMaxCapacity; ++i) advise(listener.get());
    EXPECT_EQ(listeners().capacity(), core::ListenerList::kMaxCapacity);
    // Release returns the count that remains, so an AddRef and Release pair reads the count
    // without changing it.
    listener->AddRef();
    const uint32_t before = listener->Release();
    uint32_t cookie = 7;
    EXPECT_EQ(point_->Advise(listener.get(), &cookie), CONNECT_E_ADVISELIMIT);
    EXPECT_EQ(cookie, 0u);
    listener->AddRef();
    EXPECT_EQ(listener->Release(), before) << "the refused connection holds no reference";
}

TEST_F(ConnectionPointTest, ListenersAreReleasedWithTheirOwner)
{
    auto listener = make<Listener>();
    advise(listener.get());
    advise(listener.get());
    // Both of the fixture's references have to go before the count is read. The two connections
    // then give up their references and the local pointer's one remains.
    point_.reset();
    container_.reset();
    listener->AddRef();
    EXPECT_EQ(listener->Release(), 1u);
}

TEST_F(ConnectionPointTest, PointAndContainerInterfaces)
{
    IID iid{};
    EXPECT_EQ(point_->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IChangeListener::iid);
    EXPECT_EQ(point_->GetConnectionInterface(nullptr), E_POINTER);

    core::ComPtr<IConnectionPointContainer> container;
    EXPECT_EQ(point_->GetConnectionPointContainer(container.put()), S_OK);
    EXPECT_EQ(container.get(), container_.get());

    void* out = &out;
    // The point has an identity of its own: it names its container through
    // GetConnectionPointContainer but does not answer the container's interface.
    EXPECT_EQ(point_->QueryInterface(IConnectionPointContainer::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(point_->QueryInterface(IUnknown::iid, nullptr), E_POINTER);
    EXPECT_EQ(core::query<IConnectionPoint>(point_).get(), point_.get());

    core::ComPtr<IConnectionPoint> other;
    EXPECT_EQ(container_->FindConnectionPoint(kOtherIid, other.put()), CONNECT_E_NOCONNECTION);
    EXPECT_FALSE(other);

    core::ComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(container_->EnumConnectionPoints(points.put()), S_OK);
    IConnectionPoint* found[2]{};
    uint32_t fetched = 0;
    // Two entries are asked for and one point exists, hence S_FALSE with a count of 1; the one
    // pointer returned carries a reference to release.
    EXPECT_EQ(points->Next(2, found, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(found[0], point_.get());
    found[0]->Release();

    // The container's own point is the one it finds, and its listeners are the container's.
    core::ConnectionPoint& own = static_cast<Owner*>(container_.get())->connectionPoint();
    EXPECT_EQ(static_cast<IConnectionPoint*>(&own), point_.get());
    EXPECT_EQ(own.listenerIid(), IChangeListener::iid);
    EXPECT_EQ(&own.listeners(), &listeners());
}

TEST_F(ConnectionPointTest, EveryListenerIsToldOnceAndANotificationFromInsideIsDropped)
{
    auto first = make<Listener>();
    auto second = make<Listener>();
    advise(first.get());
    advise(second.get());
    // Without the guard this hook would call its own listener again without end. The inner
    // notification is dropped whole, and the outer pass still goes on to the second listener.
    first->onChange = [this] { notifyChangeListeners(); };
    notifyChangeListeners();
    EXPECT_EQ(first->changes, 1);
    EXPECT_EQ(second->changes, 1);

    first->onChange = nullptr;
    notifyChangeListeners();
    EXPECT_EQ(first->changes, 2) << "the guard is open again after a notification";
}

TEST_F(ConnectionPointTest, ListenersConnectedDuringANotificationAreToldInTheSamePass)
{
    auto first = make<Listener>();
    auto late = make<Listener>();
    // Four connections fill the first four slots, so the one added by the hook is the fifth and
    // makes the list grow while it is being walked.
    for (int i = 0; i < 4; ++i) advise(first.get());
    bool added = false;
    first->onChange = [&] {
        // The hook runs four times, once per slot of the first listener, and connects the late one
        // on the first run alone. Slot 5 is still ahead of the walk then, so the late listener is
        // told once.
        if (!added) advise(late.get());
        added = true;
    };
    notifyChangeListeners();
    EXPECT_EQ(first->changes, 4);
    EXPECT_EQ(late->changes, 1);
}

}  // namespace
}  // namespace platform_test

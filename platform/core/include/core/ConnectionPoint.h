#pragma once
// Connection points: an object offers outgoing interfaces that listeners connect to.
//
// The classes at the end are a connection point and the container that offers it, for an object
// with one point: listeners connect (Advise) with an object that answers the point's listener
// interface and get a cookie back, by which they disconnect (Unadvise). The point is a part of its
// owner: its references are the owner's, and it ends with the owner, releasing the listeners still
// connected.
//
//   class Range : public core::ObjectRoot, ..., public core::ConnectionPointContainer {
//       Range() : ConnectionPointContainer(*this, kRangeListenerIid) {}
//       // findInterface lists IConnectionPointContainer; listeners().notifyEach(...) tells them.
//   };
#include <cstdint>

#include "core/Com.h"
#include "core/ListenerList.h"

struct IConnectionPointContainer;

struct CONNECTDATA {
    IUnknown* pUnk;
    uint32_t dwCookie;
};

struct IEnumConnections : IUnknown {
    static constexpr GUID iid = core::guid("{B196B287-BAB4-101A-B69C-00AA00341D07}");
    // Up to count records; fetched (may be null) receives how many. S_FALSE when fewer were left.
    virtual HRESULT Next(uint32_t count, CONNECTDATA* records, uint32_t* fetched) = 0;
    virtual HRESULT Skip(uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumConnections** out) = 0;

protected:
    ~IEnumConnections() = default;
};

struct IConnectionPoint : IUnknown {
    static constexpr GUID iid = core::guid("{B196B286-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT GetConnectionInterface(IID* out) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) = 0;
    virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
    virtual HRESULT Unadvise(uint32_t cookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** out) = 0;

protected:
    ~IConnectionPoint() = default;
};

struct IEnumConnectionPoints : IUnknown {
    static constexpr GUID iid = core::guid("{B196B285-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT Next(uint32_t count, IConnectionPoint** points, uint32_t* fetched) = 0;
    virtual HRESULT Skip(uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumConnectionPoints** out) = 0;

protected:
    ~IEnumConnectionPoints() = default;
};

struct IConnectionPointContainer : IUnknown {
    static constexpr GUID iid = core::guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) = 0;
    virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

namespace core {

class ConnectionPoint final : public IConnectionPoint {
public:
    // owner: the object that holds the point; listenerIid: the interface a sink must answer.
    ConnectionPoint(ObjectRoot& owner, const IID& listenerIid) noexcept : owner_(owner), listenerIid_(listenerIid) {}
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    // IUnknown and IConnectionPoint only; the counts are the owner's.
    HRESULT QueryInterface(const IID& iid, void** out) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    HRESULT GetConnectionInterface(IID* out) override;
    // The owner's IConnectionPointContainer.
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override;
    // Keeps the sink's listener interface; a sink without it gives CONNECT_E_CANNOTCONNECT.
    HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
    HRESULT Unadvise(uint32_t cookie) override;
    // A snapshot of the connections in slot order, each with the cookie of the first slot that
    // holds the same listener.
    HRESULT EnumConnections(IEnumConnections** out) override;

    const IID& listenerIid() const noexcept { return listenerIid_; }
    ListenerList& listeners() noexcept { return listeners_; }

private:
    ObjectRoot& owner_;
    IID listenerIid_;
    ListenerList listeners_;
};

// IConnectionPointContainer of an object with one connection point. The owner lists
// IConnectionPointContainer in its interface table; IUnknown is the owner's.
class ConnectionPointContainer : public IConnectionPointContainer {
public:
    ConnectionPointContainer(ObjectRoot& owner, const IID& listenerIid) noexcept : point_(owner, listenerIid) {}

    // An enumerator over the one point.
    HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
    // The point whose listener interface is iid; CONNECT_E_NOCONNECTION (out null) for another.
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

    ConnectionPoint& connectionPoint() noexcept { return point_; }
    ListenerList& listeners() noexcept { return point_.listeners(); }

protected:
    ~ConnectionPointContainer() = default;

private:
    ConnectionPoint point_;
};

}  // namespace core

#pragma once
// The connection point of a scripting object and the container that offers it: listeners connect
// (Advise) with an object that answers the point's listener interface and get a cookie back, by
// which they disconnect (Unadvise). The point is a part of its owner: its references are the
// owner's, and it ends with the owner, releasing the listeners still connected.
//
//   class Range : public core::ObjectRoot, ..., public tabra::ConnectionPointContainer {
//       Range() : ConnectionPointContainer(*this, kRangeListenerIid) {}
//       // findInterface lists IConnectionPointContainer; notifyListeners(listeners()) tells them.
//   };
#include <cstdint>

#include "component/scripting/ListenerList.h"
#include "core/Com.h"
#include "core/ConnectionPoint.h"

namespace tabra {

class ConnectionPoint final : public IConnectionPoint {
public:
    // owner: the object that holds the point; listenerIid: the interface a sink must answer.
    ConnectionPoint(core::ObjectRoot& owner, const IID& listenerIid) noexcept : owner_(owner), listenerIid_(listenerIid) {}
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
    core::ObjectRoot& owner_;
    IID listenerIid_;
    ListenerList listeners_;
};

// IConnectionPointContainer of an object with one connection point. The owner lists
// IConnectionPointContainer in its interface table; IUnknown is the owner's.
class ConnectionPointContainer : public IConnectionPointContainer {
public:
    ConnectionPointContainer(core::ObjectRoot& owner, const IID& listenerIid) noexcept : point_(owner, listenerIid) {}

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

}  // namespace tabra

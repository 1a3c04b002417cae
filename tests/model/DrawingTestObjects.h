/*
 * Lets tests watch what a DrawingItem does with the objects attached to it. FakeDataSource plays
 * the embedded object: its text goes through persistSave and loadFromListStream, and it serves as
 * its own connection point, so one object shows both what was saved and who is listening.
 * FakeExtension plays the aggregated part and counts the calls it gets. Both keep their results in
 * public fields and static counters, which a test reads after driving the item. The counters are
 * shared by all instances in the test program.
 */
#pragma once
// Objects that drawing items carry or aggregate, for tests: an embedded object that saves a text
// as its list-stream state and offers a connection point for change events, and an extension
// that keeps the anchor itself.
#include <string>

#include "core/Com.h"
#include "core/ConnectionPoint.h"
#include "core/ListStream.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/IListStreamPersist.h"
#include "model/services/ServiceAccess.h"

namespace tabra::test {

// Registered under the class that the component creates from streams (the document class).
class FakeDataSource : public core::ObjectRoot,
                       public IListStreamPersist,
                       public IConnectionPointContainer,
                       public IConnectionPoint {
public:
    // Counts constructions and is not lowered when an object goes, unlike FakeExtension::alive, so
    // a test that wants the number made by one step compares the values before and after it.
    static inline int created = 0;
    static constexpr GUID kClassId = kTabraDocumentClassId;

    FakeDataSource() { ++created; }
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IListStreamPersist, IConnectionPointContainer, IConnectionPoint>(this, iid);
    }
    // Declared again as pure because each interface base brings its own IUnknown; without these an
    // unqualified AddRef() in this class would be ambiguous. They leave the class abstract, so
    // instances are made as core::Object<FakeDataSource>.
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;

    std::u16string state;
    // The one listener held: null before Advise and again after Unadvise.
    core::ComPtr<IChangeEventListener> sink;
    int advised = 0;
    int unadvised = 0;

    GUID getPersistClassId() override { return kClassId; }
    void persistSave(core::ListOutStream& out, bool) override { out.putString(state); }
    void loadFromListStream(core::ListInStream& in) override { state = in.getString(); }

    HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override
    {
        if (iid != IChangeEventListener::iid) return CONNECT_E_NOCONNECTION;
        *out = this;
        // The returned pointer carries a reference of its own, which the caller releases, even
        // though the point is this same object.
        AddRef();
        return S_OK;
    }
    HRESULT GetConnectionInterface(IID* out) override
    {
        *out = IChangeEventListener::iid;
        return S_OK;
    }
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override
    {
        *out = this;
        AddRef();
        return S_OK;
    }
    // There is room for one listener: a second Advise replaces the first and hands out the same
    // cookie, 7. The call is counted before the result is known, so a listener without
    // IChangeEventListener raises advised as well.
    HRESULT Advise(IUnknown* listener, uint32_t* cookie) override
    {
        sink = core::query<IChangeEventListener>(listener);
        ++advised;
        *cookie = 7;
        return sink ? S_OK : CONNECT_E_CANNOTCONNECT;
    }
    HRESULT Unadvise(uint32_t cookie) override
    {
        // A foreign cookie leaves both the listener and the count as they were.
        if (cookie != 7) return CONNECT_E_NOCONNECTION;
        sink.reset();
        ++unadvised;
        return S_OK;
    }
    HRESULT EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }
};

inline core::ComPtr<FakeDataSource> makeDataSource(std::u16string state)
{
    core::ComPtr<FakeDataSource> source(new core::Object<FakeDataSource>());
    source->state = std::move(state);
    return source;
}

// The cast holds only for items whose data source is a FakeDataSource. The pointer is borrowed:
// the local reference ends on return, so the object must be kept by someone else, such as the
// item.
inline FakeDataSource* dataSourceOf(const DrawingItem& item)
{
    core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(item.getDataSource());
    return static_cast<FakeDataSource*>(persist.get());
}

// Keeps the anchor when asked to and reports what it was told.
class FakeExtension : public core::ObjectRoot, public IDrawingExtension {
public:
    static inline int alive = 0;

    FakeExtension() { ++alive; }
    ~FakeExtension() override { --alive; }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDrawingExtension>(this, iid); }

    DrawingItem* item = nullptr;
    CellArea anchor;
    int dataSources = 0;
    int copies = 0;
    int notices = 0;

    void notify() override { ++notices; }
    void setItem(DrawingItem* owner) override { item = owner; }
    CellArea getAnchor() override { return anchor; }
    // Takes any area and answers true, so a following getAnchor gives back the same area.
    bool setAnchor(const CellArea& value) override
    {
        anchor = value;
        return true;
    }
    void setDocument(ITabraDocument*) override {}
    void setDataSource(IUnknown*) override { ++dataSources; }
    // The other extension must be a FakeExtension too. Only the anchor is taken over; the item and
    // the other counters stay, and the copy is counted on the receiving side.
    void assignFrom(IDrawingExtension& other) override
    {
        anchor = static_cast<FakeExtension&>(other).anchor;
        ++copies;
    }
    // The legacy part: one marker byte; reading it makes the item a picture with id 8.
    void writeLegacy(core::IByteStream& out, ITabraDocument*, uint32_t, uint64_t) override { out.write("X", 1); }
    void readLegacy(core::IByteStream& in, ITabraDocument*, uint32_t& type, uint64_t& pictureId) override
    {
        char marker = 0;
        // With an empty stream or another byte, type and pictureId keep the values the caller gave
        // them.
        if (in.read(&marker, 1) == 1 && marker == 'X') {
            type = kPictureDrawing;
            pictureId = 8;
        }
    }
};

}  // namespace tabra::test

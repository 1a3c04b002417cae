/*
 * Holds the embedded object of one drawing and passes its change events on to the drawing's
 * document. Setting an object cuts the link to the previous one, then creates a listener and
 * registers it at the object's connection point; the listener, the point and the cookie together
 * form the link and are cleared together. The class id that an object reports through its
 * list-stream interface decides its scripting type and precedes its state in the stream. Reading
 * returns a new object without storing it, so it is linked to events once it is given to set().
 */
#include "model/drawing/DrawingDataSource.h"

#include <utility>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Process.h"
#include "core/String.h"
#include "model/content/ContentRecordStreamChecks.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/EmbeddedObjectClasses.h"
#include "model/drawing/ISelfRenderingObject.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The form of the data source that an embedded file follows.
constexpr FormatVersion kDataSourceFileVersion{8, 1, 7};

}  // namespace

// Tells the owner's document of the object's change events; the data source cuts the link before
// it goes.
class DrawingDataSource::Listener : public core::ObjectRoot, public IChangeEventListener {
public:
    // The drawing is held by a plain pointer, since a counted one would tie its lifetime to the
    // object.
    explicit Listener(const DrawingItem* item) : item_(item) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IChangeEventListener>(this, iid); }
    void changed() override
    {
        ITabraDocument* document = item_ ? item_->getDocument() : nullptr;
        if (!document) return;
        document->refreshViewsFromRow(-1);
        document->recordChangeKind(1);
    }
    // A connection point can hold its own reference to the listener, so the listener may outlive
    // the data source; with the pointer cleared, a late event returns early in changed().
    void cut() noexcept { item_ = nullptr; }

private:
    const DrawingItem* item_;
};

DrawingDataSource::DrawingDataSource(const DrawingItem& owner) noexcept : owner_(owner) {}

DrawingDataSource::~DrawingDataSource() { unadviseEvents(); }

void DrawingDataSource::unadviseEvents() noexcept
{
    // A listener exists for each object set, but a point only when registration succeeded, so the
    // two are tested separately.
    if (!listener_) return;
    if (point_) point_->Unadvise(cookie_);
    listener_->cut();
    listener_.reset();
    point_.reset();
    cookie_ = 0;
}

void DrawingDataSource::set(IUnknown* object)
{
    // Comes before the object is replaced, and also when the same object is set again, so that it
    // is not registered twice.
    unadviseEvents();
    object_ = object;
    if (!object) return;
    listener_ = core::ComPtr<Listener>(new core::Object<Listener>(&owner_));
    core::ComPtr<IConnectionPointContainer> container = core::query<IConnectionPointContainer>(object);
    core::ComPtr<IConnectionPoint> point;
    if (container && succeeded(container->FindConnectionPoint(IChangeEventListener::iid, point.put())) && point) {
        uint32_t cookie = 0;
        // Point and cookie are kept only on success, so Unadvise is not called with a cookie that
        // was not handed out.
        if (succeeded(point->Advise(static_cast<IChangeEventListener*>(listener_.get()), &cookie))) {
            point_ = std::move(point);
            cookie_ = cookie;
        }
    }
}

core::ComPtr<IUnknown> DrawingDataSource::copy() const
{
    if (!object_) return nullptr;
    if (core::ComPtr<ICloneable> cloneable = core::query<ICloneable>(object_.get())) {
        // A clone that yields null is no failure; the stream copy is tried next.
        if (core::ComPtr<IUnknown> copy = cloneable->clone()) return copy;
    }
    core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(object_.get());
    core::ZOKA_Process* process = core::current_process();
    if (!persist || !process) return object_;
    core::ComPtr<IListStreamPersist> copy = process->createObject<IListStreamPersist>(persist->getPersistClassId());
    if (!copy) return object_;
    core::ListOutStream out;
    // The second argument is the for-view flag, as in writeListStream; a copy is not made for a
    // view.
    persist->persistSave(out, false);
    core::ListInStream in(out.take());
    copy->loadFromListStream(in);
    return core::query<IUnknown>(copy);
}

uint32_t DrawingDataSource::scriptType() const
{
    core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(object_.get());
    if (!persist) return kObjectDrawing;
    const GUID classId = persist->getPersistClassId();
    for (const EmbeddedObjectClass& entry : kEmbeddedObjectClasses)
        if (entry.classId == classId) return entry.scriptType;
    return kObjectDrawing;
}

bool DrawingDataSource::offersChart() const
{
    core::ComPtr<IUnknown> chart;
    return object_ && succeeded(object_->QueryInterface(kChartIid, chart.putVoid())) && chart;
}

int32_t DrawingDataSource::chartIndex() const
{
    const core::ComPtr<ISelfRenderingObject> chart = core::query<ISelfRenderingObject>(object_.get());
    return chart ? chart->getChartIndex() : -1;
}

void DrawingDataSource::writeListStream(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(object_.get());
    // After the null class no list follows, and readListStream returns at that point without
    // expecting one.
    out.putGUID(persist ? persist->getPersistClassId() : core::kUUIDNull);
    if (!persist) return;
    out.putBeginOfList();
    persist->persistSave(out, context.isForView());
    out.putEndOfList();
}

core::ComPtr<IUnknown> DrawingDataSource::readListStream(IStreamContext& context, const FormatVersion& version)
{
    core::ListInStream& in = context.listIn();
    // Taken before the class id is read, so that the error points to the id itself.
    const uint64_t at = in.offset();
    const GUID classId = in.getGUID();
    if (classId == core::kUUIDNull) return nullptr;
    if (!isAllowedControlStateClass(classId))
        core::throw_list_stream_error(
            u"drawing data source of class " + core::to_string(classId) + u" may not be created from a stream", at);
    in.getBeginOfList();
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<IListStreamPersist> source;
    if (process) source = process->createObject<IListStreamPersist>(classId);
    if (source) {
        source->loadFromListStream(in);
        // The flag is in the stream for this exact version alone; the version test must stay
        // first, or getBool would consume data in other versions.
        if (version == kDataSourceFileVersion && in.getBool()) context.nextEmbeddedFile();
    }
    // Runs even if no object was made, passing over its state so that the stream goes on behind
    // the list.
    in.skipListContent();
    in.getEndOfList();
    return core::query<IUnknown>(source);
}

}  // namespace tabra

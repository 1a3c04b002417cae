/*
 * Lets tests watch how charts are drawn and how values are turned into references, without a real
 * chart or host. The fake service notes the arguments of each drawObject call and the zoom the
 * chart has at that moment, then fills the rectangle, so a test can check both the recorded calls
 * and the pixels. The chart and the service keep their answers in public fields, which a test sets
 * before the code under test runs. The service is registered with a process as a finished object,
 * the value references as a class that is created through its creator.
 */
#pragma once
// A chart object that draws itself, the platform's embedded-object service that draws it (a
// filled rectangle of one colour) and the host's extension object that stands for values by
// reference numbers, for the drawing renderer and the HTML writers.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/Process.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/render/IEmbeddedObjectService.h"
#include "model/drawing/ISelfRenderingObject.h"
#include "model/interface/IListStreamPersist.h"
#include "model/services/IValueReferences.h"

namespace tabra::test {

class FakeChartObject : public core::ObjectRoot, public ISelfRenderingObject, public IListStreamPersist {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<ISelfRenderingObject, IListStreamPersist>(this, iid);
    }
    // One IUnknown for both interfaces: core::Object supplies it.
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;
    int32_t getZoom() override { return zoom; }
    void setZoom(int32_t percent) override { zoom = percent; }
    int32_t getChartIndex() override { return chartIndex; }
    GUID getPersistClassId() override { return classId; }
    // Saving writes nothing and loading reads nothing, so a chart keeps its fields through both.
    void persistSave(core::ListOutStream&, bool) override {}
    void loadFromListStream(core::ListInStream&) override {}

    GUID classId = kChartClassId;
    // Stays at 55 until somebody calls setZoom, so the zoom noted in a Call shows whether it was
    // changed before the drawing.
    int32_t zoom = 55;
    int32_t chartIndex = -1;
};

inline core::ComPtr<FakeChartObject> makeChartObject()
{
    return core::ComPtr<FakeChartObject>(new core::Object<FakeChartObject>());
}

class FakeEmbeddedObjectService : public core::ObjectRoot, public IEmbeddedObjectService {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IEmbeddedObjectService>(this, iid); }
    // Gives the same answer for whatever object is asked about; a test switches it through
    // knownKind.
    bool isKnownKind(IUnknown&) override { return knownKind; }
    void drawObject(IUnknown& object, IGraphicsContext& context, const core::Rect& rect, float scale,
                    bool blackAndWhite, bool displayBlock) override
    {
        const core::ComPtr<ISelfRenderingObject> chart = core::query<ISelfRenderingObject>(&object);
        // The zoom is copied now, so a caller that puts it back after drawing does not alter the
        // record. An object without ISelfRenderingObject is noted with -1.
        Call call{rect, scale, blackAndWhite, displayBlock, chart ? chart->getZoom() : -1};
        calls.push_back(call);
        // Fills the rectangle as it was passed in; scale and the two flags are recorded but do not
        // change the picture. The brush is a temporary that lives until the end of this statement.
        context.fillRectangleRect(*createSolidBrush(color), rect, nullptr);
    }

    struct Call {
        core::Rect rect;
        float scale = 0;
        bool blackAndWhite = false;
        bool displayBlock = false;
        int32_t zoomWhileDrawn = 0;
    };
    bool knownKind = false;
    uint32_t color = 0xFF00A000;
    std::vector<Call> calls;
};

// Registered with the process, which keeps it alive.
inline FakeEmbeddedObjectService* registerEmbeddedObjectService(core::ZOKA_Process& process)
{
    core::ComPtr<IEmbeddedObjectService> service(new core::Object<FakeEmbeddedObjectService>());
    process.registerService(IEmbeddedObjectService::iid, service.get());
    // The downcast holds because the object was created as this class just above. The pointer
    // returned owns no reference, so it must not be used after the process lets go of the service.
    return static_cast<FakeEmbeddedObjectService*>(service.get());
}

// Numbers stand for themselves; other values are no references.
class FakeValueReferences : public core::ObjectRoot, public IValueReferences {
public:
    static inline const GUID kClassId = core::guid("{5B0C8E61-7E0B-4F4A-9D6B-3C1E2A4F8D17}");
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept
    {
        // Refuses to become part of an outer object, so a caller that passes one gets the error
        // and no instance.
        return outer ? CLASS_E_NOAGGREGATION : core::create_plain<FakeValueReferences>(iid, out);
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IValueReferences>(this, iid); }
    bool referenceOf(const core::Value& value, int64_t& reference) override
    {
        // Leaves reference untouched when it answers false, so a caller must look at the answer
        // first. The number 42 yields the reference 42, the text "detail" yields none.
        if (!value.isNumber()) return false;
        reference = value.getNumeric().toInt64();
        return true;
    }
};

inline void registerValueReferences(core::ZOKA_Process& process)
{
    // The category lets the class be found as an extension object, without the caller knowing its
    // class id.
    process.registerClass(
        {.clsid = FakeValueReferences::kClassId, .creator = FakeValueReferences::creator, .categories = {kExtensionObjectIid}});
}

}  // namespace tabra::test

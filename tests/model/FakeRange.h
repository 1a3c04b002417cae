#pragma once
// A scripting range as the document sees it, for tests: its area, what it was told, and its
// leaving the document when it goes; and a range maker that makes such ranges.
#include <functional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/IRangeListener.h"

namespace tabra::test {

// A scripting range as the document sees it: its area, what it was told, and its leaving the
// document when it goes.
class FakeRange : public core::ObjectRoot, public IRangeListener, public ITabraDocumentHandle {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == kRangeDataIid) return static_cast<IRangeListener*>(this);
        return core::findIn<IRangeListener, ITabraDocumentHandle>(this, iid);
    }
    // Leaves while the object is whole, given as its main identity, which the document queries.
    void finalRelease() noexcept override
    {
        if (document) document->unregisterRangeListener(static_cast<ITabraDocumentHandle*>(this));
    }

    void setArea(const AreaRef& newArea, bool refresh) override
    {
        area = newArea;
        calls.push_back(refresh ? "setArea refresh" : "setArea");
    }
    void cellChanged(int32_t row, int32_t column) override
    {
        calls.push_back("cellChanged " + std::to_string(row) + " " + std::to_string(column));
        if (onCall) onCall();
    }
    void clipArea(const AreaRef& clipped) override
    {
        lastClip = clipped;
        calls.push_back("clipArea");
    }
    void documentClosing() override
    {
        calls.push_back("documentClosing");
        document = nullptr;
    }
    core::ComPtr<ITabraDocument> getDocumentInterface() override { return core::ComPtr<ITabraDocument>(document); }
    void getDescriptor(AreaRef& out) override { out = area; }
    core::ComPtr<IUnknown> getTemplateParameterObject() override { return nullptr; }

    ITabraDocument* document = nullptr;
    AreaRef area;
    AreaRef lastClip;
    std::vector<std::string> calls;
    std::function<void()> onCall;
};

struct Range {
    FakeRange* object;
    core::ComPtr<IRangeListener> listener;
};

// A range of the document, which leaves it when it goes.
inline Range newRange(const AreaRef& area, ITabraDocument* document)
{
    auto* object = new core::Object<FakeRange>();
    object->area = area;
    object->document = document;
    return {object, core::ComPtr<IRangeListener>(static_cast<IRangeListener*>(object))};
}

// The scripting layer's maker, as the tests need it: ranges attached to the document.
inline core::ComPtr<IUnknown> makeFakeRange(ITabraDocument& document, const AreaRef& area)
{
    return core::ComPtr<IUnknown>(newRange(area, &document).listener.get());
}

}  // namespace tabra::test

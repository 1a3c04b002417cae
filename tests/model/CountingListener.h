#pragma once
// A change listener that counts how often the document told it, connected at a document's
// connection point for the life of the object.
#include <gtest/gtest.h>

#include "core/Com.h"
#include "core/ConnectionPoint.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::test {

class CountingListener : public core::ObjectRoot, public IChangeEventListener {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IChangeEventListener>(this, iid); }
    void changed() override { ++count; }
    int count = 0;
};

// A counting listener advised at the document's connection point until the scope ends.
class ConnectedListener {
public:
    explicit ConnectedListener(ITabraDocument& document)
    {
        core::ComPtr<IConnectionPointContainer> container = core::query<IConnectionPointContainer>(&document);
        EXPECT_TRUE(container);
        if (!container) return;
        EXPECT_EQ(container->FindConnectionPoint(IChangeEventListener::iid, point_.put()), S_OK);
        EXPECT_EQ(core::create_plain<CountingListener>(IUnknown::iid, object_.putVoid()), S_OK);
        listener_ = static_cast<CountingListener*>(core::query<IChangeEventListener>(object_).get());
        EXPECT_EQ(point_->Advise(object_.get(), &cookie_), S_OK);
    }
    ConnectedListener(const ConnectedListener&) = delete;
    ConnectedListener& operator=(const ConnectedListener&) = delete;
    ~ConnectedListener()
    {
        if (point_) point_->Unadvise(cookie_);
    }
    int count() const noexcept { return listener_ ? listener_->count : 0; }

private:
    core::ComPtr<IConnectionPoint> point_;
    core::ComPtr<IUnknown> object_;
    CountingListener* listener_ = nullptr;
    uint32_t cookie_ = 0;
};

}  // namespace tabra::test

#pragma once
// For-each over any object that offers its items as indexed properties: the item count is the
// owner's property count, item i the value of property i. The count is asked anew on every step,
// so items added during a loop are reached.
#include <cstdint>

#include "core/Com.h"
#include "core/Enumerator.h"
#include "core/ScriptingInterfaces.h"

namespace tabra {

class CollectionEnumerator : public core::ObjectRoot, public core::IEnumerator {
public:
    CollectionEnumerator(core::IContext* owner, int32_t index) noexcept : owner_(owner), index_(index) {}

    // A new enumerator at the first item of owner; null when none can be made.
    static core::ComPtr<core::IEnumerator> create(core::IContext* owner) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IEnumerator>(this, iid); }

    bool clone(core::ComPtr<core::IEnumerator>& out) override;
    bool next(core::GenericValue& out) override;
    bool reset() override;
    // Refuses (false, no move) a skip that reaches or passes the end.
    bool skip(uint32_t n) override;

private:
    core::ComPtr<core::IContext> owner_;
    int32_t index_;
};

}  // namespace tabra

#include "core/Com.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

std::atomic<long> gModuleLocks{0};

// The kit's class factory: creates instances through the creator of a class record. Creation takes
// no lock: a creator may create objects of its own class again, and requests of other threads run
// at the same time.
class ClassFactory : public ObjectRoot, public IClassFactory {
public:
    explicit ClassFactory(Creator creator) : creator_(creator) {}

    void* findInterface(const IID& iid) noexcept override { return findIn<IClassFactory>(this, iid); }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer && iid != IUnknown::iid) return CLASS_E_NOAGGREGATION;
        return creator_(outer, iid, out);
    }

    HRESULT LockServer(bool lock) override
    {
        if (lock)
            module_lock();
        else
            module_unlock();
        return S_OK;
    }

private:
    Creator creator_;
};

}  // namespace

void module_lock() noexcept { gModuleLocks.fetch_add(1); }
void module_unlock() noexcept { gModuleLocks.fetch_sub(1); }
long module_lock_count() noexcept { return gModuleLocks.load(); }

HRESULT class_object_for(Creator creator, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!creator) return E_INVALIDARG;
    return create_plain<ClassFactory>(iid, out, creator);
}

void* find_in_inner(IUnknown* inner, const IID& iid) noexcept
{
    // The inner objects this thread is asking now, innermost last: the chains are a few deep.
    thread_local std::vector<IUnknown*> asking;
    if (!inner || std::find(asking.begin(), asking.end(), inner) != asking.end()) return nullptr;
    try {
        asking.push_back(inner);
    } catch (...) {
        return nullptr;
    }
    void* found = nullptr;
    const HRESULT hr = inner->QueryInterface(iid, &found);
    asking.pop_back();
    if (failed(hr) || !found) return nullptr;
    static_cast<IUnknown*>(found)->Release();
    return found;
}

}  // namespace core

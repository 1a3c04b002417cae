#pragma once
// Objects of which the process keeps one instance for a class (sharing kind 1, such as type
// objects): AddRef and Release answer 1 and change nothing, and the object ends only through its
// destroy interface (core::IDestroy), which the class lists in its interface table.
#include <new>
#include <type_traits>
#include <utility>

#include "core/Com.h"

namespace core {

template <class T>
class UncountedObject final : public T {
    static_assert(std::is_base_of_v<IDestroy, T>, "an uncounted object ends through IDestroy");

public:
    template <class... Args>
    explicit UncountedObject(Args&&... args) : T(std::forward<Args>(args)...) {}

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        *out = this->findInterface(iid);
        return *out ? S_OK : E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    void destroy() override { delete this; }
};

// Creation of an uncounted T: construction failures give E_OUTOFMEMORY; a failing final
// construction or query destroys the object.
template <class T, class... Args>
HRESULT create_uncounted(const IID& iid, void** out, Args&&... args) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    UncountedObject<T>* object = nullptr;
    try {
        object = new (std::nothrow) UncountedObject<T>(std::forward<Args>(args)...);
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    if (!object) return E_OUTOFMEMORY;
    HRESULT hr;
    try {
        hr = object->finalConstruct();
    } catch (...) {
        hr = E_FAIL;
    }
    if (succeeded(hr)) hr = object->QueryInterface(iid, out);
    if (failed(hr)) {
        *out = nullptr;
        delete object;
    }
    return hr;
}

// The creator form of class records for uncounted classes (they cannot be aggregated).
template <class T>
HRESULT creator_uncounted(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return create_uncounted<T>(iid, out);
}

}  // namespace core

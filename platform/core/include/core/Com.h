#pragma once
// COM-style object plumbing: result codes, IUnknown, counted interface pointers, and the object kit
// that builds plain and aggregated objects with atomic reference counts.
#include <atomic>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "core/Guid.h"

using HRESULT = int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT CONNECT_E_ADVISELIMIT = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = static_cast<HRESULT>(0x80040202);

constexpr bool succeeded(HRESULT hr) noexcept { return hr >= 0; }
constexpr bool failed(HRESULT hr) noexcept { return hr < 0; }

struct IUnknown {
    static constexpr GUID iid = core::guid("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    static constexpr GUID iid = core::guid("{00000001-0000-0000-C000-000000000046}");
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

namespace core {

// Answered by objects of which the process keeps one instance: AddRef and Release answer 1, and
// destroy() ends the whole object.
struct IDestroy : IUnknown {
    static constexpr GUID iid = core::guid("{2A407BA6-EE87-47BF-8896-BDE7F3109BE1}");
    virtual void destroy() = 0;

protected:
    ~IDestroy() = default;
};

// A counted interface pointer.
template <class T>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    // Takes a new reference to p.
    ComPtr(T* p) noexcept : p_(p) { if (p_) p_->AddRef(); }
    ComPtr(const ComPtr& o) noexcept : p_(o.p_) { if (p_) p_->AddRef(); }
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(const ComPtr<U>& o) noexcept : p_(o.get()) { if (p_) p_->AddRef(); }
    ~ComPtr() { if (p_) p_->Release(); }

    ComPtr& operator=(ComPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    // Adopts a reference the caller already owns.
    static ComPtr adopt(T* p) noexcept { ComPtr r; r.p_ = p; return r; }
    // Gives up the reference without releasing it.
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    void reset() noexcept { if (auto* p = std::exchange(p_, nullptr)) p->Release(); }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // The address to receive an out parameter; releases what is held first.
    T** put() noexcept { reset(); return &p_; }
    void** putVoid() noexcept { reset(); return reinterpret_cast<void**>(&p_); }

    friend bool operator==(const ComPtr& a, const ComPtr& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// Queries any interface pointer for interface T (identified by T::iid); null on failure.
template <class T, class U>
ComPtr<T> query(U* from) noexcept
{
    ComPtr<T> r;
    if (from) from->QueryInterface(T::iid, r.putVoid());
    return r;
}
template <class T, class U>
ComPtr<T> query(const ComPtr<U>& from) noexcept { return query<T>(from.get()); }

// Module lock count: aggregated objects and LockServer hold it.
void module_lock() noexcept;
void module_unlock() noexcept;
long module_lock_count() noexcept;

// Marker written into a reference count by a destructor.
inline constexpr uint32_t kDestroyedCountMarker = 0xC0000001u;

// Base of every object built with the kit. A class derives from ObjectRoot and from its
// interfaces and answers findInterface; the wrappers Object<T> and AggregatedObject<T> supply
// IUnknown. findInterface answers the interface pointer (no added reference) or null.
class ObjectRoot {
public:
    ObjectRoot() = default;
    ObjectRoot(const ObjectRoot&) = delete;
    ObjectRoot& operator=(const ObjectRoot&) = delete;
    virtual ~ObjectRoot() = default;

    virtual void* findInterface(const IID& iid) noexcept = 0;
    // Runs after construction, before the first query; a failure code destroys the object.
    virtual HRESULT finalConstruct() { return S_OK; }
    // Runs once when the object is destroyed, before any of its members, while it still answers
    // its interfaces; references taken and released meanwhile do not destroy it again.
    virtual void finalRelease() noexcept {}

    // The controlling unknown: the outer object when aggregated, else the object itself.
    IUnknown* controllingUnknown() noexcept { return outer_ ? outer_ : static_cast<IUnknown*>(findInterface(IUnknown::iid)); }

protected:
    std::atomic<uint32_t> refCount_{0};
    IUnknown* outer_ = nullptr;

    template <class T> friend class Object;
    template <class T> friend class ContainedObject;
    template <class T> friend class AggregatedObject;
};

// Interface table helper for findInterface: answers IUnknown with the first interface.
//   void* findInterface(const IID& iid) noexcept override { return core::findIn<IA, IB>(this, iid); }
template <class First, class... Rest, class Self>
void* findIn(Self* self, const IID& iid) noexcept
{
    if (iid == IUnknown::iid) return static_cast<IUnknown*>(static_cast<First*>(self));
    void* found = nullptr;
    ((found == nullptr && iid == First::iid ? (found = static_cast<First*>(self)) : nullptr), ...,
     (found == nullptr && iid == Rest::iid ? (found = static_cast<Rest*>(self)) : nullptr));
    return found;
}

// For findInterface of an object that aggregates an inner object blindly: the inner object's
// answer for an interface the object does not have itself, without the reference the inner object
// added (the caller's wrapper counts the outer object); null when it has none. An inner object that
// asks its outer object back while it answers is answered null; the guard is the calling thread's,
// so that queries of one object on several threads never see each other's.
void* find_in_inner(IUnknown* inner, const IID& iid) noexcept;

// A plain object: its own atomic count; the last Release deletes it.
template <class T>
class Object final : public T {
public:
    template <class... Args>
    explicit Object(Args&&... args) : T(std::forward<Args>(args)...) {}
    ~Object() override
    {
        this->refCount_.store(kDestroyedCountMarker);
        this->finalRelease();
    }

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        *out = this->findInterface(iid);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return this->refCount_.fetch_add(1) + 1; }
    uint32_t Release() override
    {
        uint32_t n = this->refCount_.fetch_sub(1) - 1;
        if (n == 0) delete this;
        return n;
    }
};

// The contained part of an aggregated object: every IUnknown operation goes to the outer object.
template <class T>
class ContainedObject final : public T {
public:
    template <class... Args>
    explicit ContainedObject(IUnknown* outer, Args&&... args) : T(std::forward<Args>(args)...) { this->outer_ = outer; }
    ~ContainedObject() override { this->finalRelease(); }

    HRESULT QueryInterface(const IID& iid, void** out) override { return this->outer_->QueryInterface(iid, out); }
    uint32_t AddRef() override { return this->outer_->AddRef(); }
    uint32_t Release() override { return this->outer_->Release(); }
};

// An aggregated object: the inner, non-delegating IUnknown the outer object holds. IUnknown
// answers the aggregate itself; every other interface comes from the contained object's table.
template <class T>
class AggregatedObject final : public IUnknown {
public:
    template <class... Args>
    explicit AggregatedObject(IUnknown* outer, Args&&... args) : contained_(outer, std::forward<Args>(args)...) { module_lock(); }
    AggregatedObject(const AggregatedObject&) = delete;
    AggregatedObject& operator=(const AggregatedObject&) = delete;
    virtual ~AggregatedObject() { refCount_.store(kDestroyedCountMarker); module_unlock(); }

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        if (iid == IUnknown::iid) {
            *out = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        *out = contained_.findInterface(iid);
        if (!*out) return E_NOINTERFACE;
        contained_.AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return refCount_.fetch_add(1) + 1; }
    uint32_t Release() override
    {
        uint32_t n = refCount_.fetch_sub(1) - 1;
        if (n == 0) delete this;
        return n;
    }
    T& contained() noexcept { return contained_; }

private:
    std::atomic<uint32_t> refCount_{0};
    ContainedObject<T> contained_;
};

// Creators: (outer or null, interface id, out) -> HRESULT, as a class record holds them.
using Creator = HRESULT (*)(IUnknown* outer, const IID& iid, void** out);


// Plain creation of T: construction failures give E_OUTOFMEMORY; finalConstruct runs under a
// raised count; a failing final construction or query deletes the object.
template <class T, class... Args>
HRESULT create_plain(const IID& iid, void** out, Args&&... args) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    Object<T>* object = nullptr;
    try {
        object = new (std::nothrow) Object<T>(std::forward<Args>(args)...);
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    if (!object) return E_OUTOFMEMORY;
    object->AddRef();  // held while the final construction runs
    HRESULT hr;
    try {
        hr = object->finalConstruct();
    } catch (...) {
        hr = E_FAIL;
    }
    if (failed(hr)) {
        delete object;
        return hr;
    }
    hr = object->QueryInterface(iid, out);
    object->Release();  // a failed query leaves no other reference, so this deletes the object
    if (failed(hr)) *out = nullptr;
    return hr;
}

// Aggregated creation of T inside outer: out receives the inner IUnknown (or the asked interface).
template <class T, class... Args>
HRESULT create_aggregated(IUnknown* outer, const IID& iid, void** out, Args&&... args) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    AggregatedObject<T>* object = nullptr;
    try {
        object = new (std::nothrow) AggregatedObject<T>(outer, std::forward<Args>(args)...);
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    if (!object) return E_OUTOFMEMORY;
    HRESULT hr;
    try {
        hr = object->contained().finalConstruct();
    } catch (...) {
        hr = E_FAIL;
    }
    if (failed(hr)) {
        delete object;
        return hr;
    }
    hr = object->QueryInterface(iid, out);
    if (failed(hr)) {
        *out = nullptr;
        delete object;
    }
    return hr;
}

// The three creator forms of class records.
template <class T>
HRESULT creator_plain_only(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return create_plain<T>(iid, out);
}
template <class T>
HRESULT creator_plain_or_aggregated(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return outer ? create_aggregated<T>(outer, iid, out) : create_plain<T>(iid, out);
}
template <class T>
HRESULT creator_aggregated_only(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!outer) return E_FAIL;
    return create_aggregated<T>(outer, iid, out);
}

// The class-object function of every class record: a new class factory around the creator.
HRESULT class_object_for(Creator creator, const IID& iid, void** out) noexcept;

}  // namespace core

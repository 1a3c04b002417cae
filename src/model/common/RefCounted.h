#pragma once
// The base of the component's own reference-counted objects and the pointer that holds them.
// Counts are atomic, so holders on different threads may release one object; an object is
// destroyed when its count drops to 0.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tabra {

class RefCounted {
public:
    RefCounted() noexcept = default;
    // A copy is a new object: it starts with no holders of its own.
    RefCounted(const RefCounted&) noexcept {}
    RefCounted& operator=(const RefCounted&) noexcept { return *this; }
    virtual ~RefCounted() = default;

    void addRef() const noexcept { count_.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept
    {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    uint32_t refCount() const noexcept { return count_.load(std::memory_order_acquire); }

private:
    mutable std::atomic<uint32_t> count_{0};
};

// A counted pointer to a RefCounted object.
template <class T>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}
    // Takes a new reference to p.
    explicit RefPtr(T* p) noexcept : p_(p) { if (p_) p_->addRef(); }
    RefPtr(const RefPtr& o) noexcept : p_(o.p_) { if (p_) p_->addRef(); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(RefPtr o) noexcept
    {
        std::swap(p_, o.p_);
        return *this;
    }

    void reset() noexcept { if (T* p = std::exchange(p_, nullptr)) p->release(); }
    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace tabra

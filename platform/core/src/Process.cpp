#include "core/Process.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace core {

namespace {

std::atomic<ZOKA_Process*> gCurrentProcess{nullptr};
// Numbers the processes made, so that a thread's service cache never answers for a process that
// took the place of another.
std::atomic<uint64_t> gProcessSerials{0};

// The services this thread found in one state of one process's service list; a lookup answered
// here touches no memory other threads write, however many threads ask at once.
struct ServiceCache {
    uint64_t process = 0;
    uint64_t generation = 0;
    std::vector<std::pair<GUID, void*>> found;
};
thread_local ServiceCache tServices;

// The outer object that a service of sharing kind 2 is aggregated into: it answers IUnknown itself
// and every other interface from the aggregated service.
class ServiceHolder : public ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IUnknown::iid) return static_cast<IUnknown*>(this);
        void* found = nullptr;
        if (inner_ && succeeded(inner_->QueryInterface(iid, &found))) {
            // The reference taken by the inner query belongs to this holder, which the caller's
            // wrapper counts instead.
            static_cast<IUnknown*>(found)->Release();
            return found;
        }
        return nullptr;
    }
    IUnknown** innerSlot() { return &inner_; }
    ~ServiceHolder() override
    {
        if (inner_) inner_->Release();
    }

private:
    IUnknown* inner_ = nullptr;
};

}  // namespace

struct ZOKA_Process::Impl {
    mutable std::recursive_mutex mutex;
    std::vector<ClassEntry> classes;
    // Objects of sharing kind 1, one reference each, in creation order.
    std::vector<std::pair<GUID, IUnknown*>> singletons;
    struct Service {
        GUID id;
        IUnknown* object;  // one reference
        void* iface;       // the object queried for id
    };
    std::vector<Service> services;
    // Guards services besides mutex: a lookup of a service that exists takes it shared, so that
    // threads asking for services at once do not wait on each other; every change of services
    // takes it exclusively while holding mutex, and counts in generation, which ends what the
    // threads' caches hold.
    mutable std::shared_mutex servicesLock;
    std::atomic<uint64_t> generation{0};
    const uint64_t serial = ++gProcessSerials;

    const ClassEntry* findClass(const GUID& clsid) const
    {
        for (const auto& c : classes)
            if (c.clsid == clsid) return &c;
        return nullptr;
    }
    IUnknown* findSingleton(const GUID& clsid) const
    {
        for (const auto& [id, object] : singletons)
            if (id == clsid) return object;
        return nullptr;
    }
    const Service* findService(const GUID& id) const
    {
        for (const auto& s : services)
            if (s.id == id) return &s;
        return nullptr;
    }
};

ZOKA_Process::ZOKA_Process() : impl_(std::make_unique<Impl>()) {}

ZOKA_Process::~ZOKA_Process() { shutdown(); }

bool ZOKA_Process::createObject(const GUID& clsid, const GUID& iid, void** out)
{
    if (!out) return false;
    *out = nullptr;
    std::unique_lock lock(impl_->mutex);
    const ClassEntry* entry = impl_->findClass(clsid);
    if (!entry || (!entry->creator && !entry->factory)) return false;
    Creator creator = entry->creator;
    ComPtr<IClassFactory> factory = entry->factory;
    auto create = [&](const IID& wanted, void** result) {
        return factory ? factory->CreateInstance(nullptr, wanted, result) : creator(nullptr, wanted, result);
    };
    if (entry->sharingKind == static_cast<uint64_t>(SharingKind::ProcessSingle)) {
        IUnknown* single = impl_->findSingleton(clsid);
        if (!single) {
            void* created = nullptr;
            if (failed(create(IUnknown::iid, &created)) || !created) return false;
            single = static_cast<IUnknown*>(created);
            impl_->singletons.emplace_back(clsid, single);
        }
        return succeeded(single->QueryInterface(iid, out)) && *out;
    }
    lock.unlock();
    return succeeded(create(iid, out)) && *out;
}

bool ZOKA_Process::createAggregated(const GUID& clsid, IUnknown* outer, IUnknown** inner)
{
    if (!inner) return false;
    *inner = nullptr;
    Creator creator = nullptr;
    ComPtr<IClassFactory> factory;
    {
        std::lock_guard lock(impl_->mutex);
        const ClassEntry* entry = impl_->findClass(clsid);
        if (!entry) return false;
        creator = entry->creator;
        factory = entry->factory;
    }
    if ((!creator && !factory) || !outer) return false;
    void* created = nullptr;
    HRESULT hr = factory ? factory->CreateInstance(outer, IUnknown::iid, &created) : creator(outer, IUnknown::iid, &created);
    if (failed(hr) || !created) return false;
    *inner = static_cast<IUnknown*>(created);
    return true;
}

void* ZOKA_Process::getService(const GUID& serviceId)
{
    // The generation is read before the list: an entry cached under it comes from that state or
    // a later one, and is answered only while no change has followed.
    const uint64_t generation = impl_->generation.load(std::memory_order_acquire);
    ServiceCache& cache = tServices;
    if (cache.process == impl_->serial && cache.generation == generation) {
        for (const auto& [id, iface] : cache.found)
            if (id == serviceId) return iface;
    }
    {
        std::shared_lock lookup(impl_->servicesLock);
        if (const auto* s = impl_->findService(serviceId)) {
            if (cache.process != impl_->serial || cache.generation != generation) {
                cache.found.clear();
                cache.process = impl_->serial;
                cache.generation = generation;
            }
            cache.found.emplace_back(serviceId, s->iface);
            return s->iface;
        }
    }
    std::lock_guard lock(impl_->mutex);
    if (const auto* s = impl_->findService(serviceId)) return s->iface;
    // A class registered as a service (sharing kind 2) is created on first use, aggregated into a
    // holder that the process keeps. The class list is not walked while the class is created: its
    // creation may register classes or ask for services.
    auto entry = std::find_if(impl_->classes.begin(), impl_->classes.end(), [&](const ClassEntry& c) {
        return c.sharingKind == static_cast<uint64_t>(SharingKind::Service) && c.serviceId == serviceId;
    });
    if (entry == impl_->classes.end()) return nullptr;
    GUID clsid = entry->clsid;
    void* holderPtr = nullptr;
    if (failed(create_plain<ServiceHolder>(IUnknown::iid, &holderPtr))) return nullptr;
    ComPtr<IUnknown> holder = ComPtr<IUnknown>::adopt(static_cast<IUnknown*>(holderPtr));
    auto* holderObject = static_cast<Object<ServiceHolder>*>(holder.get());
    if (!createAggregated(clsid, holder.get(), holderObject->innerSlot())) return nullptr;
    // A creation that asked for this service itself has registered one already.
    if (const auto* s = impl_->findService(serviceId)) return s->iface;
    void* iface = holderObject->findInterface(serviceId);
    if (!iface) return nullptr;
    std::unique_lock change(impl_->servicesLock);
    impl_->generation.fetch_add(1, std::memory_order_release);
    impl_->services.push_back({serviceId, holder.detach(), iface});
    return iface;
}

std::vector<GUID> ZOKA_Process::classesInCategory(const GUID& category) const
{
    std::lock_guard lock(impl_->mutex);
    std::vector<GUID> result;
    for (const auto& c : impl_->classes)
        if (std::find(c.categories.begin(), c.categories.end(), category) != c.categories.end()) result.push_back(c.clsid);
    return result;
}

void ZOKA_Process::registerClass(ClassEntry entry)
{
    std::lock_guard lock(impl_->mutex);
    for (auto& c : impl_->classes) {
        if (c.clsid == entry.clsid) {
            c = std::move(entry);
            return;
        }
    }
    impl_->classes.push_back(std::move(entry));
}

void ZOKA_Process::revokeClass(const GUID& clsid)
{
    std::lock_guard lock(impl_->mutex);
    std::erase_if(impl_->classes, [&](const ClassEntry& c) { return c.clsid == clsid; });
}

bool ZOKA_Process::registerService(const GUID& serviceId, IUnknown* service)
{
    if (!service) return false;
    void* iface = nullptr;
    if (failed(service->QueryInterface(serviceId, &iface)) || !iface) return false;
    // The query's reference is kept through the object reference below.
    static_cast<IUnknown*>(iface)->Release();
    service->AddRef();
    ComPtr<IUnknown> replaced;
    {
        std::lock_guard lock(impl_->mutex);
        replaced = takeServiceLocked(serviceId);
        std::unique_lock change(impl_->servicesLock);
        impl_->generation.fetch_add(1, std::memory_order_release);
        impl_->services.push_back({serviceId, service, iface});
    }
    return true;
}

void ZOKA_Process::revokeService(const GUID& serviceId)
{
    ComPtr<IUnknown> revoked;
    std::lock_guard lock(impl_->mutex);
    revoked = takeServiceLocked(serviceId);
}

ComPtr<IUnknown> ZOKA_Process::takeServiceLocked(const GUID& serviceId)
{
    auto& services = impl_->services;
    for (auto it = services.begin(); it != services.end(); ++it) {
        if (it->id == serviceId) {
            IUnknown* object = it->object;
            std::unique_lock change(impl_->servicesLock);
            impl_->generation.fetch_add(1, std::memory_order_release);
            services.erase(it);
            return ComPtr<IUnknown>::adopt(object);
        }
    }
    return nullptr;
}

std::vector<ZOKA_Process::ClassEntry> ZOKA_Process::registeredClasses() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->classes;
}

void ZOKA_Process::shutdown()
{
    std::vector<std::pair<GUID, IUnknown*>> singletons;
    std::vector<Impl::Service> services;
    {
        std::lock_guard lock(impl_->mutex);
        singletons.swap(impl_->singletons);
        std::unique_lock change(impl_->servicesLock);
        impl_->generation.fetch_add(1, std::memory_order_release);
        services.swap(impl_->services);
    }
    // Services end first: what they hold (a stored value of a scripting type, say) may still
    // use the objects kept for classes, such as its type object.
    for (auto it = services.rbegin(); it != services.rend(); ++it) it->object->Release();
    // Objects the process keeps for their class end through their destroy interface; their
    // counts do not govern their life.
    for (auto it = singletons.rbegin(); it != singletons.rend(); ++it) {
        IUnknown* object = it->second;
        void* destroyer = nullptr;
        if (succeeded(object->QueryInterface(IDestroy::iid, &destroyer)) && destroyer)
            static_cast<IDestroy*>(destroyer)->destroy();
        else
            object->Release();
    }
}

ZOKA_Process* current_process() noexcept { return gCurrentProcess.load(); }

void set_current_process(ZOKA_Process* process) noexcept { gCurrentProcess.store(process); }

}  // namespace core

#pragma once
// The process object: creates objects of registered classes by class and interface identifier,
// answers singleton services by identifier, and lists the classes registered under a category.
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/Com.h"
#include "core/Module.h"

namespace core {

class ZOKA_Process {
public:
    ZOKA_Process();
    ~ZOKA_Process();
    ZOKA_Process(const ZOKA_Process&) = delete;
    ZOKA_Process& operator=(const ZOKA_Process&) = delete;

    // A new object of the class with the asked interface, one reference for the caller; false
    // when the class is unknown or refuses. Classes of sharing kind 1 answer their one object.
    bool createObject(const GUID& clsid, const GUID& iid, void** out);
    template <class T>
    ComPtr<T> createObject(const GUID& clsid)
    {
        ComPtr<T> r;
        createObject(clsid, T::iid, r.putVoid());
        return r;
    }
    // Creates the class aggregated in outer; inner receives the non-delegating IUnknown.
    bool createAggregated(const GUID& clsid, IUnknown* outer, IUnknown** inner);
    // The service registered under the identifier, queried for that identifier; no reference is
    // added (the process keeps the service alive). Null when none.
    void* getService(const GUID& serviceId);
    template <class T>
    T* getService(const GUID& serviceId) { return static_cast<T*>(getService(serviceId)); }
    template <class T>
    T* getService() { return static_cast<T*>(getService(T::iid)); }

    // The classes registered under a category, in registration order.
    std::vector<GUID> classesInCategory(const GUID& category) const;

    // Registration by the host and the registrar.
    struct ClassEntry {
        GUID clsid;
        Creator creator = nullptr;
        // The class object made from the record; when set, creation goes through it.
        ComPtr<IClassFactory> factory;
        uint64_t sharingKind = 0;
        GUID serviceId{};
        std::vector<GUID> categories;
        // The names of a scripting type by language (English, Russian, ...); empty for other classes.
        std::vector<std::u16string> typeNames;
        std::string component;
    };
    void registerClass(ClassEntry entry);
    void revokeClass(const GUID& clsid);
    // Registers a service object under an identifier; the object must answer that identifier.
    bool registerService(const GUID& serviceId, IUnknown* service);
    void revokeService(const GUID& serviceId);
    std::vector<ClassEntry> registeredClasses() const;

    // Ends the objects kept for classes of sharing kind 1 and the services.
    void shutdown();

private:
    // Takes the service out of the table; the caller releases it once the lock is dropped (its
    // end may wait for threads that use the process).
    ComPtr<IUnknown> takeServiceLocked(const GUID& serviceId);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The process the component runs in (null outside one). The host sets it.
ZOKA_Process* current_process() noexcept;
void set_current_process(ZOKA_Process* process) noexcept;

}  // namespace core

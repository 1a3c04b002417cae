#pragma once
// What a component library hands the platform: its module object and its class-registration
// records, and the registrar that takes them.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"

namespace core {

class ZOKA_Process;
class ZOKA_ResourceBundle;

// One (kind, category) pair of a class's category list; the list ends with (0, null). Kind 1 marks
// a category that the class implements.
struct CategoryEntry {
    int kind;
    const GUID* category;
};

enum class SharingKind : uint64_t {
    Ordinary = 0,       // every request creates a new object
    ProcessSingle = 1,  // the process keeps one object, ended through IDestroy
    Service = 2,        // a process service under the record's service identifier
};

}  // namespace core

// A class-registration record: static data of the component, read by the platform. The first nine
// fields are the object-map entry of the object kit.
struct ZOKA_ClassRecord {
    const GUID* clsid;
    void* updateRegistry;
    HRESULT (*classObject)(core::Creator creator, const IID& iid, void** out);
    core::Creator creator;
    IUnknown* cachedClassObject;
    uint32_t cookie;
    const char16_t* (*description)();
    const core::CategoryEntry* (*categoryMap)();
    void (*objectMain)(bool attach);
    uint64_t sharingKind;
    const char16_t* const* (*typeNames)();
    const GUID* serviceId;
    const char* componentName;
    ZOKA_ClassRecord* next;
};

namespace core {

// Takes the class records of components into the process.
class ZOKA_ClassRegistrar {
public:
    explicit ZOKA_ClassRegistrar(ZOKA_Process& process) : process_(process) {}
    void registerClass(const ZOKA_ClassRecord& record);
    void revokeClass(const ZOKA_ClassRecord& record);

    struct Registered {
        GUID clsid;
        std::u16string typeName;  // English name of a scripting type, else empty
        uint64_t sharingKind;
        std::string component;
    };
    // What is registered now, in registration order.
    std::vector<Registered> registered() const;

private:
    ZOKA_Process& process_;
};

// The module object of a component library: name, platform version, head of its class-record list
// and its resource bundle.
class ZOKA_Module {
public:
    ZOKA_Module(const char* name, const char* platformVersion) noexcept : name_(name), platformVersion_(platformVersion) {}

    void initialize();
    void cleanup();
    void registerAll(ZOKA_Process* process, ZOKA_ClassRegistrar* registrar);
    void revokeAll(ZOKA_Process* process, ZOKA_ClassRegistrar* registrar);

    // Links a record at the head of the list; a record already linked is not linked again.
    void link(ZOKA_ClassRecord& record) noexcept;
    ZOKA_ClassRecord* records() const noexcept { return head_; }
    size_t recordCount() const noexcept;

    const char* name() const noexcept { return name_; }
    const char* platformVersion() const noexcept { return platformVersion_; }
    void setResourceBundle(ZOKA_ResourceBundle* bundle) noexcept { bundle_ = bundle; }
    ZOKA_ResourceBundle* resourceBundle() const noexcept { return bundle_; }
    bool initialized() const noexcept { return initialized_; }

private:
    void* objectKitModule_ = nullptr;
    const char* name_;
    const char* platformVersion_;
    ZOKA_ClassRecord* head_ = nullptr;
    ZOKA_ResourceBundle* bundle_ = nullptr;
    bool initialized_ = false;
};

// The version text of this platform build.
const char* platform_version() noexcept;

}  // namespace core

// The one export of a component library.
extern "C" using ZOKA_MainFunction = void(core::ZOKA_Process* process, core::ZOKA_ClassRegistrar* registrar, int mode);

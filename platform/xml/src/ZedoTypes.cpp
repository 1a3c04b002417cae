/*
 * Keeps the ZEDO registrations of a process in memory: value types, type references, model URLs,
 * namespaces, prefixes and schema locations. register_zedo_types() publishes one factory and one
 * schema registry as services; callers then add to them and look things up. Both guard their
 * tables with their own mutex and cap each table through checkRoom(). There is no call to remove
 * an entry, so the tables only grow or have values replaced.
 */
#include "xml2/ZedoTypes.h"

#include <map>
#include <mutex>
#include <utility>

#include "core/Exception.h"
#include "core/Process.h"

namespace zedo {

namespace {

const std::u16string kComponent = u"velkor";

// Called before an insertion with the table's current size, under the table's lock, so that no
// other thread can add between check and insertion. A table can reach kMaxZedoRegistrations
// entries; the next insertion raises, naming the given argument.
void checkRoom(size_t count, const char16_t* argument)
{
    if (count >= kMaxZedoRegistrations)
        throw core::IllegalArgumentException(argument, kComponent, u"zedo", u"too many ZEDO registrations");
}

// Both fields are set in the constructor and not changed afterwards, so this class needs no lock.
class TypeReference : public core::ObjectRoot, public IZedoTypeReference {
public:
    TypeReference(std::u16string_view typeNamespace, const GUID& typeId) : namespace_(typeNamespace), typeId_(typeId) {}

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IZedoTypeReference>(this, iid); }
    std::u16string typeNamespace() override { return namespace_; }
    GUID typeId() override { return typeId_; }

private:
    std::u16string namespace_;
    GUID typeId_;
};

class TypeReferenceFactory : public core::ObjectRoot, public ITypeReferenceFactory {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ITypeReferenceFactory>(this, iid); }
    core::ComPtr<IZedoTypeReference> createReference(std::u16string_view typeNamespace, const GUID& typeId) override
    {
        return core::ComPtr<IZedoTypeReference>(new core::Object<TypeReference>(typeNamespace, typeId));
    }
};

class ZedoFactory : public core::ObjectRoot, public IZedoFactory {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IZedoFactory>(this, iid); }

    void registerType(IUnknown* type) override
    {
        // The object is asked for both interfaces. One that offers both is registered as a value
        // type, since that is tested first below.
        core::ComPtr<IZedoValueType> valueType = core::query<IZedoValueType>(type);
        core::ComPtr<IZedoTypeReference> reference = core::query<IZedoTypeReference>(type);
        if (!valueType && !reference)
            throw core::IllegalArgumentException(u"type", kComponent, u"zedo", u"neither a ZEDO value type nor a type reference");
        // The entry is built before the lock is taken. These calls run code of the registered
        // object, and if that called back into the factory under the lock, the non-recursive mutex
        // would block.
        Entry entry = valueType ? Entry{valueType->typeNamespace(), valueType->typeId(), valueType->typeName(), valueType}
                                : Entry{reference->typeNamespace(), reference->typeId(), {}, nullptr};
        const std::lock_guard lock(mutex_);
        checkRoom(types_.size(), u"type");
        // Duplicates are kept, not refused; the find methods settle which one counts.
        types_.push_back(std::move(entry));
    }
    void loadModel(std::u16string_view url) override
    {
        if (url.empty()) throw core::IllegalArgumentException(u"url", kComponent, u"zedo", u"no model URL");
        const std::lock_guard lock(mutex_);
        checkRoom(models_.size(), u"url");
        // Loading here means recording the URL for loadedModels(); the model is not opened.
        models_.emplace_back(url);
    }
    void takeNamespace(std::u16string_view typeNamespace) override
    {
        const std::lock_guard lock(mutex_);
        checkRoom(namespaces_.size(), u"typeNamespace");
        namespaces_.emplace_back(typeNamespace);
    }
    void setPrefix(std::u16string_view typeNamespace, std::u16string_view prefix) override
    {
        const std::lock_guard lock(mutex_);
        const std::u16string key(typeNamespace);
        // Room is needed only for a new namespace, so an existing prefix can still be replaced
        // when the table is full.
        if (!prefixes_.contains(key)) checkRoom(prefixes_.size(), u"typeNamespace");
        prefixes_[key] = std::u16string(prefix);
    }

    core::ComPtr<IZedoValueType> findValueType(const GUID& typeId) override
    {
        const std::lock_guard lock(mutex_);
        // Searches from the newest entry back, so a later registration overrides an earlier one:
        // after A and then B with the same id, B is returned. References are passed over, as they
        // have no value type to hand out.
        for (auto it = types_.rbegin(); it != types_.rend(); ++it)
            if (it->valueType && it->typeId == typeId) return it->valueType;
        return nullptr;
    }
    core::ComPtr<IZedoValueType> findValueTypeNamed(std::u16string_view typeName) override
    {
        const std::lock_guard lock(mutex_);
        // Same newest-first rule. The valueType test also keeps an empty name from matching a
        // reference, whose name is empty.
        for (auto it = types_.rbegin(); it != types_.rend(); ++it)
            if (it->valueType && it->typeName == typeName) return it->valueType;
        return nullptr;
    }
    bool knowsType(std::u16string_view typeNamespace, const GUID& typeId) override
    {
        const std::lock_guard lock(mutex_);
        // References count here too, unlike in the find methods, and both namespace and id must
        // match. Direction does not matter for a yes or no answer.
        for (const Entry& entry : types_)
            if (entry.typeId == typeId && entry.typeNamespace == typeNamespace) return true;
        return false;
    }
    std::u16string prefixOf(std::u16string_view typeNamespace) override
    {
        const std::lock_guard lock(mutex_);
        const auto it = prefixes_.find(std::u16string(typeNamespace));
        // An empty result means either no prefix or one set to empty text; callers cannot tell
        // these apart.
        return it == prefixes_.end() ? std::u16string() : it->second;
    }
    std::vector<std::u16string> loadedModels() override
    {
        const std::lock_guard lock(mutex_);
        // The copy is made before the lock is released, so the caller can walk it while other
        // threads add models.
        return models_;
    }
    std::vector<std::u16string> takenNamespaces() override
    {
        const std::lock_guard lock(mutex_);
        return namespaces_;
    }

private:
    struct Entry {
        std::u16string typeNamespace;
        GUID typeId;
        std::u16string typeName;                 // empty for a reference
        core::ComPtr<IZedoValueType> valueType;  // null for a reference
    };

    // Guards the four tables below. Not recursive, so a method holding it must not call another
    // locking method of this class.
    std::mutex mutex_;
    std::vector<Entry> types_;
    std::vector<std::u16string> models_;
    std::vector<std::u16string> namespaces_;
    std::map<std::u16string, std::u16string> prefixes_;
};

class SchemaRegistry : public core::ObjectRoot, public ISchemaRegistry {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ISchemaRegistry>(this, iid); }

    void registerSchemaLocation(std::u16string_view typeNamespace, std::u16string_view url) override
    {
        const std::lock_guard lock(mutex_);
        const std::u16string key(typeNamespace);
        // As with prefixes, replacing a known location needs no room; only a new namespace counts
        // against the limit.
        if (!locations_.contains(key)) checkRoom(locations_.size(), u"typeNamespace");
        locations_[key] = std::u16string(url);
    }
    std::u16string schemaLocation(std::u16string_view typeNamespace) override
    {
        const std::lock_guard lock(mutex_);
        const auto it = locations_.find(std::u16string(typeNamespace));
        return it == locations_.end() ? std::u16string() : it->second;
    }

private:
    std::mutex mutex_;
    std::map<std::u16string, std::u16string> locations_;
};

}  // namespace

void register_zedo_types(core::ZOKA_Process& process)
{
    // The temporary ComPtr lives until the end of the full statement, so the raw pointer from
    // get() stays valid throughout the call.
    process.registerService(IZedoFactory::iid, core::ComPtr<IUnknown>(new core::Object<ZedoFactory>()).get());
    process.registerService(ISchemaRegistry::iid, core::ComPtr<IUnknown>(new core::Object<SchemaRegistry>()).get());
    // Registered as a class with a creator, not as a shared instance: the reference factory has no
    // state, while the two services above must be single objects for callers to see each other's
    // registrations.
    process.registerClass({.clsid = kTypeReferenceFactoryClassId, .creator = core::creator_plain_only<TypeReferenceFactory>});
}

}  // namespace zedo

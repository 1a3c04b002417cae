#pragma once
// The platform's interfaces of scripting collections: items reached by position (the platform's
// iteration object and data consumers walk collections through it) and items reached by key (the
// host's bracket access with a key; the item comes back in a key-and-value pair).
#include <cstdint>

#include "core/Com.h"
#include "core/Value.h"

namespace core {

struct IIndexedCollection : IUnknown {
    static constexpr GUID iid = guid("{920E4923-2CAF-4E62-9618-C80B9C3D75EC}");

    virtual int32_t getCount() = 0;
    // The item at index, from 0; Undefined outside 0 to getCount() - 1.
    virtual Value getItem(int32_t index) = 0;

protected:
    ~IIndexedCollection() = default;
};

struct IKeyedCollection : IUnknown {
    static constexpr GUID iid = guid("{5A92A1F0-3320-48EC-8F1C-A9EF9DCBE8A3}");

    virtual int32_t getCount() = 0;
    // A key-and-value pair (core::IKeyValuePair) holding the given key and the item it names, or
    // Undefined when the key names none.
    virtual Value getItemByKey(const Value& key) = 0;

protected:
    ~IKeyedCollection() = default;
};

// The writable form of a keyed collection.
struct IWritableKeyedCollection : IKeyedCollection {
    static constexpr GUID iid = guid("{6443DA7C-7E2C-4BB6-BF3E-CE7C45E2A0AF}");

    // Assigns the item the key names; a key that names none changes nothing.
    virtual void setItemByKey(const Value& key, const Value& value) = 0;

protected:
    ~IWritableKeyedCollection() = default;
};

}  // namespace core

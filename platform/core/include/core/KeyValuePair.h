#pragma once
// The key-and-value pair object in which keyed collections hand out an item with the key that
// found it. A value object (core::IValue) with no type of its own; new ones hold two Undefined.
#include "core/Com.h"
#include "core/Value.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kKeyValuePairClassId = guid("{556B08AB-8EF5-4635-9698-C19F7E52AAF3}");

struct IKeyValuePair : IUnknown {
    static constexpr GUID iid = guid("{4D87E4FC-64D6-463B-9DF8-51A647D5B259}");

    virtual void setKeyAndValue(const Value& key, const Value& value) = 0;
    virtual Value key() = 0;
    virtual Value value() = 0;

protected:
    ~IKeyValuePair() = default;
};

// Registers the key-and-value pair class in the process.
void register_key_value_pair(ZOKA_Process& process);

}  // namespace core

#pragma once
// Binary data: the value object (core::IValue of the BinaryData type, kBinaryDataTypeId) that holds
// a run of bytes, equal to another by its bytes; and the scripting type BinaryData
// ("ДвоичныеДанные"), whose constructor reads a file: New BinaryData(fileName).
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/ScriptingInterfaces.h"

namespace core {

class ZOKA_Process;
class Value;

struct IBinaryDataValue : IUnknown {
    static constexpr GUID iid = core::guid("{3E7F2C1A-9B64-4D0E-8A5F-6C2D1B9E4F70}");

    virtual const std::vector<uint8_t>& bytes() = 0;

protected:
    ~IBinaryDataValue() = default;
};

// The largest file the scripting type's constructor reads.
inline constexpr uint64_t kMaxBinaryDataFileBytes = uint64_t{1} << 30;

// A new binary-data value holding the bytes, with one reference for the caller.
ComPtr<IValue> create_binary_data_value(std::vector<uint8_t> bytes);

// The bytes a value holds; null when it is no binary-data value.
const std::vector<uint8_t>* binary_data_of(const Value& value);

// Registers the scripting type BinaryData in the process.
void register_binary_data_value(ZOKA_Process& process);

}  // namespace core

#pragma once
// The array value object: a core::IValue of the array type (kArrayTypeId) holding an ordered list
// of values. New ones are empty. Arrays are reference objects: two arrays are equal only when they
// are the same object.
#include <cstdint>

#include "core/Com.h"
#include "core/Value.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kArrayValueClassId = guid("{1BB40B60-BBFA-11D5-A3C1-0050BAE0A776}");

struct IArrayValue : IUnknown {
    static constexpr GUID iid = guid("{B98D9CE2-D69F-4A6A-B49E-B25416CD866F}");

    virtual int32_t count() = 0;
    // The element at index; an index outside 0 to count - 1 raises core::Exception.
    virtual Value get(int32_t index) = 0;
    // Inserts before index; index count appends. An index outside 0 to count, or an array already
    // holding kMaxArrayCount elements, raises core::Exception and leaves the array unchanged.
    virtual void insert(int32_t index, const Value& value) = 0;

protected:
    ~IArrayValue() = default;
};

// The most elements one array holds.
inline constexpr int32_t kMaxArrayCount = 100'000'000;

// Registers the array value class in the process.
void register_array_value(ZOKA_Process& process);

}  // namespace core

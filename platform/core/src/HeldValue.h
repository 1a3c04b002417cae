#pragma once
// The common part of the platform's value objects that hold one value of a platform type: the
// value interface (core::IValue) answering the type's identifier, equality by the held value.
#include <string>

#include "core/Com.h"
#include "core/ScriptingInterfaces.h"

namespace core {

template <class T, const GUID& TypeId>
class HeldValue : public IValue {
public:
    IType* getIType() override { return nullptr; }
    void getString(std::u16string& out) override { out.clear(); }
    const void* getDataPtr() override { return &held_; }
    bool getBoolean(bool&) override { return false; }
    bool getNumeric(Numeric&) override { return false; }
    bool getDate(Date&) override { return false; }
    bool isEqual(IValue* other) override
    {
        if (!other || other->getTypeGuid() == nullptr || *other->getTypeGuid() != TypeId) return false;
        const auto* data = static_cast<const T*>(other->getDataPtr());
        return data && *data == held_;
    }
    const GUID* getTypeGuid() override { return &TypeId; }

protected:
    ~HeldValue() = default;
    T held_{};
};

}  // namespace core

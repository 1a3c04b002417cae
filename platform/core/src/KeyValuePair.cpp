#include "core/KeyValuePair.h"

#include <functional>

#include "core/Process.h"

namespace core {

namespace {

class KeyValuePair : public ObjectRoot, public IValue, public IKeyValuePair {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IKeyValuePair>(this, iid); }

    IType* getIType() override { return nullptr; }
    void getString(std::u16string& out) override { out.clear(); }
    const void* getDataPtr() override { return nullptr; }
    bool getBoolean(bool&) override { return false; }
    bool getNumeric(Numeric&) override { return false; }
    bool getDate(Date&) override { return false; }
    bool isEqual(IValue* other) override { return other == static_cast<IValue*>(this); }
    size_t hashCode() override { return std::hash<const void*>()(this); }
    const GUID* getTypeGuid() override { return nullptr; }

    void setKeyAndValue(const Value& key, const Value& value) override
    {
        key_ = key;
        value_ = value;
    }
    Value key() override { return key_; }
    Value value() override { return value_; }

private:
    Value key_;
    Value value_;
};

}  // namespace

void register_key_value_pair(ZOKA_Process& process)
{
    process.registerClass({.clsid = kKeyValuePairClassId, .creator = &creator_plain_only<KeyValuePair>});
}

}  // namespace core

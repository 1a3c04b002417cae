#pragma once
// The manager of an enumeration: the object scripts reach by the enumeration's name. Its
// properties are the enumeration's values (found by English or Russian name in any case), it
// answers values by code, its default value and all values, and it can be walked with for-each.
// The process keeps one manager per enumeration (it is uncounted and ends through core::IDestroy).
#include <cstdint>
#include <map>
#include <vector>

#include "component/enums/EnumerationTable.h"
#include "component/scripting/ContextExt.h"
#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/EnumValues.h"
#include "core/Enumerator.h"
#include "model/interface/ICloneable.h"

namespace tabra::enums {

class EnumManager : public core::ObjectRoot,
                    public core::ObjectValueCore,
                    public core::NoMethods<core::CachedNames<core::ContextCore>>,
                    public core::IEnumValueManager,
                    public core::IEnumerable,
                    public ICloneable,
                    public ContextExt,
                    public core::IDestroy {
public:
    explicit EnumManager(const EnumerationTable& table) noexcept : table_(table) {}

    void* findInterface(const IID& iid) noexcept override;
    // Makes the value objects, bound to the value type the process gives; E_FAIL without one.
    HRESULT finalConstruct() override;

    // ---- IValue: the manager is a value of the enumeration's factory type ----
    const GUID* getTypeGuid() override { return &table_.ids.factoryType; }

    // ---- IContext: one read-only property per value, in list order; no methods ----
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    bool isParamIn(int methodIndex, int paramIndex) override;
    bool isParamOut(int methodIndex, int paramIndex) override;
    core::IContextDef* getIContextDef() override { return this; }
    // Value propIndex; false (out unchanged) outside the list.
    bool getPropVal(int propIndex, core::GenericValue& out) override;

    // ---- IEnumValueManager ----
    void valueFromCode(core::Value& out, int32_t code) override;
    void defaultValue(core::Value& out) override;
    void allValues(std::vector<core::Value>& out) override;

    // ---- for-each over the values ----
    core::ComPtr<core::IEnumerator> createEnumerator() override;

    // ---- ICloneable: a manager never changes, so its copy is the manager itself ----
    core::ComPtr<IUnknown> clone() override;

    // ---- IContextDefExt: the values' names, of any type; category 2 is the deprecated flag ----
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    bool isPropInCategory2(int propIndex) override;

private:
    const core::EnumValValueBase* valueAt(int propIndex) const noexcept;

    const EnumerationTable& table_;
    std::vector<core::ComPtr<core::IValue>> values_;  // list order
    std::map<int32_t, core::EnumValValueBase*> byCode_;
};

}  // namespace tabra::enums

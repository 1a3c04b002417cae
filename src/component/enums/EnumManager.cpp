/*
 * Builds the value objects of one enumeration from its table and serves them to scripts as
 * read-only properties. finalConstruct fills two views of the same objects: values_ holds the
 * counted references in table order and answers by index, while byCode_ holds plain pointers for
 * lookup by code. The property methods go through valueAt for their range check, and the code
 * lookups fall back to a null or first value instead of failing.
 */
#include "component/enums/EnumManager.h"

#include "component/scripting/CollectionEnumerator.h"
#include "core/Process.h"
#include "core/Value.h"
#include "model/common/ResourceText.h"

namespace tabra::enums {

void* EnumManager::findInterface(const IID& iid) noexcept
{
    return core::findIn<core::IValue, core::IContext, core::IContextDef, core::IEnumValueManager, core::IEnumerable,
                        ICloneable, core::IContextDefExt, core::IDestroy>(this, iid);
}

HRESULT EnumManager::finalConstruct()
{
    // Without a process or a registered value type nothing is built, so both containers stay empty
    // when E_FAIL is returned.
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<core::IType> valueType = process ? process->createObject<core::IType>(table_.ids.valueType) : nullptr;
    if (!valueType) return E_FAIL;
    for (const EnumValueRow& row : table_.values) {
        core::ComPtr<core::IValue> value;
        HRESULT hr = core::create_plain<core::EnumValValueBase>(core::IValue::iid, value.putVoid(),
                                                                core::EnumValItem{row.code, row.name, false});
        if (failed(hr)) return hr;
        auto* object = static_cast<core::EnumValValueBase*>(value.get());
        object->setIType(valueType.get());
        if (row.presentation) object->setPresentation(kResourceBundleName, row.presentation);
        // The map's pointer is uncounted and lives as long as the reference pushed next. If a code
        // repeats, emplace keeps the first row, yet both rows stay reachable by index.
        byCode_.emplace(row.code, object);
        values_.push_back(std::move(value));
    }
    // Comes after the loop because getNProps and getPropName answer from values_, which is
    // complete only here.
    initNameCache();
    return S_OK;
}

int EnumManager::getNProps() { return static_cast<int>(values_.size()); }

const char16_t* EnumManager::getPropName(int propIndex, int language)
{
    const core::EnumValValueBase* value = valueAt(propIndex);
    return value ? value->item().termString(language) : nullptr;
}

bool EnumManager::isPropReadable(int) { return true; }

bool EnumManager::isPropWritable(int) { return false; }

bool EnumManager::isParamIn(int, int) { return true; }

bool EnumManager::isParamOut(int, int) { return true; }

bool EnumManager::getPropVal(int propIndex, core::GenericValue& out)
{
    if (!valueAt(propIndex)) return false;
    out.setIValue(values_[static_cast<size_t>(propIndex)].get());
    return true;
}

void EnumManager::valueFromCode(core::Value& out, int32_t code)
{
    auto found = byCode_.find(code);
    // An unknown code is no error: out receives a null IValue.
    out.setIValue(found == byCode_.end() ? nullptr : found->second);
}

void EnumManager::defaultValue(core::Value& out)
{
    // Code 0 wins wherever it stands in the list; with codes 1 and 2 only, the first row's value
    // is the default.
    auto zero = byCode_.find(0);
    if (zero != byCode_.end())
        out.setIValue(zero->second);
    else
        out.setIValue(values_.empty() ? nullptr : values_.front().get());
}

void EnumManager::allValues(std::vector<core::Value>& out)
{
    out.clear();
    out.reserve(values_.size());
    for (const auto& value : values_) out.emplace_back(value.get());
}

core::ComPtr<core::IEnumerator> EnumManager::createEnumerator() { return createCollectionEnumerator(this); }

core::ComPtr<IUnknown> EnumManager::clone() { return core::ComPtr<IUnknown>(controllingUnknown()); }

void EnumManager::getPropInfo(int propIndex, core::ContextValueInfo& out)
{
    const core::EnumValValueBase* value = valueAt(propIndex);
    out.englishName = value ? value->item().termString(0) : u"";
    out.russianName = value ? value->item().termString(1) : u"";
    out.anyType = true;
}

bool EnumManager::isPropInCategory2(int propIndex)
{
    const core::EnumValValueBase* value = valueAt(propIndex);
    return value && value->item().deprecated;
}

const core::EnumValValueBase* EnumManager::valueAt(int propIndex) const noexcept
{
    // With three values, indexes 0 to 2 pass, while -1 and 3 give null. The downcast below relies
    // on finalConstruct storing nothing but EnumValValueBase objects.
    if (propIndex < 0 || static_cast<size_t>(propIndex) >= values_.size()) return nullptr;
    return static_cast<const core::EnumValValueBase*>(values_[static_cast<size_t>(propIndex)].get());
}

}  // namespace tabra::enums

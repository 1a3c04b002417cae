/*
 * Shared behaviour of enumeration values and of their types. A value is identified by its type's
 * GUID and its item code, and shows itself as a resource text or as the item's term. The two type
 * bases differ in how they create a value: one asks a manager object for its default, the other
 * creates the value object directly from the class id. Both need a current process and return null
 * without one.
 */
#include "core/EnumValues.h"

#include <functional>
#include <utility>

#include "HashCombine.h"
#include "core/Process.h"
#include "core/ResourceBundle.h"
#include "core/Settings.h"
#include "core/Value.h"

namespace core {

void EnumValValueBase::setPresentation(std::string bundle, std::string textId)
{
    bundle_ = std::move(bundle);
    textId_ = std::move(textId);
}

void* EnumValValueBase::findInterface(const IID& iid) noexcept { return findIn<IValue>(this, iid); }

void EnumValValueBase::getString(std::u16string& out)
{
    if (hasPresentation())
        out = load_wstring(bundle_.c_str(), textId_.c_str());
    else
        out = item_.termString(settings().language());
}

bool EnumValValueBase::getBoolean(bool&) { return false; }

bool EnumValValueBase::getNumeric(Numeric&) { return false; }

bool EnumValValueBase::getDate(Date&) { return false; }

bool EnumValValueBase::isEqual(IValue* other)
{
    if (!other) return false;
    const GUID* otherType = other->getTypeGuid();
    // The types must match before the data is touched: getDataPtr is untyped, and only the same
    // type makes reading it as an int32_t code valid.
    if (!otherType || *otherType != *getTypeGuid()) return false;
    const auto* otherCode = static_cast<const int32_t*>(other->getDataPtr());
    return otherCode && *otherCode == item_.code;
}

size_t EnumValValueBase::hashCode()
{
    // Built from the same type and code that isEqual compares, so equal values get equal hashes.
    size_t seed = GuidHash{}(*getTypeGuid());
    hash_field(seed, item_.code);
    return seed;
}

const GUID* EnumValValueBase::getTypeGuid()
{
    const GUID* id = type_ ? type_->getTypeGuid() : nullptr;
    // A value without a type reports the null GUID, never a null pointer, which isEqual and
    // hashCode rely on when they dereference the result.
    return id ? id : &kUUIDNull;
}

void* EnumValTypeBase::findInterface(const IID& iid) noexcept { return findIn<IType, IDestroy>(this, iid); }

bool EnumValTypeBase::isMutable() { return false; }

ComPtr<IValue> EnumValTypeBase::createIValue()
{
    ZOKA_Process* process = current_process();
    if (!process) return nullptr;
    ComPtr<IEnumValueManager> manager = process->createObject<IEnumValueManager>(managerClsid_);
    if (!manager) return nullptr;
    Value value;
    manager->defaultValue(value);
    return value.getIValue();
}

EnumValFactoryTypeBase::EnumValFactoryTypeBase(const GUID& managerClsid, const Names& names) : managerClsid_(managerClsid)
{
    // A null name is stored as an empty string, since a string cannot be built from a null
    // pointer.
    for (size_t i = 0; i < names_.size(); ++i) names_[i] = names[i] ? names[i] : u"";
}

void* EnumValFactoryTypeBase::findInterface(const IID& iid) noexcept { return findIn<IType, IDestroy>(this, iid); }

const char16_t* EnumValFactoryTypeBase::getTypeString(int language)
{
    // A language outside the table gives null, unlike a missing name, which gives an empty string.
    return language >= 0 && language < kNameLanguages ? names_[static_cast<size_t>(language)].c_str() : nullptr;
}

bool EnumValFactoryTypeBase::isMutable() { return false; }

ComPtr<IValue> EnumValFactoryTypeBase::createIValue()
{
    ZOKA_Process* process = current_process();
    return process ? process->createObject<IValue>(managerClsid_) : nullptr;
}

}  // namespace core

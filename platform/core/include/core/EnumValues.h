#pragma once
// Scripting enumerations. An enumeration is three registered classes of a component:
// - the value type (EnumValTypeBase): the type of the enumeration's values;
// - the manager: the scripting object that scripts reach by the enumeration's name, whose
//   properties are the values; it offers IEnumValueManager and for-each (core/Enumerator.h);
// - the factory type (EnumValFactoryTypeBase): the type of the manager.
// Each value is an EnumValValueBase object holding an EnumValItem. The two type bases are
// uncounted objects (core/UncountedObject.h) that the process keeps one of; the component derives
// from them and answers getTypeGuid (and, for value types, getTypeString).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/Term.h"

namespace core {

class Value;

// One value of an enumeration: its code, its name term and whether it is deprecated.
struct EnumValItem {
    int32_t code = 0;
    Term term{nullptr, nullptr};
    bool deprecated = false;

    const char16_t* termString(int language) const noexcept { return term_string(term, language); }
};

// The manager of an enumeration's values.
struct IEnumValueManager : IUnknown {
    static constexpr GUID iid = core::guid("{A89A27EA-9190-4F45-BA27-B6A3287E26A8}");
    // The value with the code; Undefined when the enumeration has none.
    virtual void valueFromCode(Value& out, int32_t code) = 0;
    // The value with code 0 when there is one, else the first value.
    virtual void defaultValue(Value& out) = 0;
    // Every value in list order (out is cleared first).
    virtual void allValues(std::vector<Value>& out) = 0;

protected:
    ~IEnumValueManager() = default;
};

// A value object of an enumeration, bound with setIType to the value type object. Its data
// (getDataPtr) is its int32_t code; values are equal when their types and codes are.
class EnumValValueBase : public ObjectRoot, public ValueImplBase {
public:
    EnumValValueBase() = default;
    explicit EnumValValueBase(const EnumValItem& item) : item_(item) {}

    void setItem(const EnumValItem& item) noexcept { item_ = item; }
    const EnumValItem& item() const noexcept { return item_; }
    int32_t code() const noexcept { return item_.code; }

    // The presentation text: the text of id in the bundle. Without one the value presents its
    // name in the interface language.
    void setPresentation(std::string bundle, std::string textId);
    bool hasPresentation() const noexcept { return !textId_.empty(); }

    void* findInterface(const IID& iid) noexcept override;

    void getString(std::u16string& out) override;
    const void* getDataPtr() override { return &item_.code; }
    bool getBoolean(bool& out) override;
    bool getNumeric(Numeric& out) override;
    bool getDate(Date& out) override;
    bool isEqual(IValue* other) override;
    size_t hashCode() override;
    // The identifier of the bound type (the enumeration's value type); null identifier unbound.
    const GUID* getTypeGuid() override;

private:
    EnumValItem item_;
    std::string bundle_;
    std::string textId_;
};

// The value type of an enumeration. Its values are immutable; a new value of the type
// (createIValue) is the manager's default value, the manager made through the process by its
// class identifier.
class EnumValTypeBase : public ObjectRoot, public ObjectTypeCore, public IDestroy {
public:
    // flags: kept for the platform's registry; 0 for ordinary enumerations.
    EnumValTypeBase(const GUID& managerClsid, uint32_t flags) : managerClsid_(managerClsid), flags_(flags) {}

    const GUID& managerClsid() const noexcept { return managerClsid_; }
    uint32_t flags() const noexcept { return flags_; }

    void* findInterface(const IID& iid) noexcept override;
    bool isMutable() override;
    ComPtr<IValue> createIValue() override;

private:
    GUID managerClsid_;
    uint32_t flags_;
};

// The type of an enumeration's manager, named in languages 0 to 3 (English, Russian, and the
// two forms again). A new value of the type is the manager, made through the process.
class EnumValFactoryTypeBase : public ObjectRoot, public ObjectTypeCore, public IDestroy {
public:
    static constexpr int kNameLanguages = 4;
    using Names = std::array<const char16_t*, kNameLanguages>;

    // A null name is kept as "".
    EnumValFactoryTypeBase(const GUID& managerClsid, const Names& names);

    const GUID& managerClsid() const noexcept { return managerClsid_; }

    void* findInterface(const IID& iid) noexcept override;
    // names[language] for languages 0 to 3, null for others.
    const char16_t* getTypeString(int language) override;
    bool isMutable() override;
    ComPtr<IValue> createIValue() override;

private:
    GUID managerClsid_;
    std::array<std::u16string, kNameLanguages> names_;
};

}  // namespace core

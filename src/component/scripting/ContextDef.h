#pragma once
// The type object of a scripting type: the one object per type that the process keeps
// (core::IType), the definition of the type's properties and methods (core::IContextDef, from the
// static tables), its extended information (ContextExt) and the destroy interface by which alone
// it ends. A type derives from ContextDef, answers createIValue and overrides what it says more
// than the tables; its class record creates it with core::creator_uncounted<Derived>, so that
// AddRef and Release answer 1.
//
//   class SheetDef : public tabra::ContextDef {
//   public:
//       SheetDef() : ContextDef(kSheetType, {kSheetProps, kSheetMethods}) {}
//       core::ComPtr<core::IValue> createIValue() override { return createBound<Sheet>(); }
//   };
//
// Names are found through a core::_ContextDefCached filled from this object's own names when it
// is created (finalConstruct): properties under languages 0 to 3, methods under 0 and 1.
#include <string>
#include <type_traits>

#include "component/scripting/ContextExt.h"
#include "component/scripting/Descriptors.h"
#include "component/scripting/ScriptObjectBase.h"
#include "component/scripting/TypeNames.h"
#include "core/Com.h"
#include "core/ContextDef.h"

namespace tabra {

class ContextDef : public core::ObjectRoot,
                   public core::ObjectTypeCore,
                   public core::CachedNames<core::ContextDefCore>,
                   public ContextExt,
                   public core::IDestroy {
public:
    ContextDef(const ScriptType& type, TypeTables tables) noexcept;

    // IType, IContextDef, IContextDefExt and the destroy interface.
    void* findInterface(const IID& iid) noexcept override;
    // Checks that every row's index is its position (E_UNEXPECTED otherwise: the type cannot be
    // made) and fills the name cache; a derived class that overrides it calls it first.
    HRESULT finalConstruct() override;

    // ---- IType ----
    const GUID* getTypeGuid() override;
    const char16_t* getTypeString(int language) override;
    // The presentation text of the type in the component's bundle.
    void getString(std::u16string& out) override;

    // ---- IContextDef: the rows of the tables. Indexes outside the tables answer nothing. ----
    int getNProps() override;
    // Languages 2 and 3: the alias, or null for a row without one; others: the name.
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    int getNMethods() override;
    const char16_t* getMethodName(int methodIndex, int language) override;
    int getNParams(int methodIndex) override;
    // Copies the entry's value into out when given (also when there is no default); answers
    // whether there is a default.
    bool getParamDefValue(int methodIndex, int paramIndex, core::GenericValue* out) override;
    // Every parameter is passed in and none written back, but the output-only ones of the rows
    // (DefaultArgument::output), which are only written back.
    bool isParamIn(int methodIndex, int paramIndex) override;
    bool isParamOut(int methodIndex, int paramIndex) override;
    bool hasRetVal(int methodIndex) override;

    // ---- IContextDefExt: the records from the names and patterns of the rows ----
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    void getMethodReturnInfo(int methodIndex, core::ContextValueInfo& out) override;

protected:
    // Binds a new table-driven instance to this type object (its type and its definition).
    void bind(ScriptObjectBase& instance);
    // A new plain object of the instance class (derived from ScriptObjectBase), bound; null when
    // it cannot be made.
    template <class Instance>
    core::ComPtr<core::IValue> createBound();

private:
    // The row, or null outside the table.
    const PropertyDescriptor* propertyRow(int propIndex) const noexcept;
    const MethodDescriptor* methodRow(int methodIndex) const noexcept;
    bool isOutputOnly(int methodIndex, int paramIndex) const noexcept;

    const ScriptType& type_;
    TypeTables tables_;
};

template <class Instance>
core::ComPtr<core::IValue> ContextDef::createBound()
{
    static_assert(std::is_base_of_v<ScriptObjectBase, Instance>, "table-driven instances derive from ScriptObjectBase");
    core::ComPtr<core::IValue> value;
    if (failed(core::create_plain<Instance>(core::IValue::iid, value.putVoid()))) return nullptr;
    bind(*static_cast<ScriptObjectBase*>(value.get()));
    return value;
}

}  // namespace tabra

#pragma once
// The definition of the enumeration container: one read-only property per enumeration, named by
// the enumeration's name, whose type is the enumeration's factory type. The process keeps one
// definition (it is uncounted and ends through core::IDestroy).
#include "component/scripting/ContextExt.h"
#include "core/Com.h"
#include "core/ContextDef.h"

namespace tabra::enums {

inline constexpr GUID kEnumsContainerDefClassId = core::guid("{F2F854A2-4BE4-4825-A4CE-F76EAF0E0E0B}");

class EnumsContainerDef : public core::ObjectRoot,
                          public core::NoMethods<core::CachedNames<core::ContextDefCore>>,
                          public ContextExt,
                          public core::IDestroy {
public:
    void* findInterface(const IID& iid) noexcept override;
    // Fills the name cache.
    HRESULT finalConstruct() override;

    // ---- IContextDef: the properties are the enumerations ----
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;

    // ---- IContextDefExt ----
    // The enumeration's names and its factory type; outside the properties, any type.
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    bool getPropTypePattern(int propIndex, core::TypeDomainPattern& out) override;
    // The value type for the first enumerations, the factory type from
    // kFirstFactoryDefaultTypeProperty on.
    bool providesPropDefaultType(int propIndex, core::TypeDomainPattern& out) override;

    // The first property whose default type is its factory type rather than its value type.
    static constexpr int kFirstFactoryDefaultTypeProperty = 15;
};

}  // namespace tabra::enums

#pragma once
// The extended type information of a scripting type (core::IContextDefExt), shared by type
// objects and table-driven instances. The interface operations map onto twelve own operations
// that a type overrides to say more than the shared answers:
//
//   getCtrParamInfos / getMethodParamInfos / getEventParamInfos -> describeCtorParams /
//       describeMethodParams / describeEventParams (kNothingDescribed)
//   getPropContextDefBase -> getPropContextDef (none)
//   isPropDefaultTypeProvider / isMethodDefaultTypeProvider -> providesPropDefaultType /
//       providesMethodDefaultType (false)
//   getPropCatagory(i, 2) -> isPropInCategory2; getMethodCatagory(i, 0..2) ->
//       isMethodInCategory0..2 (false); other categories answer false
//   getPropTypePattern, getMethodReturnTypePattern: false; for types that report patterns of
//       their own
//
// Without overrides: no collection, any item type, index access allowed, records without names of
// any type, no context of method results.
#include "core/ContextInfo.h"
#include "core/ScriptingInterfaces.h"
#include "core/TypeDomain.h"

namespace tabra {

// The answer of the parameter-information operations when nothing is described.
inline constexpr int kNothingDescribed = -1;

class ContextExt : public core::IContextDefExt {
public:
    bool isCollection() override;
    void getCollectionItemInfo(core::ContextValueInfo& out) override;
    bool propIndexAccessDisabled(int propIndex) override;
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    void getMethodReturnInfo(int methodIndex, core::ContextValueInfo& out) override;
    int getCtrParamInfos(int variantIndex, core::ContextVariantInfo* variant) override;
    int getMethodParamInfos(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
    int getEventParamInfos(int eventIndex, core::ContextVariantInfo* variant) override;
    core::ComPtr<IUnknown> getPropContextDefBase(int propIndex) override;
    core::ComPtr<IUnknown> getMethodReturnContextDefBase(int methodIndex) override;
    bool isPropDefaultTypeProvider(int propIndex, core::TypeDomainPattern& out) override;
    bool isMethodDefaultTypeProvider(int methodIndex, core::TypeDomainPattern& out) override;
    bool getPropCatagory(int propIndex, int category) override;
    bool getMethodCatagory(int methodIndex, int category) override;

    // ---- Own operations ----
    virtual bool getPropTypePattern(int propIndex, core::TypeDomainPattern& out);
    virtual bool getMethodReturnTypePattern(int methodIndex, core::TypeDomainPattern& out);
    // Without a variant record: the number of variants; with one: appends the variant's
    // parameters and answers the variant described; kNothingDescribed when there is none.
    virtual int describeCtorParams(int variantIndex, core::ContextVariantInfo* variant);
    virtual int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant);
    virtual int describeEventParams(int eventIndex, core::ContextVariantInfo* variant);
    virtual core::ComPtr<IUnknown> getPropContextDef(int propIndex);
    virtual bool providesPropDefaultType(int propIndex, core::TypeDomainPattern& out);
    virtual bool providesMethodDefaultType(int methodIndex, core::TypeDomainPattern& out);
    virtual bool isMethodInCategory0(int methodIndex);
    virtual bool isMethodInCategory1(int methodIndex);
    virtual bool isMethodInCategory2(int methodIndex);
    virtual bool isPropInCategory2(int propIndex);

protected:
    ~ContextExt() = default;

    // The record of something of unknown names and any type.
    static void describeUnknown(core::ContextValueInfo& out);
};

}  // namespace tabra

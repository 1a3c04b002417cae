/*
 * Supplies the shared answers for the extended information of a scripting type. Several interface
 * operations only pass the call on to a second set of virtual operations, whose bodies here
 * describe nothing or answer false. A type that overrides the second set therefore keeps the
 * forwarding and the choice by category as they are. No state is held.
 */
#include "component/scripting/ContextExt.h"

namespace tabra {

bool ContextExt::isCollection() { return false; }

// Only the flag is set; unlike describeUnknown, this leaves the names in out as the caller passed
// them.
void ContextExt::getCollectionItemInfo(core::ContextValueInfo& out) { out.anyType = true; }

bool ContextExt::propIndexAccessDisabled(int) { return false; }

// ContextDef overrides this and getMethodReturnInfo with answers from its tables; another derived
// type gives the nameless record until it does the same.
void ContextExt::getPropInfo(int, core::ContextValueInfo& out) { describeUnknown(out); }

void ContextExt::getMethodReturnInfo(int, core::ContextValueInfo& out) { describeUnknown(out); }

int ContextExt::getCtrParamInfos(int variantIndex, core::ContextVariantInfo* variant)
{
    return describeCtorParams(variantIndex, variant);
}

int ContextExt::getMethodParamInfos(int methodIndex, int variantIndex, core::ContextVariantInfo* variant)
{
    return describeMethodParams(methodIndex, variantIndex, variant);
}

int ContextExt::getEventParamInfos(int eventIndex, core::ContextVariantInfo* variant)
{
    return describeEventParams(eventIndex, variant);
}

core::ComPtr<IUnknown> ContextExt::getPropContextDefBase(int propIndex) { return getPropContextDef(propIndex); }

// No operation of the second set stands behind this one, so a type that knows the context of a
// method's result overrides this method itself.
core::ComPtr<IUnknown> ContextExt::getMethodReturnContextDefBase(int) { return nullptr; }

bool ContextExt::isPropDefaultTypeProvider(int propIndex, core::TypeDomainPattern& out)
{
    return providesPropDefaultType(propIndex, out);
}

bool ContextExt::isMethodDefaultTypeProvider(int methodIndex, core::TypeDomainPattern& out)
{
    return providesMethodDefaultType(methodIndex, out);
}

// The category is tested first, so isPropInCategory2 runs for category 2 only. Categories 0 and 1
// answer false for a property, though methods can belong to them.
bool ContextExt::getPropCatagory(int propIndex, int category) { return category == 2 && isPropInCategory2(propIndex); }

bool ContextExt::getMethodCatagory(int methodIndex, int category)
{
    switch (category) {
    case 0:
        return isMethodInCategory0(methodIndex);
    case 1:
        return isMethodInCategory1(methodIndex);
    case 2:
        return isMethodInCategory2(methodIndex);
    default:
        return false;
    }
}

bool ContextExt::getPropTypePattern(int, core::TypeDomainPattern&) { return false; }

bool ContextExt::getMethodReturnTypePattern(int, core::TypeDomainPattern&) { return false; }

// The answer is -1 and not 0, so it cannot be mistaken for a count of variants or for the first
// variant.
int ContextExt::describeCtorParams(int, core::ContextVariantInfo*) { return kNothingDescribed; }

int ContextExt::describeMethodParams(int, int, core::ContextVariantInfo*) { return kNothingDescribed; }

int ContextExt::describeEventParams(int, core::ContextVariantInfo*) { return kNothingDescribed; }

core::ComPtr<IUnknown> ContextExt::getPropContextDef(int) { return nullptr; }

bool ContextExt::providesPropDefaultType(int, core::TypeDomainPattern&) { return false; }

bool ContextExt::providesMethodDefaultType(int, core::TypeDomainPattern&) { return false; }

bool ContextExt::isMethodInCategory0(int) { return false; }

bool ContextExt::isMethodInCategory1(int) { return false; }

bool ContextExt::isMethodInCategory2(int) { return false; }

bool ContextExt::isPropInCategory2(int) { return false; }

// The names are cleared so that a record reused from an earlier member does not keep that member's
// names. The types stay as they were, which is why anyType has to be set.
void ContextExt::describeUnknown(core::ContextValueInfo& out)
{
    out.englishName.clear();
    out.russianName.clear();
    out.anyType = true;
}

}  // namespace tabra

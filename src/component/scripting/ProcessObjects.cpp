#include "component/scripting/ProcessObjects.h"

#include "core/Process.h"

namespace tabra {

namespace {

template <class T = IUnknown>
core::ComPtr<T> createByIds(const GUID& classId, const GUID& interfaceId)
{
    core::ComPtr<T> result;
    if (core::ZOKA_Process* process = core::current_process())
        process->createObject(classId, interfaceId, result.putVoid());  // leaves null on failure
    return result;
}

template <class T = IUnknown>
T* serviceById(const GUID& serviceId)
{
    core::ZOKA_Process* process = core::current_process();
    return process ? process->getService<T>(serviceId) : nullptr;
}

template <class T = IUnknown>
core::ComPtr<T> queryHeld(IUnknown* holder, const IID& iid)
{
    core::ComPtr<T> found;
    if (holder) holder->QueryInterface(iid, found.putVoid());
    return found;
}

}  // namespace

core::ComPtr<core::IEnumValueManager> createEnumValueManager(const GUID& enumerationClassId)
{
    return createByIds<core::IEnumValueManager>(enumerationClassId, core::IEnumValueManager::iid);
}

core::ComPtr<IUnknown> createStreamArgumentConverter()
{
    return createByIds(kStreamArgumentConverterClassId, kStreamArgumentConverterIid);
}

core::ComPtr<IUnknown> createTemplateParametersObject()
{
    return createByIds(kTemplateParametersClassId, kTemplateParametersIid);
}

core::ComPtr<IUnknown> createColorValueObject() { return createByIds(kColorValueClassId, kColorValueIid); }

core::ComPtr<IUnknown> createFontValueObject() { return createByIds(kFontValueClassId, kFontValueIid); }

core::ComPtr<IUnknown> createLineValueObject() { return createByIds(kLineValueClassId, kLineValueIid); }

core::ComPtr<core::IContextDef> getContextDefByClsid(const GUID& typeClassId)
{
    return createByIds<core::IContextDef>(typeClassId, core::IContextDef::iid);
}

core::ComPtr<IUnknown> createPlatformIterator() { return createByIds(kPlatformIteratorClassId, kPlatformIteratorIid); }

core::ComPtr<IUnknown> createKeyValuePair() { return createByIds(kKeyValuePairClassId, kKeyValuePairIid); }

IUnknown* getFileAccessCheckService() { return serviceById(kFileAccessCheckServiceId); }

core::IAsyncCallService* getAsyncCallService()
{
    return serviceById<core::IAsyncCallService>(core::kAsyncCallServiceId);
}

IUnknown* getPageDefaultsService() { return serviceById(kPageDefaultsServiceId); }

core::ComPtr<IUnknown> queryRangeInterface(IUnknown* holder) { return queryHeld(holder, kRangeAreaIid); }

core::ComPtr<ITabraDocumentHandle> queryDocumentHandle(IUnknown* holder)
{
    return queryHeld<ITabraDocumentHandle>(holder, ITabraDocumentHandle::iid);
}

}  // namespace tabra

/*
 * Wraps creation by class identifier, service lookup and interface queries in named functions, so
 * that callers need not pair the identifiers themselves. The colour, line and key-value helpers go
 * further: they create an object, fill it through its own interface and then hand it out as a
 * general value. Nothing is cached here, so each call goes back to the lookup or query beneath it.
 */
#include "component/scripting/ProcessObjects.h"

#include "model/interface/IFormatAccess.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// The interface pointer is written untyped, so T must be the interface that iid names, or IUnknown
// when the caller knows which one it holds. A null holder or a refused query gives an empty
// pointer, which is why the result code is not looked at.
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

core::ComPtr<core::IValue> newColorValue(const core::Color& color)
{
    // The creator answers a plain IUnknown, so the typed interface is queried before the colour
    // can be set. A failed creation also ends up as null here, and one check covers both cases.
    const core::ComPtr<core::IColorValue> value = core::query<core::IColorValue>(createColorValueObject().get());
    if (!value) return {};
    value->setColor(color);
    return core::query<core::IValue>(value.get());
}

core::ComPtr<core::IValue> newLineValue(const core::Y4Line& line)
{
    const core::ComPtr<core::ILineValue> value = core::query<core::ILineValue>(createLineValueObject().get());
    if (!value) return {};
    value->setLine(line);
    // Callers get the general value interface of the same object; the local pointer drops its own
    // reference on return.
    return core::query<core::IValue>(value.get());
}

core::ComPtr<core::IArrayValue> createValueArray()
{
    return createByIds<core::IArrayValue>(core::kArrayValueClassId, core::IArrayValue::iid);
}

core::ComPtr<core::IContextDef> getContextDefByClsid(const GUID& typeClassId)
{
    return createByIds<core::IContextDef>(typeClassId, core::IContextDef::iid);
}

core::ComPtr<IUnknown> createPlatformIterator() { return createByIds(kPlatformIteratorClassId, kPlatformIteratorIid); }

core::ComPtr<core::IKeyValuePair> createKeyValuePair()
{
    return createByIds<core::IKeyValuePair>(core::kKeyValuePairClassId, core::IKeyValuePair::iid);
}

// KeyedByName calls this only for a key that was found, yet a pair that cannot be created gives
// Undefined, just as an unknown key does. A caller cannot tell the two apart from the answer.
core::Value keyedItem(const core::Value& key, const core::Value& item)
{
    const core::ComPtr<core::IKeyValuePair> pair = createKeyValuePair();
    if (!pair) return {};
    pair->setKeyAndValue(key, item);
    return core::Value(core::query<core::IValue>(pair.get()).get());
}

core::IFileAccessCheck* getFileAccessCheckService()
{
    return serviceById<core::IFileAccessCheck>(core::kFileAccessCheckServiceId);
}

core::IAsyncCallService* getAsyncCallService()
{
    return serviceById<core::IAsyncCallService>(core::kAsyncCallServiceId);
}

IUnknown* getPageDefaultsService() { return serviceById(kPageDefaultsServiceId); }

// The result is typed IUnknown but is the pointer the query for IFormatAccess gave.
core::ComPtr<IUnknown> queryRangeInterface(IUnknown* holder) { return queryHeld(holder, IFormatAccess::iid); }

core::ComPtr<ITabraDocumentHandle> queryDocumentHandle(IUnknown* holder)
{
    return queryHeld<ITabraDocumentHandle>(holder, ITabraDocumentHandle::iid);
}

}  // namespace tabra

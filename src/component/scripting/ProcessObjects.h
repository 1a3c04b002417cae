#pragma once
// Platform objects and services that scripting bodies reach through the process object
// (core::current_process()), and the interfaces they ask of objects they are handed. Everything
// here answers none when there is no process, the class is unknown or refuses, or the query
// fails. Creators give one reference to the caller; service getters add none (the process keeps
// its services). Where the platform declares no interface yet, the object is answered as
// IUnknown holding the interface named beside it.
#include "core/ArrayValue.h"
#include "core/AsyncCall.h"
#include "core/ColorValue.h"
#include "core/Com.h"
#include "core/EnumValues.h"
#include "core/FileAccessCheck.h"
#include "core/FontValue.h"
#include "core/KeyValuePair.h"
#include "core/LineValue.h"
#include "core/ScriptingInterfaces.h"
#include "core/Value.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/text/ITemplateParameters.h"

namespace tabra {

inline constexpr GUID kStreamArgumentConverterClassId = core::guid("{38C75CA1-70D4-4752-AE21-583B7D4E0463}");
inline constexpr GUID kStreamArgumentConverterIid = core::guid("{A7EDB228-C98A-46E1-ABDC-DC071BEC4763}");
// kTemplateParametersClassId comes with the interface.
inline constexpr GUID kTemplateParametersIid = ITemplateParameters::iid;
inline constexpr GUID kColorValueClassId = core::kColorValueClassId;
inline constexpr GUID kColorValueIid = core::IColorValue::iid;
inline constexpr GUID kFontValueClassId = core::kFontValueClassId;
inline constexpr GUID kFontValueIid = core::IFontValue::iid;
inline constexpr GUID kLineValueClassId = core::kLineValueClassId;
inline constexpr GUID kLineValueIid = core::ILineValue::iid;
inline constexpr GUID kPlatformIteratorClassId = core::guid("{4F226CE1-B9AB-11D5-A3C1-0050BAE0A776}");
inline constexpr GUID kPlatformIteratorIid = core::guid("{4F226CE0-B9AB-11D5-A3C1-0050BAE0A776}");
inline constexpr GUID kPageDefaultsServiceId = core::guid("{163A4BC1-A32F-4E99-B4C2-2A182D8976F1}");

// ---- New objects ---------------------------------------------------------------------------

// The value manager of the enumeration with the class identifier.
core::ComPtr<core::IEnumValueManager> createEnumValueManager(const GUID& enumerationClassId);
// Turns a stream-typed argument into a byte stream; answers kStreamArgumentConverterIid.
core::ComPtr<IUnknown> createStreamArgumentConverter();
// A SpreadsheetDocumentTemplateParameters object; answers kTemplateParametersIid.
core::ComPtr<IUnknown> createTemplateParametersObject();
// The platform colour, font and line values; they answer kColorValueIid, kFontValueIid and
// kLineValueIid.
core::ComPtr<IUnknown> createColorValueObject();
core::ComPtr<IUnknown> createFontValueObject();
core::ComPtr<IUnknown> createLineValueObject();
// New colour and line values holding the colour or line; none when the process cannot make them.
core::ComPtr<core::IValue> newColorValue(const core::Color& color);
core::ComPtr<core::IValue> newLineValue(const core::Y4Line& line);
// A new empty platform array.
core::ComPtr<core::IArrayValue> createValueArray();
// The type object of a scripting type, by its class identifier.
core::ComPtr<core::IContextDef> getContextDefByClsid(const GUID& typeClassId);
// The iteration object behind for-each of the scripting collections; answers kPlatformIteratorIid.
core::ComPtr<IUnknown> createPlatformIterator();
// A key-and-value object of keyed collections.
core::ComPtr<core::IKeyValuePair> createKeyValuePair();
// The answer of a keyed collection: a new pair holding the key and the item, as a value; Undefined
// when the process has no pair class.
core::Value keyedItem(const core::Value& key, const core::Value& item);

// ---- Services ------------------------------------------------------------------------------

// Asked before a file-name argument is read and with the prepared URL before the file opens.
core::IFileAccessCheck* getFileAccessCheckService();
core::IAsyncCallService* getAsyncCallService();
// The default page width and height.
IUnknown* getPageDefaultsService();

// ---- Interfaces of held objects ------------------------------------------------------------

// The interface of the object the value holds; none for values that hold no object or whose
// object does not answer it.
template <class T>
core::ComPtr<T> queryHeldObject(const core::GenericValue& value)
{
    return core::query<T>(value.getIValue());
}

// The range object's area interface (IFormatAccess) of the held object.
core::ComPtr<IUnknown> queryRangeInterface(IUnknown* holder);
core::ComPtr<ITabraDocumentHandle> queryDocumentHandle(IUnknown* holder);

}  // namespace tabra

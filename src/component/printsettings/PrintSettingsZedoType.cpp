/*
 * Connects print settings values to ZEDO serialization by naming the type and passing the content
 * on to the static read and write functions of SpreadsheetDocumentPrintSettings.
 */
#include "component/printsettings/PrintSettingsZedoType.h"

#include "component/printsettings/SpreadsheetDocumentPrintSettings.h"
#include "component/scripting/TypeNames.h"
#include "core/PrintSettings.h"
#include "core/Process.h"
#include "core/Value.h"
#include "model/zedo/ZedoText.h"
#include "xml2/ZedoNamespaces.h"

namespace tabra {

namespace {

constexpr std::u16string_view kTypeName = u"PrintSettings";

}  // namespace

// The same identifier as the scripting type's, so both descriptions stand for one type.
GUID PrintSettingsZedoType::typeId() { return kSpreadsheetDocumentPrintSettingsType.typeId; }

std::u16string PrintSettingsZedoType::typeName() { return std::u16string(kTypeName); }

std::u16string PrintSettingsZedoType::typeNamespace() { return std::u16string(::zedo::kSpreadsheetNamespace); }

void PrintSettingsZedoType::writeValue(const core::Value& value, IUnknown*, xml2::IXmlWriter& writer, IUnknown*)
{
    // The test is for the interface, not the class, so another implementation of IPrintSettings
    // can be written too.
    const core::ComPtr<core::IPrintSettings> store = core::query<core::IPrintSettings>(value.getIValue());
    if (!store) throw zedo::makeValueError(kTypeName, value.getString());
    SpreadsheetDocumentPrintSettings::writeZEDO(writer, *store);
}

void PrintSettingsZedoType::readValue(IUnknown*, xml2::IXmlReader& reader, IUnknown*, core::Value& out)
{
    core::ComPtr<core::IPrintSettings> store;
    // No value exists yet at this point, so the error carries an empty value text.
    if (failed(core::create_plain<SpreadsheetDocumentPrintSettings>(core::IPrintSettings::iid, store.putVoid())))
        throw zedo::makeValueError(kTypeName, {});
    SpreadsheetDocumentPrintSettings::readZEDO(reader, *store);
    // Assigned only after reading has finished: if readZEDO throws, out keeps its former value.
    out = core::Value(core::query<core::IValue>(store.get()).get());
}

}  // namespace tabra

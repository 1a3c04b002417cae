/*
 * Wraps a print settings store as a scripting object and forwards the settings calls to it,
 * keeping no settings of its own. Saving, loading and comparing reach the same store through
 * further interfaces queried from it. The ZEDO functions are static and work on whichever store
 * the caller passes, so they do not depend on an instance.
 */
#include "component/printsettings/SpreadsheetDocumentPrintSettings.h"

#include "component/scripting/TypeBinding.h"
#include "model/zedo/ZedoPrintSettings.h"

namespace tabra {

SpreadsheetDocumentPrintSettings::SpreadsheetDocumentPrintSettings()
    : ScriptObjectBase(kSpreadsheetDocumentPrintSettingsType, {}), store_(core::create_print_settings())
{
}

void* SpreadsheetDocumentPrintSettings::findInterface(const IID& iid) noexcept
{
    // The scripting base answers first; the interfaces listed below are tried only when it gives
    // null.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<core::IPrintSettings, core::IListStreamPersist, core::IPeerEquality, ICloneable>(this, iid);
}

HRESULT SpreadsheetDocumentPrintSettings::finalConstruct()
{
    bindToProcessType(*this, kSpreadsheetDocumentPrintSettingsType);
    return S_OK;
}

void SpreadsheetDocumentPrintSettings::setValue(int32_t number, const core::Value& value) { store_->setValue(number, value); }

void SpreadsheetDocumentPrintSettings::copyTo(core::IPrintSettings& other) { store_->copyTo(other); }

core::Value SpreadsheetDocumentPrintSettings::getValue(int32_t number) { return store_->getValue(number); }

core::Value SpreadsheetDocumentPrintSettings::getDefaultValue(int32_t number) { return store_->getDefaultValue(number); }

void SpreadsheetDocumentPrintSettings::assign(const core::PrintSettingsMap& settings) { store_->assign(settings); }

void SpreadsheetDocumentPrintSettings::persistSave(core::ListOutStream& out, bool forView)
{
    core::query<core::IListStreamPersist>(store_.get())->persistSave(out, forView);
}

void SpreadsheetDocumentPrintSettings::loadFromListStream(core::ListInStream& in)
{
    core::query<core::IListStreamPersist>(store_.get())->loadFromListStream(in);
}

bool SpreadsheetDocumentPrintSettings::isEqualTo(IUnknown* peer, uint64_t a, uint64_t b)
{
    // An object without print settings is unequal before the store is asked. The peer is then
    // passed on as it came, not unwrapped, so the store meets the peer's own interfaces and not
    // its inner store.
    if (!core::query<core::IPrintSettings>(peer)) return false;
    return core::query<core::IPeerEquality>(store_.get())->isEqualTo(peer, a, b);
}

// Goes through isEqualTo so that both comparisons agree. The constant hashCode fits any such
// equality, since equal objects then have equal hashes.
bool SpreadsheetDocumentPrintSettings::isEqual(core::IValue* other) { return isEqualTo(other, 0, 0); }

core::ComPtr<IUnknown> SpreadsheetDocumentPrintSettings::clone()
{
    core::ComPtr<IUnknown> copy;
    if (failed(core::create_plain<SpreadsheetDocumentPrintSettings>(IUnknown::iid, copy.putVoid()))) return nullptr;
    // The target is the new object itself: what the store sets on it goes through its forwarding
    // methods into its own store, so the two objects share no store.
    store_->copyTo(*core::query<core::IPrintSettings>(copy.get()));
    return copy;
}

void SpreadsheetDocumentPrintSettings::writeZEDO(xml2::IXmlWriter& writer, core::IPrintSettings& store)
{
    zedo::writePrintSettings(writer, store);
}

void SpreadsheetDocumentPrintSettings::readZEDO(xml2::IXmlReader& reader, core::IPrintSettings& store)
{
    zedo::readPrintSettings(reader, store);
}

}  // namespace tabra

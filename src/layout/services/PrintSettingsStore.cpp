#include "layout/services/PrintSettingsStore.h"

#include <string>

#include "core/Settings.h"
#include "core/Term.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr core::Term kCommonTerm{u"Common", u"Общее"};
constexpr core::Term kPrintSettingsTerm{u"SpreadsheetDocumentPrintSettings", u"НастройкиПечатиТабличногоДокумента"};
constexpr uint32_t kSaveFlags = 1;

core::ISettingsStorage* settingsStorage()
{
    return serviceById<core::ISettingsStorage>(core::kSettingsStorageServiceId);
}

bool savingAllowed()
{
    auto* permission = serviceById<core::ISettingsSavePermission>(core::kSettingsSavePermissionServiceId);
    return !permission || permission->isSavingAllowed();
}

}  // namespace

core::SettingsKey printSettingsKey(std::u16string_view name)
{
    const int language = core::settings().language();
    core::SettingsKey key;
    key.objectId = core::kNullCompositeID;
    key.key = std::u16string(core::term_string(kCommonTerm, language)) + u"/" +
              core::term_string(kPrintSettingsTerm, language);
    key.settingsName = std::u16string(name);
    return key;
}

core::ComPtr<core::IPrintSettings> loadStoredPrintSettings(std::u16string_view name)
{
    core::ISettingsStorage* storage = settingsStorage();
    if (!storage) return nullptr;
    core::Value value;
    if (!storage->load(printSettingsKey(name), value, 0)) return nullptr;
    return core::query<core::IPrintSettings>(value.getIValue());
}

void storePrintSettingsUnder(std::u16string_view name, core::IPrintSettings* settings)
{
    core::ISettingsStorage* storage = settingsStorage();
    if (!storage || !savingAllowed()) return;
    const core::ComPtr<core::IValue> value = core::query<core::IValue>(settings);
    storage->save(printSettingsKey(name), core::Value(value.get()), kSaveFlags, 0);
}

}  // namespace tabra

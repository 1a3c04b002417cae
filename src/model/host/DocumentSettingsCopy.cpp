/*
 * Copies settings one by one from the source document's interface into the parts of the receiving
 * document.
 */
#include "model/host/DocumentSettingsCopy.h"

#include "model/interface/ITabraDocument.h"

namespace tabra {

void copySettingsFromDocument(const SettingsCopyParts& parts, ITabraDocument& source)
{
    // A source without language settings leaves the present ones untouched. Otherwise the values
    // are assigned into the existing settings object, which is not exchanged for the source's.
    if (const core::ComPtr<LanguageSettings> languages = source.getLanguageSettings())
        parts.languages.settings()->assign(*languages);
    parts.settings.totalsBelow = source.getTotalsBelow();
    parts.settings.totalsRight = source.getTotalsRight();
    ServiceRegistry& services = source.getServiceRegistry();
    // The address test skips the assignment when both sides are the same registry.
    if (&services != &parts.styleSource.services()) parts.styleSource.services() = services;
    parts.presentation.styleDesign = source.getStyleDesign();
    parts.pictures.assignContext(source.getPictureContext());
    parts.views.takeSettingsFrom(source);
    parts.styleSource.classId() = source.getStyleSourceClassId();
    parts.styleSource.data() = source.getStyleSourceData();
    parts.settings.saveContextFlag = source.getSaveContextFlag();
    parts.settings.hostFlag = source.getHostFlag();
    parts.languages.takeCode(source.getLanguageCode(), source.hasLanguageCode());
    parts.languages.followSettings();
}

}  // namespace tabra

// Languages taken over from another document's settings: merged into the document's own, or
// assigned in their place.
#include "model/document/SheetDocument.h"
#include "model/settings/ILanguageService.h"

namespace tabra {

void SheetDocument::mergeLanguageSettings(LanguageSettings* other)
{
    takeLanguageSettings(other, [this](LanguageSettings& from) {
        languageSettings_->mergeLanguages(from);
        languageSettings_->setCurrentLanguage(from.getCurrentLanguage());
        languageSettings_->setDesignAlias(from.getDesignAlias());
    });
}

void SheetDocument::assignLanguageSettings(LanguageSettings* other)
{
    takeLanguageSettings(other, [this](LanguageSettings& from) {
        languageSettings_->assign(from);
        assignedLanguageSettings_ = &from;
    });
}

void SheetDocument::takeLanguageSettings(LanguageSettings* other, const std::function<void(LanguageSettings&)>& take)
{
    if (!other) return;
    // Kept alive while it is read: other may be released by what it is taken into.
    const core::ComPtr<LanguageSettings> from(other);
    std::u16string before;
    getSettingsCurrentLanguage(before);
    take(*from);
    std::u16string now;
    if (getSettingsCurrentLanguage(now) != before) {
        refreshAllValueTexts();
        AreaRef wholeDocument;
        wholeDocument.setOwner(getDefaultColumnSet());
        clipRangeListeners(wholeDocument);
        setAutoSizePending(true);
    }
    registerServiceInDrawings(static_cast<ILanguageService*>(languageSettings_.get()), ILanguageService::iid);
    if (currentLanguage_ != now) {
        currentLanguage_ = now;
        refreshAllValueTexts();
    }
}

}  // namespace tabra

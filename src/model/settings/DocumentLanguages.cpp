/*
 * Holds a document's language settings and tells the host when the current language changes.
 * Merging and assigning share take, which applies the change, compares the language before and
 * after, and notifies the host; setCurrentLanguage does the same for a single language. Both end
 * in followCurrentLanguage, which refreshes texts when the language differs from the one last
 * followed.
 */
#include "model/settings/DocumentLanguages.h"

#include <utility>

namespace tabra {

DocumentLanguages::DocumentLanguages(LanguageHost& host) : host_(host), settings_(createLanguageSettings()) {}

void DocumentLanguages::takePlatformLanguages(ILanguageService* service)
{
    if (!service) return;
    settings_->setLanguages(service->getLanguages());
    settings_->setDefaultLanguage(service->getDefaultLanguage());
    settings_->setCurrentLanguage(service->getCurrentLanguage());
}

void DocumentLanguages::setCode(const std::u16string* code)
{
    // Keeps a null code apart from an empty one, since code_ is empty in both cases.
    hasCode_ = code != nullptr;
    code_ = code ? *code : std::u16string();
}

void DocumentLanguages::takeCode(std::u16string code, bool hasCode)
{
    code_ = std::move(code);
    hasCode_ = hasCode;
}

void DocumentLanguages::merge(LanguageSettings* other)
{
    take(other, [this](LanguageSettings& from) {
        settings_->mergeLanguages(from);
        settings_->setCurrentLanguage(from.getCurrentLanguage());
        settings_->setDesignAlias(from.getDesignAlias());
    });
}

void DocumentLanguages::assign(LanguageSettings* other)
{
    take(other, [this](LanguageSettings& from) {
        settings_->assign(from);
        assigned_ = &from;
    });
}

template <class Take>
void DocumentLanguages::take(LanguageSettings* other, const Take& takeFrom)
{
    if (!other) return;
    // Kept alive while it is read: other may be released by what it is taken into.
    const core::ComPtr<LanguageSettings> from(other);
    const std::u16string before = settings_->getCurrentLanguage();
    takeFrom(*from);
    const std::u16string now = settings_->getCurrentLanguage();
    if (now != before) {
        host_.refreshLanguageTexts();
        host_.languageSwitched();
    }
    // Shared even when the language stayed the same, because the other settings may have changed.
    host_.shareLanguageService(static_cast<ILanguageService*>(settings_.get()));
    followCurrentLanguage(now);
}

void DocumentLanguages::setCurrentLanguage(std::u16string_view language)
{
    const std::u16string before = settings_->getCurrentLanguage();
    settings_->setCurrentLanguage(language);
    // Read back so that the comparison uses what the settings now report, not the argument.
    const std::u16string now = settings_->getCurrentLanguage();
    if (now != before) host_.languageSwitched();
    followCurrentLanguage(now);
}

void DocumentLanguages::followCurrentLanguage(const std::u16string& now)
{
    // current_ can lag behind the settings, since takePlatformLanguages does not update it. If the
    // platform set "de" while current_ is "en", setCurrentLanguage("de") sees no switch, yet the
    // texts are refreshed here.
    if (current_ == now) return;
    current_ = now;
    host_.refreshLanguageTexts();
}

}  // namespace tabra

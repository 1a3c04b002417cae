#pragma once
// A document's languages: its language settings (the languages its multilingual texts may hold,
// the one shown now and the default one), the settings assigned to it last from another document,
// the current language its value texts were last made in, and its language code (the language its
// template texts are written in) when it has one. The document's texts are read in the language
// its interface gives (TextLanguage.h), which answers from here. Changes of the language reach
// the document through LanguageHost.
#include <string>
#include <string_view>

#include "core/Com.h"
#include "model/settings/LanguageHost.h"
#include "model/settings/LanguageSettings.h"

namespace tabra {

class DocumentLanguages {
public:
    // New settings without languages.
    explicit DocumentLanguages(LanguageHost& host);

    // The code, the current language and the settings' default language, which the document's
    // interface answers with.
    bool hasCode() const noexcept { return hasCode_; }
    const std::u16string& code() const noexcept { return code_; }
    std::u16string& code() noexcept { return code_; }
    const std::u16string& current() const noexcept { return current_; }
    std::u16string& current() noexcept { return current_; }
    std::u16string fallback() const { return settings_->getDefaultLanguage(); }

    const core::ComPtr<LanguageSettings>& settings() const noexcept { return settings_; }
    // The settings assigned last (assign); null before.
    const core::ComPtr<LanguageSettings>& assigned() const noexcept { return assigned_; }

    // The language service's languages, default and current language (only a language of the
    // list becomes current) become the settings'; without a service nothing changes.
    void takePlatformLanguages(ILanguageService* service);
    // The current language taken from the settings as they stand, the texts left as they are (a
    // read or a copy makes them afterwards).
    void followSettings() { current_ = settings_->getCurrentLanguage(); }
    // Sets the language code, or clears it with null.
    void setCode(const std::u16string* code);
    // The code and whether there is one, as a read or another document gives them (a code may be
    // kept that does not count).
    void takeCode(std::u16string code, bool hasCode);

    // The other settings' languages added to the settings, their current language and design alias
    // taken; or the other settings assigned in place of the settings. Then the texts, the live
    // ranges and the drawings follow the current language. Null changes nothing.
    void merge(LanguageSettings* other);
    void assign(LanguageSettings* other);
    // Makes a language of the settings' list current, and the texts follow.
    void setCurrentLanguage(std::u16string_view language);

private:
    template <class Take>
    void take(LanguageSettings* other, const Take& takeFrom);
    // The value texts are made again when the settings' current language is not the one they
    // were made in.
    void followCurrentLanguage(const std::u16string& now);

    LanguageHost& host_;
    core::ComPtr<LanguageSettings> settings_;
    core::ComPtr<LanguageSettings> assigned_;
    std::u16string current_;
    std::u16string code_;
    bool hasCode_ = false;
};

}  // namespace tabra

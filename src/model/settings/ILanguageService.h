#pragma once
// The languages a document knows, as the platform language service and the document's language
// settings (model/settings/LanguageSettings.h) both answer them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"

namespace tabra {

// The platform language service, the class whose languages a new document takes over.
inline constexpr GUID kLanguageServiceClassId = core::guid("{2E59719E-D8ED-453C-AD13-7B4DB178375B}");

struct LanguageInfo {
    std::u16string id;
    std::u16string code;
    std::u16string description;
    friend bool operator==(const LanguageInfo&, const LanguageInfo&) = default;
};

using LanguageList = std::vector<LanguageInfo>;

struct ILanguageService : IUnknown {
    static constexpr GUID iid = core::guid("{3B095890-1DDE-47E8-A225-FD77D7B31310}");

    // The identifier of the language shown now.
    virtual std::u16string getCurrentLanguage() const = 0;
    // The identifier of the default language.
    virtual std::u16string getDefaultLanguage() const = 0;
    // The design (style) alias that goes with the languages.
    virtual uint32_t getDesignAlias() const = 0;
    // The known languages, in order.
    virtual LanguageList getLanguages() const = 0;

protected:
    ~ILanguageService() = default;
};

}  // namespace tabra

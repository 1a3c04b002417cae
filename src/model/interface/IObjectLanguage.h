#pragma once
// The language switch that objects embedded in drawings may offer: told the language of the
// document they now belong to and the language of the document they came from.
#include <string_view>

#include "core/Com.h"

namespace tabra {

struct IObjectLanguage : IUnknown {
    static constexpr GUID iid = core::guid("{31AD29DB-4915-433E-BEED-28CDE7A40F9D}");

    virtual void switchLanguage(std::u16string_view languageCode, std::u16string_view sourceLanguageCode) = 0;

protected:
    ~IObjectLanguage() = default;
};

}  // namespace tabra
